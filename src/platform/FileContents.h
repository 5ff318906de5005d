#pragma once

#include <string>

// Whole-file reads and replacements for the program's own small files (settings, language files,
// templates). All return 0 or the system's error code.
namespace platform {

int ReadFileContents(const std::string& path, std::string& contents);

// Replaces the file's contents atomically: the new contents go to a temporary file in the same
// folder, are forced to the disk, and the temporary file is renamed over the old one, so a crash
// or a full disk leaves either the old file or the new one, never half of one. When the folder
// refuses the temporary file or the rename but the file itself may be written, the file is
// rewritten in place and forced to the disk instead. An existing file keeps its permissions; one
// without any write bit is refused (EACCES) and left as it is. A symbolic link is written
// through: its target is replaced, the link stays.
int ReplaceFileContents(const std::string& path, const std::string& contents);

// The path with every symbolic link in it resolved, so that the program's own folders (the
// language files, the autostart folder) may be links to folders elsewhere; the path as it is
// when it cannot be resolved (it does not exist, or a link in it leads nowhere).
std::string FollowLinks(const std::string& path);

// The full path of the running program's executable.
std::string ExecutablePath();

}  // namespace platform
