#include "platform/Storage.h"

#include <windows.h>

#include <winioctl.h>

#include "platform/windows/Handle.h"
#include "platform/windows/Wide.h"

namespace platform {
namespace {

// Whether the disk under a volume pays for seeking: a disk that does not is solid-state.
std::optional<bool> SolidStateOfVolume(const std::wstring& volumeRoot) {
    // "\\?\C:\" -> "\\.\C:", the volume's device.
    std::wstring device = volumeRoot;
    if (device.ends_with(L'\\')) {
        device.pop_back();
    }
    if (device.starts_with(L"\\\\?\\")) {
        device[2] = L'.';
    }
    const windows::Handle volume(CreateFileW(device.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                             nullptr, OPEN_EXISTING, 0, nullptr));
    if (!volume.Valid()) {
        return std::nullopt;
    }
    STORAGE_PROPERTY_QUERY query{};
    query.PropertyId = StorageDeviceSeekPenaltyProperty;
    query.QueryType = PropertyStandardQuery;
    DEVICE_SEEK_PENALTY_DESCRIPTOR penalty{};
    DWORD returned = 0;
    if (!DeviceIoControl(volume.Get(), IOCTL_STORAGE_QUERY_PROPERTY, &query, sizeof query, &penalty,
                         sizeof penalty, &returned, nullptr) ||
        returned < sizeof penalty) {
        return std::nullopt;
    }
    return penalty.IncursSeekPenalty == FALSE;
}

}  // namespace

bool DescribeStorage(const std::string& path, StorageInfo& info) {
    const std::wstring wide = windows::LongPath(path);
    if (GetFileAttributesW(wide.c_str()) == INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    std::wstring root(wide.size() + 1, L'\0');
    if (!GetVolumePathNameW(wide.c_str(), root.data(), static_cast<DWORD>(root.size()))) {
        return false;
    }
    root.resize(wcslen(root.c_str()));
    wchar_t fileSystem[MAX_PATH + 1] = {};
    if (!GetVolumeInformationW(root.c_str(), nullptr, 0, nullptr, nullptr, nullptr, fileSystem,
                               MAX_PATH + 1)) {
        return false;
    }
    info = StorageInfo{};
    info.mountPoint = windows::Narrow(windows::ShortForm(root));
    switch (GetDriveTypeW(root.c_str())) {
        case DRIVE_REMOTE:
            info.type = "network";  // a share: the server keeps the bytes as it pleases
            break;
        case DRIVE_RAMDISK:
            info.type = "ramdisk";
            break;
        default:
            info.type = windows::Narrow(fileSystem);
            info.solidState = SolidStateOfVolume(root);
            break;
    }
    return true;
}

}  // namespace platform
