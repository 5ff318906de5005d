#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <cerrno>
#include <climits>

#include "platform/Paths.h"

namespace platform {
namespace {

EntryKind KindOf(uint32_t mode) {
    if (S_ISREG(mode)) {
        return EntryKind::File;
    }
    if (S_ISDIR(mode)) {
        return EntryKind::Folder;
    }
    return S_ISLNK(mode) ? EntryKind::SymbolicLink : EntryKind::Special;
}

timespec TimeOf(const statx_timestamp& stamp) {
    timespec time{};
    time.tv_sec = stamp.tv_sec;
    time.tv_nsec = stamp.tv_nsec;
    return time;
}

uint64_t DeviceOf(const struct statx& status) {
    return makedev(status.stx_dev_major, status.stx_dev_minor);
}

// A name that starts with a dot is kept out of ordinary listings.
bool IsHiddenName(const std::string& name) {
    return !name.empty() && name.front() == '.';
}

// True when the folder described by status is where a file system is attached. The kernel says
// so directly (bind mounts included); older kernels only let a change of device tell.
bool IsMountRoot(const struct statx& status, int parentDescriptor, const char* parentPath) {
    if ((status.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0) {
        return (status.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    }
    struct statx parent {};
    if (statx(parentDescriptor, parentPath, AT_NO_AUTOMOUNT, STATX_BASIC_STATS, &parent) != 0) {
        return false;
    }
    return DeviceOf(parent) != DeviceOf(status);
}

// Describes name, relative to the folder behind folderDescriptor, without following a link.
// parentPath names the folder that holds it, relative to the same descriptor.
int Describe(int folderDescriptor, const char* path, const char* parentPath,
             const std::string& name, EntryInfo& info) {
    struct statx status {};
    if (statx(folderDescriptor, path, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
              STATX_BASIC_STATS | STATX_BTIME, &status) != 0) {
        return errno;
    }
    info.isMountPoint = S_ISDIR(status.stx_mode) && name != "." && name != ".." &&
                        IsMountRoot(status, folderDescriptor, parentPath);
    info.name = name;
    info.hidden = IsHiddenName(name);
    info.kind = KindOf(status.stx_mode);
    info.writable = (status.stx_mode & 0222) != 0;
    info.compressed = (status.stx_attributes & STATX_ATTR_COMPRESSED) != 0;
    // Without a birth time the change time is the closest the file system can tell.
    info.creationTime =
        TimeOf((status.stx_mask & STATX_BTIME) != 0 ? status.stx_btime : status.stx_ctime);
    info.lastAccessTime = TimeOf(status.stx_atime);
    info.lastWriteTime = TimeOf(status.stx_mtime);
    info.size = S_ISREG(status.stx_mode) ? static_cast<int64_t>(status.stx_size) : 0;
    info.device = DeviceOf(status);
    return 0;
}

// An entry that cannot be described (no search right on its folder) is still listed, from what
// the folder itself says of it, so that erasing it fails loudly instead of it being skipped.
EntryInfo FromFolderEntry(const dirent& entry) {
    EntryInfo info;
    info.name = entry.d_name;
    info.hidden = IsHiddenName(info.name);
    switch (entry.d_type) {
        case DT_DIR:
            info.kind = EntryKind::Folder;
            break;
        case DT_LNK:
            info.kind = EntryKind::SymbolicLink;
            break;
        case DT_REG:
        case DT_UNKNOWN:
            info.kind = EntryKind::File;
            break;
        default:
            info.kind = EntryKind::Special;
            break;
    }
    return info;
}

class FolderHandle {
public:
    explicit FolderHandle(DIR* folder) : folder_(folder) {}
    ~FolderHandle() {
        if (folder_ != nullptr) {
            closedir(folder_);
        }
    }
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
    DIR* get() const { return folder_; }

private:
    DIR* folder_;
};

// Where a path leads, in a form the system takes however long the path is. The kernel refuses a
// path of PATH_MAX bytes or more, while a tree may go deeper than that: a longer path is opened
// folder by folder, in stretches the kernel accepts, and what is left is taken relative to the
// last folder opened. Folders on the way are followed as the kernel follows them in a short path.
class PathLocation {
public:
    PathLocation() = default;
    ~PathLocation() { Release(); }
    PathLocation(const PathLocation&) = delete;
    PathLocation& operator=(const PathLocation&) = delete;

    // 0, or the error of opening a folder on the way.
    int Resolve(const std::string& path) {
        std::string rest = path;
        while (rest.size() > kLongestRest) {
            // The last delimiter that leaves a stretch short enough; a single name longer than
            // that is too long for any system call.
            const auto cut = rest.rfind('/', kLongestRest);
            if (cut == std::string::npos || cut == 0) {
                return ENAMETOOLONG;
            }
            const int next =
                openat(folder_, rest.substr(0, cut).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (next < 0) {
                return errno;
            }
            Release();
            folder_ = next;
            const auto name = rest.find_first_not_of('/', cut);
            rest.erase(0, name == std::string::npos ? rest.size() : name);
        }
        rest_ = std::move(rest);
        return 0;
    }

    int Folder() const { return folder_; }
    const char* Rest() const { return rest_.c_str(); }

private:
    // Room is left for the "/.." that looks at the parent of the entry.
    static constexpr size_t kLongestRest = PATH_MAX - 1 - 3;

    void Release() {
        if (folder_ != AT_FDCWD) {
            close(folder_);
        }
    }

    int folder_ = AT_FDCWD;
    std::string rest_;
};

// An open file that writes past the page cache where the file system allows it (O_DIRECT):
// an overwrite then goes to the disk at its own speed, with no copy into the cache and no
// flood of dirty pages for the flush to wait on, and it does not push other programs' files
// out of the cache. Direct transfers need an aligned buffer, position and length; any other
// transfer, and every transfer on a file system that refuses direct I/O (tmpfs, many network
// and FUSE file systems), goes through the cache as usual, with the same bytes.
class PosixOpenFile final : public OpenFile {
public:
    explicit PosixOpenFile(int descriptor)
        : descriptor_(descriptor), flags_(fcntl(descriptor, F_GETFL)) {}
    ~PosixOpenFile() override {
        // Whatever of the file went through the cache leaves it with the file.
        posix_fadvise(descriptor_, 0, 0, POSIX_FADV_DONTNEED);
        close(descriptor_);
    }
    PosixOpenFile(const PosixOpenFile&) = delete;
    PosixOpenFile& operator=(const PosixOpenFile&) = delete;

    int64_t Length() override {
        struct stat status {};
        if (fstat(descriptor_, &status) != 0) {
            return Failed();
        }
        return status.st_size;
    }

    int64_t ReadAt(void* buffer, int64_t count, int64_t position) override {
        return Transfer(buffer, count, position, [this](void* bytes, size_t length, off_t at) {
            return pread(descriptor_, bytes, length, at);
        });
    }

    int64_t WriteAt(const void* buffer, int64_t count, int64_t position) override {
        const int64_t done = Transfer(const_cast<void*>(buffer), count, position,
                                      [this](void* bytes, size_t length, off_t at) {
                                          return pwrite(descriptor_, bytes, length, at);
                                      });
        if (done > 0 && !direct_) {
            StartWriteBack(position + done);
        }
        return done;
    }

    bool SyncData() override {
        if (fdatasync(descriptor_) != 0) {
            Failed();
            return false;
        }
        // What went through the cache is on the disk now: its pages make room for the pages
        // of other programs again. A small file keeps its few pages until it is closed, so that
        // the next pass's partial page is not read back from the disk first.
        if (large_) {
            posix_fadvise(descriptor_, 0, 0, POSIX_FADV_DONTNEED);
        }
        return true;
    }

    int LastError() const override { return lastError_; }

    size_t TransferAlignment() const override { return kDirectAlignment; }

    // Direct transfers pay off from this length on; a smaller file goes through the cache, whose
    // few pages each flush drops again, and saves the switching of the mode for its unaligned
    // writes.
    static constexpr int64_t kDirectFromLength = 1 << 20;

    void UseDirectTransfers() {
        large_ = true;
        direct_ = SetDirect(true);
    }

private:
    // What direct transfers need of the buffer, the position and the length: the largest
    // logical block size of the disks in use.
    static constexpr size_t kDirectAlignment = 4096;

    // Left alone, the kernel starts writing a pass to the disk only when the pass is flushed,
    // so the disk idles while the pass is produced and the processor idles while it is
    // flushed. Asking for the write-back of each finished stretch as the pass goes on lets the
    // two overlap. This is a hint only: the flush at the end of the pass is what counts.
    static constexpr int64_t kWriteBackStretch = 8 << 20;

    static bool Aligned(const void* buffer, int64_t count, int64_t position) {
        return reinterpret_cast<uintptr_t>(buffer) % kDirectAlignment == 0 &&
               static_cast<uint64_t>(count) % kDirectAlignment == 0 &&
               static_cast<uint64_t>(position) % kDirectAlignment == 0;
    }

    bool SetDirect(bool on) {
        if (flags_ < 0) {
            return false;
        }
        return fcntl(descriptor_, F_SETFL, on ? flags_ | O_DIRECT : flags_ & ~O_DIRECT) == 0;
    }

    // One pread or pwrite, direct when it can be. A file system may take O_DIRECT on the
    // descriptor and still refuse a direct transfer (EINVAL): then the file leaves direct
    // transfers for good and the transfer is made again through the cache.
    template <typename Call>
    int64_t Transfer(void* buffer, int64_t count, int64_t position, Call call) {
        const bool direct = direct_ && Aligned(buffer, count, position);
        if (direct_ && !direct) {
            SetDirect(false);
        }
        ssize_t done;
        do {
            done = call(buffer, static_cast<size_t>(count), static_cast<off_t>(position));
        } while (done < 0 && errno == EINTR);
        if (direct && done < 0 && errno == EINVAL) {
            direct_ = false;
            SetDirect(false);
            return Transfer(buffer, count, position, call);
        }
        const int error = errno;
        if (direct_ && !direct) {
            SetDirect(true);
        }
        if (done < 0) {
            errno = error;
            return Failed();
        }
        return done;
    }

    void StartWriteBack(int64_t writtenUpTo) {
        if (writtenUpTo < writeBackFrom_) {
            writeBackFrom_ = 0;  // a new pass started at the beginning of the file
        }
        if (writtenUpTo - writeBackFrom_ >= kWriteBackStretch) {
            // The stretch before this one has mostly reached the disk by now: its clean pages
            // go, so that a pass never fills the cache at the expense of other programs' files.
            if (writeBackFrom_ >= kWriteBackStretch) {
                posix_fadvise(descriptor_, writeBackFrom_ - kWriteBackStretch, kWriteBackStretch,
                              POSIX_FADV_DONTNEED);
            }
            sync_file_range(descriptor_, writeBackFrom_, writtenUpTo - writeBackFrom_,
                            SYNC_FILE_RANGE_WRITE);
            writeBackFrom_ = writtenUpTo;
        }
    }

    int64_t Failed() {
        lastError_ = errno;
        return -1;
    }

    int descriptor_;
    int flags_;  // the status flags it was opened with, O_DIRECT aside
    bool direct_ = false;
    bool large_ = false;  // at least kDirectFromLength when opened
    int lastError_ = 0;
    int64_t writeBackFrom_ = 0;
};

class PosixFileSystem final : public FileSystem {
public:
    int QueryEntry(const std::string& path, EntryInfo& info) override {
        PathLocation location;
        if (const int error = location.Resolve(path)) {
            return error;
        }
        const std::string parent = std::string(location.Rest()) + "/..";
        return Describe(location.Folder(), location.Rest(), parent.c_str(),
                        std::string(NameOf(path)), info);
    }

    int ListFolder(const std::string& folder, const EntryCallback& onEntry) override {
        PathLocation location;
        if (const int error = location.Resolve(folder)) {
            return error;
        }
        // O_NOFOLLOW: a folder swapped for a link after it was listed is not entered.
        const int descriptor = openat(location.Folder(), location.Rest(),
                                      O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0) {
            return errno;
        }
        FolderHandle handle(fdopendir(descriptor));
        if (handle.get() == nullptr) {
            const int error = errno;
            close(descriptor);
            return error;
        }
        for (;;) {
            errno = 0;
            const dirent* entry = readdir(handle.get());
            if (entry == nullptr) {
                return errno;
            }
            EntryInfo info;
            const int error = Describe(descriptor, entry->d_name, ".", entry->d_name, info);
            if (error == ENOENT) {
                continue;  // removed since the folder was read
            }
            onEntry(error == 0 ? info : FromFolderEntry(*entry));
        }
    }

    int OpenForOverwrite(const std::string& path, std::unique_ptr<OpenFile>& file) override {
        PathLocation location;
        if (const int error = location.Resolve(path)) {
            return error;
        }
        struct stat status {};
        if (fstatat(location.Folder(), location.Rest(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            return errno;
        }
        // A file without any write bit is read-only for everybody, root included.
        if (S_ISREG(status.st_mode) && (status.st_mode & 0222) == 0) {
            return EACCES;
        }
        // O_NONBLOCK and O_NOCTTY: should the name have become a FIFO or a terminal since it was
        // looked at, opening it must neither hang nor take it over.
        const int descriptor = openat(location.Folder(), location.Rest(),
                                      O_RDWR | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0) {
            return errno;
        }
        auto opened = std::make_unique<PosixOpenFile>(descriptor);
        if (fstat(descriptor, &status) != 0) {
            return errno;
        }
        if (!S_ISREG(status.st_mode)) {
            return S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        }
        // The exclusive lock stands for "no sharing": a program that holds a lock on the file
        // keeps it from being erased under its feet.
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            return errno;
        }
        if (status.st_size >= PosixOpenFile::kDirectFromLength) {
            opened->UseDirectTransfers();
        }
        file = std::move(opened);
        return 0;
    }

    int ResetAttributes(const std::string& path) override {
        return AtLocation(path, [](int folder, const char* rest) {
            return fchmodat(folder, rest, 0600, AT_SYMLINK_NOFOLLOW);
        });
    }

    int RemoveFile(const std::string& path) override {
        return AtLocation(path,
                          [](int folder, const char* rest) { return unlinkat(folder, rest, 0); });
    }

    int CreateFolder(const std::string& path) override {
        return AtLocation(path,
                          [](int folder, const char* rest) { return mkdirat(folder, rest, 0777); });
    }

    int RemoveFolder(const std::string& path) override {
        return AtLocation(path, [](int folder, const char* rest) {
            return unlinkat(folder, rest, AT_REMOVEDIR);
        });
    }

private:
    // Runs one system call of the "...at" family on the path's location: 0 or its error.
    template <typename Call>
    static int AtLocation(const std::string& path, Call call) {
        PathLocation location;
        if (const int error = location.Resolve(path)) {
            return error;
        }
        return call(location.Folder(), location.Rest()) == 0 ? 0 : errno;
    }
};

}  // namespace

FileSystem& LocalFileSystem() {
    static PosixFileSystem fileSystem;
    return fileSystem;
}

}  // namespace platform
