#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Removes name below the open folder with everything it holds, relative to open folders all the
// way down, so that a tree deeper than the system's path limit goes too.
void RemoveTreeAt(int folder, const char* name) {
    if (unlinkat(folder, name, 0) == 0) {
        return;
    }
    const int descriptor = openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor >= 0) {
        if (DIR* listing = fdopendir(descriptor)) {
            while (const dirent* entry = readdir(listing)) {
                const std::string entryName = entry->d_name;
                if (entryName != "." && entryName != "..") {
                    RemoveTreeAt(descriptor, entryName.c_str());
                }
            }
            closedir(listing);
        } else {
            close(descriptor);
        }
    }
    unlinkat(folder, name, AT_REMOVEDIR);
}

}  // namespace

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "tamblit-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Tests make files read-only; give the owner back every right so that all can go.
    for (auto it = fs::recursive_directory_iterator(path_, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored)) {
        if (!it->is_symlink(ignored)) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
    }
    fs::remove_all(path_, ignored);
    if (PathExists(path_)) {
        RemoveTreeAt(AT_FDCWD, path_.c_str());
    }
}

std::string TempDir::WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
    const std::string path = *this / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
    return path;
}

std::string TempDir::WriteFile(const std::string& name, const std::string& text) const {
    return WriteFile(name, std::vector<uint8_t>(text.begin(), text.end()));
}

std::string TempDir::MakeFolder(const std::string& name) const {
    const std::string path = *this / name;
    fs::create_directories(path);
    return path;
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool PathExists(const std::string& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found &&
           fs::symlink_status(path, ignored).type() != fs::file_type::none;
}

void MakeFifo(const std::string& path) {
    if (mkfifo(path.c_str(), 0600) != 0) {
        throw std::runtime_error("cannot create the pipe " + path);
    }
}
