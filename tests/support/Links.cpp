#include "support/Links.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

bool MakeLink(const std::filesystem::path& target, const std::filesystem::path& link,
              bool toFolder) {
#ifdef _WIN32
    const DWORD flags =
        (toFolder || std::filesystem::is_directory(target) ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0) |
        SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE;
    if (!CreateSymbolicLinkW(link.wstring().c_str(), target.wstring().c_str(), flags)) {
        return false;
    }
    // Wine says yes and makes nothing.
    const DWORD attributes = GetFileAttributesW(link.wstring().c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
#else
    // Here a link can always be made: a failure is the test's own, and raises.
    if (toFolder) {
        std::filesystem::create_directory_symlink(target, link);
    } else {
        std::filesystem::create_symlink(target, link);
    }
    return true;
#endif
}
