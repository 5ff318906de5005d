#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <string>

#include "qttext/QtText.h"
#include "support/TempDir.h"

namespace {

// Every script the language files and the file names use, and a character outside the first
// plane (four UTF-8 bytes, a surrogate pair in QString).
TEST(QtText, TextsCrossBothWaysUnchanged) {
    for (const std::string text :
         {"", "Erase!", "Настройки", "ГОСТ Р 50739-95", "a\xF0\x9F\x94\x92z"}) {
        const QString crossed = QText(text);
        EXPECT_EQ(StdText(crossed), text);
    }
    EXPECT_EQ(QText("Настройки"), QStringLiteral(u"Настройки"));
    EXPECT_EQ(QText(std::string("a\0b", 3)).size(), 3);
}

// A path Qt names leads the models to the same file, and one the models name leads Qt to it.
TEST(QtText, PathsReachTheSameFileOnBothSides) {
    const TempDir folder;
    const std::string path = folder.WriteFile("секрет ✓.txt", "x");
    EXPECT_TRUE(QFileInfo(QPath(path)).isFile());
    const QString listed =
        QDir(QPath(folder.Path())).entryInfoList(QDir::Files).value(0).filePath();
    EXPECT_EQ(StdPath(listed), path);
}

}  // namespace
