#include "filesystem/ProgramPlaces.h"

#include <string_view>

#include "filesystem/FileUtils.h"
#include "platform/FileContents.h"
#include "platform/Paths.h"
#include "platform/UserFolders.h"

namespace {

// The folder above this one, with its delimiter: "/usr/" of "/usr/bin/"; the root is its own.
std::string ParentFolder(const std::string& folder) {
    const std::string parent(platform::FolderPartOf(RemoveBackslash(folder)));
    return parent.empty() ? folder : parent;
}

// The folder that relative leads to from folder, with its delimiter; relative may start with
// "../" steps up.
std::string FolderFrom(std::string folder, std::string_view relative) {
    while (relative.starts_with("../")) {
        folder = ParentFolder(folder);
        relative.remove_prefix(3);
    }
    std::string rest(relative);
    for (char& c : rest) {
        if (c == '/') {
            c = platform::PathDelimiter;
        }
    }
    return AddBackslash(folder + rest);
}

// The executable's name without its extension; a leading dot marks a hidden file, not one.
std::string NameWithoutExtension(const std::string& path) {
    std::string name(platform::NameOf(path));
    if (const auto dot = name.rfind('.'); dot != std::string::npos && dot > 0) {
        name.erase(dot);
    }
    return name;
}

}  // namespace

TProgramPlaces ProgramPlacesFor(const std::string& executablePath,
                                const std::string& userConfigFolder,
                                const std::function<bool(const std::string&)>& folderWritable) {
    const std::string executableFolder(platform::FolderPartOf(executablePath));
    // The build's installation layout: "../share/tamblit" from the executable's folder unless
    // configured otherwise.
    const std::string sharedData = FolderFrom(executableFolder, TAMBLIT_DATA_FROM_BINDIR);
    const bool dataBeside = FolderExists(executableFolder + "langs");
    const bool installed = !dataBeside && FolderExists(sharedData + "langs");

    TProgramPlaces places;
    places.dataFolder = installed ? sharedData : executableFolder;
    places.portable = dataBeside && folderWritable(executableFolder);
    places.settingsFolder = places.portable || userConfigFolder.empty()
                                ? executableFolder
                                : AddBackslash(AddBackslash(userConfigFolder) + "tamblit");
    places.settingsFile = places.settingsFolder + NameWithoutExtension(executablePath) + ".INI";
    return places;
}

const TProgramPlaces& ProgramPlaces() {
    static const TProgramPlaces places = ProgramPlacesFor(
        platform::ExecutablePath(), platform::UserConfigFolder(), platform::FolderWritable);
    return places;
}
