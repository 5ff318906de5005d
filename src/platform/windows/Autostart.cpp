#include "platform/Autostart.h"

#include <windows.h>

#include <vector>

#include "platform/windows/Wide.h"

// Here a registration is a value of a Run key of the registry: the value's name, the command as
// its text.
namespace platform {
namespace {

constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

HKEY RootOf(TAutostartScope scope) {
    return scope == TAutostartScope::AllUsers ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

// Closes a registry key when it goes out of scope.
class Key {
public:
    Key() = default;
    ~Key() {
        if (key_ != nullptr) {
            RegCloseKey(key_);
        }
    }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    HKEY* Out() { return &key_; }
    HKEY Get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

}  // namespace

std::string AutostartLocation(TAutostartScope scope) {
    return std::string(scope == TAutostartScope::AllUsers ? "HKEY_LOCAL_MACHINE\\"
                                                          : "HKEY_CURRENT_USER\\") +
           windows::Narrow(kRunKey);
}

bool SetLaunchAtLogin(TAutostartScope scope, const std::string& name, const std::string& command) {
    Key key;
    if (RegCreateKeyExW(RootOf(scope), kRunKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, key.Out(),
                        nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const std::wstring text = windows::Widen(command);
    const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key.Get(), windows::Widen(name).c_str(), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(text.c_str()), bytes) == ERROR_SUCCESS;
}

bool ClearLaunchAtLogin(TAutostartScope scope, const std::string& name) {
    Key key;
    if (RegOpenKeyExW(RootOf(scope), kRunKey, 0, KEY_SET_VALUE, key.Out()) != ERROR_SUCCESS) {
        return false;
    }
    return RegDeleteValueW(key.Get(), windows::Widen(name).c_str()) == ERROR_SUCCESS;
}

bool ReadLaunchAtLogin(TAutostartScope scope, const std::string& name, std::string& command) {
    const std::wstring value = windows::Widen(name);
    DWORD bytes = 0;
    if (RegGetValueW(RootOf(scope), kRunKey, value.c_str(), RRF_RT_REG_SZ, nullptr, nullptr,
                     &bytes) != ERROR_SUCCESS) {
        return false;
    }
    std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1);
    bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    if (RegGetValueW(RootOf(scope), kRunKey, value.c_str(), RRF_RT_REG_SZ, nullptr, text.data(),
                     &bytes) != ERROR_SUCCESS) {
        return false;
    }
    command = windows::Narrow(text.data());
    return true;
}

}  // namespace platform
