#pragma once

#include <string>

namespace platform {

// A system message as every failure of this program is worded: without its trailing spaces,
// control characters (a line break) and full stop.
inline std::string WordedAsFailure(std::string text) {
    while (!text.empty()) {
        const auto last = static_cast<unsigned char>(text.back());
        if (last != ' ' && last != '.' && last >= 0x20 && last != 0x7f) {
            break;
        }
        text.pop_back();
    }
    return text;
}

}  // namespace platform
