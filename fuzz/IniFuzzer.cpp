// libFuzzer harness for the settings-file reader and its rewrite. The input is a settings file,
// preceded by two bytes that pick a section and a key name out of the input itself, so that the
// fuzzer can aim the reads and the write at names that occur in the file. Besides the sanitizers'
// findings, the harness aborts when a write breaks what a read promises: the written value reads
// back as written, and a key that the write did not concern keeps its value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "settings/TvyrIniFile.h"

namespace {

namespace fs = std::filesystem;

// One private folder per fuzzing process, removed when the process ends normally.
class Workspace {
public:
    Workspace() {
        std::random_device random;
        folder_ = fs::temp_directory_path() / ("tamblit-ini-fuzz-" + std::to_string(random()));
        fs::create_directories(folder_);
        file_ = (folder_ / "fuzz.INI").string();
    }
    ~Workspace() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    const std::string& File() const { return file_; }

private:
    fs::path folder_;
    std::string file_;
};

// A name that a file line can spell unambiguously: no line breaks, no "=", "[", "]", no leading
// comment character, no blanks at either end. For such names the round-trip checks must hold.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name.front() == ';' || name.front() == '#' || name.front() == ' ' ||
        name.back() == ' ') {
        return false;
    }
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '=' || c == '[' || c == ']') {
            return false;
        }
    }
    return true;
}

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (fold(a[i]) != fold(b[i])) {
            return false;
        }
    }
    return true;
}

// What a read gives back for a written value: line breaks became spaces, and reads stop at
// 2047 bytes.
std::string Expected(std::string value) {
    for (char& c : value) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return value.substr(0, 2047);
}

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Workspace workspace;
    if (size < 2) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view contents = input.substr(2);
    // The names are slices of the file: a start and a length of up to 15 bytes each.
    const auto slice = [&](uint8_t selector) {
        const size_t start = contents.empty() ? 0 : (selector >> 4) * contents.size() / 16;
        return std::string(contents.substr(start, selector & 0x0F));
    };
    const std::string section = slice(data[0]);
    const std::string key = slice(data[1]);
    const std::string value = std::string(contents.substr(0, contents.size() / 3));

    {
        std::ofstream out(workspace.File(), std::ios::binary | std::ios::trunc);
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    }
    TvyrIniFile ini(workspace.File());

    const std::string before = ini.ReadString(section, key, "<absent>");
    (void)ini.ReadInteger(section, key, 0);
    (void)ini.ReadBool(section, key, true);
    const std::string otherBefore = ini.ReadString("Main", "FMetod", "<absent>");
    (void)ini.ReadInteger("Main", "FMetod", 0);
    Check(before.size() <= 2047 || before == "<absent>");

    ini.WriteString(section, key, value);

    const std::string after = ini.ReadString(section, key, "<absent>");
    if (IsPlainName(section) && IsPlainName(key)) {
        Check(after == Expected(value));
        if (!(SameText(section, "Main") && SameText(key, "FMetod"))) {
            Check(ini.ReadString("Main", "FMetod", "<absent>") == otherBefore);
        }
    }
    return 0;
}
