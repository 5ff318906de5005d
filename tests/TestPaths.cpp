#include <gtest/gtest.h>

#include <string_view>

#include "platform/Paths.h"

namespace {

struct PathCase {
    std::string_view path;
    std::string_view folderPart;
    std::string_view name;
};

// Every split of a path in the program goes through these; the edge cases are the ends.
TEST(Paths, SplitAtTheLastDelimiter) {
    const PathCase cases[] = {
        {"/a/b/c.txt", "/a/b/", "c.txt"},
        {"/a/b/", "/a/b/", ""},
        {"c.txt", "", "c.txt"},
        {"/c", "/", "c"},
        {"/", "/", ""},
        {"", "", ""},
        {"/a.b/c", "/a.b/", "c"},
        {"a//b", "a//", "b"},
    };
    for (const PathCase& test : cases) {
        EXPECT_EQ(platform::FolderPartOf(test.path), test.folderPart) << test.path;
        EXPECT_EQ(platform::NameOf(test.path), test.name) << test.path;
        EXPECT_EQ(platform::NameStart(test.path), test.folderPart.size()) << test.path;
    }
}

}  // namespace
