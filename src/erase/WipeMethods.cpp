#include "erase/WipeMethods.h"

#include <array>

#include "text/Strings.h"

namespace {

constexpr TWipePass Random{TPassKind::Random, 0};
constexpr TWipePass Complement{TPassKind::Complement, 0};
constexpr TWipePass Fill(uint8_t value) {
    return {TPassKind::Fill, value};
}

// The pass lists are data, one row per method, in the order the passes run. Fill passes write
// a single byte value everywhere: 0x01 is the value one, and the two triples 0x92 0x49 0x24 and
// 0x24 0x92 0x49 in the Gutmann list are single-byte fills in these two different orders, not
// three-byte patterns.
constexpr std::array kDoD{Random, Complement, Random};
constexpr std::array kVSITR{Fill(0x00), Fill(0x01), Fill(0x00), Fill(0x01),
                            Fill(0x00), Fill(0x01), Fill(0xAA)};
constexpr std::array kGOST{Random};
constexpr std::array kSchneier{Fill(0x00), Fill(0x01), Random, Random, Random, Random, Random};
constexpr std::array kGutmann{
    Random,     Random,     Random,     Random,                                          //
    Fill(0x55), Fill(0xAA), Fill(0x92), Fill(0x49), Fill(0x24), Fill(0x00), Fill(0x11),  //
    Fill(0x22), Fill(0x33), Fill(0x44), Fill(0x55), Fill(0x66), Fill(0x77), Fill(0x88),  //
    Fill(0x99), Fill(0xAA), Fill(0xBB), Fill(0xCC), Fill(0xDD), Fill(0xEE), Fill(0xFF),  //
    Fill(0x24), Fill(0x92), Fill(0x49), Fill(0x6D), Fill(0xB6), Fill(0xDB),              //
    Random,     Random,     Random,     Random,
};
static_assert(kGutmann.size() == 35);

constexpr std::array<TWipeMethodInfo, 5> kMethods{{
    {wmDoD, "dod", "DoD 5220.22-M", kDoD},
    {wmVSITR, "vsitr", "VSITR", kVSITR},
    {wmGOST, "gost", "GOST R50739-95", kGOST},
    {wmSchneier, "schneier", "Schneier", kSchneier},
    {wmGutmann, "gutmann", "Gutmann", kGutmann},
}};

}  // namespace

std::span<const TWipePass> PassesOf(TWipeMethod method) {
    return method < kMethods.size() ? kMethods[method].passes : std::span<const TWipePass>{};
}

std::span<const TWipeMethodInfo> WipeMethods() {
    return kMethods;
}

std::optional<TWipeMethod> WipeMethodByName(std::string_view name) {
    for (const auto& info : kMethods) {
        if (SameText(info.name, name)) {
            return info.method;
        }
    }
    return std::nullopt;
}
