#include <gtest/gtest.h>

#include <string>

#include "filesystem/FileUtils.h"
#include "filesystem/ProgramPlaces.h"
#include "platform/FileContents.h"
#include "platform/Paths.h"
#include "platform/UserFolders.h"
#include "support/Platforms.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

namespace {

bool AnyFolderWritable(const std::string&) {
    return true;
}

bool NoFolderWritable(const std::string&) {
    return false;
}

// Layouts laid out for real in a temporary folder: where the executable lies and which language
// folders exist decide; "root" stands for the temporary folder.
TEST(ProgramPlaces, FollowTheLayoutAroundTheExecutable) {
    struct Case {
        const char* layout;
        const char* executable;
        const char* langsFolders;  // created, separated by spaces
        bool writable;
        const char* dataFolder;
        const char* settingsFolder;
        bool portable;
    };
    const Case cases[] = {
        {"a copy with its files beside it, in a folder that can be written", "app/tamblit",
         "app/langs", true, "app/", "app/", true},
        // Run by root, /usr/bin can be written, but an installation is never portable.
        {"installed", "usr/bin/tamblit", "usr/share/tamblit/langs", true, "usr/share/tamblit/",
         "config/tamblit/", false},
        {"a copy in a folder that cannot be written", "app/tamblit", "app/langs", false, "app/",
         "config/tamblit/", false},
        {"a copy inside an installation's prefix keeps to its own files", "usr/bin/tamblit",
         "usr/bin/langs usr/share/tamblit/langs", true, "usr/bin/", "usr/bin/", true},
        // The language files are then reported missing where a copy would have them.
        {"no language files anywhere", "usr/bin/tamblit", "", true, "usr/bin/", "config/tamblit/",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        TempDir dir;
        const std::string root = dir.Path() + kSep;
        dir.MakeFolder(std::string(platform::FolderPartOf(c.executable)));
        dir.WriteFile(c.executable, "");
        for (std::string folders = c.langsFolders; !folders.empty();) {
            const auto space = folders.find(' ');
            dir.MakeFolder(folders.substr(0, space));
            folders = space == std::string::npos ? "" : folders.substr(space + 1);
        }
        const TProgramPlaces places =
            ProgramPlacesFor(root + Native(c.executable), root + "config",
                             c.writable ? AnyFolderWritable : NoFolderWritable);
        EXPECT_EQ(places.dataFolder, root + Native(c.dataFolder));
        EXPECT_EQ(places.settingsFolder, root + Native(c.settingsFolder));
        EXPECT_EQ(places.settingsFile, root + Native(c.settingsFolder) + "tamblit.INI");
        EXPECT_EQ(places.portable, c.portable);
    }
}

TEST(ProgramPlaces, SettingsGoToXdgConfigHomeElseTheHomeFoldersConfig) {
    SKIP_ON_WINDOWS("the XDG configuration folder");
    struct Case {
        const char* xdgConfigHome;  // nullptr: unset
        const char* settingsFolder;
    };
    const Case cases[] = {
        {"/srv/config", "/srv/config/tamblit/"},
        {nullptr, "/home/tester/.config/tamblit/"},
        {"", "/home/tester/.config/tamblit/"},
        // A relative value is invalid and ignored rather than taken from the working folder.
        {"config", "/home/tester/.config/tamblit/"},
    };
    TempDir dir;
    dir.MakeFolder("usr/bin");
    dir.WriteFile("usr/bin/tamblit-1.1", "");
    dir.MakeFolder("usr/share/tamblit/langs");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdgConfigHome ? c.xdgConfigHome : "(unset)");
        ScopedEnvironment env;
        env.Set("HOME", "/home/tester");
        env.Set("XDG_CONFIG_HOME", c.xdgConfigHome);
        const TProgramPlaces places = ProgramPlacesFor(
            dir / "usr/bin/tamblit-1.1", platform::UserConfigFolder(), AnyFolderWritable);
        EXPECT_EQ(places.settingsFolder, c.settingsFolder);
        // Only the name's own extension gives way to ".INI".
        EXPECT_EQ(places.settingsFile, std::string(c.settingsFolder) + "tamblit-1.INI");
    }
}

TEST(ProgramPlaces, WithoutAnyConfigurationFolderTheSettingsStayBesideTheExecutable) {
    TempDir dir;
    dir.MakeFolder("usr/bin");
    dir.WriteFile("usr/bin/tamblit", "");
    dir.MakeFolder("usr/share/tamblit/langs");
    const TProgramPlaces places =
        ProgramPlacesFor(dir / Native("usr/bin/tamblit"), "", AnyFolderWritable);
    EXPECT_EQ(places.dataFolder, dir / Native("usr/share/tamblit/"));
    EXPECT_EQ(places.settingsFile, dir / Native("usr/bin/tamblit.INI"));
}

TEST(ProgramPlaces, TheTestsRunAsAPortableCopyInTheBuildFolder) {
    const std::string folder(platform::FolderPartOf(platform::ExecutablePath()));
    ASSERT_FALSE(folder.empty());
    const TProgramPlaces& places = ProgramPlaces();
    EXPECT_TRUE(places.portable);
    EXPECT_EQ(places.dataFolder, folder);
    EXPECT_EQ(places.settingsFile, folder + "tamblit_tests.INI");
    // The language files the build puts beside the programs are found there.
    EXPECT_TRUE(FolderExists(places.dataFolder + "langs")) << folder;
}

TEST(UserFolders, AFolderIsWritableWhenItExistsAndMayBeWritten) {
    TempDir dir;
    EXPECT_TRUE(platform::FolderWritable(dir.Path()));
    EXPECT_FALSE(platform::FolderWritable(dir / "missing"));
    EXPECT_FALSE(platform::FolderWritable(""));
}

}  // namespace
