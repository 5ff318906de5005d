#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Milliseconds since midnight, UTC, from the system clock.
uint32_t UtcMillisecondsOfDay();

struct LocalClockTime {
    int hour = 0;
    int minute = 0;
};
LocalClockTime CurrentLocalTime();

// A point in time (seconds and nanoseconds since the Unix epoch, UTC) as a local date-time value:
// days since 30 December 1899, the fraction being the time of day. Each date gets the time-zone
// offset in force on that date.
double UnixTimeToLocalDateTime(int64_t seconds, int64_t nanoseconds);

}  // namespace platform
