#pragma once

#include <QString>
#include <string>
#include <string_view>

// Where texts and paths cross between the models, which keep UTF-8 in std::string, and Qt, which
// keeps UTF-16 in QString. Every crossing goes through these four, so that a text and a path
// each take one road.

// A text of the program (a caption, a message, a language file's value): UTF-8.
QString QText(std::string_view text);
std::string StdText(const QString& text);

// A path: the bytes the file system holds, named the way Qt's own file classes name them, so
// that a path Qt hands over reaches the same file when the models open it.
QString QPath(std::string_view path);
std::string StdPath(const QString& path);
