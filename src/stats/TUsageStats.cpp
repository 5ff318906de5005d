#include "stats/TUsageStats.h"

#include <iostream>
#include <limits>

#include "settings/TvyrIniFile.h"

namespace {

const char* const kSection = TUsageStats::Section;

// The 32-bit sum, wrapping around as the counter's 32-bit arithmetic does.
int32_t WrappingSum(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// A value of a wider counter, brought into the range of an integer counter.
int32_t Clamped(double value) {
    if (!(value >= std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    if (value > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(value);
}

double ValueOf(const TBaseCounter& counter) {
    if (const auto* wide = dynamic_cast<const TInt64Counter*>(&counter)) {
        return static_cast<double>(wide->FValue);
    }
    if (const auto* real = dynamic_cast<const TRealCounter*>(&counter)) {
        return real->FValue;
    }
    return 0;
}

}  // namespace

TUsageStats::TUsageStats()
    : TUsageStats(GetIniFileName(), [](const std::string& text) { std::cerr << text << "\n"; }) {}

TUsageStats::TUsageStats(std::string iniFileName, TShowMessage showMessage)
    : iniFileName_(std::move(iniFileName)), showMessage_(std::move(showMessage)) {
    LoadFromIni();
}

TUsageStats::~TUsageStats() {
    SaveToIni();
}

void TUsageStats::AddIntegerCounter(const std::string& name, const std::string& description,
                                    int32_t borderCondition, bool enabled) {
    TIntegerCounter* counter = nullptr;
    for (auto& entry : FCounters) {
        if (entry->FCounterName != name) {
            continue;
        }
        counter = dynamic_cast<TIntegerCounter*>(entry.get());
        if (counter == nullptr) {
            // The program counts in an integer counter under this name; a stored counter of
            // another kind is turned into one, keeping its place and, as far as it fits, its
            // value.
            auto replacement = std::make_unique<TIntegerCounter>();
            replacement->FValue = Clamped(ValueOf(*entry));
            counter = replacement.get();
            entry = std::move(replacement);
        }
        break;
    }
    if (counter == nullptr) {
        FCounters.push_back(std::make_unique<TIntegerCounter>());
        counter = static_cast<TIntegerCounter*>(FCounters.back().get());
    }
    counter->FCounterName = name;
    counter->FCounterDescription = description;
    counter->FBorderCondition = borderCondition;
    counter->FEnabled = enabled;
}

void TUsageStats::IncrementIntegerCounter(const std::string& name, int32_t delta) {
    auto* counter = dynamic_cast<TIntegerCounter*>(FindCounter(name));
    if (counter == nullptr) {
        showMessage_("You need to call AddIntegerCounter before call IncrementIntegerCounter!");
        return;
    }
    counter->FValue = WrappingSum(counter->FValue, delta);
}

TBaseCounter* TUsageStats::FindCounter(const std::string& name) const {
    for (const auto& counter : FCounters) {
        if (counter->FCounterName == name) {
            return counter.get();
        }
    }
    return nullptr;
}

void TUsageStats::LoadFromIni() {
    try {
        const TvyrIniFile ini(iniFileName_);
        const int32_t count = ini.ReadInteger(kSection, "Count", 0);
        FFeedbackDone = ini.ReadBool(kSection, "FFeedbackDone", false);
        for (int32_t i = 0; i < count && i < MaxCounters; ++i) {
            const std::string index = std::to_string(i);
            // A kind this program does not know (from a damaged file, or a later version) is
            // left out; the counters around it are read as usual.
            auto counter = NewCounter(ini.ReadInteger(kSection, "CounterType" + index, 0) & 0xFF);
            if (counter == nullptr) {
                continue;
            }
            counter->ReadValues(ini, "FValue" + index, "FBorderCondition" + index);
            counter->FCounterName = ini.ReadString(kSection, "FCounterName" + index, "");
            counter->FCounterDescription =
                ini.ReadString(kSection, "FCounterDescription" + index, "");
            counter->FEnabled = ini.ReadBool(kSection, "FEnabled" + index, true);
            FCounters.push_back(std::move(counter));
        }
    } catch (...) {
        // The counters are a courtesy: a settings file that cannot be read costs them, not the
        // program's start.
    }
}

void TUsageStats::SaveToIni() {
    try {
        TvyrIniFile ini(iniFileName_);
        ini.BeginUpdate();
        ini.WriteInteger(kSection, "Count", static_cast<int32_t>(FCounters.size()));
        ini.WriteBool(kSection, "FFeedbackDone", FFeedbackDone);
        for (size_t i = 0; i < FCounters.size(); ++i) {
            const TBaseCounter& counter = *FCounters[i];
            const std::string index = std::to_string(i);
            ini.WriteInteger(kSection, "CounterType" + index, counter.CounterType());
            ini.WriteString(kSection, "FValue" + index, counter.ValueText());
            ini.WriteString(kSection, "FBorderCondition" + index, counter.BorderText());
            ini.WriteString(kSection, "FCounterName" + index, counter.FCounterName);
            ini.WriteString(kSection, "FCounterDescription" + index, counter.FCounterDescription);
            ini.WriteBool(kSection, "FEnabled" + index, counter.FEnabled);
        }
        ini.EndUpdate();
    } catch (...) {
        // As with loading: an unwritable settings file keeps its old counts.
    }
}
