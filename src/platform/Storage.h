#pragma once

#include <optional>
#include <string>

// What holds a file: the file system it is on and the disk under that. An erase asks, so that it
// can tell the user where overwriting in place may not reach the old data.
namespace platform {

struct StorageInfo {
    std::string mountPoint;  // where the file system that holds the path is attached
    std::string type;        // as the mount table names it: "ext4", "btrfs", "fuse.sshfs"
    // The disk under the file system, followed through partitions and device-mapper layers
    // (encryption, LVM, RAID): true for a solid-state one (SSD, NVMe, flash). Unknown for file
    // systems without a disk of their own, and where the system does not say.
    std::optional<bool> solidState;
};

// Describes what holds path (an existing file or folder); false when it cannot be told.
bool DescribeStorage(const std::string& path, StorageInfo& info);

}  // namespace platform
