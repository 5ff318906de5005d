#include "filesystem/DateTime.h"

#include "platform/Clock.h"

namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr double kTicksPerDay = 864'000'000'000.0;
// Days from 1 January 1601 to 30 December 1899.
constexpr double kFileTimeEpochToDateTimeEpochDays = 109'205.0;
// Ticks from 1 January 1601 to 1 January 1970, both UTC.
constexpr int64_t kFileTimeEpochToUnixEpochTicks = 116'444'736'000'000'000;

}  // namespace

double LocalFileTimeToDateTime(int64_t ticks) {
    return static_cast<double>(ticks) / kTicksPerDay - kFileTimeEpochToDateTimeEpochDays;
}

double FileTimeToDateTime(int64_t fileTime) {
    const int64_t unixTicks = fileTime - kFileTimeEpochToUnixEpochTicks;
    // Floor division: times before 1970 keep a non-negative sub-second part.
    int64_t seconds = unixTicks / kTicksPerSecond;
    int64_t remainder = unixTicks % kTicksPerSecond;
    if (remainder < 0) {
        remainder += kTicksPerSecond;
        --seconds;
    }
    return platform::UnixTimeToLocalDateTime(seconds, remainder * 100);
}

double LocalDateTime(const timespec& time) {
    return platform::UnixTimeToLocalDateTime(time.tv_sec, time.tv_nsec);
}
