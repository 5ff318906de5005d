#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "erase/WipeFile.h"

// How far an erase run has come, in the bytes its passes write (and its verification reads back)
// over all its files: a large file moves the share on through each of its passes, not once at
// its end.
struct TRunProgress {
    int64_t done = 0;
    int64_t total = 0;  // from the files' lengths when they were collected
    int filesDone = 0;
    int files = 0;
    int pass = 0;    // of the file being erased, from 1; 0 before the first file
    int passes = 0;  // of the method, the verification not counted
    bool verifying = false;
    double secondsLeft = -1;  // estimated; negative while it cannot be told yet

    // 0 to 100; by the files done when none of them has any bytes.
    int Percent() const;
};

// The seconds left of a run that goes on at the pace it has kept so far; negative during its
// first seconds and its first hundredth, when the pace says little yet.
double EstimateSecondsLeft(int64_t done, int64_t total, double secondsElapsed);

// A duration as a clock shows it: "0:07", "12:05", "1:02:03".
std::string DurationText(double seconds);

// Seconds on a clock that never goes back, from an arbitrary start.
double SteadySeconds();

// Turns what WipeFile tells of each file into the progress of the whole run, and hands it on
// whenever it shows something new: another percent, another pass, or a new estimate a quarter of a
// second later. Thousands of chunks per second thus make a few reports.
class TRunMeter final : public TWipeProgress {
public:
    using TReport = std::function<void(const TRunProgress&)>;

    // The run's files and their lengths, the method's passes and whether each file is read back.
    TRunMeter(int files, int64_t bytes, int passes, bool verify, TReport report,
              std::function<double()> clock = SteadySeconds);

    void FileStarted(int64_t length);
    void FileErased();
    void PassStarted(int pass) override;
    void BytesDone(int64_t count) override;

    const TRunProgress& Progress() const { return progress_; }

private:
    void Report(bool always);

    TRunProgress progress_;
    int rounds_;  // times each byte is handled: the passes, and the verification
    TReport report_;
    std::function<double()> clock_;
    double started_;
    double reported_ = -1;
    int reportedPercent_ = -1;
    int64_t fileStart_ = 0;
    int64_t fileLength_ = 0;
    int64_t passEnd_ = 0;
};
