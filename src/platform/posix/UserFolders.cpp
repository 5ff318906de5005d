#include "platform/UserFolders.h"

#include <pwd.h>
#include <unistd.h>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// $HOME as the shell sees it, else the account's home folder, as the XDG base directory rules
// fall back for a session started without the variable.
std::string HomeFolder() {
    if (std::string home = Variable("HOME"); !home.empty()) {
        return home;
    }
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return {};
}

}  // namespace

std::string UserConfigFolder() {
    // A relative value is invalid by the XDG base directory rules and is ignored, never taken
    // relative to whatever folder the program happens to run in.
    if (std::string config = Variable("XDG_CONFIG_HOME");
        !config.empty() && config.front() == '/') {
        return config;
    }
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + "/.config";
}

bool FolderWritable(const std::string& folder) {
    // Search permission too: without it no file in the folder can be opened. A read-only mount
    // answers EROFS here, also to root.
    return !folder.empty() && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace platform
