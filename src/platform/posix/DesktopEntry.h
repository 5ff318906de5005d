#pragma once

#include <string>

// Desktop entries (freedesktop.org Desktop Entry format) as the XDG autostart folders hold them:
// "<name>.desktop" whose Exec line holds a command given in the form of a Windows Run value: the
// program in double quotes (or, without them, up to the first space), then arguments separated
// by spaces. A Linux path may itself hold double quotes, so a quoted program ends at the last
// double quote of the text; the arguments hold neither quotes nor spaces.
namespace platform {

// Writes the entry, replacing the file atomically and creating the folder when it is missing.
// False when the name cannot be a file name in the folder or the file could not be written.
bool WriteDesktopEntry(const std::string& folder, const std::string& name,
                       const std::string& command);

// True exactly when the entry was there and is removed.
bool RemoveDesktopEntry(const std::string& folder, const std::string& name);

// The entry's command in the form WriteDesktopEntry takes, so that what was written comes back
// as it was. False, with command untouched, when the entry cannot be read or has no usable Exec.
bool ReadDesktopEntry(const std::string& folder, const std::string& name, std::string& command);

// The Exec value for a command: each part quoted as the format requires (the program always),
// "%" doubled, and the string escapes of the format applied to the whole value.
std::string ExecValueOfRunText(const std::string& text);

// The reverse: the command of an Exec value. False for a value with an unterminated quote or no
// program.
bool RunTextOfExecValue(const std::string& exec, std::string& text);

}  // namespace platform
