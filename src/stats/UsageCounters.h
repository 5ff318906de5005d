#pragma once

#include <cstdint>
#include <memory>
#include <string>

class TvyrIniFile;

// The section of the settings file that keeps the usage counters.
inline constexpr const char* UsageStatsSection = "Stats";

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
    std::string GetValueText() const { return ValueTextIn(FCounterDescription); }
    // Another description of the counter (a translation) formatted with the value, on the same
    // terms.
    virtual std::string ValueTextIn(const std::string& description) const = 0;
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

    std::string ValueTextIn(const std::string& description) const override;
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

    std::string ValueTextIn(const std::string& description) const override;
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

    std::string ValueTextIn(const std::string& description) const override;
    bool IsBorderReached() const override { return FValue >= FBorderCondition; }
    int CounterType() const override { return 2; }
    std::string ValueText() const override;
    std::string BorderText() const override;
    void ReadValues(const TvyrIniFile& ini, const std::string& valueKey,
                    const std::string& borderKey) override;
};

// A new counter of the kind the settings file stores as type (0 integer, 1 64-bit, 2 real); null
// for any other type.
std::unique_ptr<TBaseCounter> NewCounter(int type);
