#include "platform/SystemError.h"

#include <cerrno>
#include <cstring>

#include "platform/MessageWording.h"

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
    return WordedAsFailure(strerror_r(code, buffer, sizeof buffer));
}

}  // namespace platform
