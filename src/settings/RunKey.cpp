#include "settings/RunKey.h"

#include <optional>
#include <utility>

#include "platform/Autostart.h"

namespace {

// The session a kind of Run key stands for; none for the kinds that have no counterpart here.
std::optional<platform::TAutostartScope> ScopeOf(TRunKeyKind kind) {
    switch (kind) {
        case rkMachineRun:
            return platform::TAutostartScope::AllUsers;
        case rkUserRun:
            return platform::TAutostartScope::CurrentUser;
        default:
            return std::nullopt;
    }
}

}  // namespace

bool GetRunKey(TRunKeyKind kind, std::string& folder) {
    const auto scope = ScopeOf(kind);
    if (!scope) {
        return false;
    }
    std::string found = platform::AutostartLocation(*scope);
    if (found.empty()) {
        return false;
    }
    folder = std::move(found);
    return true;
}

bool WriteRunValue(TRunKeyKind kind, const std::string& valueName, const std::string& text) {
    std::string folder;
    if (!GetRunKey(kind, folder)) {
        return false;
    }
    // As with a registry value, whether the entry could be written is not reported.
    platform::SetLaunchAtLogin(*ScopeOf(kind), valueName, text);
    return true;
}

bool DeleteRunValue(TRunKeyKind kind, const std::string& valueName) {
    const auto scope = ScopeOf(kind);
    return scope && platform::ClearLaunchAtLogin(*scope, valueName);
}

bool ReadRunValue(TRunKeyKind kind, const std::string& valueName, std::string& text) {
    const auto scope = ScopeOf(kind);
    return scope && platform::ReadLaunchAtLogin(*scope, valueName, text);
}
