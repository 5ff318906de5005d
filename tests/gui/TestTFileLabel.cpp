/*
 * Tests TFileLabel, a label that fits a file name to its width. The name is split into parts at a
 * settable separator, and a leading drive such as "C:" is recognised. When the whole name does not
 * fit, whole folders are replaced by "...", starting from the side given by the direction.
 * Expected widths are built from the label's own font metrics, so the captions hold for any font.
 * The last test checks which inputs make the label fit its text again.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "controls/TFileLabel.h"

namespace {

// Backslash-separated, so under the default "/" separator it is one single part.
const QString Report = QStringLiteral(R"(C:\Data\Projects\2004\Report\summary.txt)");

using TWidthOf = std::function<int(const QString&)>;

TWidthOf MeasuredBy(const QWidget& label) {
    // The metrics are captured by value, so the function keeps measuring with the label's font as
    // it was when the function was made.
    return [metrics = QFontMetrics(label.font())](const QString& text) {
        return metrics.horizontalAdvance(text);
    };
}

}  // namespace

TEST(FileLabel, StartsEmptyWithThePlatformSeparator) {
    TFileLabel label;
    EXPECT_EQ(label.Separator(), "/");
    EXPECT_EQ(label.Direction(), TFileLabel::drFromLeft);
    EXPECT_FALSE(label.wordWrap());
    EXPECT_EQ(label.text(), "");
    EXPECT_TRUE(label.setProperty("FileName", "/tmp/x"));
    EXPECT_EQ(label.FileName(), "/tmp/x");
    // There is no Caption property; FileName is the published input.
    EXPECT_EQ(label.metaObject()->indexOfProperty("Caption"), -1);
}

TEST(FileLabel, SplitsAtEverySeparator) {
    struct Case {
        QString fileName;
        QString separator;
        QStringList parts;
        bool hasDrive;
    };
    // Per the rows: only a first part like "C:" counts as a drive, while "C" or ":" alone does
    // not. A separator that is empty or not found yields one part. A leading "\\" yields two empty
    // parts.
    for (const Case& c : std::vector<Case>{
             {R"(C:\dir\)", R"(\)", {"C:", "dir", ""}, true},
             {R"(\\server\share)", R"(\)", {"", "", "server", "share"}, false},
             {R"(C\x)", R"(\)", {"C", "x"}, false},
             {R"(:\x)", R"(\)", {":", "x"}, false},
             {"", R"(\)", {""}, false},
             {"/home/user", "/", {"", "home", "user"}, false},
             {Report, "/", {Report}, false},
             {Report, "", {Report}, false},
             {"a<->b<->c", "<->", {"a", "b", "c"}, false},
         }) {
        SCOPED_TRACE(c.fileName.toStdString() + " by " + c.separator.toStdString());
        TFileLabel label;
        label.SetSeparator(c.separator);
        label.SetFileName(c.fileName);
        EXPECT_EQ(label.PathParts(), c.parts);
        EXPECT_EQ(label.HasDrive(), c.hasDrive);
    }
}

TEST(FileLabel, FitsThePathByDroppingWholeFolders) {
    const QString backslash = R"(\)";
    const QString file = "summary.txt";
    // The widths of the pieces the label measures: the file name and "..." with the separator
    // (U), plus the drive with the separator (UD).
    struct Case {
        const char* name;
        QString fileName;
        QString separator;
        TFileLabel::TDirection direction;
        std::function<int(const TWidthOf& w)> width;
        QString caption;
    };
    // U and UD are the fixed pieces around the kept folders; each row's width adds the folders it
    // expects to keep. A width of exactly UD drops the drive and exactly U drops the "...", while
    // UD + 1 keeps both. From the left, the folders next to the drive go first; from the right,
    // those next to the file go first. A single part that is too wide stays whole.
    const auto U = [=](const TWidthOf& w) { return w(file) + w(R"(...\)"); };
    const auto UD = [=](const TWidthOf& w) { return U(w) + w(R"(C:\)"); };
    const auto left = TFileLabel::drFromLeft;
    const auto right = TFileLabel::drFromRight;
    const std::vector<Case> cases = {
        {"fits exactly", Report, backslash, left, [](const TWidthOf& w) { return w(Report); },
         Report},
        {"empty", "", backslash, left, [](const TWidthOf&) { return 0; }, ""},
        {"two folders from the left", Report, backslash, left,
         [=](const TWidthOf& w) { return UD(w) + w(R"(2004\Report\)"); },
         R"(C:\...\2004\Report\summary.txt)"},
        {"two folders from the right", Report, backslash, right,
         [=](const TWidthOf& w) { return UD(w) + w(R"(Data\Projects\)"); },
         R"(C:\Data\Projects\...\summary.txt)"},
        {"one pixel short of two folders", Report, backslash, left,
         [=](const TWidthOf& w) { return UD(w) + w(R"(2004\Report\)") - 1; },
         R"(C:\...\Report\summary.txt)"},
        {"no room for a folder, from the left", Report, backslash, left,
         [=](const TWidthOf& w) { return UD(w) + 1; }, R"(C:\...\summary.txt)"},
        {"no room for a folder, from the right", Report, backslash, right,
         [=](const TWidthOf& w) { return UD(w) + 1; }, R"(C:\...\summary.txt)"},
        {"no room for the drive", Report, backslash, left, UD, R"(...\summary.txt)"},
        {"no room for the ellipsis", Report, backslash, right, U, file},
        {"single part too wide", file, backslash, left,
         [=](const TWidthOf& w) { return w(file) - 1; }, file},
        {"trailing separator", R"(C:\Documents\Projects\)", backslash, left,
         [](const TWidthOf& w) { return w(R"(C:\)") + w(R"(...\)") + w(R"(Projects\)"); },
         R"(C:\...\Projects\)"},
        {"backslash path split by slash", Report, "/", left,
         [](const TWidthOf& w) { return w(Report) - 1; }, Report},
        {"no drive, from the left", "/home/user/docs/file.txt", "/", left,
         [](const TWidthOf& w) { return w("file.txt") + w(".../") + w("docs/"); },
         ".../docs/file.txt"},
        {"no drive, from the right: the empty first part is a folder", "/home/user/docs/file.txt",
         "/", right, [](const TWidthOf& w) { return w("file.txt") + w(".../") + w("/home/"); },
         "/home/.../file.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFileLabel label;
        const TWidthOf w = MeasuredBy(label);
        const int width = c.width(w);
        // Guards each shortening row, since a width that already fits the whole name would make
        // the expected caption meaningless.
        if (c.caption != c.fileName) {
            ASSERT_GT(w(c.fileName), width) << "the path must not fit";
        }
        label.resize(width, 17);
        label.SetSeparator(c.separator);
        label.SetDirection(c.direction);
        label.SetFileName(c.fileName);
        EXPECT_EQ(label.text(), c.caption);
    }
}

TEST(FileLabel, RefitsOnEveryInputButNotOnARepeatedFileName) {
    QWidget window;
    auto* label = new TFileLabel(&window);
    label->SetSeparator(R"(\)");
    const TWidthOf w = MeasuredBy(*label);
    const int twoFolders = w(R"(summary.txt)") + w(R"(...\)") + w(R"(C:\)") + w(R"(2004\Report\)");
    label->setGeometry(0, 0, twoFolders, 17);
    window.show();
    label->SetFileName(Report);
    ASSERT_EQ(label->text(), R"(C:\...\2004\Report\summary.txt)");

    // QLabel's own setText skips the fitting, which shows whether the next SetFileName fits the
    // text again.
    static_cast<QLabel*>(label)->setText("stale");
    label->SetFileName(Report);
    // Setting the same file name again does not refit, so the stale text stays.
    EXPECT_EQ(label->text(), "stale");
    // A resize refits even though the file name is unchanged.
    label->resize(w(Report), 17);
    EXPECT_EQ(label->text(), Report);
    label->resize(twoFolders, 17);
    EXPECT_EQ(label->text(), R"(C:\...\2004\Report\summary.txt)");

    // A new direction refits at once and keeps the folders next to the drive.
    label->SetDirection(TFileLabel::drFromRight);
    EXPECT_TRUE(label->text().endsWith(R"(\...\summary.txt)")) << label->text().toStdString();

    QFont larger = label->font();
    // Pixel size is set to ten times the current line height, so the file name alone fills the
    // label and stays whole without the ellipsis.
    larger.setPixelSize(QFontMetrics(larger).height() * 10);
    label->setFont(larger);
    EXPECT_EQ(label->text(), "summary.txt");  // no room even for "..." beside it now

    label->SetSeparator("/");
    // "/" does not occur in Report, so it becomes one part and is shown whole even though it is
    // too wide.
    EXPECT_EQ(label->text(), Report);
}
