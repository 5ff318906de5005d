#include "platform/Clock.h"

#include <ctime>

namespace platform {
namespace {

// Days from 1970-01-01 to the given civil date (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day) {
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<int64_t>(dayOfEra) - 719468;
}

// 30 December 1899, the day that date-time values count from, is this many days before 1970.
constexpr int64_t kDateTimeEpochToUnixEpochDays = 25569;

}  // namespace

uint32_t UtcMillisecondsOfDay() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const int64_t secondOfDay = now.tv_sec % 86400;
    return static_cast<uint32_t>(secondOfDay * 1000 + now.tv_nsec / 1000000);
}

LocalClockTime CurrentLocalTime() {
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min};
}

double UnixTimeToLocalDateTime(int64_t seconds, int64_t nanoseconds) {
    const auto when = static_cast<time_t>(seconds);
    tm local{};
    if (localtime_r(&when, &local) == nullptr) {
        return 0;
    }
    const int64_t days =
        DaysFromCivil(int64_t{local.tm_year} + 1900, static_cast<unsigned>(local.tm_mon + 1),
                      static_cast<unsigned>(local.tm_mday)) +
        kDateTimeEpochToUnixEpochDays;
    const double secondOfDay = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                               static_cast<double>(nanoseconds) / 1e9;
    return static_cast<double>(days) + secondOfDay / 86400.0;
}

}  // namespace platform
