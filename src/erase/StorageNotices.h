#pragma once

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "platform/Storage.h"

// Why overwriting in place may leave the old data readable: the English words ("copy-on-write")
// and their name among the messages of a language file ("CaveatCopyOnWrite").
struct TCaveat {
    std::string_view words;
    std::string_view key;
    bool operator==(const TCaveat&) const = default;
};

// Every caveat there is, once each.
std::span<const TCaveat> AllCaveats();

// The caveat of this storage, or nothing when nothing is known against it.
std::optional<TCaveat> OverwriteCaveat(const platform::StorageInfo& storage);

// Where overwriting may not reach the old data: a file system, its type and why.
struct TStorageNotice {
    std::string mountPoint;
    std::string type;
    TCaveat caveat;
};

// A notice's wording: the blanks take the mount point, the file system's type and the caveat.
inline constexpr std::string_view kStorageNoticeWording =
    "%s is on %s (%s): old data may survive the overwrite; see LIMITATIONS in the README";

// "/mnt/x is on btrfs (copy-on-write): old data may survive the overwrite; see LIMITATIONS in the
// README", or the same in another wording with other words for the caveat.
std::string NoticeText(const TStorageNotice& notice,
                       std::string_view wording = kStorageNoticeWording,
                       std::optional<std::string_view> caveatWords = std::nullopt);

// Tells, once per file system of a run, where overwriting may not reach the old data.
class TStorageNotices {
public:
    using TDescribe = std::function<bool(const std::string&, platform::StorageInfo&)>;
    explicit TStorageNotices(TDescribe describe = platform::DescribeStorage);

    // The notice to give before the file at path is overwritten: only for the first file of a
    // file system with a caveat, and only when what holds the file can be told.
    std::optional<TStorageNotice> NoticeFor(const std::string& path);

private:
    TDescribe describe_;
    std::string lastFolder_;      // the files of one folder are on one file system
    std::set<std::string> told_;  // mount points already looked at
};
