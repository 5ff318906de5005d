#pragma once

#include <string>

namespace platform {

// The calling thread's last error code (errno here, GetLastError on Windows).
int LastErrorCode();

// The system's message for an error code, with every trailing space, control character and full
// stop removed, the way every failure of this program is worded.
std::string SystemErrorText(int code);

// Codes for failures that the program itself detects.
int CancelledErrorCode();  // the user stopped the operation
int IoErrorCode();         // the device failed without saying why
int InvalidErrorCode();    // a request the program refuses as meaningless

// True for the codes that say a file or a folder on its path does not exist.
bool IsNotFoundError(int code);

}  // namespace platform
