#pragma once

#include <functional>
#include <string>
#include <vector>

// The failures of an erase run, as time-stamped lines, newest first. Nothing is written to disk.
class TLog {
public:
    // Gives the time stamp of a new entry.
    using TStampSource = std::function<std::string()>;

    TLog();  // stamps entries with the local time of day, "hh:nn"
    explicit TLog(TStampSource stampSource);

    // Adds "<stamp> - <text>" at the top.
    void Add(const std::string& text);
    void Clear();
    bool HasEntries() const;
    const std::vector<std::string>& Entries() const { return entries_; }

private:
    TStampSource stampSource_;
    std::vector<std::string> entries_;
};

// The current local time as hours and minutes, two digits each, joined by the locale's time
// separator: "14:05".
std::string CurrentTimeStamp();
