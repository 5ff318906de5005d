#include "filesystem/FileUtils.h"

#include "filesystem/FileAttributes.h"
#include "platform/FileContents.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "text/Strings.h"

namespace {

using platform::PathDelimiter;

bool EndsWithDelimiter(const std::string& path) {
    return !path.empty() && platform::IsPathSeparator(path.back());
}

// Length in bytes of the character that starts at name[at]: the byte and the UTF-8 continuation
// bytes that follow it. A stray continuation byte counts as a character of its own, so a name
// that is not valid UTF-8 is still matched.
size_t CharLength(const std::string& name, size_t at) {
    size_t end = at + 1;
    while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) {
        ++end;
    }
    return end - at;
}

// Windows wildcard matching: '*' stands for any run of characters, '?' for one character, the
// rest compares without regard to ASCII case. On a mismatch the last '*' takes one more
// character and the rest is tried again, which keeps the match linear for patterns with one '*'.
bool MatchesPattern(const std::string& name, const std::string& pattern) {
    // "*.*" means "every file" to everybody who types it, also for names without an extension.
    if (pattern == "*.*") {
        return true;
    }
    size_t n = 0;
    size_t p = 0;
    size_t starPattern = std::string::npos;
    size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starPattern = p++;
            starName = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            n += CharLength(name, n);
            ++p;
        } else if (p < pattern.size() && LowerAscii(pattern[p]) == LowerAscii(name[n])) {
            ++n;
            ++p;
        } else if (starPattern != std::string::npos) {
            starName += CharLength(name, starName);
            n = starName;
            p = starPattern + 1;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

// The attributes that keep an entry out of a listing unless the filter names them.
constexpr uint32_t kSpecialAttributes = faHidden | faSysFile | faVolumeID | faDirectory;

}  // namespace

std::string WithoutTrailingDelimiters(std::string path) {
    while (path.size() > platform::RootLength(path) && EndsWithDelimiter(path)) {
        path.pop_back();
    }
    return path;
}

std::string AddBackslash(const std::string& path) {
    return EndsWithDelimiter(path) ? path : path + PathDelimiter;
}

std::string RemoveBackslash(const std::string& path) {
    return EndsWithDelimiter(path) ? path.substr(0, path.size() - 1) : path;
}

bool FolderExists(const std::string& path) {
    platform::EntryInfo info;
    // A path with a delimiter at its end makes the system resolve a link in the last place, so
    // the delimiters go before the path is looked at.
    const std::string folder = platform::FollowLinks(WithoutTrailingDelimiters(path));
    return platform::LocalFileSystem().QueryEntry(folder, info) == 0 &&
           info.kind == platform::EntryKind::Folder;
}

bool CreateFolderPath(const std::string& path) {
    const std::string folder = RemoveBackslash(path);
    // Nothing left, or the root: there is always something to put folders into.
    if (folder.empty() || FolderExists(folder)) {
        return true;
    }
    const size_t partLength = platform::NameStart(folder);
    // A path that still ends in a delimiter after one was removed ("a//") has nothing more to
    // create.
    if (partLength == folder.size()) {
        return true;
    }
    return CreateFolderPath(folder.substr(0, partLength)) &&
           platform::LocalFileSystem().CreateFolder(folder) == 0;
}

bool ListFiles(const std::string& mask, uint32_t attributeFilter, std::vector<std::string>& list) {
    const size_t nameStart = platform::NameStart(mask);
    const std::string folder =
        nameStart == 0 ? "." : WithoutTrailingDelimiters(mask.substr(0, nameStart));
    const std::string pattern = mask.substr(nameStart);

    bool found = false;
    const int error = platform::LocalFileSystem().ListFolder(
        platform::FollowLinks(folder), [&](const platform::EntryInfo& entry) {
            if (entry.name == "." || entry.name == ".." ||
                (AttributeWordOf(entry) & kSpecialAttributes & ~attributeFilter) != 0 ||
                !MatchesPattern(entry.name, pattern)) {
                return;
            }
            list.push_back(entry.name);
            found = true;
        });
    return found && error == 0;
}
