#include "filesystem/FileAttributes.h"

#include <cmath>

uint32_t AttributeWordOf(const platform::EntryInfo& entry) {
    using platform::EntryKind;
    uint32_t word = 0;
    switch (entry.kind) {
        case EntryKind::File:
            word |= faArchive;
            break;
        case EntryKind::Folder:
            word |= faDirectory;
            break;
        case EntryKind::SymbolicLink:
            word |= faReparsePoint;
            break;
        case EntryKind::Special:
            word |= faSysFile;
            break;
    }
    // A link's own mode always has every right; what it points to decides.
    if (entry.kind != EntryKind::SymbolicLink && !entry.writable) {
        word |= faReadOnly;
    }
    if (entry.hidden) {
        word |= faHidden;
    }
    if (entry.system) {
        word |= faSysFile;
    }
    if (entry.compressed) {
        word |= faCompressed;
    }
    return word;
}

std::string TFTPAccessRights::RightsText() const {
    std::string text = "---";
    if (CanRead) {
        text[0] = 'r';
    }
    if (CanWrite) {
        text[1] = 'w';
    }
    if (CanExecute) {
        text[2] = 'x';
    }
    return text;
}

void TFTPAccessRights::Assign(const TFTPAccessRights& source) {
    CanRead = source.CanRead;
    CanWrite = source.CanWrite;
    CanExecute = source.CanExecute;
}

void TFileAttributes::SetAttr(uint32_t attr) {
    FileAttr = attr;
    Archive = (attr & faArchive) != 0;
    ReadOnly = (attr & faReadOnly) != 0;
    Hidden = (attr & faHidden) != 0;
    System = (attr & faSysFile) != 0;
    Directory = (attr & faDirectory) != 0;
    Compressed = (attr & faCompressed) != 0;
    Offline = (attr & faOffline) != 0;
    Temporary = (attr & faTemporary) != 0;
}

std::string TFileAttributes::AttrText() const {
    if (OwnerRights) {
        return OwnerRights->RightsText() + " " + GroupRights->RightsText() + " " +
               OtherRights->RightsText();
    }
    // The folder flag has no position: the list shows folders by their icon. The column keeps
    // its established order, temporary before offline, although the bits run the other way.
    std::string text = "-------";
    if (Archive) {
        text[0] = 'a';
    }
    if (ReadOnly) {
        text[1] = 'r';
    }
    if (Hidden) {
        text[2] = 'h';
    }
    if (System) {
        text[3] = 's';
    }
    if (Compressed) {
        text[4] = 'c';
    }
    if (Temporary) {
        text[5] = 't';
    }
    if (Offline) {
        text[6] = 'o';
    }
    return text;
}

double TFileAttributes::ModifiedDate() const {
    return std::trunc(LastWriteTime);
}

double TFileAttributes::ModifiedTime() const {
    return LastWriteTime - std::trunc(LastWriteTime);
}

void TFileAttributes::Assign(const TFileAttributes& source) {
    FileAttr = source.FileAttr;
    Archive = source.Archive;
    ReadOnly = source.ReadOnly;
    Hidden = source.Hidden;
    System = source.System;
    Directory = source.Directory;
    Compressed = source.Compressed;
    Offline = source.Offline;
    Temporary = source.Temporary;
    CreationTime = source.CreationTime;
    LastWriteTime = source.LastWriteTime;
    LastAccessTime = source.LastAccessTime;
    if (source.OwnerRights) {
        // The three are created together so that they stay all present or all absent, also
        // when one of the allocations fails.
        if (!OwnerRights) {
            auto owner = std::make_unique<TFTPAccessRights>();
            auto group = std::make_unique<TFTPAccessRights>();
            auto other = std::make_unique<TFTPAccessRights>();
            OwnerRights = std::move(owner);
            GroupRights = std::move(group);
            OtherRights = std::move(other);
        }
        OwnerRights->Assign(*source.OwnerRights);
        GroupRights->Assign(*source.GroupRights);
        OtherRights->Assign(*source.OtherRights);
    }
}
