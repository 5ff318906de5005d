#pragma once

#include <functional>
#include <string>
#include <vector>

// The failures of an erase run, and the notices it gave, as time-stamped lines, newest first.
// Nothing is written to disk.
class TLog {
public:
    // Gives the time stamp of a new entry.
    using TStampSource = std::function<std::string()>;

    TLog();  // stamps entries with the local time of day, "hh:nn"
    explicit TLog(TStampSource stampSource);

    // Adds the failure "<stamp> - <text>" at the top.
    void Add(const std::string& text);
    // Adds the notice "<stamp> - Notice: <text>" at the top. A notice is no failure.
    void AddNotice(const std::string& text);
    void Clear();
    bool HasEntries() const;
    bool HasFailures() const { return failures_ > 0; }
    const std::vector<std::string>& Entries() const { return entries_; }
    // Whether the entry at index (as in Entries()) is a notice.
    bool IsNotice(size_t index) const { return notices_[index]; }

private:
    TStampSource stampSource_;
    std::vector<std::string> entries_;
    std::vector<bool> notices_;
    int failures_ = 0;
};

// The current local time as hours and minutes, two digits each, joined by the locale's time
// separator: "14:05".
std::string CurrentTimeStamp();
