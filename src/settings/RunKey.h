#pragma once

#include <cstdint>
#include <string>

// Registration of programs that start with the desktop session, in the shape of the Windows Run
// keys of the registry; the platform keeps them (platform/Autostart.h: here desktop entries
// "<value name>.desktop" in the XDG autostart folders, whose Exec line holds the command text).

enum TRunKeyKind : uint8_t {
    rkMachineRun = 0,      // every user's session: the machine-wide autostart folder
    rkMachineRunOnce = 1,  // refused: the desktop has no entries that start once
    rkUserRun = 2,         // the current user's session: the user's autostart folder
    rkUserRunOnce = 3,     // refused
    rkServices = 4,        // refused: services are not started by the desktop session
    rkServicesOnce = 5,    // refused
};

// The folder that holds the kind's entries. False, with folder untouched, for a kind that has no
// counterpart here, and for the user's kind when no home folder can be found.
bool GetRunKey(TRunKeyKind kind, std::string& folder);

// Writes the entry named valueName with the command text, replacing the file atomically and
// creating the folder when it is missing. Returns what GetRunKey returned; whether the entry
// could be written is not reported, as a Run value that cannot be written is not. The text has the
// form of a Run value: the program in double quotes (or, without them, up to the first space),
// then arguments separated by spaces. A Linux path may itself hold double quotes, so a quoted
// program ends at the last double quote of the text; the arguments hold neither quotes nor
// spaces.
bool WriteRunValue(TRunKeyKind kind, const std::string& valueName, const std::string& text);

// Removes the entry. False when GetRunKey refuses the kind or the entry could not be removed (it
// does not exist, its folder does not either, or the file system refused); true exactly when it
// was removed.
bool DeleteRunValue(TRunKeyKind kind, const std::string& valueName);

// Reads the command text of the entry back in the form WriteRunValue takes: the program in double
// quotes, then the arguments, so that the text written comes back as it was. False, with text
// untouched, when the kind is refused or the entry cannot be read or has no usable Exec line.
bool ReadRunValue(TRunKeyKind kind, const std::string& valueName, std::string& text);
