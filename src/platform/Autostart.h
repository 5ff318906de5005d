#pragma once

#include <string>

// Where the desktop session looks for the programs to start when a user logs in (the XDG
// autostart folders). Each program there is a desktop entry file.
namespace platform {

// The current user's folder: "$XDG_CONFIG_HOME/autostart", or "<home>/.config/autostart" when that
// variable is unset, empty or not an absolute path. Empty when no home folder can be found either.
// The folder need not exist.
std::string UserAutostartFolder();

// The folder whose entries start in every user's session.
std::string MachineAutostartFolder();

}  // namespace platform
