/*
 * Checks that a help topic opens from the language's own page folder when the page is there, and
 * from the English pages otherwise. The window caption is the one the language gives. HelpWindow
 * finds the visible top-level widget named frmHelp, and Shown reads its title and the local file
 * of its brwHelp browser.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTextBrowser>
#include <QUrl>
#include <string>

#include "filesystem/ProgramPlaces.h"
#include "shell/Help.h"
#include "support/TempDir.h"

namespace {

// The help window and the file of the page it shows.
struct ShownHelp {
    std::string caption;
    std::string file;
};

QWidget* HelpWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "frmHelp" && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

ShownHelp Shown() {
    const QWidget* window = HelpWindow();
    if (window == nullptr) {
        // No visible window gives empty strings, which match no case.
        return {};
    }
    const auto* browser = window->findChild<QTextBrowser*>("brwHelp");
    return {window->windowTitle().toStdString(),
            browser != nullptr ? browser->source().toLocalFile().toStdString() : ""};
}

// The pages the build lays beside the programs: English, and a language's own where it has them.
TEST(Help, ShowsTheLanguagesOwnPageWhereItHasOneAndTheEnglishOneElse) {
    const std::string help = ProgramPlaces().dataFolder + "Tamblit.chm/";
    // These asserts stop the test when the pages are absent, instead of failing every case.
    ASSERT_TRUE(PathExists(help + "Options.htm"));
    ASSERT_TRUE(PathExists(help + "RUS/Options.htm"));
    ASSERT_TRUE(PathExists(help + "RUS/Introduction.htm"));
    struct Case {
        const char* what;
        THelpLanguage language;
        const char* topic;
        std::string file;
        std::string caption;
    };
    // A default language uses the top folder and the caption "Help"; the third case has no page of
    // its own, so the English page shows under that language's caption.
    const Case cases[] = {
        {"English", {}, "Options.htm", help + "Options.htm", "Help"},
        {"Russian", {"RUS", "Справка"}, "Options.htm", help + "RUS/Options.htm", "Справка"},
        {"a language without pages",
         {"DEU", "Hilfe"},
         "Introduction.htm",
         help + "Introduction.htm",
         "Hilfe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShowHelpTopic(c.topic, c.language);
        const ShownHelp shown = Shown();
        EXPECT_EQ(shown.file, c.file);
        EXPECT_EQ(shown.caption, c.caption);
    }
    // Closing the window keeps it out of any later lookups.
    if (QWidget* window = HelpWindow()) {
        window->close();
    }
}

}  // namespace
