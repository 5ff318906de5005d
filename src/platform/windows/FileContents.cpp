#include "platform/FileContents.h"

#include <windows.h>

#include <string_view>
#include <vector>

#include "platform/Paths.h"
#include "platform/windows/Handle.h"
#include "platform/windows/Wide.h"

namespace platform {
namespace {

using windows::Handle;
using windows::LongPath;

int LastError() {
    return static_cast<int>(GetLastError());
}

int WriteAll(HANDLE file, const std::string& contents) {
    size_t done = 0;
    while (done < contents.size()) {
        const DWORD piece = static_cast<DWORD>(std::min<size_t>(contents.size() - done, 1 << 30));
        DWORD written = 0;
        if (!WriteFile(file, contents.data() + done, piece, &written, nullptr)) {
            return LastError();
        }
        done += written;
    }
    return 0;
}

// The fall-back for a file in a folder we may not add to (a program installed in a protected
// folder with its settings file made writable for its users): the file is rewritten where it is
// and flushed. A crash in the middle can leave a mixed file here, which is still better than
// never keeping a change.
int WriteInPlace(const std::wstring& target, const std::string& contents) {
    const Handle file(CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) {
        return LastError();
    }
    if (const int error = WriteAll(file.Get(), contents); error != 0) {
        return error;
    }
    if (!SetEndOfFile(file.Get()) || !FlushFileBuffers(file.Get())) {
        return LastError();
    }
    return 0;
}

bool IsFolderRefusal(int error) {
    return error == ERROR_ACCESS_DENIED;
}

}  // namespace

int ReadFileContents(const std::string& path, std::string& contents) {
    contents.clear();
    const Handle file(CreateFileW(LongPath(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.Valid()) {
        return LastError();
    }
    if (GetFileType(file.Get()) != FILE_TYPE_DISK) {
        return ERROR_INVALID_PARAMETER;
    }
    std::string result;
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr)) {
            return LastError();
        }
        if (got == 0) {
            break;
        }
        result.append(buffer, got);
    }
    contents = std::move(result);
    return 0;
}

int ReplaceFileContents(const std::string& path, const std::string& contents) {
    // A link is written through: its target gets the new contents.
    const std::wstring target = LongPath(FollowLinks(path));
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!exists && GetLastError() != ERROR_FILE_NOT_FOUND) {
        return LastError();
    }
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return ERROR_ACCESS_DENIED;
    }
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return ERROR_ACCESS_DENIED;
    }

    // The temporary file sits beside the target, so the move stays on one volume and replaces
    // the file in one step.
    const size_t nameStart = target.find_last_of(L'\\') + 1;
    const std::wstring temporary = target.substr(0, nameStart) + L"." + target.substr(nameStart) +
                                   L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    int error = 0;
    {
        const Handle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_HIDDEN, nullptr));
        if (!file.Valid()) {
            error = LastError();
            return exists && IsFolderRefusal(error) ? WriteInPlace(target, contents) : error;
        }
        error = WriteAll(file.Get(), contents);
        if (error == 0 && !FlushFileBuffers(file.Get())) {
            error = LastError();
        }
    }
    // The replacement keeps the attributes of the file it replaces (hidden, system, archive).
    if (error == 0) {
        SetFileAttributesW(temporary.c_str(), exists ? attributes : FILE_ATTRIBUTE_ARCHIVE);
        if (!MoveFileExW(temporary.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            error = LastError();
            if (exists && IsFolderRefusal(error)) {
                DeleteFileW(temporary.c_str());
                return WriteInPlace(target, contents);
            }
        }
    }
    if (error != 0) {
        DeleteFileW(temporary.c_str());
    }
    return error;
}

std::string FollowLinks(const std::string& path) {
    const Handle entry(CreateFileW(LongPath(path).c_str(), 0,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!entry.Valid()) {
        return path;
    }
    std::wstring resolved(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetFinalPathNameByHandleW(entry.Get(), resolved.data(),
                                      static_cast<DWORD>(resolved.size()), FILE_NAME_NORMALIZED);
        if (length == 0) {
            return path;
        }
        if (length < resolved.size()) {
            resolved.resize(length);
            return windows::Narrow(windows::ShortForm(resolved));
        }
        resolved.resize(length);
    }
}

std::string ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            return windows::Narrow(windows::ShortForm(path));
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace platform
