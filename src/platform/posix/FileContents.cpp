#include "platform/FileContents.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <vector>

#include "platform/Paths.h"

namespace platform {
namespace {

// Closes a descriptor when it goes out of scope; the error of an explicit Close counts, the one
// of the destructor is of no interest (the work has already failed by then).
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    int Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// The folder that holds path, as open() takes it: "." for a bare name, "/" for the root's own
// entries.
std::string FolderOf(const std::string& path) {
    const size_t nameStart = NameStart(path);
    if (nameStart == 0) {
        return ".";
    }
    return nameStart == 1 ? "/" : path.substr(0, nameStart - 1);
}

// A file type that the program never reads or replaces as one of its own files: a folder, a
// device, a pipe (which would block a read until someone writes to it) or a socket.
int RefusalForType(mode_t mode) {
    if (S_ISREG(mode)) {
        return 0;
    }
    return S_ISDIR(mode) ? EISDIR : EINVAL;
}

// Why a file just opened cannot serve as one of the program's own files: the open's error, or
// a refusal for what is not a regular file; 0 when it can. status receives its status.
int Usable(const Descriptor& file, struct stat& status) {
    if (file.Get() < 0) {
        return errno;
    }
    if (::fstat(file.Get(), &status) != 0) {
        return errno;
    }
    return RefusalForType(status.st_mode);
}

// The file that a write to path has to replace. A symbolic link is written through, so the
// link stays and the file it leads to gets the new contents; a link whose target does not exist
// yet leads to the name where that target is to be created.
int ResolveTarget(const std::string& path, std::string& target) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr) {
        target = resolved;
        return 0;
    }
    if (errno != ENOENT) {
        return errno;
    }
    target = path;
    // The kernel's own limit on links followed while resolving one path.
    constexpr int maxLinks = 40;
    for (int followed = 0; followed <= maxLinks; ++followed) {
        struct stat status {};
        if (::lstat(target.c_str(), &status) != 0) {
            return errno == ENOENT ? 0 : errno;
        }
        if (!S_ISLNK(status.st_mode)) {
            return 0;
        }
        std::vector<char> buffer(static_cast<size_t>(status.st_size > 0 ? status.st_size : 0) +
                                 PATH_MAX);
        const ssize_t length = ::readlink(target.c_str(), buffer.data(), buffer.size());
        if (length < 0) {
            return errno;
        }
        const std::string link(buffer.data(), static_cast<size_t>(length));
        target = !link.empty() && link.front() == '/' ? link : FolderOf(target) + "/" + link;
    }
    return ELOOP;
}

int WriteAll(int fd, const std::string& contents) {
    size_t done = 0;
    while (done < contents.size()) {
        const ssize_t written = ::write(fd, contents.data() + done, contents.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        done += static_cast<size_t>(written);
    }
    return 0;
}

// The folder does not let us add or replace an entry, which says nothing about the file itself.
bool IsFolderRefusal(int error) {
    return error == EACCES || error == EPERM;
}

// The fall-back for a file in a folder we may not write to (a program installed in a system
// folder with its settings file made writable for its users): the file is rewritten where it is
// and forced to the disk. A crash in the middle can leave a mixed file here, which is still
// better than never keeping a change.
int WriteInPlace(const std::string& target, const std::string& contents) {
    Descriptor file(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat status {};
    if (const int error = Usable(file, status); error != 0) {
        return error;
    }
    int error = WriteAll(file.Get(), contents);
    if (error == 0 && ::ftruncate(file.Get(), static_cast<off_t>(contents.size())) != 0) {
        error = errno;
    }
    if (error == 0 && ::fsync(file.Get()) != 0) {
        error = errno;
    }
    if (const int closeError = file.Close(); error == 0) {
        error = closeError;
    }
    return error;
}

}  // namespace

int ReadFileContents(const std::string& path, std::string& contents) {
    contents.clear();
    // Non-blocking, so that a pipe put where a file is expected cannot hang the open.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat status {};
    if (const int error = Usable(file, status); error != 0) {
        return error;
    }
    std::string result;
    result.reserve(static_cast<size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (got == 0) {
            break;
        }
        result.append(buffer, static_cast<size_t>(got));
    }
    contents = std::move(result);
    return 0;
}

int ReplaceFileContents(const std::string& path, const std::string& contents) {
    std::string target;
    if (const int error = ResolveTarget(path, target); error != 0) {
        return error;
    }

    // A new file gets the usual mode of a document; an existing one keeps its own, and one that
    // nobody may write to is refused the way Windows refuses a read-only file, even to root.
    mode_t mode = 0644;
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) {
        return errno;
    }
    if (exists) {
        if (const int refusal = RefusalForType(old.st_mode); refusal != 0) {
            return refusal;
        }
        if ((old.st_mode & 0222) == 0) {
            return EACCES;
        }
        mode = old.st_mode & 07777;
    }

    // The temporary file sits beside the target, so the rename stays on one file system and is
    // atomic; the leading dot keeps it out of ordinary folder listings while it exists.
    std::string temporary = FolderOf(target) + "/." + std::string(NameOf(target)) + ".XXXXXX";
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.Get() < 0) {
        if (exists && IsFolderRefusal(errno)) {
            return WriteInPlace(target, contents);
        }
        return errno;
    }
    int error = WriteAll(file.Get(), contents);
    if (error == 0 && ::fsync(file.Get()) != 0) {
        error = errno;
    }
    if (error == 0 && ::fchmod(file.Get(), mode) != 0) {
        error = errno;
    }
    if (error == 0 && exists && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
        // Keeps the owner when an administrator rewrites a user's file; an ordinary user may not
        // give a file away, and the file is then simply theirs, as a newly saved file would be.
        if (::fchown(file.Get(), old.st_uid, old.st_gid) != 0) {
            errno = 0;
        }
    }
    if (const int closeError = file.Close(); error == 0) {
        error = closeError;
    }
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
        // A folder with the sticky bit lets us create the temporary file but not replace
        // another user's file, which may well be writable itself.
        if (IsFolderRefusal(error)) {
            ::unlink(temporary.c_str());
            return WriteInPlace(target, contents);
        }
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        return error;
    }
    // The rename itself reaches the disk only with its folder; a failure here leaves a complete
    // file in place either way, so it is not reported.
    Descriptor folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0 && ::fsync(folder.Get()) != 0) {
        errno = 0;
    }
    return 0;
}

std::string FollowLinks(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

std::string ExecutablePath() {
    std::vector<char> buffer(PATH_MAX);
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) {
            return {};
        }
        if (static_cast<size_t>(length) < buffer.size()) {
            return std::string(buffer.data(), static_cast<size_t>(length));
        }
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace platform
