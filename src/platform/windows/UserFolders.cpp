#include "platform/UserFolders.h"

#include <windows.h>

#include <shlobj.h>

#include "platform/windows/Handle.h"
#include "platform/windows/Wide.h"

namespace platform {

std::string UserConfigFolder() {
    // The user's roaming application data, where Windows programs keep their settings.
    wchar_t* folder = nullptr;
    std::string result;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder))) {
        result = windows::Narrow(folder);
    }
    CoTaskMemFree(folder);
    return result;
}

bool FolderWritable(const std::string& folder) {
    // The access rights of a Windows folder are best told by trying: a file that goes again as
    // soon as it is closed.
    if (folder.empty()) {
        return false;
    }
    std::wstring probe = windows::LongPath(folder);
    if (!probe.ends_with(L'\\')) {
        probe += L'\\';
    }
    probe += L".tamblit-" + std::to_wstring(GetCurrentProcessId()) + L".probe";
    const windows::Handle file(CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                           FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE,
                                           nullptr));
    return file.Valid();
}

}  // namespace platform
