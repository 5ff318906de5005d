/*
 * Tests TLog, which stamps each entry as "<stamp> - <text>" and puts it first, so Entries() runs
 * newest first; the stamp comes from the function given to the constructor.
 */
#include <gtest/gtest.h>

#include <regex>

#include "log/TLog.h"

TEST(Log, KeepsEntriesNewestFirstWithTheirStamp) {
    TLog log([] { return std::string("09:07"); });
    EXPECT_FALSE(log.HasEntries());
    log.Add("a");
    EXPECT_TRUE(log.HasEntries());
    log.Add("b");
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"09:07 - b", "09:07 - a"}));
    log.Clear();
    EXPECT_FALSE(log.HasEntries());
    EXPECT_TRUE(log.Entries().empty());
}

TEST(Log, StampsWithHoursAndMinutesOfTwoDigits) {
    TLog log;
    log.Add("(/x) Permission denied");
    // The default stamp changes from run to run, so only its hh:mm shape is matched.
    EXPECT_TRUE(std::regex_match(
        log.Entries().front(), std::regex(R"(([01]\d|2[0-3]):[0-5]\d - \(/x\) Permission denied)")))
        << log.Entries().front();
}
