#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How Linux tells what holds a path: the mount table of the process and the block devices'
// sysfs entries. Apart from DescribeStorage so that the tests can feed them made-up tables and
// trees.
namespace platform {

// One line of the mount table (/proc/self/mountinfo).
struct MountEntry {
    uint32_t major = 0;  // of the device the mount table gives (0 for those without a disk)
    uint32_t minor = 0;
    std::string mountPoint;
    std::string type;
    std::string source;  // "/dev/sda1", "tmpfs", "server:/export"
};

// The entries of a mount table's text, in its order; malformed lines are left out. Mount points
// and sources come unescaped ("\040" is a space).
std::vector<MountEntry> ParseMountTable(std::string_view text);

// The entry whose mount point holds the canonical path: the longest such mount point, and of
// several at the same place the one mounted last (it hides the others). Null when none does.
const MountEntry* MountHolding(const std::vector<MountEntry>& entries, std::string_view path);

// Whether the block device major:minor sits on a solid-state disk, read from the sysfs tree at
// sysfsRoot ("/sys"): a partition is looked at through its disk, a device-mapper or RAID device
// through every device under it (solid-state when any of them is).
std::optional<bool> SolidStateOf(const std::string& sysfsRoot, uint32_t major, uint32_t minor);

}  // namespace platform
