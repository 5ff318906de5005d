#pragma once

#include <cstddef>
#include <string_view>

// The path conventions of the system we run on. Everything that builds or splits a path asks
// here.
namespace platform {

#ifdef _WIN32
inline constexpr char PathDelimiter = '\\';

// True for a character that separates the parts of a path: the system takes either slash.
inline constexpr bool IsPathSeparator(char c) {
    return c == PathDelimiter || c == '/';
}

// True for a character that ends the folder part of a path: a separator, or the drive's colon,
// which ends the folder part of "C:name".
inline constexpr bool IsFolderDelimiter(char c) {
    return IsPathSeparator(c) || c == ':';
}

// The length of the path's root that keeps its separator: 3 for "C:\", else 1 (a path that
// starts with a separator, or a single character).
inline constexpr size_t RootLength(std::string_view path) {
    return path.size() >= 3 && path[1] == ':' && IsPathSeparator(path[2]) ? 3 : 1;
}
#else
inline constexpr char PathDelimiter = '/';

inline constexpr bool IsPathSeparator(char c) {
    return c == PathDelimiter;
}

inline constexpr bool IsFolderDelimiter(char c) {
    return c == PathDelimiter;
}

// The length of the path's root that keeps its separator: "/".
inline constexpr size_t RootLength(std::string_view) {
    return 1;
}
#endif

// Where the name of a path starts: just after its last folder delimiter, or at 0 when it has
// none. What stands before, delimiter included, is the folder part.
inline constexpr size_t NameStart(std::string_view path) {
    for (size_t i = path.size(); i > 0; --i) {
        if (IsFolderDelimiter(path[i - 1])) {
            return i;
        }
    }
    return 0;
}

// The last part of a path: "c" of "/a/b/c", "" of "/a/b/".
inline constexpr std::string_view NameOf(std::string_view path) {
    return path.substr(NameStart(path));
}

// The folder part of a path with its delimiter: "/a/b/" of "/a/b/c", "" of "c".
inline constexpr std::string_view FolderPartOf(std::string_view path) {
    return path.substr(0, NameStart(path));
}

}  // namespace platform
