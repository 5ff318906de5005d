#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "settings/vyrIni.h"

namespace {

TEST(PointText, WritesBothCoordinatesInBrackets) {
    EXPECT_EQ(PointToText({163, 222}), "[163,222]");
    EXPECT_EQ(PointToText({-4, 0}), "[-4,0]");
    EXPECT_EQ(PointToText({INT_MIN, INT_MAX}), "[-2147483648,2147483647]");
}

TEST(PointText, ReadsEachCoordinateOrFallsBackToTheDefault) {
    constexpr TPoint kDefault{-7, -8};
    struct Case {
        const char* text;
        TPoint expected;
    };
    const Case cases[] = {
        {"[163,222]", {163, 222}},
        {"[-20,-5]", {-20, -5}},
        // brackets of any kind, matching or not, or none at all
        {"(10,20}", {10, 20}},
        {"{10,20)", {10, 20}},
        {"10,20", {10, 20}},
        // only a pair of brackets counts: one alone stays and spoils its coordinate
        {"(10,20", {-7, 20}},
        {"10,20]", {10, -8}},
        // blanks and control characters around each coordinate
        {"[ 5 , 6 ]", {5, 6}},
        {"[\t5\r\n,\x01 6\x1f]", {5, 6}},
        // ... but not around the brackets, which then are no brackets
        {" [5,6] ", {-7, -8}},
        // the integer rules of the settings file
        {"[$10,0x20]", {16, 32}},
        {"[+7,-0]", {7, 0}},
        {"[$FFFFFFFF,1]", {-1, 1}},
        // at most ten characters of a coordinate are read
        {"[12345678901,5]", {1234567890, 5}},
        {"[   12345678901,5]", {1234567890, 5}},
        {"[-2147483648,2147483647]", {-214748364, 2147483647}},
        {"[9999999999,1]", {-7, 1}},
        // a coordinate that does not convert is the default's, the other one is read
        {"[wide,7]", {-7, 7}},
        {"[7,tall]", {7, -8}},
        {"[7,]", {7, -8}},
        {"[1 2,3]", {-7, 3}},
        {"[1,2,3]", {1, -8}},
        {"[,]", {-7, -8}},
        // without a comma, both are the default's
        {"[10 20]", {-7, -8}},
        {"[]", {-7, -8}},
        {"7", {-7, -8}},
        {"", {-7, -8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TPoint point = TextToPoint(c.text, kDefault);
        EXPECT_EQ(point.x, c.expected.x);
        EXPECT_EQ(point.y, c.expected.y);
    }
}

TEST(PointText, ReadsBackWhatItWrites) {
    for (const TPoint point :
         {TPoint{0, 0}, TPoint{163, 222}, TPoint{-4, -4}, TPoint{2147483647, -999999999}}) {
        EXPECT_EQ(TextToPoint(PointToText(point), {1, 1}), point) << PointToText(point);
    }
}

}  // namespace
