#pragma once

#include <string>
#include <vector>

#include "erase/WipeMethods.h"

// The command line of tamblit-cli: [--method N] [--verify] [--quiet] PATH...
struct TCommandLine {
    enum class TAction { Erase, ShowHelp, ShowVersion, UsageError };

    TAction action = TAction::Erase;
    TWipeMethod method = wmDoD;
    bool verify = false;  // read the last pass back and compare it
    bool quiet = false;   // no warnings about where overwriting may not reach the old data
    std::vector<std::string> paths;  // in the order given, trailing delimiters removed
    std::string error;               // what is wrong, for a usage error
};

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

std::string UsageText(const std::string& programName);

// The path as the progress line shows it: whole when it has at most length bytes, else "..." and
// its end, at most length bytes in all and never cut inside a UTF-8 character.
std::string ShownPath(const std::string& path, size_t length);
