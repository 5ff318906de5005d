#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

// Every file and folder operation of the program goes through the FileSystem interface, so that
// tests can put a layer in between that fails on demand.
namespace platform {

// What an entry is. A link is a link, whatever it points to.
enum class EntryKind {
    File,          // a regular file
    Folder,        // a directory
    SymbolicLink,  // a symbolic link
    Special,       // a device, FIFO or socket
};

// What the file system says about one entry. Times are UTC, as the system keeps them.
struct EntryInfo {
    std::string name;  // the entry's own name, without its folder
    EntryKind kind = EntryKind::File;
    bool writable = true;     // some write bit is set in the entry's mode
    bool compressed = false;  // the file system compresses the file
    // Kept out of ordinary folder listings: a name that starts with a dot here, the hidden
    // attribute on Windows.
    bool hidden = false;
    bool system = false;      // Windows's system attribute; never set elsewhere
    timespec creationTime{};  // the birth time, or the change time where none is kept
    timespec lastAccessTime{};
    timespec lastWriteTime{};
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
    // Transfers whose buffer address, length and position are all multiples of this go at the
    // disk's own speed; others take a slower road with the same result.
    virtual size_t TransferAlignment() const { return 1; }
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
