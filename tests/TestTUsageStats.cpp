/*
 * Tests TUsageStats over an INI file, where counters live in [Stats] as Count, FFeedbackDone and
 * per-index keys. The program registers counters with AddIntegerCounter and raises them with
 * IncrementIntegerCounter, and stored counters of several kinds are loaded back. The fixture sends
 * the messages meant for the user into a vector. Start() plays one program start and lets its
 * object go out of scope before the test reads the file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "settings/TvyrIniFile.h"
#include "stats/TUsageStats.h"
#include "support/TempDir.h"

namespace {

class UsageStatsTest : public ::testing::Test {
protected:
    // One program start as the window makes it: the two counters, then one start counted.
    void Start() {
        // The callback collects user messages so tests can check that none, or exactly one, was
        // shown.
        TUsageStats stats(ini, [this](const std::string& text) { messages.push_back(text); });
        stats.AddIntegerCounter("Start", "You run Program Name %d times", 30, true);
        stats.AddIntegerCounter("DeleteFiles", "You erased %d files", 500, true);
        stats.IncrementIntegerCounter("Start", 1);
    }

    std::unique_ptr<TUsageStats> Open() {
        return std::make_unique<TUsageStats>(
            ini, [this](const std::string& text) { messages.push_back(text); });
    }

    TempDir dir;
    std::string ini = dir / "tamblit.INI";
    std::vector<std::string> messages;
};

std::string Text(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace

// Each counter is written as six keys with its index as suffix, in the order below; Start already
// holds 1 from the increment and DeleteFiles holds 0.
TEST_F(UsageStatsTest, FirstRunWritesBothCountersInFull) {
    Start();
    EXPECT_EQ(Text(ReadBytes(ini)),
              "[Stats]\n"
              "Count=2\n"
              "FFeedbackDone=0\n"
              "CounterType0=0\n"
              "FValue0=1\n"
              "FBorderCondition0=30\n"
              "FCounterName0=Start\n"
              "FCounterDescription0=You run Program Name %d times\n"
              "FEnabled0=1\n"
              "CounterType1=0\n"
              "FValue1=0\n"
              "FBorderCondition1=500\n"
              "FCounterName1=DeleteFiles\n"
              "FCounterDescription1=You erased %d files\n"
              "FEnabled1=1\n");
    EXPECT_TRUE(messages.empty());
}

// The edited 7 survives and the second Start raises it to 8, while border and description are put
// back from the program's AddIntegerCounter call; 8 stays below the border of 30, so it is not
// reached.
TEST_F(UsageStatsTest, ValuesPersistButDescriptionAndBorderComeFromTheProgram) {
    Start();
    {
        // The braces end the file object before Start reads the file again.
        TvyrIniFile file(ini);
        file.WriteString("Stats", "FValue0", "7");
        file.WriteString("Stats", "FBorderCondition0", "2");
        file.WriteString("Stats", "FCounterDescription0", "edited %d");
    }
    Start();
    auto stats = Open();
    const auto* start = dynamic_cast<const TIntegerCounter*>(stats->FindCounter("Start"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->FValue, 8);
    EXPECT_EQ(start->FBorderCondition, 30);
    EXPECT_EQ(start->GetValueText(), "You run Program Name 8 times");
    EXPECT_FALSE(start->IsBorderReached());
    EXPECT_FALSE(stats->FeedbackDone());
    stats->SetFeedbackDone();
    // The object is destroyed before reopening, and the new one reads the flag back from the file.
    stats.reset();
    EXPECT_TRUE(Open()->FeedbackDone());
}

TEST_F(UsageStatsTest, IncrementingAnUnknownCounterOnlyTellsTheUser) {
    auto stats = Open();
    stats->IncrementIntegerCounter("Nothing", 1);
    EXPECT_EQ(messages, std::vector<std::string>{"You need to call AddIntegerCounter before call "
                                                 "IncrementIntegerCounter!"});
    EXPECT_TRUE(stats->Counters().empty());
}

// Kinds 0, 1 and 2 load as integer, 64-bit and real counters, while kind 7 is dropped, leaving
// four. $10 reads as 16, and the real 2.5 against a border of 2 counts as reached. Dropping Future
// keeps the order of the rest, so after reopening, index 1 is Real and index 3 is the second Twin.
TEST_F(UsageStatsTest, StoredCountersOfEveryKindSurviveARoundTrip) {
    dir.WriteFile("tamblit.INI",
                  "[Stats]\nCount=5\nFFeedbackDone=1\n"
                  "CounterType0=1\nFValue0=-5\nFBorderCondition0=$10\nFCounterName0=Wide\n"
                  "FCounterDescription0=%d wide\n"
                  "CounterType1=2\nFValue1=2.5\nFBorderCondition1=2\nFCounterName1=Real\n"
                  "FCounterDescription1=%.1f real\nFEnabled1=0\n"
                  "CounterType2=7\nFValue2=1\nFCounterName2=Future\n"
                  "CounterType3=0\nFValue3=3\nFCounterName3=Twin\n"
                  "CounterType4=0\nFValue4=4\nFCounterName4=Twin\n");
    {
        auto stats = Open();
        ASSERT_EQ(stats->Counters().size(), 4u) << "the unknown kind is left out";
        const auto* wide = dynamic_cast<const TInt64Counter*>(stats->FindCounter("Wide"));
        ASSERT_NE(wide, nullptr);
        EXPECT_EQ(wide->FValue, -5);
        EXPECT_EQ(wide->FBorderCondition, 16);
        EXPECT_EQ(wide->GetValueText(), "-5 wide");
        const auto* real = dynamic_cast<const TRealCounter*>(stats->FindCounter("Real"));
        ASSERT_NE(real, nullptr);
        EXPECT_EQ(real->GetValueText(), "2.5 real");
        EXPECT_TRUE(real->IsBorderReached());
        EXPECT_FALSE(real->FEnabled);
        // Two counters of one name both stay; lookups find the first.
        EXPECT_EQ(dynamic_cast<const TIntegerCounter*>(stats->FindCounter("Twin"))->FValue, 3);
        EXPECT_TRUE(stats->FeedbackDone());
    }
    const auto stats = Open();
    ASSERT_EQ(stats->Counters().size(), 4u);
    EXPECT_EQ(stats->Counters()[1]->ValueText(), "2.5");
    EXPECT_EQ(stats->Counters()[3]->FCounterName, "Twin");
}

// The stored 7.9 comes back as 7 in the integer counter that replaces it, and Start's increment
// makes 8; no second Start counter is added.
TEST_F(UsageStatsTest, AProgramCounterStoredAsAnotherKindBecomesAnIntegerCounter) {
    dir.WriteFile("tamblit.INI",
                  "[Stats]\nCount=1\nCounterType0=2\nFValue0=7.9\nFCounterName0=Start\n");
    Start();
    const auto stats = Open();
    const auto* start = dynamic_cast<const TIntegerCounter*>(stats->FindCounter("Start"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->FValue, 8);
    EXPECT_EQ(stats->Counters().size(), 2u);
}

// A huge Count is capped at MaxCounters. With a non-numeric Count and a read-only file, a whole
// Start runs without an exception escaping, and the file is left as it was.
TEST_F(UsageStatsTest, DamagedOrUnwritableFilesCostOnlyTheCounts) {
    dir.WriteFile("tamblit.INI", "[Stats]\nCount=2000000000\n");
    EXPECT_EQ(Open()->Counters().size(), static_cast<size_t>(TUsageStats::MaxCounters));

    dir.WriteFile("tamblit.INI", "[Stats]\nCount=abc\n");
    std::filesystem::permissions(ini, std::filesystem::perms::owner_read);
    Start();
    EXPECT_EQ(Text(ReadBytes(ini)), "[Stats]\nCount=abc\n");
}
