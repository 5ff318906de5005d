#pragma once

#include <cstdint>
#include <string>

// A counter's description is a printf-style format with one placeholder for its value ("You
// erased %d files"). Descriptions come from the settings file, which anybody can edit, so the
// format is checked before use: a description with no placeholder is shown as it is (with "%%"
// as "%"), one with a single placeholder of the value's kind is formatted, and anything else
// (a placeholder of another kind, several placeholders, a stray "%") is shown as plain text.
std::string FormatCounterText(const std::string& description, int64_t value);
std::string FormatCounterText(const std::string& description, double value);
