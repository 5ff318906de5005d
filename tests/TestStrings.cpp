#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "text/Strings.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(StringsPosFrom, FindsTheFirstOccurrenceAtOrAfterStart) {
    struct Case {
        const char* sub;
        const char* text;
        size_t start;
        size_t expected;
    };
    const Case cases[] = {
        {"b", "abc", 1, 2},
        {"ab", "xaxab", 1, 4},
        {"c", "abc", 3, 3},
        // a hit before start does not count
        {"a", "aba", 2, 3},
        // longer than what is left from start
        {"bc", "abc", 3, 0},
        // start past the end, just or far
        {"a", "abc", 4, 0},
        {"a", "abc", SIZE_MAX, 0},
        // positions count from 1
        {"a", "abc", 0, 0},
        {"", "abc", 1, 0},
        {"a", "", 1, 0},
        {"abcd", "abc", 1, 0},
        // case matters
        {"B", "abc", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sub) + " in " + c.text + " from " + std::to_string(c.start));
        EXPECT_EQ(PosFrom(c.sub, c.text, c.start), c.expected);
    }
}

TEST(StringsNthPos, CountsOccurrencesIncludingOverlappingOnes) {
    struct Case {
        const char* text;
        const char* sub;
        int n;
        size_t expected;
    };
    const Case cases[] = {
        {"a.b.c=d", ".", 1, 2}, {"a.b.c=d", ".", 2, 4},  {"a.b.c=d", ".", 3, 0},
        {"a.b.c=d", ".", 0, 0}, {"a.b.c=d", ".", -1, 0}, {"aaa", "aa", 1, 1},
        {"aaa", "aa", 2, 2},    {"aaa", "aa", 3, 0},     {"abc", "", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sub) + " in " + c.text + " n=" + std::to_string(c.n));
        EXPECT_EQ(NthPos(c.text, c.sub, c.n), c.expected);
    }
}

TEST(StringsSplitString, ReplacesTheListWithThePieces) {
    struct Case {
        const char* text;
        const char* separator;
        bool allowEmpty;
        Pieces expected;
    };
    const Case cases[] = {
        {"a;b", ";", false, {"a", "b"}},
        {"a;b", ";", true, {"a", "b"}},
        {"a;;b", ";", false, {"a", "b"}},
        {"a;;b", ";", true, {"a", "", "b"}},
        {";a", ";", false, {"a"}},
        {";a", ";", true, {"", "a"}},
        {"a;", ";", false, {"a"}},
        {"a;", ";", true, {"a"}},  // an empty last piece is never added
        {"", ";", false, {}},
        {"", ";", true, {}},
        {";", ";", true, {""}},
        {"a::b::::c", "::", false, {"a", "b", "c"}},
        {"a::b::::c", "::", true, {"a", "b", "", "c"}},
        {"a:b", "::", true, {"a:b"}},
        {"a;b", "", true, {"a;b"}},  // an empty separator never occurs
        {"", "", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" at \"" + c.separator +
                     "\" allowEmpty=" + (c.allowEmpty ? "1" : "0"));
        Pieces list = {"left over"};
        SplitString(c.text, c.separator, list, c.allowEmpty);
        EXPECT_EQ(list, c.expected);
    }
}

TEST(StringsReplaceString, ReplacesFirstOrEveryOccurrence) {
    struct Case {
        std::string text;
        std::string search;
        std::string replacement;
        TReplaceOptions options;
        std::string expected;
    };
    const TReplaceOptions none{};
    const TReplaceOptions both = rpReplaceAll | rpIgnoreCase;
    const Case cases[] = {
        {"x*y*z", "*", "zv", none, "xzvy*z"},
        {"x*y*z", "*", "zv", rpReplaceAll, "xzvyzvz"},
        {"xyz", "*", "zv", rpReplaceAll, "xyz"},
        {"abc", "ABC", "X", rpIgnoreCase, "X"},
        {"AbC", "ABC", "X", rpIgnoreCase, "X"},
        {"ABC", "abc", "X", rpIgnoreCase, "X"},  // the search text is folded too
        {"abc", "ABC", "X", none, "abc"},
        {"abc-ABC", "abc", "X", both, "X-X"},
        // Only ASCII letters fold: "Ä" does not find "ä".
        {"\xC3\xA4", "\xC3\x84", "X", both, "\xC3\xA4"},
        {"\xC3\x84", "\xC3\x84", "X", both, "X"},
        {"aaa", "a", "aa", rpReplaceAll, "aaaaaa"},  // the replacement is never scanned again
        {"aaa", "aa", "X", rpReplaceAll, "Xa"},
        {"aXXbXX", "XX", "", rpReplaceAll, "ab"},
        {"a\r\nb\r\n", "\r\n", "#13#10", both, "a#13#10b#13#10"},
        {"a#13#10b", "#13#10", "\r\n", both, "a\r\nb"},
        {"", "*", "zv", rpReplaceAll, ""},
        {"x*y", "", "zv", rpReplaceAll, "x*y"},
        // The text ends at its first zero byte, also when nothing is replaced.
        {std::string("ab\0cd", 5), "x", "y", rpReplaceAll, "ab"},
        {std::string("a*\0*", 4), "*", "zv", rpReplaceAll, "azv"},
        {std::string("\0*", 2), "*", "zv", rpReplaceAll, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\": \"" + c.search + "\" -> \"" + c.replacement +
                     "\" options=" + std::to_string(static_cast<unsigned>(c.options)));
        std::string text = c.text;
        ReplaceString(text, c.search, c.replacement, c.options);
        EXPECT_EQ(text, c.expected);
    }
}

}  // namespace

TEST(Strings, ParseIntegerReadsTheOneGrammarOfSettingsAndLanguageFiles) {
    const struct {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"0", 0},
        {"+17", 17},
        {"-2147483648", INT32_MIN},
        {"2147483647", INT32_MAX},
        {"$1F", 31},
        {"0X1f", 31},
        {"$FFFFFFFF", -1},  // hex spells the 32-bit pattern
        {"0x80000000", INT32_MIN},
        {"-$1", -1},
        {"+0x10", 16},
        {"$000000001", 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"$100000000", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"$G", std::nullopt},
        {"12a", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseInteger(c.text), c.value);
    }
}

TEST(Strings, FillPlaceholdersTakesTheValuesInOrderAndNothingElse) {
    const struct {
        const char* pattern;
        std::vector<std::string> values;
        const char* text;
    } cases[] = {
        {"Pass %d of %d", {"2", "3"}, "Pass 2 of 3"},
        {"%s left", {"1:05"}, "1:05 left"},
        {"100%% %d", {"7"}, "100% 7"},
        {"%n %x %5d %", {"1"}, "%n %x %5d %"},  // nothing but %d and %s is a blank
        {"%d, %d, %d", {"1"}, "1, , "},
        {"no blank", {"1", "2"}, "no blank"},
        {"%s", {"%d%s"}, "%d%s"},  // a value is never read as a pattern
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(FillPlaceholders(c.pattern, c.values), c.text);
    }
}
