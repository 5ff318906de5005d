#include "platform/Autostart.h"

#include "platform/UserFolders.h"
#include "platform/posix/DesktopEntry.h"

namespace platform {
namespace {

// The XDG autostart folder of the current user, in the user's configuration folder.
std::string UserAutostartFolder() {
    const std::string config = UserConfigFolder();
    return config.empty() ? std::string() : config + "/autostart";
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
