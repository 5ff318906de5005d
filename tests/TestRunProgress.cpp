#include <gtest/gtest.h>

#include <vector>

#include "erase/RunProgress.h"

namespace {

TEST(RunProgress, DurationsReadAsAClock) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {0, "0:00"}, {6.2, "0:07"}, {59.5, "1:00"}, {725, "12:05"}, {3723, "1:02:03"}, {-3, "0:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DurationText(c.seconds), c.text) << c.seconds;
    }
}

TEST(RunProgress, TheTimeLeftIsToldOnceThePaceMeansSomething) {
    EXPECT_LT(EstimateSecondsLeft(50, 100, 1.0), 0) << "the first seconds";
    EXPECT_LT(EstimateSecondsLeft(5, 1000, 10.0), 0) << "the first hundredth";
    EXPECT_LT(EstimateSecondsLeft(0, 0, 10.0), 0) << "nothing to do";
    EXPECT_DOUBLE_EQ(EstimateSecondsLeft(25, 100, 10.0), 30.0);
    EXPECT_DOUBLE_EQ(EstimateSecondsLeft(100, 100, 10.0), 0.0);
}

// A meter over two files of 1000 and 3000 bytes, three passes and the read-back, on a clock the
// test moves.
class RunMeterTest : public ::testing::Test {
protected:
    double now = 0;
    std::vector<TRunProgress> reports;
    TRunMeter meter{2,
                    4000,
                    3,
                    true,
                    [this](const TRunProgress& p) { reports.push_back(p); },
                    [this] { return now; }};
};

TEST_F(RunMeterTest, CountsEveryPassAndTheReadBackOfEveryFile) {
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].total, 16000);
    EXPECT_EQ(reports[0].Percent(), 0);

    meter.FileStarted(1000);
    meter.PassStarted(2);  // what the first pass wrote counts as done, however far it got
    EXPECT_EQ(meter.Progress().done, 1000);
    meter.BytesDone(5000);  // a file that grew writes more than planned
    EXPECT_EQ(meter.Progress().done, 2000);
    meter.PassStarted(4);
    EXPECT_TRUE(meter.Progress().verifying);
    EXPECT_EQ(meter.Progress().pass, 3);
    meter.FileErased();
    EXPECT_EQ(meter.Progress().done, 4000);
    EXPECT_EQ(meter.Progress().Percent(), 25);

    meter.FileStarted(3000);
    meter.PassStarted(1);
    EXPECT_FALSE(meter.Progress().verifying);
    EXPECT_EQ(meter.Progress().done, 4000);
    meter.FileErased();
    EXPECT_EQ(reports.back().Percent(), 100);
    EXPECT_EQ(reports.back().filesDone, 2);
}

TEST_F(RunMeterTest, ReportsWhatIsNewAndEstimatesOnceThePaceIsKnown) {
    meter.FileStarted(3000);
    meter.PassStarted(1);
    const size_t afterPass = reports.size();
    meter.BytesDone(1);  // not a percent more, and at once: nothing new to show
    EXPECT_EQ(reports.size(), afterPass);
    meter.BytesDone(200);  // another percent
    EXPECT_EQ(reports.size(), afterPass + 1);
    EXPECT_LT(reports.back().secondsLeft, 0) << "too early to tell";

    now = 4.5;
    meter.PassStarted(2);
    meter.BytesDone(1000);  // 4000 of 16000 in 4.5 seconds: 12000 more take 13.5
    EXPECT_DOUBLE_EQ(reports.back().secondsLeft, 13.5);
}

}  // namespace
