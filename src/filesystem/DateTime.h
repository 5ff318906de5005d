#pragma once

#include <cstdint>
#include <ctime>

// Date-time values are days since 30 December 1899 00:00, the fraction being the time of day.
// File times are 100-nanosecond ticks since 1 January 1601.

// A file time that is already local time, as a date-time value.
double LocalFileTimeToDateTime(int64_t ticks);

// A file time in UTC, as a local date-time value (the time-zone offset in force on that date).
double FileTimeToDateTime(int64_t fileTime);

// A time the system keeps (UTC, since 1 January 1970), as a local date-time value.
double LocalDateTime(const timespec& time);
