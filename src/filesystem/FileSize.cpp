#include "filesystem/FileSize.h"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/Locale.h"

int64_t MakeInt64(uint32_t low, uint32_t high) {
    // Shift as unsigned so that a high half with its top bit set wraps into the sign instead of
    // overflowing a signed shift.
    return static_cast<int64_t>((static_cast<uint64_t>(high) << 32) | low);
}

std::string FormatFileSize(int64_t size) {
    double quantity = static_cast<double>(size);
    const char* unit = "b";
    // Each step only when strictly above 1024, so 1024 b and 1024 K stay as they are; T is the
    // last unit, however large the value.
    for (const char* larger : {"K", "M", "G", "T"}) {
        if (quantity > 1024.0) {
            quantity /= 1024.0;
            unit = larger;
        }
    }

    const double whole = std::trunc(quantity);
    if (quantity == whole) {
        return std::to_string(static_cast<int64_t>(whole)) + " " + unit;
    }

    // Formatted without the process locale, so the text never depends on what setlocale was
    // called with; the user's separator goes in afterwards.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), quantity,
                                      std::chars_format::fixed, 2);
    std::string number(buffer.data(), result.ptr);
    const auto point = number.find('.');
    if (point != std::string::npos) {
        number.replace(point, 1, platform::DecimalSeparator());
    }
    return number + " " + unit;
}
