#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "filesystem/FileAttributes.h"

// The shell's identity of an entry, for systems whose desktop shell names entries by item-ID
// lists. Nothing on this platform fills one; an item only carries it through its copies.
class TShellItem {
public:
    TShellItem() = default;
    TShellItem(const TShellItem&) = delete;
    TShellItem& operator=(const TShellItem&) = delete;

    // Shell item-ID lists in their raw byte form, owned by the item.
    std::vector<uint8_t> AbsoluteIdList;
    std::vector<uint8_t> RelativeIdList;
    // Interfaces of the shell, shared with every copy of the identity.
    std::shared_ptr<void> ParentFolder;
    std::shared_ptr<void> Folder;
    uint32_t ShellAttributes = 0;
    // False when the shell has no size to show for the entry (a drive, a virtual folder).
    bool SizeApplies = false;

    // Shares the source's interfaces and copies its value, flag and both lists.
    void Assign(const TShellItem& source);
    std::unique_ptr<TShellItem> Clone() const;
};

// One file or folder, as the list shows it and the erase run works through it.
class TFileSystemItem {
public:
    TFileSystemItem();
    virtual ~TFileSystemItem();
    // Assign is the copy: an item is owned by one list and never copied by accident.
    TFileSystemItem(const TFileSystemItem&) = delete;
    TFileSystemItem& operator=(const TFileSystemItem&) = delete;

    uint8_t Kind = 0;
    std::unique_ptr<TFileAttributes> Attributes;  // never null
    bool IsFolder = false;
    std::string FullPath;                   // exactly as given when the item was made
    std::string DisplayName;                // the name without its folder
    std::string Extension;                  // lower case, without the dot; empty for folders
    int32_t ImageIndex = 0;                 // into the system's small-icon list
    int64_t Size = 0;                       // bytes; 0 for folders
    std::unique_ptr<TShellItem> ShellItem;  // optional
    std::string ExtraText;                  // not set by this program
    std::unique_ptr<std::vector<uint8_t>> Picture;  // optional, not set by this program
    bool ExtraFlag = false;                         // not set by this program

    // Sets Extension from the last dot of the name's last part; leaves folders alone, so
    // IsFolder must be set first.
    void UpdateExtension(const std::string& name);
    // The size column text: empty for a folder and for a shell entry without a size.
    std::string SizeText() const;
    // Makes this item a copy of the source. A shell identity or picture the source lacks
    // leaves this item's as it was.
    void Assign(const TFileSystemItem& source);
};
