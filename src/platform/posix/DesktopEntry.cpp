#include "platform/posix/DesktopEntry.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/FileContents.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Product.h"
#include "text/Strings.h"

namespace platform {
namespace {

constexpr std::string_view kEntryGroup = "[Desktop Entry]";
constexpr std::string_view kExecKey = "Exec";

// The characters that make the Desktop Entry format require an argument to be quoted.
constexpr std::string_view kReserved = " \t\n\r\"'\\><~|&;$*?#()`";
// The characters a backslash escapes inside a quoted argument.
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

bool Contains(std::string_view set, char c) {
    return set.find(c) != std::string_view::npos;
}

// A value name becomes a file name in the folder, so it may not lead out of it.
bool IsEntryName(const std::string& valueName) {
    return !valueName.empty() && valueName != "." && valueName != ".." &&
           valueName.find(platform::PathDelimiter) == std::string::npos &&
           valueName.find('\0') == std::string::npos;
}

std::string EntryFileName(const std::string& folder, const std::string& valueName) {
    return folder + platform::PathDelimiter + valueName + ".desktop";
}

// Splits a Run value's command text into the program and its arguments (see WriteRunValue).
std::vector<std::string> ArgumentsOfRunText(const std::string& text) {
    std::vector<std::string> arguments;
    size_t position = 0;
    if (!text.empty() && text.front() == '"') {
        const size_t close = text.rfind('"');
        if (close == 0) {
            arguments.push_back(text.substr(1));
            position = text.size();
        } else {
            arguments.push_back(text.substr(1, close - 1));
            position = close + 1;
        }
    } else {
        position = std::min(text.find(' '), text.size());
        arguments.push_back(text.substr(0, position));
    }
    while (position < text.size()) {
        if (text[position] == ' ') {
            ++position;
            continue;
        }
        const size_t end = std::min(text.find(' ', position), text.size());
        arguments.push_back(text.substr(position, end - position));
        position = end;
    }
    return arguments;
}

// One argument as the Exec value holds it before the string escapes.
std::string QuoteArgument(const std::string& argument, bool always) {
    bool quote = always || argument.empty();
    for (const char c : argument) {
        quote = quote || Contains(kReserved, c);
    }
    std::string quoted;
    if (quote) {
        quoted += '"';
    }
    for (const char c : argument) {
        if (quote && Contains(kEscapedInQuotes, c)) {
            quoted += '\\';
        } else if (c == '%') {
            // "%" starts a field code; a literal one is written twice, quoted or not.
            quoted += '%';
        }
        quoted += c;
    }
    if (quote) {
        quoted += '"';
    }
    return quoted;
}

// The escapes of every string value of the format, which a reader undoes before the quoting:
// hence a backslash inside a quoted argument ends up as four.
std::string EscapeStringValue(const std::string& value) {
    std::string escaped;
    for (const char c : value) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\r':
                escaped += "\\r";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string UnescapeStringValue(const std::string& value) {
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        switch (value[++i]) {
            case 's':
                text += ' ';
                break;
            case 'n':
                text += '\n';
                break;
            case 't':
                text += '\t';
                break;
            case 'r':
                text += '\r';
                break;
            case '\\':
                text += '\\';
                break;
            default:
                // Not an escape of the format: kept as it stands, for the quoting to judge.
                text += '\\';
                text += value[i];
        }
    }
    return text;
}

// "%%" is a literal "%"; other field codes are left as they are, as nothing here expands them.
std::string UndoubledPercent(const std::string& argument) {
    std::string text;
    for (size_t i = 0; i < argument.size(); ++i) {
        text += argument[i];
        if (argument[i] == '%' && i + 1 < argument.size() && argument[i + 1] == '%') {
            ++i;
        }
    }
    return text;
}

// Splits an Exec command line (its string escapes undone) the way the desktop does: words
// separated by spaces, quoted parts taken whole with their escapes undone. False for an
// unterminated quote.
bool SplitCommandLine(const std::string& line, std::vector<std::string>& arguments) {
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        std::string argument;
        while (i < line.size() && line[i] != ' ') {
            if (line[i] == '"') {
                ++i;
                for (;; ++i) {
                    if (i == line.size()) {
                        return false;
                    }
                    if (line[i] == '"') {
                        ++i;
                        break;
                    }
                    if (line[i] == '\\' && i + 1 < line.size() &&
                        Contains(kEscapedInQuotes, line[i + 1])) {
                        ++i;
                    }
                    argument += line[i];
                }
            } else {
                // Outside quotes a backslash takes the next character literally, as the shell
                // rules that desktops parse Exec lines with do.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    ++i;
                }
                argument += line[i++];
            }
        }
        arguments.push_back(UndoubledPercent(argument));
    }
    return true;
}

// The raw value of the Exec key of the main group, or false when the file has none.
bool ExecValueOfEntry(const std::string& contents, std::string& exec) {
    bool inEntryGroup = false;
    size_t start = 0;
    while (start < contents.size()) {
        size_t end = contents.find('\n', start);
        if (end == std::string::npos) {
            end = contents.size();
        }
        std::string_view line(contents.data() + start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!line.empty() && line.front() == '[') {
            inEntryGroup = TrimBlanks(line) == kEntryGroup;
            continue;
        }
        const size_t equals = line.find('=');
        if (!inEntryGroup || line.empty() || line.front() == '#' ||
            equals == std::string_view::npos || TrimBlanks(line.substr(0, equals)) != kExecKey) {
            continue;
        }
        // Spaces around the equals sign belong to neither side.
        std::string_view value = line.substr(equals + 1);
        value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
        exec = std::string(value);
        return true;
    }
    return false;
}

// Creates the folder and the folders above it that are missing, top down.
void CreateFolders(const std::string& folder) {
    for (size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const std::string part = folder.substr(0, end);
        if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) {
            return;
        }
        if (end == std::string::npos) {
            return;
        }
    }
}

}  // namespace

bool WriteDesktopEntry(const std::string& folder, const std::string& name,
                       const std::string& command) {
    if (!IsEntryName(name)) {
        return false;
    }
    // The user's autostart folder does not exist until something is put there.
    CreateFolders(folder);
    const std::string contents = std::string(kEntryGroup) +
                                 "\n"
                                 "Type=Application\n"
                                 "Name=" +
                                 std::string(ProductTitle) + "\n" + std::string(kExecKey) + "=" +
                                 ExecValueOfRunText(command) + "\n";
    return ReplaceFileContents(EntryFileName(folder, name), contents) == 0;
}

bool RemoveDesktopEntry(const std::string& folder, const std::string& name) {
    return IsEntryName(name) && LocalFileSystem().RemoveFile(EntryFileName(folder, name)) == 0;
}

bool ReadDesktopEntry(const std::string& folder, const std::string& name, std::string& command) {
    std::string contents;
    std::string exec;
    return IsEntryName(name) && ReadFileContents(EntryFileName(folder, name), contents) == 0 &&
           ExecValueOfEntry(contents, exec) && RunTextOfExecValue(exec, command);
}

std::string ExecValueOfRunText(const std::string& text) {
    const std::vector<std::string> arguments = ArgumentsOfRunText(text);
    std::string line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) {
            line += ' ';
        }
        // The program is quoted even when it needs not be, as the registry value has it.
        line += QuoteArgument(arguments[i], i == 0);
    }
    return EscapeStringValue(line);
}

bool RunTextOfExecValue(const std::string& exec, std::string& text) {
    std::vector<std::string> arguments;
    if (!SplitCommandLine(UnescapeStringValue(exec), arguments) || arguments.empty() ||
        arguments.front().empty()) {
        return false;
    }
    std::string result = '"' + arguments.front() + '"';
    for (size_t i = 1; i < arguments.size(); ++i) {
        result += ' ' + arguments[i];
    }
    text = std::move(result);
    return true;
}

}  // namespace platform
