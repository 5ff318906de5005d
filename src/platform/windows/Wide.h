#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Paths and texts are UTF-8 inside the program and UTF-16 at the Windows API; these make the
// crossing, in one place.
namespace platform::windows {

std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

// The path as the wide file API takes it at any length: made absolute against the current
// folder, with backslashes, "." and ".." steps resolved, and the "\\?\" prefix (or "\\?\UNC\"
// for a share) that lifts the 260-character limit. Empty for an empty path.
std::wstring LongPath(const std::string& path);

// The path without the long form's prefix, as users know paths: "C:\\a" of "\\\\?\\C:\\a",
// "\\\\server\\share" of "\\\\?\\UNC\\server\\share".
std::wstring ShortForm(const std::wstring& path);

// FILETIME counts 100-nanosecond steps from 1 January 1601, this many seconds before 1970.
inline constexpr int64_t kFileTimeToUnixSeconds = 11644473600;

}  // namespace platform::windows
