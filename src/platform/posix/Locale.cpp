#include "platform/Locale.h"

#include <langinfo.h>
#include <clocale>
#include <cstdlib>

namespace platform {

std::string DecimalSeparator() {
    const lconv* conventions = localeconv();
    if (conventions == nullptr || conventions->decimal_point == nullptr ||
        *conventions->decimal_point == '\0') {
        return ".";
    }
    return conventions->decimal_point;
}

std::string TimeSeparator() {
    // The locale's time format, such as "%H:%M:%S" or "%H.%M.%S": the text between the hour
    // and the minute directive is the separator.
    const std::string format = nl_langinfo(T_FMT);
    const auto hour = format.find("%H");
    const auto minute = format.find("%M");
    if (hour == std::string::npos || minute == std::string::npos || minute <= hour + 2) {
        return ":";
    }
    return format.substr(hour + 2, minute - hour - 2);
}

std::string MessagesLocale() {
    // The order in which the C library itself picks the locale of its messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

}  // namespace platform
