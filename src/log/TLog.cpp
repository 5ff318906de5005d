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
    notices_.insert(notices_.begin(), false);
    ++failures_;
}

void TLog::AddNotice(const std::string& text) {
    entries_.insert(entries_.begin(), stampSource_() + " - Notice: " + text);
    notices_.insert(notices_.begin(), true);
}

void TLog::Clear() {
    entries_.clear();
    notices_.clear();
    failures_ = 0;
}

bool TLog::HasEntries() const {
    return !entries_.empty();
}
