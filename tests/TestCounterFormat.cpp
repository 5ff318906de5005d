#include <gtest/gtest.h>

#include "stats/CounterFormat.h"

TEST(CounterFormat, FormatsOnlyDescriptionsThatSuitTheValue) {
    struct Case {
        const char* description;
        int64_t value;
        const char* expected;
    };
    const Case cases[] = {
        {"You erased %d files", 5, "You erased 5 files"},
        {"You run Program Name %d times", 30, "You run Program Name 30 times"},
        {"[%5d] [%-3i]", 42, "[%5d] [%-3i]"},  // two placeholders: plain text
        {"[%05d]", 42, "[00042]"},
        {"%x", 255, "ff"},
        {"100%% sure: %d", 3, "100% sure: 3"},
        {"no placeholder, 50%%", 3, "no placeholder, 50%"},
        {"%s files", 3, "%s files"},
        {"%n", 3, "%n"},
        {"%f", 3, "%f"},
        {"%ld", 3, "%ld"},
        {"%*d", 3, "%*d"},
        {"trailing %", 3, "trailing %"},
        {"%99999d", 3, "%99999d"},
        {"%d", -2147483648LL, "-2147483648"},
        {"", 1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatCounterText(c.description, c.value), c.expected) << c.description;
    }
}

TEST(CounterFormat, RealValuesTakeFloatingPlaceholdersOnly) {
    EXPECT_EQ(FormatCounterText("%.2f MB", 1.5), "1.50 MB");
    EXPECT_EQ(FormatCounterText("%g", 0.25), "0.25");
    EXPECT_EQ(FormatCounterText("%d MB", 1.5), "%d MB");
}
