#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/TAdvancedHintWindow.h"
#include "gui/HintTest.h"
#include "support/TempDir.h"

namespace {

// A picture whose left half is black and whose right half is red.
void WritePicture(const std::string& path) {
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            picture.setPixelColor(x, y, Qt::black);
        }
    }
    ASSERT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
}

}  // namespace

using ImageHints = ImageHintsTest;

TEST_F(ImageHints, HintModeIsToolbarOnlyForToolButtonsOfTlbMain) {
    ToolbarWindow main;
    ToolbarWindow other("tlbOther");
    ToolbarWindow otherCase("TlbMain");
    QWidget holder(main.toolbar);
    QToolButton nested(&holder);
    QPushButton pushInToolbar;
    main.toolbar->addWidget(&pushInToolbar);
    struct Case {
        const char* name;
        QWidget* control;
        std::uint8_t mode;
    };
    for (const Case& c : std::vector<Case>{
             {"button of tlbMain", main.erase, HintModeToolbar},
             {"button without shortcut", main.addFolder, HintModeToolbar},
             {"button of another toolbar", other.erase, HintModePlain},
             {"name differs in case", otherCase.erase, HintModePlain},
             {"push button on tlbMain", &pushInToolbar, HintModePlain},
             {"tool button deeper in tlbMain", &nested, HintModePlain},
             {"the toolbar itself", main.toolbar, HintModePlain},
             {"push button", main.plain, HintModePlain},
             {"no control", nullptr, HintModePlain},
         }) {
        SCOPED_TRACE(c.name);
        for (const std::uint8_t before : {HintModeToolbar, HintModePlain}) {
            HintMode = before;
            ApplicationHint(c.control, main.toolbar);
            EXPECT_EQ(HintMode, c.mode);
        }
    }
}

TEST_F(ImageHints, ToolbarHintWithShortcutGrowsForThePicture) {
    ToolbarWindow main;
    const int maxWidth = 800;
    const QString longText(60, QChar('W'));
    struct Case {
        const char* name;
        std::uint8_t mode;
        QToolButton* button;  // null: the cursor is on the separator
        QString text;
        bool picture;
        std::string imageName;  // "" keeps the name of the previous hint
    };
    for (const Case& c : std::vector<Case>{
             {"F5", HintModeToolbar, main.erase, "Erase!", true, "F5.bmp"},
             {"Ctrl+O", HintModeToolbar, main.options, "Options", true, "Ctrl+O.bmp"},
             {"long text", HintModeToolbar, main.erase, longText, true, "F5.bmp"},
             {"no shortcut", HintModeToolbar, main.addFolder, "Add a folder", false, ".bmp"},
             {"plain mode", HintModePlain, main.erase, "Erase!", false, ""},
             {"separator", HintModeToolbar, nullptr, "Erase!", false, ""},
         }) {
        SCOPED_TRACE(c.name);
        TAdvancedHintWindow window("/pictures");
        // The hint before was that of Options.
        HintMode = HintModeToolbar;
        window.CalcHintRect(maxWidth, "Options", main.toolbar, ToolbarWindow::Centre(main.options));
        HintMode = c.mode;
        QPoint cursor;
        if (c.button != nullptr) {
            cursor = ToolbarWindow::Centre(c.button);
        } else {
            cursor = ToolbarWindow::Centre(main.erase) +
                     QPoint(main.erase->width() / 2 + 3, 0);  // just right of the first button
            ASSERT_EQ(qobject_cast<QToolButton*>(
                          main.toolbar->childAt(main.toolbar->mapFromGlobal(cursor))),
                      nullptr);
        }
        const QRect plain = PlainRect(window, maxWidth, c.text);
        const QRect expected =
            c.picture ? QRect(0, 0, std::max(plain.width(), 200), plain.height() + 40) : plain;
        EXPECT_EQ(window.CalcHintRect(maxWidth, c.text, main.toolbar, cursor), expected);
        EXPECT_EQ(window.ImageName(), c.imageName.empty() ? "Ctrl+O.bmp" : c.imageName);
    }
    // Long texts keep their own width; short ones widen to 200.
    HintMode = HintModeToolbar;
    TAdvancedHintWindow window("/pictures");
    EXPECT_GT(
        window.CalcHintRect(maxWidth, longText, main.toolbar, ToolbarWindow::Centre(main.erase))
            .width(),
        200);
    EXPECT_EQ(window.CalcHintRect(maxWidth, "Erase!", nullptr, {}),
              PlainRect(window, maxWidth, "Erase!"));
}

TEST_F(ImageHints, PictureIsNamedAfterThePortableShortcutText) {
    ToolbarWindow main;
    struct Case {
        QKeySequence shortcut;
        std::string path;
    };
    for (const Case& c : std::vector<Case>{
             {QKeySequence(Qt::Key_F5), "/opt/tamblit/bmp/F5.bmp"},
             {QKeySequence(Qt::CTRL | Qt::Key_O), "/opt/tamblit/bmp/Ctrl+O.bmp"},
             {QKeySequence(Qt::CTRL | Qt::Key_Asterisk), "/opt/tamblit/bmp/Ctrl+zv.bmp"},
             {QKeySequence(Qt::KeypadModifier | Qt::Key_Asterisk), "/opt/tamblit/bmp/Num+zv.bmp"},
             // Only the first "*" is replaced.
             {QKeySequence(Qt::Key_Asterisk, Qt::Key_Asterisk), "/opt/tamblit/bmp/zv, *.bmp"},
         }) {
        SCOPED_TRACE(c.path);
        main.multiply->defaultAction()->setShortcut(c.shortcut);
        HintMode = HintModeToolbar;
        TAdvancedHintWindow window("/opt/tamblit/bmp");
        window.CalcHintRect(800, "Multiply", main.toolbar, ToolbarWindow::Centre(main.multiply));
        EXPECT_EQ(window.PicturePath(), c.path);
    }
}

TEST_F(ImageHints, BlackPixelsOfThePictureAreTransparent) {
    TempDir folder;
    WritePicture(folder / "F5.bmp");
    const QImage loaded = LoadHintPicture(QString::fromStdString(folder / "F5.bmp"))
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(loaded.size(), QSize(20, 10));
    EXPECT_EQ(qAlpha(loaded.pixel(3, 4)), 0);
    EXPECT_EQ(loaded.pixelColor(15, 4), QColor(Qt::red));
    EXPECT_TRUE(LoadHintPicture(QString::fromStdString(folder / "none.bmp")).isNull());

    // Drawn below the text: at x 5 and 8 pixels below the text, which starts 2 pixels down. The
    // same hint without its file keeps its size and shows the text alone.
    ToolbarWindow main;
    for (const bool present : {true, false}) {
        SCOPED_TRACE(present);
        TAdvancedHintWindow window(present ? folder.Path() : folder / "missing");
        HintMode = HintModeToolbar;
        const QRect rect =
            window.CalcHintRect(800, "Erase!", main.toolbar, ToolbarWindow::Centre(main.erase));
        window.ActivateHint(rect.translated(100, 100), "Erase!");
        const QImage shown = window.grab().toImage();
        ASSERT_EQ(shown.size(), QSize(200, rect.height()));
        const int pictureTop = rect.height() - 42 + 10;
        const QColor background = shown.pixelColor(shown.width() - 4, 4);
        EXPECT_NE(background, QColor(Qt::red));
        EXPECT_EQ(shown.pixelColor(5 + 3, pictureTop + 4), background);
        EXPECT_EQ(shown.pixelColor(5 + 15, pictureTop + 4), present ? QColor(Qt::red) : background);
        EXPECT_EQ(shown.pixelColor(5 + 15, pictureTop - 1), background);
        window.hide();
    }
}

TEST(ImageHintsFolder, PicturesLieInBmpBesideTheExecutable) {
    const std::string folder = HintPictureFolder();
    const QString executable = QCoreApplication::applicationFilePath();
    EXPECT_EQ(QString::fromStdString(folder),
              executable.left(executable.lastIndexOf('/')) + "/bmp");
}

TEST(ImageHintsFolder, ShippedPicturesFitBelowTheText) {
    // The window gives a picture 40 pixels of height from 8 below the text, and at least 200 of
    // width from x 5.
    for (const char* name : {"F5.bmp", "Ctrl+O.bmp"}) {
        SCOPED_TRACE(name);
        const QImage picture = LoadHintPicture(QString(TAMBLIT_SOURCE_DIR "/bmp/") + name)
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(picture.isNull());
        EXPECT_LE(picture.height(), 40 - 8 - 2);
        EXPECT_LE(picture.width(), 200 - 5);
        // Drawn on black: the corners are transparent, the key caps are not.
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(picture.pixel(picture.width() - 1, picture.height() - 1)), 0);
        EXPECT_EQ(qAlpha(picture.pixel(picture.width() / 2 - 3, 5)), 255);
    }
}
