#pragma once

#include <string>

// The user's formatting conventions, as the locale of the process sets them.
namespace platform {

std::string DecimalSeparator();
std::string TimeSeparator();

}  // namespace platform
