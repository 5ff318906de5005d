#include "filesystem/TLocalFileSystemItem.h"

#include "filesystem/DateTime.h"
#include "platform/Paths.h"

void TLocalFileSystemItem::Fill(const platform::EntryInfo& entry, const std::string& name) {
    Attributes->SetAttr(AttributeWordOf(entry));
    IsFolder = Attributes->Directory;
    Attributes->CreationTime = LocalDateTime(entry.creationTime);
    Attributes->LastAccessTime = LocalDateTime(entry.lastAccessTime);
    Attributes->LastWriteTime = LocalDateTime(entry.lastWriteTime);
    UpdateExtension(name);
    if (!IsFolder) {
        Size = entry.size;
    }
    Kind = 0;
}

std::unique_ptr<TLocalFileSystemItem> TLocalFileSystemItem::CreateFromSearch(
    const platform::EntryInfo& entry, int imageIndex, const std::string& fullPath) {
    auto item = std::make_unique<TLocalFileSystemItem>();
    item->ImageIndex = imageIndex;
    item->FullPath = fullPath;
    item->DisplayName = std::string(platform::NameOf(entry.name));
    item->Fill(entry, entry.name);
    return item;
}

std::unique_ptr<TLocalFileSystemItem> TLocalFileSystemItem::CreateFromFindData(
    const platform::EntryInfo& entry, const std::string& fullPath) {
    auto item = std::make_unique<TLocalFileSystemItem>();
    // A name is a C string wherever it came from: nothing after a zero byte belongs to it.
    const std::string name = entry.name.substr(0, entry.name.find('\0'));
    item->DisplayName = name;
    item->FullPath = fullPath;
    item->Fill(entry, name);
    return item;
}

std::unique_ptr<TLocalFileSystemItem> TLocalFileSystemItem::CreateFromPath(
    const std::string& fullPath) {
    platform::EntryInfo entry;
    // A path ending with the delimiter names a folder's contents rather than an entry, so,
    // as a search by that path would, it finds nothing.
    const bool namesEntry = !fullPath.empty() && !platform::IsFolderDelimiter(fullPath.back());
    if (namesEntry && platform::LocalFileSystem().QueryEntry(fullPath, entry) == 0) {
        return CreateFromFindData(entry, fullPath);
    }
    auto item = std::make_unique<TLocalFileSystemItem>();
    item->FullPath = fullPath;
    const double zeroTime = FileTimeToDateTime(0);
    item->Attributes->CreationTime = zeroTime;
    item->Attributes->LastAccessTime = zeroTime;
    item->Attributes->LastWriteTime = zeroTime;
    return item;
}
