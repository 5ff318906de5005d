#include "log/TLog.h"

#include <cstdio>

#include "platform/Clock.h"
#include "platform/Locale.h"

namespace {

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

std::string CurrentTimeStamp() {
    const platform::LocalClockTime now = platform::CurrentLocalTime();
    return TwoDigits(now.hour) + platform::TimeSeparator() + TwoDigits(now.minute);
}

TLog::TLog() : TLog(CurrentTimeStamp) {}

TLog::TLog(TStampSource stampSource) : stampSource_(std::move(stampSource)) {}

void TLog::Add(const std::string& text) {
    entries_.insert(entries_.begin(), stampSource_() + " - " + text);
}

void TLog::Clear() {
    entries_.clear();
}

bool TLog::HasEntries() const {
    return !entries_.empty();
}
