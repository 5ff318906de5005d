#include "settings/TvyrIniFile.h"

#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "filesystem/ProgramPlaces.h"
#include "platform/FileContents.h"
#include "platform/SystemError.h"
#include "text/Strings.h"

namespace {

// The longest value a read returns, as the Windows profile functions read into a buffer of
// 2048 characters including the terminating zero.
constexpr size_t kMaxValueLength = 2047;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Line {
    std::string_view text;  // without its line end
    std::string_view end;   // "\r\n" or "\n"; for the last line also "\r" or nothing
};

// The file split into lines, every byte of it accounted for, so that a rewrite can give back
// the lines it does not change exactly as they were.
struct Document {
    std::string_view byteOrderMark;
    std::vector<Line> lines;
};

Document Split(std::string_view contents) {
    Document document;
    if (contents.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        document.byteOrderMark = contents.substr(0, kByteOrderMark.size());
        contents.remove_prefix(kByteOrderMark.size());
    }
    while (!contents.empty()) {
        const auto newline = contents.find('\n');
        if (newline == std::string_view::npos) {
            // A carriage return at the very end is the first half of a line end, not text.
            const size_t textLength = contents.size() - (contents.back() == '\r' ? 1 : 0);
            document.lines.push_back({contents.substr(0, textLength), contents.substr(textLength)});
            break;
        }
        const bool crlf = newline > 0 && contents[newline - 1] == '\r';
        const size_t textLength = crlf ? newline - 1 : newline;
        document.lines.push_back({contents.substr(0, textLength),
                                  contents.substr(textLength, newline + 1 - textLength)});
        contents.remove_prefix(newline + 1);
    }
    return document;
}

// The line end of the file, which lines added by a write use too.
std::string_view LineEndOf(const Document& document) {
    for (const Line& line : document.lines) {
        if (!line.end.empty() && line.end.back() == '\n') {
            return line.end;
        }
    }
    return "\n";
}

// Adds a line with its end, completing the end of a last line that lacks (part of) one, so that
// whatever follows starts a line of its own.
void AppendTerminated(std::string& result, const Line& line, std::string_view lineEnd) {
    result += line.text;
    result += line.end;
    if (line.end.empty()) {
        result += lineEnd;
    } else if (line.end == "\r") {
        result += '\n';
    }
}

// The name of the section that the line opens, when it is a section line.
std::optional<std::string_view> SectionOf(std::string_view text) {
    const std::string_view trimmed = TrimBlanks(text);
    if (trimmed.size() < 2 || trimmed.front() != '[' || trimmed.back() != ']') {
        return std::nullopt;
    }
    return TrimBlanks(trimmed.substr(1, trimmed.size() - 2));
}

bool IsComment(std::string_view trimmed) {
    return !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
}

// The key and the raw value of a "key=value" line; comments and lines without "=" have none.
std::optional<std::pair<std::string_view, std::string_view>> EntryOf(std::string_view text) {
    const std::string_view trimmed = TrimBlanks(text);
    if (IsComment(trimmed)) {
        return std::nullopt;
    }
    const auto equals = trimmed.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return std::make_pair(TrimBlanks(trimmed.substr(0, equals)),
                          TrimBlanks(trimmed.substr(equals + 1)));
}

// Where a key stands in the file: the first section of that name, the first line of that key
// in it, and the last non-blank line of the section, after which a new key goes.
struct Location {
    std::optional<size_t> section;
    std::optional<size_t> key;
    size_t lastOfSection = 0;
};

Location Find(const Document& document, std::string_view section, std::string_view key) {
    Location location;
    for (size_t i = 0; i < document.lines.size(); ++i) {
        const std::string_view text = document.lines[i].text;
        if (const auto name = SectionOf(text)) {
            if (location.section) {
                break;  // the section ends here; a later one of the same name is not read
            }
            if (SameText(*name, section)) {
                location.section = i;
                location.lastOfSection = i;
            }
            continue;
        }
        if (!location.section) {
            continue;
        }
        if (!TrimBlanks(text).empty()) {
            location.lastOfSection = i;
        }
        if (const auto entry = EntryOf(text); entry && SameText(entry->first, key)) {
            location.key = i;
            break;
        }
    }
    return location;
}

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == '"' || value.front() == '\'')) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The text a value is stored as. Line breaks become spaces, so that a value can never start a
// line of its own and with it a key or a section. A value that a read would change (surrounding
// blanks that it trims, a pair of quotes that it removes) is put in double quotes, so that every
// value reads back as it was written.
std::string Encode(std::string value) {
    for (char& c : value) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    const bool blankAtEnd = !value.empty() && (value.front() == ' ' || value.front() == '\t' ||
                                               value.back() == ' ' || value.back() == '\t');
    if (blankAtEnd || Unquote(value).size() != value.size()) {
        return '"' + value + '"';
    }
    return value;
}

// The contents of the file, or nothing when it cannot be read: a missing file is an empty one.
std::optional<std::string> Contents(const std::string& fileName) {
    std::string contents;
    const int error = platform::ReadFileContents(fileName, contents);
    if (platform::IsNotFoundError(error)) {
        return std::string();
    }
    if (error != 0) {
        return std::nullopt;
    }
    return contents;
}

std::optional<std::string> Lookup(const std::optional<std::string>& contents,
                                  const std::string& section, const std::string& key) {
    if (!contents) {
        return std::nullopt;
    }
    const Document document = Split(*contents);
    const Location location = Find(document, section, key);
    if (!location.key) {
        return std::nullopt;
    }
    const std::string_view value = Unquote(EntryOf(document.lines[*location.key].text)->second);
    return std::string(value.substr(0, kMaxValueLength));
}

}  // namespace

EIniWriteError::EIniWriteError(const std::string& fileName)
    : std::runtime_error("Unable to write to " + fileName) {}

TvyrIniFile::TvyrIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

std::string TvyrIniFile::ReadString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue) const {
    auto value = Lookup(CurrentContents(), section, key);
    return value ? std::move(*value) : defaultValue;
}

int32_t TvyrIniFile::ReadInteger(const std::string& section, const std::string& key,
                                 int32_t defaultValue) const {
    const auto text = Lookup(CurrentContents(), section, key);
    if (!text) {
        return defaultValue;
    }
    return ParseInteger(*text).value_or(defaultValue);
}

bool TvyrIniFile::ReadBool(const std::string& section, const std::string& key,
                           bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TvyrIniFile::WriteString(const std::string& section, const std::string& key,
                              const std::string& value) {
    // A file that exists but cannot be read is not replaced: its other sections would be lost.
    const auto contents = CurrentContents();
    if (!contents) {
        throw EIniWriteError(fileName_);
    }
    const Document document = Split(*contents);
    const std::string_view lineEnd = LineEndOf(document);
    const std::string entry = key + "=" + Encode(value);
    const Location location = Find(document, section, key);

    std::string result(document.byteOrderMark);
    result.reserve(contents->size() + entry.size() + section.size() + 8);
    for (size_t i = 0; i < document.lines.size(); ++i) {
        const Line& line = document.lines[i];
        if (location.key == i) {
            result += entry;
            result += line.end;
            continue;
        }
        const bool last = i + 1 == document.lines.size();
        if (location.section && !location.key && location.lastOfSection == i) {
            AppendTerminated(result, line, lineEnd);
            result += entry;
            result += lineEnd;
        } else if (last && !location.section) {
            AppendTerminated(result, line, lineEnd);
            if (!TrimBlanks(line.text).empty()) {
                result += lineEnd;  // one blank line before the new section
            }
        } else {
            result += line.text;
            result += line.end;
        }
    }
    if (!location.section) {
        result += "[" + section + "]";
        result += lineEnd;
        result += entry;
        result += lineEnd;
    }
    if (pending_) {
        pending_ = std::move(result);
    } else if (platform::ReplaceFileContents(fileName_, result) != 0) {
        throw EIniWriteError(fileName_);
    }
}

std::optional<std::string> TvyrIniFile::CurrentContents() const {
    return pending_ ? pending_ : Contents(fileName_);
}

void TvyrIniFile::BeginUpdate() {
    const auto contents = Contents(fileName_);
    if (!contents) {
        throw EIniWriteError(fileName_);
    }
    pending_ = contents;
}

void TvyrIniFile::EndUpdate() {
    if (!pending_) {
        return;
    }
    const std::string contents = std::move(*pending_);
    pending_.reset();
    if (platform::ReplaceFileContents(fileName_, contents) != 0) {
        throw EIniWriteError(fileName_);
    }
}

void TvyrIniFile::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void TvyrIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

std::string GetIniFileName() {
    return ProgramPlaces().settingsFile;
}

std::string PointToText(TPoint point) {
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) about a literal placed
    // before a temporary string with "+".
    std::string text = "[";
    text += std::to_string(point.x);
    text += ',';
    text += std::to_string(point.y);
    text += ']';
    return text;
}

namespace {

// Spaces and every control character, as a hand-edited or damaged settings file may hold them.
bool IsBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::optional<int32_t> CoordinateOf(std::string_view text) {
    while (!text.empty() && IsBlankOrControl(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlankOrControl(text.back())) {
        text.remove_suffix(1);
    }
    // Ten characters are enough for any coordinate this program writes; whatever follows is
    // ignored rather than refused.
    return ParseInteger(text.substr(0, 10));
}

}  // namespace

TPoint TextToPoint(const std::string& text, TPoint defaultPoint) {
    std::string_view rest = text;
    constexpr std::string_view kOpening = "([{";
    constexpr std::string_view kClosing = ")]}";
    if (rest.size() >= 2 && kOpening.find(rest.front()) != std::string_view::npos &&
        kClosing.find(rest.back()) != std::string_view::npos) {
        rest = rest.substr(1, rest.size() - 2);
    }
    const auto comma = rest.find(',');
    if (comma == std::string_view::npos) {
        return defaultPoint;
    }
    return {CoordinateOf(rest.substr(0, comma)).value_or(defaultPoint.x),
            CoordinateOf(rest.substr(comma + 1)).value_or(defaultPoint.y)};
}

std::optional<int32_t> IniTextToInteger(std::string_view text) {
    return ParseInteger(text);
}
