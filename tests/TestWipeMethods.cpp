#include <gtest/gtest.h>

#include <vector>

#include "erase/WipeMethods.h"

namespace {

std::vector<TWipePass> Passes(TWipeMethod method) {
    const auto passes = PassesOf(method);
    return {passes.begin(), passes.end()};
}

constexpr TWipePass R{TPassKind::Random, 0};
constexpr TWipePass C{TPassKind::Complement, 0};
constexpr TWipePass F(uint8_t value) {
    return {TPassKind::Fill, value};
}

}  // namespace

TEST(WipeMethods, PassListsAreExact) {
    EXPECT_EQ(Passes(wmDoD), (std::vector{R, C, R}));
    EXPECT_EQ(Passes(wmVSITR),
              (std::vector{F(0x00), F(0x01), F(0x00), F(0x01), F(0x00), F(0x01), F(0xAA)}));
    EXPECT_EQ(Passes(wmGOST), (std::vector{R}));
    EXPECT_EQ(Passes(wmSchneier), (std::vector{F(0x00), F(0x01), R, R, R, R, R}));
    EXPECT_EQ(Passes(wmGutmann),
              (std::vector{R,       R,       R,       R,       F(0x55), F(0xAA), F(0x92),
                           F(0x49), F(0x24), F(0x00), F(0x11), F(0x22), F(0x33), F(0x44),
                           F(0x55), F(0x66), F(0x77), F(0x88), F(0x99), F(0xAA), F(0xBB),
                           F(0xCC), F(0xDD), F(0xEE), F(0xFF), F(0x24), F(0x92), F(0x49),
                           F(0x6D), F(0xB6), F(0xDB), R,       R,       R,       R}));
}

TEST(WipeMethods, ValuesBeyondTheTableSelectNoPass) {
    for (int value : {5, 6, 100, 255}) {
        EXPECT_TRUE(PassesOf(static_cast<TWipeMethod>(value)).empty()) << value;
    }
}

TEST(WipeMethods, NamesAreFoundWithoutRegardToCase) {
    EXPECT_EQ(WipeMethodByName("dod"), wmDoD);
    EXPECT_EQ(WipeMethodByName("GUTMANN"), wmGutmann);
    EXPECT_EQ(WipeMethodByName("Schneier"), wmSchneier);
    EXPECT_FALSE(WipeMethodByName("dod5220").has_value());
    EXPECT_FALSE(WipeMethodByName("").has_value());
}
