#include "platform/Locale.h"

#include <windows.h>

#include <cstdlib>

#include "platform/windows/Wide.h"

namespace platform {
namespace {

std::string UserLocaleInfo(LCTYPE type, const char* fallback) {
    wchar_t value[16] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, value, 16) <= 1) {
        return fallback;
    }
    return windows::Narrow(value);
}

}  // namespace

std::string DecimalSeparator() {
    return UserLocaleInfo(LOCALE_SDECIMAL, ".");
}

std::string TimeSeparator() {
    return UserLocaleInfo(LOCALE_STIME, ":");
}

std::string MessagesLocale() {
    // The user's display language, in the form the rest of the program knows: "ru_RU".
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    if (GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) <= 1) {
        return {};
    }
    std::string locale = windows::Narrow(name);
    for (char& c : locale) {
        if (c == '-') {
            c = '_';
        }
    }
    return locale;
}

}  // namespace platform
