#include "stats/UsageCounters.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "platform/Locale.h"
#include "settings/TvyrIniFile.h"
#include "stats/CounterFormat.h"

namespace {

const char* const kSection = UsageStatsSection;

// A real value as the settings file holds it: up to 15 significant digits, with the user's
// decimal separator.
std::string RealText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", value);
    std::string result = text;
    if (const auto dot = result.find('.'); dot != std::string::npos) {
        result.replace(dot, 1, platform::DecimalSeparator());
    }
    return result;
}

// Reads what RealText wrote, under this locale or another one; text that does not convert is 0.
double RealOf(std::string text) {
    if (const std::string separator = platform::DecimalSeparator(); separator != ".") {
        if (const auto at = text.find(separator); at != std::string::npos) {
            // One character, not the literal ".": GCC 12 at -O3 warns falsely (-Wrestrict)
            // about replacing with a literal.
            text.replace(at, separator.size(), 1, '.');
        }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

std::string TIntegerCounter::ValueTextIn(const std::string& description) const {
    return FormatCounterText(description, int64_t{FValue});
}
std::string TIntegerCounter::ValueText() const {
    return std::to_string(FValue);
}
std::string TIntegerCounter::BorderText() const {
    return std::to_string(FBorderCondition);
}
void TIntegerCounter::ReadValues(const TvyrIniFile& ini, const std::string& valueKey,
                                 const std::string& borderKey) {
    FValue = ini.ReadInteger(kSection, valueKey, 0);
    FBorderCondition = ini.ReadInteger(kSection, borderKey, 0);
}

// The file keeps 64-bit counters in 32 bits: nothing ever changes their value, so what was
// stored always fits.
std::string TInt64Counter::ValueTextIn(const std::string& description) const {
    return FormatCounterText(description, FValue);
}
std::string TInt64Counter::ValueText() const {
    return std::to_string(static_cast<int32_t>(static_cast<uint32_t>(FValue)));
}
std::string TInt64Counter::BorderText() const {
    return std::to_string(static_cast<int32_t>(static_cast<uint32_t>(FBorderCondition)));
}
void TInt64Counter::ReadValues(const TvyrIniFile& ini, const std::string& valueKey,
                               const std::string& borderKey) {
    FValue = ini.ReadInteger(kSection, valueKey, 0);
    FBorderCondition = ini.ReadInteger(kSection, borderKey, 0);
}

std::string TRealCounter::ValueTextIn(const std::string& description) const {
    return FormatCounterText(description, FValue);
}
std::string TRealCounter::ValueText() const {
    return RealText(FValue);
}
std::string TRealCounter::BorderText() const {
    return RealText(FBorderCondition);
}
void TRealCounter::ReadValues(const TvyrIniFile& ini, const std::string& valueKey,
                              const std::string& borderKey) {
    FValue = RealOf(ini.ReadString(kSection, valueKey, "0"));
    FBorderCondition = RealOf(ini.ReadString(kSection, borderKey, "0"));
}

std::unique_ptr<TBaseCounter> NewCounter(int type) {
    switch (type) {
        case 0:
            return std::make_unique<TIntegerCounter>();
        case 1:
            return std::make_unique<TInt64Counter>();
        case 2:
            return std::make_unique<TRealCounter>();
        default:
            return nullptr;
    }
}
