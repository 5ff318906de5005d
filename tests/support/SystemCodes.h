#pragma once

#include <string>

#include "platform/SystemError.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#endif

// The system's own codes for the failures that the tests provoke or inject, so that an expected
// message is the system's own wording on every platform.
namespace codes {

#ifdef _WIN32
inline constexpr int kAccessDenied = ERROR_ACCESS_DENIED;  // a read-only file
inline constexpr int kNotFound = ERROR_FILE_NOT_FOUND;
inline constexpr int kFolderAsFile = ERROR_ACCESS_DENIED;  // a folder opened as a file
inline constexpr int kLocked = ERROR_SHARING_VIOLATION;    // held by another opener
inline constexpr int kNoSpace = ERROR_DISK_FULL;
inline constexpr int kNotPermitted = ERROR_ACCESS_DENIED;
inline constexpr int kFolderNotEmpty = ERROR_DIR_NOT_EMPTY;
inline constexpr int kBusy = ERROR_BUSY;
#else
inline constexpr int kAccessDenied = EACCES;
inline constexpr int kNotFound = ENOENT;
inline constexpr int kFolderAsFile = EISDIR;
inline constexpr int kLocked = EWOULDBLOCK;
inline constexpr int kNoSpace = ENOSPC;
inline constexpr int kNotPermitted = EPERM;
inline constexpr int kFolderNotEmpty = ENOTEMPTY;
inline constexpr int kBusy = EBUSY;
#endif

inline std::string Text(int code) {
    return platform::SystemErrorText(code);
}

}  // namespace codes
