#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A private folder below the system's temporary folder, removed with all it holds when the
// object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    // The full path of a name inside the folder.
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    // Creates (or replaces) a file below the folder; returns its full path.
    std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) const;
    std::string WriteFile(const std::string& name, const std::string& text) const;
    // Creates a folder below the folder, with its missing parents; returns its full path.
    std::string MakeFolder(const std::string& name) const;

private:
    std::string path_;
};

std::vector<uint8_t> ReadBytes(const std::string& path);
bool PathExists(const std::string& path);  // without following a link

// A named pipe at path.
void MakeFifo(const std::string& path);
