/*
 * Tells which mount holds a path and whether its disk is solid-state. DescribeStorage
 * canonicalizes the path, reads the process's mount table, parses it with ParseMountTable and
 * picks the holding entry with MountHolding. It then takes the device number from the table, or
 * from the source's block device when there is one, and asks SolidStateOf. That function follows
 * the sysfs link for major:minor and walks down through partitions and stacked devices to a
 * "rotational" queue attribute.
 */
#include "platform/Storage.h"
#include "platform/posix/MountTable.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/FileContents.h"
#include "text/Strings.h"

namespace platform {
namespace {

// The mount table escapes a space, a tab, a newline and a backslash as three octal digits.
std::string Unescaped(std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto octal = [&](size_t at, char highest) {
            return at < text.size() && text[at] >= '0' && text[at] <= highest;
        };
        // The first digit is capped at 3 so the value fits a byte: "\040" gives 0*64 + 4*8 + 0 =
        // 32, a space. A backslash not followed by three such digits is copied unchanged.
        if (text[i] == '\\' && octal(i + 1, '3') && octal(i + 2, '7') && octal(i + 3, '7')) {
            result += static_cast<char>((text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 +
                                        (text[i + 3] - '0'));
            i += 3;
        } else {
            result += text[i];
        }
    }
    return result;
}

// Runs of spaces yield no empty fields: "a  b" gives {"a", "b"}.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (start < line.size()) {
        // With no further space, find returns npos and the minimum clamps it to the line's end.
        const size_t end = std::min(line.find(' ', start), line.size());
        if (end > start) {
            fields.push_back(line.substr(start, end - start));
        }
        start = end + 1;
    }
    return fields;
}

// A device number of the mount table: decimal digits and nothing else.
bool ReadNumber(std::string_view text, uint32_t& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Rejects empty text and trailing characters, so "8a" or "" fail instead of reading as 8 or 0.
    return error == std::errc() && stop == end && !text.empty();
}

// The text of a small sysfs file without its line end; empty when it cannot be read.
std::string ReadAttribute(const std::filesystem::path& path) {
    std::string contents;
    if (ReadFileContents(path.string(), contents) != 0) {
        return {};
    }
    return std::string(TrimBlanks(contents.substr(0, contents.find('\n'))));
}

std::optional<bool> SolidStateOfDevice(const std::filesystem::path& device, int depth) {
    std::error_code error;
    // Device-mapper and RAID devices list the devices they are made of.
    const std::filesystem::path slaves = device / "slaves";
    // The depth limit bounds the recursion through chains of stacked devices.
    if (depth < 8 && std::filesystem::is_directory(slaves, error)) {
        std::optional<bool> result;
        for (const auto& slave : std::filesystem::directory_iterator(slaves, error)) {
            const std::optional<bool> solid =
                SolidStateOfDevice(std::filesystem::canonical(slave.path(), error), depth + 1);
            // One solid-state member is enough; otherwise the result is false if any member was
            // known. With no member known, the device's own queue decides.
            if (solid == true) {
                return true;
            }
            if (solid.has_value()) {
                result = false;
            }
        }
        if (result.has_value()) {
            return result;
        }
    }
    // A partition's queue is its disk's, one level up.
    const std::filesystem::path disk =
        std::filesystem::exists(device / "partition", error) ? device.parent_path() : device;
    const std::string rotational = ReadAttribute(disk / "queue" / "rotational");
    if (rotational == "0") {
        return true;
    }
    // Any other text, including an unreadable file, leaves the answer unknown.
    if (rotational == "1") {
        return false;
    }
    return std::nullopt;
}

}  // namespace

std::vector<MountEntry> ParseMountTable(std::string_view text) {
    std::vector<MountEntry> entries;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::vector<std::string_view> fields = Fields(text.substr(start, end - start));
        start = end + 1;
        // id parent major:minor root mount-point options [optional...] - type source options
        size_t separator = 6;
        while (separator < fields.size() && fields[separator] != "-") {
            ++separator;
        }
        // A line needs the six fixed fields and both the type and the source after the "-".
        if (fields.size() < 6 || separator + 2 >= fields.size()) {
            continue;
        }
        MountEntry entry;
        const std::string_view device = fields[2];
        const size_t colon = device.find(':');
        if (colon == std::string_view::npos || !ReadNumber(device.substr(0, colon), entry.major) ||
            !ReadNumber(device.substr(colon + 1), entry.minor)) {
            continue;
        }
        entry.mountPoint = Unescaped(fields[4]);
        entry.type = Unescaped(fields[separator + 1]);
        entry.source = Unescaped(fields[separator + 2]);
        entries.push_back(std::move(entry));
    }
    return entries;
}

const MountEntry* MountHolding(const std::vector<MountEntry>& entries, std::string_view path) {
    const MountEntry* holding = nullptr;
    for (const MountEntry& entry : entries) {
        const std::string& point = entry.mountPoint;
        // The boundary check keeps "/home" from holding "/homes/x". "/" holds every path.
        const bool holds =
            point == "/" ||
            (path.starts_with(point) && (path.size() == point.size() || path[point.size()] == '/'));
        if (holds && (holding == nullptr || point.size() >= holding->mountPoint.size())) {
            holding = &entry;
        }
    }
    return holding;
}

std::optional<bool> SolidStateOf(const std::string& sysfsRoot, uint32_t major, uint32_t minor) {
    std::error_code error;
    const std::filesystem::path link = std::filesystem::path(sysfsRoot) / "dev" / "block" /
                                       (std::to_string(major) + ":" + std::to_string(minor));
    // A number with no block device behind it has no sysfs link, which gives an unknown answer.
    const std::filesystem::path device = std::filesystem::canonical(link, error);
    if (error) {
        return std::nullopt;
    }
    return SolidStateOfDevice(device, 0);
}

bool DescribeStorage(const std::string& path, StorageInfo& info) {
    char resolved[PATH_MAX];
    // MountHolding compares text, so links and ".." must be resolved first.
    if (realpath(path.c_str(), resolved) == nullptr) {
        return false;
    }
    std::string table;
    if (ReadFileContents("/proc/self/mountinfo", table) != 0) {
        return false;
    }
    const std::vector<MountEntry> entries = ParseMountTable(table);
    const MountEntry* mount = MountHolding(entries, resolved);
    if (mount == nullptr) {
        return false;
    }
    info.mountPoint = mount->mountPoint;
    info.type = mount->type;
    // Cleared so that an unknown answer never keeps a value left from an earlier call.
    info.solidState.reset();
    // A file system on a disk names its device; some (Btrfs) give an anonymous number in the
    // table, and then the source device tells the disk.
    uint32_t major = mount->major;
    uint32_t minor = mount->minor;
    struct stat source {};
    if (mount->source.starts_with("/dev/") && stat(mount->source.c_str(), &source) == 0 &&
        S_ISBLK(source.st_mode)) {
        major = ::major(source.st_rdev);
        minor = ::minor(source.st_rdev);
    }
    // Major 0 marks a mount without a disk, such as tmpfs; its solid-state answer stays unknown.
    if (major != 0) {
        info.solidState = SolidStateOf("/sys", major, minor);
    }
    return true;
}

}  // namespace platform
