#include "erase/StorageNotices.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/Paths.h"
#include "text/Strings.h"

namespace {

constexpr TCaveat kCopyOnWrite{"copy-on-write", "CaveatCopyOnWrite"};
constexpr TCaveat kLogStructured{"log-structured", "CaveatLogStructured"};
constexpr TCaveat kMemoryAndSwap{"memory and swap", "CaveatMemoryAndSwap"};
constexpr TCaveat kMemory{"memory", "CaveatMemory"};
constexpr TCaveat kNetwork{"network file system", "CaveatNetwork"};
constexpr TCaveat kFuse{"FUSE file system", "CaveatFuse"};
constexpr TCaveat kSolidState{"solid-state disk", "CaveatSolidState"};

constexpr std::array kCaveats{kCopyOnWrite, kLogStructured, kMemoryAndSwap, kMemory,
                              kNetwork,     kFuse,          kSolidState};

struct TKnownType {
    std::string_view type;
    TCaveat caveat;
};

// The file systems that do not write a file's new bytes where its old ones were, or keep them
// somewhere no overwrite reaches.
constexpr std::array kKnownTypes{
    TKnownType{"btrfs", kCopyOnWrite},
    TKnownType{"zfs", kCopyOnWrite},
    TKnownType{"bcachefs", kCopyOnWrite},
    TKnownType{"f2fs", kLogStructured},
    TKnownType{"nilfs2", kLogStructured},
    TKnownType{"tmpfs", kMemoryAndSwap},
    TKnownType{"ramfs", kMemory},
    TKnownType{"nfs", kNetwork},
    TKnownType{"nfs4", kNetwork},
    TKnownType{"cifs", kNetwork},
    TKnownType{"smb3", kNetwork},
    TKnownType{"smbfs", kNetwork},
    TKnownType{"9p", kNetwork},
    TKnownType{"ceph", kNetwork},
    TKnownType{"afs", kNetwork},
    TKnownType{"glusterfs", kNetwork},
    TKnownType{"fuse", kFuse},
    TKnownType{"fuseblk", kFuse},
    // What Windows says of a network share and of a disk in memory.
    TKnownType{"network", kNetwork},
    TKnownType{"ramdisk", kMemory},
};

}  // namespace

std::span<const TCaveat> AllCaveats() {
    return kCaveats;
}

std::optional<TCaveat> OverwriteCaveat(const platform::StorageInfo& storage) {
    for (const TKnownType& known : kKnownTypes) {
        if (storage.type == known.type) {
            return known.caveat;
        }
    }
    if (storage.type.starts_with("fuse.")) {
        return kFuse;
    }
    if (storage.solidState == true) {
        return kSolidState;
    }
    return std::nullopt;
}

std::string NoticeText(const TStorageNotice& notice, std::string_view wording,
                       std::optional<std::string_view> caveatWords) {
    return FillPlaceholders(wording, {notice.mountPoint, notice.type,
                                      std::string(caveatWords.value_or(notice.caveat.words))});
}

TStorageNotices::TStorageNotices(TDescribe describe) : describe_(std::move(describe)) {}

std::optional<TStorageNotice> TStorageNotices::NoticeFor(const std::string& path) {
    const std::string folder(platform::FolderPartOf(path));
    if (folder == lastFolder_ && !lastFolder_.empty()) {
        return std::nullopt;
    }
    lastFolder_ = folder;
    platform::StorageInfo storage;
    if (!describe_(path, storage) || !told_.insert(storage.mountPoint).second) {
        return std::nullopt;
    }
    const std::optional<TCaveat> caveat = OverwriteCaveat(storage);
    if (!caveat) {
        return std::nullopt;
    }
    return TStorageNotice{storage.mountPoint, storage.type, *caveat};
}
