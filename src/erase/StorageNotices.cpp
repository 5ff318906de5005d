#include "erase/StorageNotices.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/Paths.h"

namespace {

struct TKnownType {
    std::string_view type;
    std::string_view caveat;
};

// The file systems that do not write a file's new bytes where its old ones were, or keep them
// somewhere no overwrite reaches.
constexpr std::array kKnownTypes{
    TKnownType{"btrfs", "copy-on-write"},
    TKnownType{"zfs", "copy-on-write"},
    TKnownType{"bcachefs", "copy-on-write"},
    TKnownType{"f2fs", "log-structured"},
    TKnownType{"nilfs2", "log-structured"},
    TKnownType{"tmpfs", "memory and swap"},
    TKnownType{"ramfs", "memory"},
    TKnownType{"nfs", "network file system"},
    TKnownType{"nfs4", "network file system"},
    TKnownType{"cifs", "network file system"},
    TKnownType{"smb3", "network file system"},
    TKnownType{"smbfs", "network file system"},
    TKnownType{"9p", "network file system"},
    TKnownType{"ceph", "network file system"},
    TKnownType{"afs", "network file system"},
    TKnownType{"glusterfs", "network file system"},
    TKnownType{"fuse", "FUSE file system"},
    TKnownType{"fuseblk", "FUSE file system"},
    // What Windows says of a network share and of a disk in memory.
    TKnownType{"network", "network file system"},
    TKnownType{"ramdisk", "memory"},
};

}  // namespace

std::optional<std::string> OverwriteCaveat(const platform::StorageInfo& storage) {
    for (const TKnownType& known : kKnownTypes) {
        if (storage.type == known.type) {
            return std::string(known.caveat);
        }
    }
    if (storage.type.starts_with("fuse.")) {
        return "FUSE file system";
    }
    if (storage.solidState == true) {
        return "solid-state disk";
    }
    return std::nullopt;
}

TStorageNotices::TStorageNotices(TDescribe describe) : describe_(std::move(describe)) {}

std::optional<std::string> TStorageNotices::NoticeFor(const std::string& path) {
    const std::string folder(platform::FolderPartOf(path));
    if (folder == lastFolder_ && !lastFolder_.empty()) {
        return std::nullopt;
    }
    lastFolder_ = folder;
    platform::StorageInfo storage;
    if (!describe_(path, storage) || !told_.insert(storage.mountPoint).second) {
        return std::nullopt;
    }
    const std::optional<std::string> caveat = OverwriteCaveat(storage);
    if (!caveat) {
        return std::nullopt;
    }
    return storage.mountPoint + " is on " + storage.type + " (" + *caveat +
           "): old data may survive the overwrite; see LIMITATIONS in the README";
}
