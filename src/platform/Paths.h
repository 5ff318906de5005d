#pragma once

// The path conventions of the system we run on. Everything that builds or splits a path asks
// here, so a Windows build only has to change this header.
namespace platform {

inline constexpr char PathDelimiter = '/';

// True for a character that ends the folder part of a path. On Windows the drive colon does too.
inline constexpr bool IsFolderDelimiter(char c) {
    return c == PathDelimiter;
}

}  // namespace platform
