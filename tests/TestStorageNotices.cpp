#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "erase/StorageNotices.h"

namespace {

platform::StorageInfo Storage(const char* mountPoint, const char* type,
                              std::optional<bool> solidState = std::nullopt) {
    return {mountPoint, type, solidState};
}

TEST(StorageNotices, EveryKindThatOverwritingMayNotReachHasItsCaveat) {
    struct Case {
        platform::StorageInfo storage;
        std::optional<std::string> caveat;
    };
    const Case cases[] = {
        {Storage("/", "ext4", false), std::nullopt},
        {Storage("/", "ext4"), std::nullopt},  // unknown says nothing
        {Storage("/", "ext4", true), "solid-state disk"},
        {Storage("/", "xfs", true), "solid-state disk"},
        {Storage("/mnt/x", "btrfs", false), "copy-on-write"},
        {Storage("/tank", "zfs"), "copy-on-write"},
        {Storage("/b", "bcachefs"), "copy-on-write"},
        {Storage("/f", "f2fs", true), "log-structured"},
        {Storage("/n", "nilfs2"), "log-structured"},
        {Storage("/tmp", "tmpfs"), "memory and swap"},
        {Storage("/r", "ramfs"), "memory"},
        {Storage("/net", "nfs4"), "network file system"},
        {Storage("/smb", "cifs"), "network file system"},
        {Storage("/s", "fuse.sshfs"), "FUSE file system"},
        {Storage("/u", "fuseblk", false), "FUSE file system"},
    };
    for (const Case& c : cases) {
        const std::optional<TCaveat> caveat = OverwriteCaveat(c.storage);
        EXPECT_EQ(caveat ? std::optional<std::string>(caveat->words) : std::nullopt, c.caveat)
            << c.storage.type;
    }
}

// Each caveat has words and a name of its own, so that a language can word each one.
TEST(StorageNotices, EveryCaveatHasItsOwnWordsAndName) {
    std::set<std::string_view> words;
    std::set<std::string_view> keys;
    for (const TCaveat& caveat : AllCaveats()) {
        EXPECT_TRUE(words.insert(caveat.words).second) << caveat.words;
        EXPECT_TRUE(keys.insert(caveat.key).second) << caveat.key;
        EXPECT_TRUE(caveat.key.starts_with("Caveat")) << caveat.key;
    }
}

TEST(StorageNotices, AreWordedInEnglishOrInTheWordsGiven) {
    const TStorageNotice notice{"/mnt/x", "btrfs", *OverwriteCaveat(Storage("/", "btrfs"))};
    EXPECT_EQ(NoticeText(notice),
              "/mnt/x is on btrfs (copy-on-write): old data may survive the overwrite; see "
              "LIMITATIONS in the README");
    EXPECT_EQ(NoticeText(notice, "%s: %s, %s!", "копирование при записи"),
              "/mnt/x: btrfs, копирование при записи!");
    EXPECT_EQ(NoticeText(notice, "%s (%s)"), "/mnt/x (btrfs)") << "a blank left out";
}

// A notice's parts, or "none".
std::string Text(const std::optional<TStorageNotice>& notice) {
    return notice
               ? notice->mountPoint + " " + notice->type + " " + std::string(notice->caveat.words)
               : "none";
}

// One notice per file system, whatever the number of files and folders on it; none where the
// storage cannot be told or overwriting reaches the old data.
TEST(StorageNotices, OnceForEachFileSystemOfARun) {
    const std::map<std::string, platform::StorageInfo> storages{
        {"/mnt/x/", Storage("/mnt/x", "btrfs")},
        {"/mnt/x/sub/", Storage("/mnt/x", "btrfs")},
        {"/home/u/", Storage("/", "ext4", false)},
        {"/tmp/", Storage("/tmp", "tmpfs")},
    };
    int asked = 0;
    TStorageNotices notices([&](const std::string& path, platform::StorageInfo& info) {
        ++asked;
        const auto found = storages.find(path.substr(0, path.rfind('/') + 1));
        if (found == storages.end()) {
            return false;
        }
        info = found->second;
        return true;
    });
    EXPECT_EQ(Text(notices.NoticeFor("/mnt/x/a")), "/mnt/x btrfs copy-on-write");
    EXPECT_EQ(Text(notices.NoticeFor("/mnt/x/b")), "none");
    EXPECT_EQ(asked, 1);  // the files of one folder share it
    EXPECT_EQ(Text(notices.NoticeFor("/mnt/x/sub/c")), "none");
    EXPECT_EQ(Text(notices.NoticeFor("/home/u/d")), "none");
    EXPECT_EQ(Text(notices.NoticeFor("/gone/e")), "none");
    EXPECT_EQ(Text(notices.NoticeFor("/tmp/f")), "/tmp tmpfs memory and swap");
}

}  // namespace
