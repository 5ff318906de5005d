#pragma once

#include <memory>
#include <string>

#include "filesystem/TFileSystemItem.h"
#include "platform/FileSystem.h"

// A file or folder of the local file system, described by what the file system says of it.
class TLocalFileSystemItem : public TFileSystemItem {
public:
    // From an entry met while listing a folder; the icon index is known already.
    static std::unique_ptr<TLocalFileSystemItem> CreateFromSearch(const platform::EntryInfo& entry,
                                                                  int imageIndex,
                                                                  const std::string& fullPath);
    // From an entry as the file system stores it; ImageIndex stays 0.
    static std::unique_ptr<TLocalFileSystemItem> CreateFromFindData(
        const platform::EntryInfo& entry, const std::string& fullPath);
    // From a path the user chose. A link is described as the link itself. A path that cannot be
    // found, or that ends with the delimiter, still gives an item: one with no name, no
    // attributes, size 0 and the times of a zero file time.
    static std::unique_ptr<TLocalFileSystemItem> CreateFromPath(const std::string& fullPath);

private:
    void Fill(const platform::EntryInfo& entry, const std::string& name);
};
