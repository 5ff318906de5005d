#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// A write to the settings file failed: "Unable to write to <file name>".
class EIniWriteError : public std::runtime_error {
public:
    explicit EIniWriteError(const std::string& fileName);
};

// An INI file: "[Section]" lines, each followed by "Key=Value" lines. Section and key names match
// without regard to ASCII case. Every read looks at the file as it is now (so two objects over
// one file see each other's writes); a missing or unreadable file reads as empty. Every write
// goes to the file at once and replaces it atomically, or rewrites it in place when only the
// file, not its folder, may be written; lines the write does not concern (comments, blank lines,
// other keys and sections) stay as they were.
class TvyrIniFile {
public:
    explicit TvyrIniFile(std::string fileName);

    const std::string& FileName() const { return fileName_; }

    // The stored text (at most 2047 characters), or the default when the key is absent.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;
    // Decimal, "$" + hex or "0x" + hex; an empty or unconvertible value gives the default.
    int32_t ReadInteger(const std::string& section, const std::string& key,
                        int32_t defaultValue) const;
    // Any non-zero integer is true.
    bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;

    // Raise EIniWriteError when the file cannot be written.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int32_t value);
    void WriteBool(const std::string& section, const std::string& key, bool value);

    // Between these two, writes collect in memory (reads see them) and EndUpdate replaces the
    // file once: a batch of many keys costs one replacement instead of one each, and lands
    // whole or not at all. EndUpdate raises EIniWriteError as a write would.
    void BeginUpdate();
    void EndUpdate();

private:
    // The text the next read or write starts from: the batch's, or the file's now; nothing
    // when the file exists but cannot be read.
    std::optional<std::string> CurrentContents() const;

    std::string fileName_;
    std::optional<std::string> pending_;
};

// The settings file: named after the executable with ".INI" in place of its extension, beside it
// or in the user's configuration folder (see ProgramPlaces).
std::string GetIniFileName();

// A point on the screen, in pixels.
struct TPoint {
    int32_t x;
    int32_t y;
    bool operator==(const TPoint&) const = default;
};

// "[x,y]", e.g. "[163,222]".
std::string PointToText(TPoint point);

// The point a text in the form of PointToText spells. Brackets around the text may be any of
// "([{" and ")]}" in any pairing. Each coordinate is read without surrounding blanks and control
// characters, from at most its first 10 characters, by the integer rules of ReadInteger; a
// coordinate that does not convert is the default's, and without a comma both are.
TPoint TextToPoint(const std::string& text, TPoint defaultPoint);

// The integer rules of ReadInteger for a text of one's own: decimal, "$" + hex or "0x" + hex;
// nothing when the text does not convert.
std::optional<int32_t> IniTextToInteger(std::string_view text);
