#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "filesystem/FileUtils.h"
#include "platform/Paths.h"
#include "support/Links.h"
#include "support/TempDir.h"

namespace {

using Names = std::vector<std::string>;

Names Sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileUtilsBackslash, AddsAndRemovesOneTrailingDelimiter) {
    struct Case {
        const char* path;
        const char* added;
        const char* removed;
    };
    const Case cases[] = {
        {"", "/", ""},
        {"/", "/", ""},
        {"/tmp", "/tmp/", "/tmp"},
        {"/tmp/", "/tmp/", "/tmp"},
        {"/tmp//", "/tmp//", "/tmp/"},  // only one delimiter goes
        {"tmp", "tmp/", "tmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(AddBackslash(Native(c.path)), Native(c.added));
        EXPECT_EQ(RemoveBackslash(Native(c.path)), Native(c.removed));
    }
}

TEST(FileUtilsFolderExists, FoldersCountAlsoThroughALink) {
    TempDir dir;
    const std::string folder = dir.MakeFolder("sub");
    const std::string file = dir.WriteFile("file", "x");
    MAKE_LINK_OR_SKIP(folder, dir / "link");
    MAKE_LINK_OR_SKIP(file, dir / "file-link");
    MAKE_LINK_OR_SKIP(dir / "missing", dir / "dangling");

    struct Case {
        std::string path;
        bool expected;
    };
    const Case cases[] = {
        {"/", true},
        {folder, true},
        {folder + "/", true},
        {file, false},
        {dir / "missing", false},
        {"", false},
        {dir / "link", true},
        {dir / "link/", true},
        {dir / "file-link", false},
        {dir / "dangling", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FolderExists(c.path), c.expected);
    }
}

TEST(FileUtilsCreateFolderPath, CreatesMissingParentsTopDown) {
    TempDir dir;
    EXPECT_TRUE(CreateFolderPath(dir / "a/b/c"));
    EXPECT_TRUE(FolderExists(dir / "a"));
    EXPECT_TRUE(FolderExists(dir / "a/b"));
    EXPECT_TRUE(FolderExists(dir / "a/b/c"));

    EXPECT_TRUE(CreateFolderPath(dir / "a/b/d/"));  // trailing delimiter
    EXPECT_TRUE(FolderExists(dir / "a/b/d"));
    EXPECT_TRUE(CreateFolderPath(dir / "a/b"));  // already there
}

TEST(FileUtilsCreateFolderPath, FailsOnAFileInTheWay) {
    TempDir dir;
    const std::string file = dir.WriteFile("file", "x");
    EXPECT_FALSE(CreateFolderPath(file));
    EXPECT_FALSE(CreateFolderPath(file + "/sub"));
    EXPECT_FALSE(FolderExists(file + "/sub"));
}

TEST(FileUtilsCreateFolderPath, RootAndEmptyPathExist) {
    EXPECT_TRUE(CreateFolderPath(""));
    EXPECT_TRUE(CreateFolderPath("/"));
}

TEST(FileUtilsListFiles, MatchesNamesWithWildcardsIgnoringAsciiCase) {
    TempDir dir;
    for (const char* name : {"lang.ENG", "Lang.rus", "readme", "a.b.c", "\xC3\xA9.txt"}) {
        dir.WriteFile(name, "x");
    }
    struct Case {
        const char* pattern;
        Names expected;
    };
    const Case cases[] = {
        {"*.*", {"Lang.rus", "a.b.c", "lang.ENG", "readme", "\xC3\xA9.txt"}},
        {"*", {"Lang.rus", "a.b.c", "lang.ENG", "readme", "\xC3\xA9.txt"}},
        {"lang.*", {"Lang.rus", "lang.ENG"}},
        {"LANG.???", {"Lang.rus", "lang.ENG"}},
        {"lang.??", {}},
        {"?.txt", {"\xC3\xA9.txt"}},  // '?' takes a whole UTF-8 character
        {"a*c", {"a.b.c"}},
        {"*.B.*", {"a.b.c"}},
        {"README", {"readme"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        Names list;
        EXPECT_EQ(ListFiles(dir / c.pattern, 47, list), !c.expected.empty());
        EXPECT_EQ(Sorted(list), c.expected);
    }
}

TEST(FileUtilsListFiles, NoMatchLeavesTheListUntouched) {
    TempDir dir;
    dir.WriteFile("lang.ENG", "x");
    const Names before = {"kept"};
    for (const std::string& mask :
         {dir / "*.zzz", dir / "missing/*.*", dir.MakeFolder("empty") + "/*.*"}) {
        SCOPED_TRACE(mask);
        Names list = before;
        EXPECT_FALSE(ListFiles(mask, 47, list));
        EXPECT_EQ(list, before);
    }
}

TEST(FileUtilsListFiles, AppendsToWhatTheListHeld) {
    TempDir dir;
    for (const char* name : {"lang.ENG", "lang.RUS", "lang.DEU", "other.txt"}) {
        dir.WriteFile(name, "x");
    }
    Names list = {"first"};
    EXPECT_TRUE(ListFiles(dir / "lang.*", 47, list));
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], "first");
    EXPECT_EQ(Sorted({list.begin() + 1, list.end()}), (Names{"lang.DEU", "lang.ENG", "lang.RUS"}));
}

TEST(FileUtilsListFiles, FilterDecidesOnHiddenEntriesAndFolders) {
    TempDir dir;
    dir.WriteFile("plain", "x");
    dir.WriteFile(".hidden", "x");
    dir.MakeFolder("sub");
    struct Case {
        uint32_t filter;
        Names expected;
    };
    const Case cases[] = {
        {0, {"plain"}},
        {47, {".hidden", "plain"}},  // every file, no folder
        {0x10, {"plain", "sub"}},
        {0x3F, {".hidden", "plain", "sub"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        Names list;
        EXPECT_TRUE(ListFiles(dir / "*.*", c.filter, list));
        EXPECT_EQ(Sorted(list), c.expected);
    }
}

}  // namespace
