#include "platform/Clock.h"

#include <windows.h>

#include "platform/Calendar.h"
#include "platform/windows/Wide.h"

namespace platform {
uint32_t UtcMillisecondsOfDay() {
    SYSTEMTIME now{};
    GetSystemTime(&now);
    return ((now.wHour * 60u + now.wMinute) * 60u + now.wSecond) * 1000u + now.wMilliseconds;
}

LocalClockTime CurrentLocalTime() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wHour, now.wMinute};
}

double UnixTimeToLocalDateTime(int64_t seconds, int64_t nanoseconds) {
    const auto ticks = static_cast<uint64_t>(
        (seconds + windows::kFileTimeToUnixSeconds) * 10000000 + nanoseconds / 100);
    FILETIME utc{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    SYSTEMTIME universal{};
    SYSTEMTIME local{};
    // The time zone's rules for that date, daylight saving time included.
    if (!FileTimeToSystemTime(&utc, &universal) ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local)) {
        return 0;
    }
    const double secondOfDay = local.wHour * 3600.0 + local.wMinute * 60.0 + local.wSecond +
                               static_cast<double>(nanoseconds % 1000000000) / 1e9;
    return CivilToDateTime(local.wYear, local.wMonth, local.wDay, secondOfDay);
}

}  // namespace platform
