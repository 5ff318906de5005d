#include <gtest/gtest.h>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

#include "controls/TFileSystemIcons.h"
#include "filesystem/TFileSystemItem.h"
#include "support/TempDir.h"

namespace {

// An icon theme of the test's own, in force while the object lives, so that what the tests see
// does not depend on the desktop they run on: one colour per kind of file, and the folder.
class TestIconTheme {
public:
    explicit TestIconTheme(const TempDir& dir)
        : savedName_(QIcon::themeName()), savedPaths_(QIcon::themeSearchPaths()) {
        const std::string theme = dir.MakeFolder("icons/tamblit-test");
        dir.WriteFile("icons/tamblit-test/index.theme",
                      "[Icon Theme]\nName=tamblit-test\nDirectories=16x16\n\n"
                      "[16x16]\nSize=16\nType=Fixed\n");
        dir.MakeFolder("icons/tamblit-test/16x16");
        const std::pair<const char*, Qt::GlobalColor> icons[] = {
            {"text-x-generic", Qt::gray},
            {"folder", Qt::yellow},
            {"text-plain", Qt::white},
            {"image-png", Qt::green},
            {"application-x-shellscript", Qt::red},
            {"image-x-generic", Qt::blue},
        };
        for (const auto& [name, colour] : icons) {
            QImage image(16, 16, QImage::Format_ARGB32);
            image.fill(colour);
            image.save(QString::fromStdString(theme + "/16x16/") + name + ".png");
        }
        QIcon::setThemeSearchPaths({QString::fromStdString(dir / "icons")});
        QIcon::setThemeName("tamblit-test");
    }
    ~TestIconTheme() {
        QIcon::setThemeName(savedName_);
        QIcon::setThemeSearchPaths(savedPaths_);
    }
    TestIconTheme(const TestIconTheme&) = delete;
    TestIconTheme& operator=(const TestIconTheme&) = delete;

private:
    QString savedName_;
    QStringList savedPaths_;
};

int32_t IndexOf(TFileSystemIcons& icons, const std::string& path, bool isFolder = false) {
    TFileSystemItem item;
    item.IsFolder = isFolder;
    item.FullPath = path;
    item.ImageIndex = -1;
    icons.SetImageIndex(item);
    return item.ImageIndex;
}

TEST(FileSystemIcons, FoldersShareTheProgramFoldersIcon) {
    TempDir dir;
    TFileSystemIcons icons;
    const int32_t folder = icons.FolderImageIndex();
    ASSERT_GT(folder, 0) << "index 0 is the generic file icon";
    ASSERT_LT(folder, icons.SmallImages().size());
    EXPECT_FALSE(icons.SmallImages().at(folder).isNull());
    EXPECT_EQ(IndexOf(icons, dir.MakeFolder("one"), true), folder);
    EXPECT_EQ(IndexOf(icons, dir / "gone", true), folder) << "a folder is not looked up";
}

TEST(FileSystemIcons, WhatDoesNotExistGetsTheGenericFileIcon) {
    TempDir dir;
    TFileSystemIcons icons;
    EXPECT_FALSE(icons.SmallImages().at(0).isNull());
    EXPECT_EQ(IndexOf(icons, dir / "missing.txt"), 0);
    EXPECT_EQ(IndexOf(icons, dir / "missing"), 0);
    EXPECT_EQ(IndexOf(icons, ""), 0);
}

TEST(FileSystemIcons, FilesOfOneKindShareOneIcon) {
    TempDir dir;
    TestIconTheme theme(dir);
    TFileSystemIcons icons;
    const size_t initial = icons.SmallImages().size();
    struct Kind {
        const char* suffix;
        const char* contents;
    };
    const Kind kinds[] = {
        {".txt", "plain text\n"},
        {".png", "\x89PNG\r\n\x1a\n"},
        {".sh", "#!/bin/sh\necho\n"},
        {".jpg", "\xff\xd8\xff"},               // drawn by its family's icon
        {"", "plain text without a suffix\n"},  // known by its contents
    };
    std::vector<QSet<int32_t>> indexes(std::size(kinds));
    for (int file = 0; file < 100; ++file) {
        for (size_t kind = 0; kind < std::size(kinds); ++kind) {
            const std::string path = dir.WriteFile(
                // Appended: GCC 12 at -O3 warns falsely (-Wrestrict) about "f" + a temporary.
                std::string("f").append(std::to_string(file)) + "-" + std::to_string(kind) +
                    kinds[kind].suffix,
                kinds[kind].contents);
            indexes[kind].insert(IndexOf(icons, path));
        }
    }
    for (size_t kind = 0; kind < std::size(kinds); ++kind) {
        SCOPED_TRACE(kind);
        ASSERT_EQ(indexes[kind].size(), 1);
        EXPECT_NE(*indexes[kind].begin(), 0);
    }
    QSet<int32_t> distinct;
    for (size_t kind = 0; kind < 4; ++kind) {
        distinct.insert(*indexes[kind].begin());
    }
    EXPECT_EQ(distinct.size(), 4);
    // Text with and without a suffix is the same icon of the theme, found in two ways.
    EXPECT_EQ(*indexes[4].begin(), *indexes[0].begin());
    EXPECT_EQ(icons.SmallImages().size(), initial + 4);
}

TEST(FileSystemIcons, EqualIconsShareAnIndex) {
    TFileSystemIcons icons;
    const auto filled = [](Qt::GlobalColor colour) {
        QPixmap pixmap(16, 16);
        pixmap.fill(colour);
        return QIcon(pixmap);
    };
    const int32_t blue = icons.IndexOfIcon(filled(Qt::blue));
    EXPECT_EQ(blue, icons.SmallImages().size() - 1);
    EXPECT_EQ(icons.IndexOfIcon(filled(Qt::blue)), blue) << "another object, the same picture";
    EXPECT_EQ(icons.IndexOfIcon(filled(Qt::darkBlue)), blue + 1);
    EXPECT_EQ(icons.IndexOfIcon(QIcon()), 0);
}

}  // namespace
