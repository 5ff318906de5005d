#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The system's path delimiter as a text, for joining paths the way the program joins them.
extern const std::string kSep;

// The path with every "/" turned into the system's delimiter, for expected values written the
// POSIX way.
std::string Native(std::string path);

// A private folder below the system's temporary folder, removed with all it holds when the
// object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    // The full path of a name inside the folder, "/" in it taken for the system's delimiter.
    std::string operator/(const std::string& name) const;

    // Creates (or replaces) a file below the folder; returns its full path.
    std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) const;
    std::string WriteFile(const std::string& name, const std::string& text) const;
    // Creates a folder below the folder, with its missing parents; returns its full path.
    std::string MakeFolder(const std::string& name) const;

private:
    std::string path_;
};

// A UTF-8 path as the standard library's file functions take it on every system.
std::filesystem::path NativePath(const std::string& path);

std::vector<uint8_t> ReadBytes(const std::string& path);
// size bytes that no overwrite pass writes by chance: a file's contents before it is erased.
std::vector<uint8_t> Pattern(size_t size);
bool PathExists(const std::string& path);  // without following a link

// A named pipe at path.
void MakeFifo(const std::string& path);
