#pragma once

#include <functional>
#include <string>

// Where the program finds the files it ships (the language files, the help, the hint pictures)
// and where it keeps the user's own (the settings file, the language templates): the one answer
// every part that reads or writes them asks for.
//
// Portable: the executable's folder holds the language files (langs/) and can be written, as the
// build folder or a copy on a stick; everything stays beside the executable. Otherwise the
// settings and templates go to "tamblit/" in the user's configuration folder. The shipped files
// lie beside the executable, or, when that folder has no langs/ and "../share/tamblit" from it
// has, there (installed: /usr/bin/tamblit reads /usr/share/tamblit); with langs/ in neither, the
// missing language file is reported beside the executable. An installed program is never
// portable, so that a root who can write /usr/bin still gets no settings file there.
struct TProgramPlaces {
    std::string dataFolder;      // holds langs/, Tamblit.chm/ and bmp/; ends in a delimiter
    std::string settingsFolder;  // holds the settings file and the templates; ends in a delimiter
    std::string settingsFile;    // named after the executable, with ".INI" for its extension
    bool portable = false;
};

// The places of a program whose executable lies at executablePath. userConfigFolder is the user's
// configuration folder, "" when there is none: the settings then stay beside the executable.
// folderWritable tells whether the program may write a folder.
TProgramPlaces ProgramPlacesFor(const std::string& executablePath,
                                const std::string& userConfigFolder,
                                const std::function<bool(const std::string&)>& folderWritable);

// The running program's places, decided once, at the first call, so that the settings never
// move while it runs.
const TProgramPlaces& ProgramPlaces();
