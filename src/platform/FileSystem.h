#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Every file and folder operation of the program goes through the FileSystem interface, so that
// tests can put a layer in between that fails on demand.
namespace platform {

// Attribute bits, with the values of the Windows attribute word that the file model keeps.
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

// What the file system says about one entry. Times are local date-times: days since
// 30 December 1899, the fraction being the time of day.
struct EntryInfo {
    std::string name;  // the entry's own name, without its folder
    uint32_t attributes = 0;
    double creationTime = 0;
    double lastAccessTime = 0;
    double lastWriteTime = 0;
    int64_t size = 0;     // bytes; 0 for anything but a regular file
    uint64_t device = 0;  // identifies the file system that holds the entry
    // A folder where another file system (or another view of one) is attached.
    bool isMountPoint = false;
};

using EntryCallback = std::function<void(const EntryInfo&)>;

// A regular file opened for overwriting in place. Reads and writes never raise: they report the
// byte count, or -1 with the error code kept for LastError().
class OpenFile {
public:
    virtual ~OpenFile() = default;
    virtual int64_t Length() = 0;
    virtual int64_t ReadAt(void* buffer, int64_t count, int64_t position) = 0;
    virtual int64_t WriteAt(const void* buffer, int64_t count, int64_t position) = 0;
    // Forces the data written so far to the medium; false on failure.
    virtual bool SyncData() = 0;
    virtual int LastError() const = 0;
};

// All operations return 0 on success or the system's error code. None follows a symbolic link.
// A path may be longer than the system takes in one piece (PATH_MAX), as in a deep tree.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual int QueryEntry(const std::string& path, EntryInfo& info) = 0;
    // Calls onEntry for every entry directly inside the folder, "." and ".." included, in the
    // order the file system yields them. A link in place of the folder is not listed. Whatever
    // onEntry throws passes through, with the listing closed.
    virtual int ListFolder(const std::string& folder, const EntryCallback& onEntry) = 0;

    // Opens an existing regular file for reading and writing, with no other writer allowed.
    // Refuses read-only files (no write bit at all) and anything that is not a regular file
    // before a byte can be written.
    virtual int OpenForOverwrite(const std::string& path, std::unique_ptr<OpenFile>& file) = 0;
    // Makes the file a plain, writable file of its owner.
    virtual int ResetAttributes(const std::string& path) = 0;
    virtual int RemoveFile(const std::string& path) = 0;
    virtual int CreateFolder(const std::string& path) = 0;
    virtual int RemoveFolder(const std::string& path) = 0;
};

// The file system of the machine.
FileSystem& LocalFileSystem();

}  // namespace platform
