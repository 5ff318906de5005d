#pragma once

#include <string>

// The user's formatting conventions, as the locale of the process sets them.
namespace platform {

std::string DecimalSeparator();
std::string TimeSeparator();

// The locale the user chose for messages: the first non-empty of LC_ALL, LC_MESSAGES and LANG
// (such as "ru_RU.UTF-8"); empty when none is set.
std::string MessagesLocale();

}  // namespace platform
