#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stats/UsageCounters.h"

// The usage counters, kept in section "Stats" of the settings file together with the flag that
// the feedback dialog has been shown. Read when the store is created, written when it goes.
class TUsageStats {
public:
    // Shows a message to the user (a message box in the window).
    using TShowMessage = std::function<void(const std::string&)>;

    static constexpr const char* Section = UsageStatsSection;
    // Counts beyond this in the file are taken as damage, not as counters.
    static constexpr int MaxCounters = 1000;

    TUsageStats();  // over the settings file, messages to standard error
    TUsageStats(std::string iniFileName, TShowMessage showMessage);
    ~TUsageStats();  // SaveToIni
    TUsageStats(const TUsageStats&) = delete;
    TUsageStats& operator=(const TUsageStats&) = delete;

    // Registers the integer counter, or brings an existing one's description, border and
    // enabled flag up to date; an existing value is kept.
    void AddIntegerCounter(const std::string& name, const std::string& description,
                           int32_t borderCondition, bool enabled);
    void IncrementIntegerCounter(const std::string& name, int32_t delta);
    // The first counter of that name (exact case), or nullptr.
    TBaseCounter* FindCounter(const std::string& name) const;

    bool FeedbackDone() const { return FFeedbackDone; }
    void SetFeedbackDone() { FFeedbackDone = true; }
    const std::vector<std::unique_ptr<TBaseCounter>>& Counters() const { return FCounters; }

    // Both swallow every error; what was read or written before it stays.
    void LoadFromIni();
    void SaveToIni();

private:
    std::string iniFileName_;
    TShowMessage showMessage_;
    std::vector<std::unique_ptr<TBaseCounter>> FCounters;
    bool FFeedbackDone = false;
};
