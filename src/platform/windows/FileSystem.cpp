#include "platform/FileSystem.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "platform/Paths.h"
#include "platform/windows/Handle.h"
#include "platform/windows/Wide.h"

namespace platform {
namespace {

using windows::Handle;
using windows::LongPath;

timespec TimeOf(const FILETIME& time) {
    const int64_t ticks =
        static_cast<int64_t>((uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime);
    timespec result{};
    result.tv_sec = static_cast<time_t>(ticks / 10000000 - windows::kFileTimeToUnixSeconds);
    result.tv_nsec = static_cast<long>(ticks % 10000000 * 100);
    return result;
}

// A symbolic link, a junction or a volume mount point: an entry that names another place. The
// erase never goes through one; it removes the entry itself. A reparse point without a tag
// (as Wine shows a Unix link to a folder) is taken for one too: better not followed than
// followed.
bool LeadsElsewhere(DWORD attributes, DWORD reparseTag) {
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
           (reparseTag == 0 || IsReparseTagNameSurrogate(reparseTag));
}

int64_t SizeOf(DWORD high, DWORD low) {
    return static_cast<int64_t>((uint64_t{high} << 32) | low);
}

// An entry as the system describes it, in a record of either kind it uses: what a handle tells
// (BY_HANDLE_FILE_INFORMATION) or what a folder search finds (WIN32_FIND_DATAW).
template <typename Record>
EntryInfo EntryFrom(const Record& record, DWORD reparseTag, std::string name, uint64_t device) {
    const DWORD attributes = record.dwFileAttributes;
    EntryInfo info;
    info.name = std::move(name);
    if (LeadsElsewhere(attributes, reparseTag)) {
        info.kind = EntryKind::SymbolicLink;
    } else if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        info.kind = EntryKind::Folder;
    } else if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0) {
        info.kind = EntryKind::Special;
    } else {
        info.kind = EntryKind::File;
    }
    info.writable = (attributes & FILE_ATTRIBUTE_READONLY) == 0;
    info.hidden = (attributes & FILE_ATTRIBUTE_HIDDEN) != 0;
    info.system = (attributes & FILE_ATTRIBUTE_SYSTEM) != 0;
    info.compressed = (attributes & FILE_ATTRIBUTE_COMPRESSED) != 0;
    info.creationTime = TimeOf(record.ftCreationTime);
    info.lastAccessTime = TimeOf(record.ftLastAccessTime);
    info.lastWriteTime = TimeOf(record.ftLastWriteTime);
    info.size =
        info.kind == EntryKind::File ? SizeOf(record.nFileSizeHigh, record.nFileSizeLow) : 0;
    info.device = device;
    return info;
}

// Opens the entry itself, a link included, to read what the system keeps about it.
Handle OpenEntry(const std::wstring& path, DWORD access) {
    return Handle(CreateFileW(
        path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

int Describe(const std::wstring& path, const std::string& name, EntryInfo& info) {
    const Handle entry = OpenEntry(path, FILE_READ_ATTRIBUTES);
    if (!entry.Valid()) {
        return static_cast<int>(GetLastError());
    }
    BY_HANDLE_FILE_INFORMATION status{};
    if (!GetFileInformationByHandle(entry.Get(), &status)) {
        return static_cast<int>(GetLastError());
    }
    // Without its tag a reparse point is taken for a link: better not followed than followed.
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (!GetFileInformationByHandleEx(entry.Get(), FileAttributeTagInfo, &tag, sizeof tag)) {
        tag.ReparseTag = IO_REPARSE_TAG_SYMLINK;
    }
    info = EntryFrom(status, tag.ReparseTag, name, status.dwVolumeSerialNumber);
    return 0;
}

// An open file, written through the system's cache and flushed with FlushFileBuffers. Opened
// with no sharing: no other program can open the file while it is overwritten.
class WindowsOpenFile final : public OpenFile {
public:
    explicit WindowsOpenFile(HANDLE handle) : handle_(handle) {}

    int64_t Length() override {
        LARGE_INTEGER size{};
        if (!GetFileSizeEx(handle_.Get(), &size)) {
            return Failed();
        }
        return size.QuadPart;
    }

    int64_t ReadAt(void* buffer, int64_t count, int64_t position) override {
        OVERLAPPED at = At(position);
        DWORD done = 0;
        if (!ReadFile(handle_.Get(), buffer, Piece(count), &done, &at)) {
            if (GetLastError() == ERROR_HANDLE_EOF) {
                return 0;
            }
            return Failed();
        }
        return done;
    }

    int64_t WriteAt(const void* buffer, int64_t count, int64_t position) override {
        OVERLAPPED at = At(position);
        DWORD done = 0;
        if (!WriteFile(handle_.Get(), buffer, Piece(count), &done, &at)) {
            return Failed();
        }
        return done;
    }

    bool SyncData() override {
        if (!FlushFileBuffers(handle_.Get())) {
            Failed();
            return false;
        }
        return true;
    }

    int LastError() const override { return lastError_; }

private:
    // The 64-bit position of a transfer on a handle opened for synchronous use.
    static OVERLAPPED At(int64_t position) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(position);
        at.OffsetHigh = static_cast<DWORD>(static_cast<uint64_t>(position) >> 32);
        return at;
    }

    // One call moves at most this much; the callers take a short count as such.
    static DWORD Piece(int64_t count) {
        return static_cast<DWORD>(std::min<int64_t>(count, 1 << 30));
    }

    int64_t Failed() {
        lastError_ = static_cast<int>(GetLastError());
        return -1;
    }

    Handle handle_;
    int lastError_ = 0;
};

// Closes a folder search when it goes out of scope, also when the caller's callback throws.
class Search {
public:
    explicit Search(HANDLE handle) : handle_(handle) {}
    ~Search() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            FindClose(handle_);
        }
    }
    Search(const Search&) = delete;
    Search& operator=(const Search&) = delete;
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

int LastErrorOr(BOOL succeeded) {
    return succeeded ? 0 : static_cast<int>(GetLastError());
}

class WindowsFileSystem final : public FileSystem {
public:
    int QueryEntry(const std::string& path, EntryInfo& info) override {
        return Describe(LongPath(path), std::string(NameOf(path)), info);
    }

    int ListFolder(const std::string& folder, const EntryCallback& onEntry) override {
        const std::wstring path = LongPath(folder);
        EntryInfo self;
        if (const int error = Describe(path, std::string(NameOf(folder)), self); error != 0) {
            return error;
        }
        // A link in place of the folder is not entered.
        if (self.kind != EntryKind::Folder) {
            return ERROR_DIRECTORY;
        }
        std::wstring pattern = path;
        if (!pattern.ends_with(L'\\')) {
            pattern += L'\\';
        }
        pattern += L'*';
        WIN32_FIND_DATAW found{};
        const Search search(FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                             FindExSearchNameMatch, nullptr,
                                             FIND_FIRST_EX_LARGE_FETCH));
        if (search.Get() == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            // A drive's root has no "." and "..", so an empty one has no entry at all.
            return error == ERROR_FILE_NOT_FOUND ? 0 : static_cast<int>(error);
        }
        do {
            // The tag of a reparse point is in the first reserved field.
            onEntry(
                EntryFrom(found, found.dwReserved0, windows::Narrow(found.cFileName), self.device));
        } while (FindNextFileW(search.Get(), &found));
        const DWORD error = GetLastError();
        return error == ERROR_NO_MORE_FILES ? 0 : static_cast<int>(error);
    }

    int OpenForOverwrite(const std::string& path, std::unique_ptr<OpenFile>& file) override {
        const std::wstring wide = LongPath(path);
        EntryInfo entry;
        if (const int error = Describe(wide, std::string(NameOf(path)), entry); error != 0) {
            return error;
        }
        // Only a regular file is overwritten; a read-only one is refused before a byte is
        // written, as the system refuses to open it for writing.
        if (entry.kind != EntryKind::File) {
            return entry.kind == EntryKind::Folder ? ERROR_ACCESS_DENIED : ERROR_INVALID_PARAMETER;
        }
        if (!entry.writable) {
            return ERROR_ACCESS_DENIED;
        }
        // Share mode 0: while the file is overwritten nobody else may open it, and a file that
        // another program holds open fails here with the sharing violation.
        Handle opened(CreateFileW(
            wide.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_SEQUENTIAL_SCAN,
            nullptr));
        if (!opened.Valid()) {
            return static_cast<int>(GetLastError());
        }
        // The name may have become something else since it was looked at.
        BY_HANDLE_FILE_INFORMATION status{};
        if (!GetFileInformationByHandle(opened.Get(), &status)) {
            return static_cast<int>(GetLastError());
        }
        if ((status.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT |
                                        FILE_ATTRIBUTE_DEVICE)) != 0) {
            return ERROR_INVALID_PARAMETER;
        }
        file = std::make_unique<WindowsOpenFile>(opened.Release());
        return 0;
    }

    int ResetAttributes(const std::string& path) override {
        // The archive bit alone: no longer read-only, hidden or system.
        return LastErrorOr(SetFileAttributesW(LongPath(path).c_str(), FILE_ATTRIBUTE_ARCHIVE));
    }

    int RemoveFile(const std::string& path) override {
        const std::wstring wide = LongPath(path);
        // A link to a folder, or a junction, is a folder entry to the system: it goes as one,
        // and only the link goes, never what it leads to.
        const DWORD attributes = GetFileAttributesW(wide.c_str());
        const DWORD folderLink = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & folderLink) == folderLink) {
            return LastErrorOr(RemoveDirectoryW(wide.c_str()));
        }
        return LastErrorOr(DeleteFileW(wide.c_str()));
    }

    int CreateFolder(const std::string& path) override {
        return LastErrorOr(CreateDirectoryW(LongPath(path).c_str(), nullptr));
    }

    int RemoveFolder(const std::string& path) override {
        return LastErrorOr(RemoveDirectoryW(LongPath(path).c_str()));
    }
};

}  // namespace

FileSystem& LocalFileSystem() {
    static WindowsFileSystem fileSystem;
    return fileSystem;
}

}  // namespace platform
