#include "erase/RunProgress.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

// Before this, the pace of a run is mostly the start-up of its first file.
constexpr double kShortestEstimateBase = 2.0;

// A new estimate of the time left is worth showing this often, not more.
constexpr double kReportInterval = 0.25;

int ShareOf(int64_t part, int64_t whole) {
    if (whole <= 0) {
        return 0;
    }
    const double share = static_cast<double>(part) / static_cast<double>(whole) * 100.0;
    return static_cast<int>(std::clamp(share, 0.0, 100.0));
}

}  // namespace

int TRunProgress::Percent() const {
    return total > 0 ? ShareOf(done, total) : ShareOf(filesDone, files);
}

double EstimateSecondsLeft(int64_t done, int64_t total, double secondsElapsed) {
    if (total <= 0 || done <= 0 || secondsElapsed < kShortestEstimateBase || done * 100 < total) {
        return -1;
    }
    const auto left = static_cast<double>(std::max<int64_t>(total - done, 0));
    return secondsElapsed * left / static_cast<double>(done);
}

std::string DurationText(double seconds) {
    const auto whole = static_cast<long long>(std::ceil(std::max(seconds, 0.0)));
    const long long hours = whole / 3600;
    const long long minutes = whole / 60 % 60;
    const long long rest = whole % 60;
    char text[32];
    if (hours > 0) {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", hours, minutes, rest);
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld", minutes, rest);
    }
    return text;
}

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

TRunMeter::TRunMeter(int files, int64_t bytes, int passes, bool verify, TReport report,
                     std::function<double()> clock)
    : rounds_(passes + (verify ? 1 : 0)),
      report_(std::move(report)),
      clock_(std::move(clock)),
      started_(clock_()) {
    progress_.files = files;
    progress_.total = bytes * rounds_;
    progress_.passes = passes;
    Report(true);
}

void TRunMeter::FileStarted(int64_t length) {
    fileStart_ = progress_.done;
    fileLength_ = std::max<int64_t>(length, 0);
    passEnd_ = fileStart_;
}

void TRunMeter::PassStarted(int pass) {
    // A pass starts where the one before it was meant to end, however far that one got: a file
    // that shrank meanwhile must not hold the share back.
    progress_.done = fileStart_ + fileLength_ * (pass - 1);
    passEnd_ = progress_.done + fileLength_;
    progress_.pass = std::min(pass, progress_.passes);
    progress_.verifying = pass > progress_.passes;
    Report(true);
}

void TRunMeter::BytesDone(int64_t count) {
    // A file that grew since it was listed writes more than planned; the share stays in step.
    progress_.done = std::min(progress_.done + count, passEnd_);
    Report(false);
}

void TRunMeter::FileErased() {
    progress_.done = fileStart_ + fileLength_ * rounds_;
    ++progress_.filesDone;
    // The end of the run is always shown, whatever was shown a moment before.
    Report(progress_.filesDone == progress_.files);
}

void TRunMeter::Report(bool always) {
    const double now = clock_();
    const int percent = progress_.Percent();
    if (!always && percent == reportedPercent_ && now - reported_ < kReportInterval) {
        return;
    }
    progress_.secondsLeft = EstimateSecondsLeft(progress_.done, progress_.total, now - started_);
    reported_ = now;
    reportedPercent_ = percent;
    report_(progress_);
}
