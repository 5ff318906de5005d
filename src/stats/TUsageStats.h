#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TvyrIniFile;

// A named usage counter with a threshold (its border condition). The description is a format
// with one placeholder for the value.
class TBaseCounter {
public:
    virtual ~TBaseCounter() = default;

    std::string FCounterName;
    std::string FCounterDescription;
    bool FEnabled = true;  // takes part in the threshold check

    // The description formatted with the value; a description that does not suit the value is
    // shown as it is.
    virtual std::string GetValueText() const = 0;
    virtual bool IsBorderReached() const = 0;

    // How the counter is kept in the settings file.
    virtual int CounterType() const = 0;
    virtual std::string ValueText() const = 0;
    virtual std::string BorderText() const = 0;
    virtual void ReadValues(const TvyrIniFile& ini, const std::string& valueKey,
                            const std::string& borderKey) = 0;
};

class TIntegerCounter : public TBaseCounter {
public:
    int32_t FValue = 0;
    int32_t FBorderCondition = 0;

    std::string GetValueText() const override;
    bool IsBorderReached() const override { return FValue >= FBorderCondition; }
    int CounterType() const override { return 0; }
    std::string ValueText() const override;
    std::string BorderText() const override;
    void ReadValues(const TvyrIniFile& ini, const std::string& valueKey,
                    const std::string& borderKey) override;
};

class TInt64Counter : public TBaseCounter {
public:
    int64_t FValue = 0;
    int64_t FBorderCondition = 0;

    std::string GetValueText() const override;
    bool IsBorderReached() const override { return FValue >= FBorderCondition; }
    int CounterType() const override { return 1; }
    std::string ValueText() const override;
    std::string BorderText() const override;
    void ReadValues(const TvyrIniFile& ini, const std::string& valueKey,
                    const std::string& borderKey) override;
};

class TRealCounter : public TBaseCounter {
public:
    double FValue = 0;
    double FBorderCondition = 0;

    std::string GetValueText() const override;
    bool IsBorderReached() const override { return FValue >= FBorderCondition; }
    int CounterType() const override { return 2; }
    std::string ValueText() const override;
    std::string BorderText() const override;
    void ReadValues(const TvyrIniFile& ini, const std::string& valueKey,
                    const std::string& borderKey) override;
};

// The usage counters, kept in section "Stats" of the settings file together with the flag that
// the feedback dialog has been shown. Read when the store is created, written when it goes.
class TUsageStats {
public:
    // Shows a message to the user (a message box in the window).
    using TShowMessage = std::function<void(const std::string&)>;

    static constexpr const char* Section = "Stats";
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
