#pragma once

#include <cstddef>
#include <string_view>

// The path conventions of the system we run on. Everything that builds or splits a path asks
// here, so a Windows build only has to change this header.
namespace platform {

inline constexpr char PathDelimiter = '/';

// True for a character that ends the folder part of a path. On Windows the drive colon does too.
inline constexpr bool IsFolderDelimiter(char c) {
    return c == PathDelimiter;
}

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
