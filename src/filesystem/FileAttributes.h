#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/FileSystem.h"

// The bits of the attribute word that the file model keeps, with their values on Windows.
enum FileAttributeBits : uint32_t {
    faReadOnly = 0x1,        // no write bit in the mode
    faHidden = 0x2,          // the name starts with "."
    faSysFile = 0x4,         // a device, FIFO or socket
    faVolumeID = 0x8,        // never reported here
    faDirectory = 0x10,      // a directory (a link to one is not)
    faArchive = 0x20,        // a regular file
    faTemporary = 0x100,     // never reported here
    faReparsePoint = 0x400,  // a symbolic link
    faCompressed = 0x800,    // the file system compresses the file
    faOffline = 0x1000,      // never reported here
};

// The attribute word of what the file system says of an entry: the one place where its kind,
// rights and name become the word.
uint32_t AttributeWordOf(const platform::EntryInfo& entry);

// One read/write/execute triple of a file's access rights.
class TFTPAccessRights {
public:
    bool CanRead = false;
    bool CanWrite = false;
    bool CanExecute = false;

    // "rwx", with "-" in place of each right that is missing.
    std::string RightsText() const;
    void Assign(const TFTPAccessRights& source);
};

// The attribute word of a file or folder with its flags decoded, and its three times.
class TFileAttributes {
public:
    TFileAttributes() = default;
    virtual ~TFileAttributes() = default;
    TFileAttributes(const TFileAttributes&) = delete;
    TFileAttributes& operator=(const TFileAttributes&) = delete;

    uint32_t FileAttr = 0;  // exactly as the file system reported it
    bool Archive = false;
    bool ReadOnly = false;
    bool Hidden = false;
    bool System = false;
    bool Directory = false;
    bool Compressed = false;
    bool Offline = false;
    bool Temporary = false;
    // Local date-times: days since 30 December 1899, the fraction being the time of day.
    double CreationTime = 0;
    double LastWriteTime = 0;
    double LastAccessTime = 0;
    // Either all three are present or none; entries of the local file system have none.
    std::unique_ptr<TFTPAccessRights> OwnerRights;
    std::unique_ptr<TFTPAccessRights> GroupRights;
    std::unique_ptr<TFTPAccessRights> OtherRights;

    // Stores the word and decodes its flags.
    void SetAttr(uint32_t attr);
    // The attribute column text: the three rights triples such as "rwx r-x r--" when there are
    // access rights, else seven positions "ahrscto", each letter or "-", such as "a------".
    virtual std::string AttrText() const;
    // The day of the last write, at 00:00.
    double ModifiedDate() const;
    // The time of day of the last write, as a fraction of a day.
    double ModifiedTime() const;
    // Copies the word, the flags and the times, and the access rights when the source has them
    // (the target's rights stay as they were when it has none).
    void Assign(const TFileAttributes& source);
};
