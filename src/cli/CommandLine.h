#pragma once

#include <string>
#include <vector>

#include "erase/WipeMethods.h"

// The command line of tamblit-cli: [--method N] PATH...
struct TCommandLine {
    enum class TAction { Erase, ShowHelp, ShowVersion, UsageError };

    TAction action = TAction::Erase;
    TWipeMethod method = wmDoD;
    std::vector<std::string> paths;  // in the order given, trailing delimiters removed
    std::string error;               // what is wrong, for a usage error
};

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

std::string UsageText(const std::string& programName);
