#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Path helpers shared by the erase run and the localizator. The separator is
// platform::PathDelimiter; the names keep the ones the rest of the program knows.

// The path with one delimiter at its end; "" gives the delimiter alone.
std::string AddBackslash(const std::string& path);

// The path without its last character when that is a delimiter (one only).
std::string RemoveBackslash(const std::string& path);

// The path without any delimiters at its end: "dir//" names the folder "dir"; the root stays the
// root.
std::string WithoutTrailingDelimiters(std::string path);

// These serve the program's own folders (the language files, the autostart folder), which users
// are free to keep elsewhere and link in: a symbolic link to a folder counts as the folder.

// True when path names an existing folder, directly or through symbolic links.
bool FolderExists(const std::string& path);

// Creates the folder with its missing parents, top down. True when it exists afterwards; folders
// created before a failure stay.
bool CreateFolderPath(const std::string& path);

// mask is a folder, the delimiter and a name pattern ("*", "?", case ignored for ASCII letters).
// Appends to list the names of the folder's entries that match and pass attributeFilter (an entry
// with hidden, system, volume label or directory bits is kept only when the filter has them).
// False with list untouched when nothing matches or the folder cannot be listed; otherwise true
// when the listing ran to its end, false when it broke off on an error.
bool ListFiles(const std::string& mask, uint32_t attributeFilter, std::vector<std::string>& list);
