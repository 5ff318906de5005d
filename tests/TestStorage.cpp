#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Storage.h"
#include "platform/posix/MountTable.h"
#include "support/TempDir.h"

namespace {

using platform::MountEntry;

TEST(Storage, TheMountTableIsReadWithItsEscapesAndOptionalFields) {
    const std::string table =
        "27 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n"
        "30 27 0:27 / /mnt/my\\040disk rw shared:5 master:1 - btrfs /dev/sdb1 rw\n"
        "broken line\n"
        "31 27 0:28 / /run/user/1000/doc rw - fuse.portal portal rw\n";
    const std::vector<MountEntry> entries = platform::ParseMountTable(table);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].mountPoint, "/");
    EXPECT_EQ(entries[0].major, 254u);
    EXPECT_EQ(entries[0].type, "ext4");
    EXPECT_EQ(entries[1].mountPoint, "/mnt/my disk");
    EXPECT_EQ(entries[1].minor, 27u);
    EXPECT_EQ(entries[1].type, "btrfs");
    EXPECT_EQ(entries[1].source, "/dev/sdb1");
    EXPECT_EQ(entries[2].type, "fuse.portal");
}

// The deepest mount point that holds the path counts, and of two at one place the later one.
TEST(Storage, TheDeepestAndLatestMountHoldsAPath) {
    const std::vector<MountEntry> entries = platform::ParseMountTable(
        "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
        "2 1 0:20 / /dev/shm rw - tmpfs tmpfs rw\n"
        "3 1 0:21 / /dev/shm rw - tmpfs second rw\n"
        "4 1 8:17 / /mnt/a rw - xfs /dev/sdb1 rw\n");
    struct Case {
        const char* path;
        const char* source;
    };
    for (const Case& c :
         {Case{"/home/x", "/dev/sda1"}, Case{"/dev/shm/f", "second"}, Case{"/mnt/a", "/dev/sdb1"},
          Case{"/mnt/a/b/c", "/dev/sdb1"}, Case{"/mnt/ab", "/dev/sda1"}}) {
        const MountEntry* mount = platform::MountHolding(entries, c.path);
        ASSERT_NE(mount, nullptr) << c.path;
        EXPECT_EQ(mount->source, c.source) << c.path;
    }
    EXPECT_EQ(platform::MountHolding({}, "/x"), nullptr);
}

// A sysfs tree of its own: a solid-state disk with a partition, a spinning disk, and a
// device-mapper device over both.
TEST(Storage, TheDiskUnderADeviceIsFoundThroughPartitionsAndLayers) {
    const TempDir sys;
    const auto write = [&](const std::string& name, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(sys / name).parent_path());
        sys.WriteFile(name, text);
    };
    const auto link = [&](const std::string& target, const std::string& name) {
        std::filesystem::create_directories(std::filesystem::path(sys / name).parent_path());
        std::filesystem::create_directory_symlink(sys / target, sys / name);
    };
    write("devices/nvme0n1/queue/rotational", "0\n");
    write("devices/nvme0n1/nvme0n1p1/partition", "1\n");
    write("devices/sda/queue/rotational", "1\n");
    write("devices/sda/sda1/partition", "1\n");
    sys.MakeFolder("devices/dm-0/slaves");
    link("devices/sda/sda1", "devices/dm-0/slaves/sda1");
    sys.MakeFolder("devices/dm-1/slaves");
    link("devices/sda/sda1", "devices/dm-1/slaves/sda1");
    link("devices/nvme0n1/nvme0n1p1", "devices/dm-1/slaves/nvme0n1p1");
    sys.MakeFolder("devices/loop0");
    link("devices/nvme0n1/nvme0n1p1", "dev/block/259:1");
    link("devices/sda/sda1", "dev/block/8:1");
    link("devices/dm-0", "dev/block/253:0");
    link("devices/dm-1", "dev/block/253:1");
    link("devices/loop0", "dev/block/7:0");

    EXPECT_EQ(platform::SolidStateOf(sys.Path(), 259, 1), true);
    EXPECT_EQ(platform::SolidStateOf(sys.Path(), 8, 1), false);
    EXPECT_EQ(platform::SolidStateOf(sys.Path(), 253, 0), false);
    EXPECT_EQ(platform::SolidStateOf(sys.Path(), 253, 1), true);  // one solid-state part is enough
    EXPECT_EQ(platform::SolidStateOf(sys.Path(), 7, 0), std::nullopt);  // it does not say
    EXPECT_EQ(platform::SolidStateOf(sys.Path(), 9, 9), std::nullopt);  // no such device
}

TEST(Storage, AFileInSharedMemoryIsOnTmpfs) {
    if (!std::filesystem::is_directory("/dev/shm")) {
        GTEST_SKIP() << "no /dev/shm here";
    }
    const std::string path = "/dev/shm/tamblit-storage-test";
    std::ofstream(path) << "x";
    platform::StorageInfo info;
    const bool described = platform::DescribeStorage(path, info);
    std::filesystem::remove(path);
    ASSERT_TRUE(described);
    EXPECT_EQ(info.mountPoint, "/dev/shm");
    EXPECT_EQ(info.type, "tmpfs");
    EXPECT_EQ(info.solidState, std::nullopt);
    EXPECT_FALSE(platform::DescribeStorage("/no/such/path", info));
}

}  // namespace
