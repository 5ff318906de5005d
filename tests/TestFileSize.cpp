#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "filesystem/FileSize.h"

namespace {

struct SizeCase {
    int64_t size;
    const char* text;
};

class FileSizeText : public testing::TestWithParam<SizeCase> {};

TEST_P(FileSizeText, MatchesTheColumnFormat) {
    EXPECT_EQ(FormatFileSize(GetParam().size), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    FileSizeExamples, FileSizeText,
    testing::Values(SizeCase{0, "0 b"}, SizeCase{1024, "1024 b"}, SizeCase{1025, "1.00 K"},
                    SizeCase{1536, "1.50 K"}, SizeCase{2048, "2 K"}, SizeCase{1048575, "1024.00 K"},
                    SizeCase{1048576, "1024 K"}, SizeCase{1048577, "1.00 M"},
                    SizeCase{123456789, "117.74 M"}, SizeCase{5497558138880, "5 T"},
                    // Beyond T there is no larger unit.
                    SizeCase{1125899906842624, "1024 T"}, SizeCase{1125899906842625, "1024.00 T"},
                    SizeCase{std::numeric_limits<int64_t>::max(), "8388608 T"}));

TEST(FileSize, MakeInt64JoinsTheHalvesWithTheLowHalfUnsigned) {
    EXPECT_EQ(MakeInt64(0, 0), 0);
    EXPECT_EQ(MakeInt64(0xFFFFFFFFu, 0), 4294967295);
    EXPECT_EQ(MakeInt64(0x80000000u, 1), 6442450944);
    EXPECT_EQ(MakeInt64(5, 0x500), 5497558138885);
}

}  // namespace
