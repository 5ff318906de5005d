#pragma once

#include <string>

// The programs that start when a user logs in to the desktop session. Each registration has a
// name and a command in the form of a Windows Run value: the program in double quotes, then its
// arguments separated by spaces. Here a registration is a desktop entry in an XDG autostart
// folder.
namespace platform {

enum class TAutostartScope {
    CurrentUser,  // the current user's session
    AllUsers,     // every user's session
};

// Where the scope's registrations are kept (a folder here); empty when the scope has none, as
// the current user's when no home folder can be found. The folder need not exist.
std::string AutostartLocation(TAutostartScope scope);

// Registers the command under name, creating the location when it is missing. False when the
// scope has no location or the registration could not be written.
bool SetLaunchAtLogin(TAutostartScope scope, const std::string& name, const std::string& command);

// True exactly when the registration was there and is removed.
bool ClearLaunchAtLogin(TAutostartScope scope, const std::string& name);

// The registered command, as SetLaunchAtLogin took it. False, with command untouched, when there
// is none that can be read.
bool ReadLaunchAtLogin(TAutostartScope scope, const std::string& name, std::string& command);

}  // namespace platform
