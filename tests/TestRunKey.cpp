#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "settings/RunKey.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const std::string& path) {
    const std::vector<uint8_t> bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// Every test works in a configuration folder of its own that does not exist yet, so the real
// autostart folder of the user is never touched.
class RunKeyTest : public ::testing::Test {
protected:
    void SetUp() override { env.Set("XDG_CONFIG_HOME", config.c_str()); }

    std::string Entry(const std::string& name) const { return autostart + "/" + name + ".desktop"; }

    TempDir dir;
    std::string config = dir / "new/config";
    std::string autostart = config + "/autostart";
    ScopedEnvironment env;
};

const TRunKeyKind kAllKinds[] = {rkMachineRun,  rkMachineRunOnce, rkUserRun,
                                 rkUserRunOnce, rkServices,       rkServicesOnce};

TEST_F(RunKeyTest, KindsMapOntoTheAutostartFolders) {
    for (const TRunKeyKind kind : kAllKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        std::string folder = "untouched";
        const bool found = GetRunKey(kind, folder);
        if (kind == rkUserRun) {
            EXPECT_TRUE(found);
            EXPECT_EQ(folder, autostart);
        } else if (kind == rkMachineRun) {
            EXPECT_TRUE(found);
            EXPECT_EQ(folder, "/etc/xdg/autostart");
        } else {
            EXPECT_FALSE(found);
            EXPECT_EQ(folder, "untouched");
        }
    }
}

TEST_F(RunKeyTest, RefusedKindsTouchNothing) {
    for (const TRunKeyKind kind : {rkMachineRunOnce, rkUserRunOnce, rkServices, rkServicesOnce}) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_FALSE(WriteRunValue(kind, "tamblit", "\"/opt/tamblit\" /minimize"));
        EXPECT_FALSE(DeleteRunValue(kind, "tamblit"));
        std::string text = "untouched";
        EXPECT_FALSE(ReadRunValue(kind, "tamblit", text));
        EXPECT_EQ(text, "untouched");
    }
    EXPECT_FALSE(PathExists(config));
}

TEST(RunKeyFolder, FollowsXdgConfigHomeElseTheHomeFolder) {
    struct Case {
        const char* xdgConfigHome;  // nullptr: unset
        const char* expected;
    };
    const Case cases[] = {
        {"/srv/config", "/srv/config/autostart"},
        {nullptr, "/home/tester/.config/autostart"},
        {"", "/home/tester/.config/autostart"},
        // A relative value is invalid and ignored rather than taken from the working folder.
        {"config", "/home/tester/.config/autostart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdgConfigHome ? c.xdgConfigHome : "(unset)");
        ScopedEnvironment env;
        env.Set("HOME", "/home/tester");
        env.Set("XDG_CONFIG_HOME", c.xdgConfigHome);
        std::string folder;
        EXPECT_TRUE(GetRunKey(rkUserRun, folder));
        EXPECT_EQ(folder, c.expected);
    }
}

TEST_F(RunKeyTest, WritesADesktopEntryCreatingTheFolder) {
    EXPECT_TRUE(WriteRunValue(rkUserRun, "tamblit", "\"/opt/VYR labs/tamblit\" /minimize"));
    EXPECT_EQ(ReadText(Entry("tamblit")),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=VYR labs Tamblit\n"
              "Exec=\"/opt/VYR labs/tamblit\" /minimize\n");

    // Writing again replaces the entry whole and leaves no temporary file beside it.
    EXPECT_TRUE(WriteRunValue(rkUserRun, "tamblit", "\"/usr/bin/tamblit\" /minimize"));
    std::string text;
    EXPECT_TRUE(ReadRunValue(rkUserRun, "tamblit", text));
    EXPECT_EQ(text, "\"/usr/bin/tamblit\" /minimize");
    EXPECT_EQ(Entries(autostart), std::vector<std::string>{"tamblit.desktop"});
}

TEST_F(RunKeyTest, AwkwardPathsComeBackAsWritten) {
    const std::string paths[] = {
        "/opt/tamblit",
        "/home/user/My Programs/tamblit",
        "/tmp/say \"hi\" b/tamblit",
        "/tmp/$HOME/${x}/tamblit",
        "/tmp/`rm -rf ~`/tamblit",
        "/tmp/back\\slash\\\\/tamblit",
        "/tmp/100%/%f/tamblit",
        "/tmp/line\nbreak\ttab\rreturn/tamblit",
        "/tmp/a=b;c&d|e<f>g*h?i#j(k)l'm~/tamblit",
        "/tmp/Программы/tamblit",
        "/tmp/ends with a quote\"",
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const std::string written = '"' + path + "\" /minimize";
        ASSERT_TRUE(WriteRunValue(rkUserRun, "tamblit", written));
        std::string read;
        EXPECT_TRUE(ReadRunValue(rkUserRun, "tamblit", read));
        EXPECT_EQ(read, written);
        // One entry, one line each: nothing in the path breaks the file's line structure.
        const std::string contents = ReadText(Entry("tamblit"));
        EXPECT_EQ(std::count(contents.begin(), contents.end(), '\n'), 4);
    }
}

TEST_F(RunKeyTest, DeleteReportsWhetherAnEntryWent) {
    EXPECT_FALSE(DeleteRunValue(rkUserRun, "tamblit"));  // no folder yet
    ASSERT_TRUE(WriteRunValue(rkUserRun, "tamblit", "\"/opt/tamblit\" /minimize"));
    ASSERT_TRUE(WriteRunValue(rkUserRun, "other", "\"/opt/other\""));
    EXPECT_TRUE(DeleteRunValue(rkUserRun, "tamblit"));
    EXPECT_FALSE(PathExists(Entry("tamblit")));
    EXPECT_FALSE(DeleteRunValue(rkUserRun, "tamblit"));  // gone already
    EXPECT_EQ(Entries(autostart), std::vector<std::string>{"other.desktop"});
}

TEST_F(RunKeyTest, ANameThatWouldLeaveTheFolderWritesNothing) {
    for (const char* name : {"", ".", "..", "../escape", "sub/name"}) {
        SCOPED_TRACE(name);
        // Like a value the registry could not store: the kind is fine, the failure unreported.
        EXPECT_TRUE(WriteRunValue(rkUserRun, name, "\"/opt/tamblit\""));
        EXPECT_FALSE(DeleteRunValue(rkUserRun, name));
        std::string text;
        EXPECT_FALSE(ReadRunValue(rkUserRun, name, text));
    }
    EXPECT_FALSE(PathExists(config));
    EXPECT_FALSE(PathExists(dir / "new/config/escape.desktop"));
}

TEST_F(RunKeyTest, ReadsTheExecLineOfTheMainGroupOnly) {
    dir.MakeFolder("new/config/autostart");
    dir.WriteFile("new/config/autostart/edited.desktop",
                  "# Exec=/not/this\r\n"
                  "[Desktop Action Other]\r\n"
                  "Exec=/nor/this\r\n"
                  "[Desktop Entry]\r\n"
                  "Name=Edited by hand\r\n"
                  "Exec = \"/opt/edited\" /minimize\r\n");
    std::string text;
    EXPECT_TRUE(ReadRunValue(rkUserRun, "edited", text));
    EXPECT_EQ(text, "\"/opt/edited\" /minimize");
}

}  // namespace
