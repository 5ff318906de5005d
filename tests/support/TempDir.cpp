/*
 * Makes a private scratch folder per test and gives helpers to write, read and probe files in it,
 * passing UTF-8 path text through NativePath so that non-ASCII names reach the system's file
 * functions. operator/ joins names with the system delimiter after Native turns '/' into it, and
 * WriteFile and MakeFolder build on it. Destruction first restores owner rights, then lets the
 * standard library remove the tree, and calls the platform's own RemoveTree only when something is
 * left.
 */
#include "support/TempDir.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "platform/Paths.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

const std::string kSep(1, platform::PathDelimiter);

std::string Native(std::string path) {
    for (char& c : path) {
        if (c == '/') {
            c = platform::PathDelimiter;
        }
    }
    return path;
}

fs::path NativePath(const std::string& path) {
    // Taking the bytes as char8_t makes the standard library read them as UTF-8 rather than in the
    // narrow system encoding.
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(path.data()), path.size()));
}

namespace {

#ifdef _WIN32
// A new folder of a name nobody else uses, below the temporary folder.
std::string MakeUniqueFolder() {
    const fs::path base = fs::temp_directory_path();
    // Up to 1000 names are tried; the attempt number keeps names apart within one process and
    // tick, and create_directory returns false on an existing name.
    for (unsigned attempt = 0; attempt < 1000; ++attempt) {
        const fs::path candidate =
            base / ("tamblit-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                    std::to_string(GetTickCount64() % 100000) + "-" + std::to_string(attempt));
        std::error_code error;
        if (fs::create_directory(candidate, error)) {
            const std::u8string text = candidate.u8string();
            return std::string(text.begin(), text.end());
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

// The long form of the path, which the system takes at any depth.
void RemoveTree(const std::string& path) {
    std::error_code ignored;
    fs::remove_all(fs::path(L"\\\\?\\" + NativePath(path).make_preferred().wstring()), ignored);
}
#else

// Removes name below the open folder with everything it holds, relative to open folders all the
// way down, so that a tree deeper than the system's path limit goes too.
void RemoveTreeAt(int folder, const char* name) {
    // A file or link goes with one unlinkat; only when that fails is the name treated as a folder.
    if (unlinkat(folder, name, 0) == 0) {
        return;
    }
    // O_NOFOLLOW keeps the descent from passing through a link to somewhere else.
    const int descriptor = openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor >= 0) {
        // fdopendir takes over the descriptor and closedir closes it; only when fdopendir fails is
        // it closed directly.
        if (DIR* listing = fdopendir(descriptor)) {
            while (const dirent* entry = readdir(listing)) {
                const std::string entryName = entry->d_name;
                if (entryName != "." && entryName != "..") {
                    // Each level opens its child relative to the parent's descriptor, so no full
                    // path is ever built.
                    RemoveTreeAt(descriptor, entryName.c_str());
                }
            }
            closedir(listing);
        } else {
            close(descriptor);
        }
    }
    // Errors are ignored; the folder goes only if everything below it went.
    unlinkat(folder, name, AT_REMOVEDIR);
}

std::string MakeUniqueFolder() {
    std::string pattern = (fs::temp_directory_path() / "tamblit-test-XXXXXX").string();
    // mkdtemp replaces XXXXXX in place and creates the folder with owner-only rights.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    return pattern;
}

void RemoveTree(const std::string& path) {
    RemoveTreeAt(AT_FDCWD, path.c_str());
}
#endif

}  // namespace

TempDir::TempDir() : path_(MakeUniqueFolder()) {}

std::string TempDir::operator/(const std::string& name) const {
    return path_ + platform::PathDelimiter + Native(name);
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Tests make files read-only; give the owner back every right so that all can go.
    for (auto it = fs::recursive_directory_iterator(path_, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored)) {
        // Links are skipped because permissions follows them and would change a target outside the
        // folder.
        if (!it->is_symlink(ignored)) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
    }
    fs::remove_all(NativePath(path_), ignored);
    // PathExists does not follow links, so even a leftover link leads to the fallback.
    if (PathExists(path_)) {
        RemoveTree(path_);
    }
}

std::string TempDir::WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
    const std::string path = *this / name;
#ifdef _WIN32
    // The C++ streams of this run-time take no name outside the ANSI code page.
    FILE* file = _wfopen(NativePath(path).wstring().c_str(), L"wb");
    // fclose is checked too, since buffered bytes can fail on close; a failed open skips both
    // fwrite and fclose.
    const bool written = file != nullptr &&
                         fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         fclose(file) == 0;
#else
    std::ofstream out(NativePath(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    const bool written = static_cast<bool>(out);
#endif
    if (!written) {
        throw std::runtime_error("cannot write " + path);
    }
    return path;
}

std::string TempDir::WriteFile(const std::string& name, const std::string& text) const {
    return WriteFile(name, std::vector<uint8_t>(text.begin(), text.end()));
}

std::string TempDir::MakeFolder(const std::string& name) const {
    const std::string path = *this / name;
    fs::create_directories(NativePath(path));
    return path;
}

std::vector<uint8_t> Pattern(size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) {
        // Each byte is the low 8 bits of i*7+3: indexes 0 to 3 give 3, 10, 17, 24, index 36 gives
        // 255 and index 37 gives 262 mod 256 = 6.
        bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    }
    return bytes;
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
#ifdef _WIN32
    std::vector<uint8_t> bytes;
    // A file that cannot be opened gives an empty result rather than an error.
    if (FILE* file = _wfopen(NativePath(path).wstring().c_str(), L"rb")) {
        uint8_t buffer[65536];
        for (size_t got; (got = fread(buffer, 1, sizeof buffer, file)) > 0;) {
            bytes.insert(bytes.end(), buffer, buffer + got);
        }
        fclose(file);
    }
    return bytes;
#else
    std::ifstream in(NativePath(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
#endif
}

bool PathExists(const std::string& path) {
    std::error_code ignored;
    // symlink_status looks at a link itself, so a dangling link counts as existing; none is the
    // type reported on an error.
    const fs::file_type type = fs::symlink_status(NativePath(path), ignored).type();
    return type != fs::file_type::not_found && type != fs::file_type::none;
}

void MakeFifo(const std::string& path) {
#ifdef _WIN32
    throw std::runtime_error("no named pipe in a folder on Windows: " + path);
#else
    // Only the owner may read and write the pipe; an existing path makes mkfifo fail.
    if (mkfifo(path.c_str(), 0600) != 0) {
        throw std::runtime_error("cannot create the pipe " + path);
    }
#endif
}
