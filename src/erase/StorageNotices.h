#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/Storage.h"

// Why overwriting in place may leave the old data readable on this storage ("copy-on-write",
// "solid-state disk"), or nothing when nothing is known against it.
std::optional<std::string> OverwriteCaveat(const platform::StorageInfo& storage);

// Tells, once per file system of a run, where overwriting may not reach the old data: "/mnt/x is
// on btrfs (copy-on-write): old data may survive the overwrite; see LIMITATIONS in the README".
class TStorageNotices {
public:
    using TDescribe = std::function<bool(const std::string&, platform::StorageInfo&)>;
    explicit TStorageNotices(TDescribe describe = platform::DescribeStorage);

    // The notice to give before the file at path is overwritten: only for the first file of a
    // file system with a caveat, and only when what holds the file can be told.
    std::optional<std::string> NoticeFor(const std::string& path);

private:
    TDescribe describe_;
    std::string lastFolder_;      // the files of one folder are on one file system
    std::set<std::string> told_;  // mount points already looked at
};
