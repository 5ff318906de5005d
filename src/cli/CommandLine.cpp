#include "cli/CommandLine.h"

#include "filesystem/FileUtils.h"

namespace {

bool ParseMethod(const std::string& text, TWipeMethod& method) {
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '4') {
        method = static_cast<TWipeMethod>(text[0] - '0');
        return true;
    }
    if (const auto named = WipeMethodByName(text)) {
        method = *named;
        return true;
    }
    return false;
}

TCommandLine UsageError(std::string message) {
    TCommandLine result;
    result.action = TCommandLine::TAction::UsageError;
    result.error = std::move(message);
    return result;
}

}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    TCommandLine result;
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
            result.paths.push_back(WithoutTrailingDelimiters(argument));
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            result.action = TCommandLine::TAction::ShowHelp;
            return result;
        } else if (argument == "--version") {
            result.action = TCommandLine::TAction::ShowVersion;
            return result;
        } else if (argument == "--verify") {
            result.verify = true;
        } else if (argument == "--quiet" || argument == "-q") {
            result.quiet = true;
        } else if (argument == "--method" || argument == "-m" ||
                   argument.starts_with("--method=")) {
            std::string value;
            if (argument.starts_with("--method=")) {
                value = argument.substr(9);
            } else if (i + 1 < arguments.size()) {
                value = arguments[++i];
            } else {
                return UsageError("option '" + argument + "' needs a method");
            }
            if (!ParseMethod(value, result.method)) {
                return UsageError("unknown method '" + value +
                                  "' (use 0-4 or dod, vsitr, gost, schneier, gutmann)");
            }
        } else {
            return UsageError("unknown option '" + argument + "'");
        }
    }
    if (result.paths.empty()) {
        return UsageError("no file or folder to erase");
    }
    return result;
}

std::string UsageText(const std::string& programName) {
    std::string text = "Usage: " + programName +
                       " [--method N] [--verify] [--quiet] PATH...\n"
                       "Overwrite the files in place and delete them; erase folders with "
                       "everything below them.\n"
                       "The paths are erased in the order given. There is no confirmation and "
                       "no undo.\n\n"
                       "Options:\n"
                       "  -m, --method N   overwrite method (default 0):\n";
    for (const TWipeMethodInfo& info : WipeMethods()) {
        std::string choice = std::to_string(info.method) + ", " + std::string(info.name);
        choice.resize(14, ' ');
        text += "                     " + choice + std::string(info.knownAs) + " (" +
                std::to_string(info.passes.size()) +
                (info.passes.size() == 1 ? " pass)\n" : " passes)\n");
    }
    text +=
        "      --verify     read the last pass back from the disk and compare it with what\n"
        "                   was written; a file that differs fails and is not deleted\n"
        "  -q, --quiet      no warning where overwriting may not reach the old data\n"
        "                   (copy-on-write, memory, network, solid-state storage)\n"
        "  -h, --help       show this help\n"
        "      --version    show the version\n"
        "  --               end of options: every later argument is a path\n\n"
        "Exit status: 0 when everything was erased, 1 when something failed or the run\n"
        "was interrupted (each failure is printed), 2 for a usage error.\n";
    return text;
}

std::string ShownPath(const std::string& path, size_t length) {
    const std::string ellipsis = "...";
    if (path.size() <= length || length < ellipsis.size()) {
        return path;
    }
    size_t start = path.size() - (length - ellipsis.size());
    // A UTF-8 character's continuation bytes are 10xxxxxx: start at the next character's lead.
    while (start < path.size() && (static_cast<unsigned char>(path[start]) & 0xC0) == 0x80) {
        ++start;
    }
    return ellipsis + path.substr(start);
}
