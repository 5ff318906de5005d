#pragma once

#include <cstdint>

// The civil calendar arithmetic behind the date-time values, the same on every system.
namespace platform {

// Days from 1970-01-01 to the given civil date (proleptic Gregorian calendar).
inline constexpr int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day) {
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<int64_t>(dayOfEra) - 719468;
}

// 30 December 1899, the day that date-time values count from, is this many days before 1970.
inline constexpr int64_t kDateTimeEpochToUnixEpochDays = 25569;

// A local civil date and time of day as a date-time value: days since 30 December 1899, the
// fraction being the time of day.
inline constexpr double CivilToDateTime(int64_t year, unsigned month, unsigned day,
                                        double secondOfDay) {
    return static_cast<double>(DaysFromCivil(year, month, day) + kDateTimeEpochToUnixEpochDays) +
           secondOfDay / 86400.0;
}

}  // namespace platform
