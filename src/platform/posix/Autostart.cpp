#include "platform/Autostart.h"

#include "platform/posix/DesktopEntry.h"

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

// The XDG autostart folder of the current user: "$XDG_CONFIG_HOME/autostart", or
// "<home>/.config/autostart" when that variable is unset, empty or not an absolute path.
std::string UserAutostartFolder() {
    // A relative value is invalid by the XDG base directory rules and is ignored, never taken
    // relative to whatever folder the program happens to run in.
    if (std::string config = Variable("XDG_CONFIG_HOME");
        !config.empty() && config.front() == '/') {
        return config + "/autostart";
    }
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + "/.config/autostart";
}

std::string MachineAutostartFolder() {
    return "/etc/xdg/autostart";
}

}  // namespace

std::string AutostartLocation(TAutostartScope scope) {
    return scope == TAutostartScope::AllUsers ? MachineAutostartFolder() : UserAutostartFolder();
}

bool SetLaunchAtLogin(TAutostartScope scope, const std::string& name, const std::string& command) {
    const std::string folder = AutostartLocation(scope);
    return !folder.empty() && WriteDesktopEntry(folder, name, command);
}

bool ClearLaunchAtLogin(TAutostartScope scope, const std::string& name) {
    const std::string folder = AutostartLocation(scope);
    return !folder.empty() && RemoveDesktopEntry(folder, name);
}

bool ReadLaunchAtLogin(TAutostartScope scope, const std::string& name, std::string& command) {
    const std::string folder = AutostartLocation(scope);
    return !folder.empty() && ReadDesktopEntry(folder, name, command);
}

}  // namespace platform
