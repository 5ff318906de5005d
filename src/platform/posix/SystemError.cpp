#include "platform/SystemError.h"

#include <cerrno>
#include <cstring>

namespace platform {

int LastErrorCode() {
    return errno;
}

int CancelledErrorCode() {
    return ECANCELED;
}

int IoErrorCode() {
    return EIO;
}

int InvalidErrorCode() {
    return EINVAL;
}

bool IsNotFoundError(int code) {
    return code == ENOENT;
}

std::string SystemErrorText(int code) {
    char buffer[256] = {};
    // The GNU variant may return a static text instead of filling the buffer.
    std::string text = strerror_r(code, buffer, sizeof buffer);
    while (!text.empty()) {
        const unsigned char last = static_cast<unsigned char>(text.back());
        if (last != ' ' && last != '.' && last >= 0x20 && last != 0x7f) {
            break;
        }
        text.pop_back();
    }
    return text;
}

}  // namespace platform
