#pragma once

#include <string>

// The folders a user's own files belong in, by the XDG base directory rules, and whether the
// program may write a folder.
namespace platform {

// The user's configuration folder: $XDG_CONFIG_HOME when it is set to an absolute path, else
// "<home>/.config"; empty when no home folder can be found. The folder need not exist.
std::string UserConfigFolder();

// True when the running program may create files in the folder and rename them there, as a
// settings file's replacement does.
bool FolderWritable(const std::string& folder);

}  // namespace platform
