#include "platform/Clock.h"

#include <ctime>

#include "platform/Calendar.h"

namespace platform {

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
    const double secondOfDay = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                               static_cast<double>(nanoseconds) / 1e9;
    return CivilToDateTime(int64_t{local.tm_year} + 1900, static_cast<unsigned>(local.tm_mon + 1),
                           static_cast<unsigned>(local.tm_mday), secondOfDay);
}

}  // namespace platform
