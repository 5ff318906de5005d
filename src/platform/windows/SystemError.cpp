#include "platform/SystemError.h"

#include <windows.h>

#include <utility>

#include "platform/MessageWording.h"
#include "platform/windows/Wide.h"

namespace platform {

int LastErrorCode() {
    return static_cast<int>(GetLastError());
}

int CancelledErrorCode() {
    return ERROR_CANCELLED;
}

int IoErrorCode() {
    return ERROR_IO_DEVICE;
}

int InvalidErrorCode() {
    return ERROR_INVALID_PARAMETER;
}

bool IsNotFoundError(int code) {
    return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
}

std::string SystemErrorText(int code) {
    // In the user's language, as the system words it for any program.
    wchar_t* message = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::string text;
    if (length != 0 && message != nullptr) {
        text = windows::Narrow(std::wstring_view(message, length));
    }
    LocalFree(message);
    if (text.empty()) {
        text = "System error " + std::to_string(code);
    }
    return WordedAsFailure(std::move(text));
}

}  // namespace platform
