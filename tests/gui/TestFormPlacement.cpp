/*
 * Exercises storing and restoring the main window's placement and list column widths through the
 * settings file. TTestForm builds a window named frmMain with fixed bounds and a six-column list.
 * The fixture writes the settings file in a temporary folder, and Open loads placement, then
 * column widths, then shows the form. The placement key under [Forms Placement] holds a state
 * flag, a bracketed point, a width and a height, separated by semicolons. Column widths live under
 * [Listview Columns] as a count plus one key per column. Expectations compare frame geometry with
 * what a form shows when nothing is stored.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QRect>
#include <array>
#include <climits>
#include <filesystem>
#include <ostream>
#include <string>

#include "app/FormPlacement.h"
#include "controls/TListView.h"
#include "controls/TMainForm.h"
#include "settings/TOptions.h"
#include "settings/TvyrIniFile.h"
#include "support/TempDir.h"

// Failures show rectangles as figures; found by argument-dependent lookup.
static void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}

namespace {

// Bounds given to setGeometry; a never-shown form saves exactly these figures, as the save test
// checks.
const QRect kDesignBounds(163, 222, 673, 375);
// One design width per column; ColumnWidths returns arrays of the same size, so whole-array
// comparisons cover all six columns.
constexpr std::array<int, 6> kDesignWidths{100, 300, 50, 50, 50, 80};

// The main window in small: its name, its design bounds and its list of six columns.
class TTestForm : public TMainForm {
public:
    TTestForm() {
        setObjectName("frmMain");
        setGeometry(kDesignBounds);
        // Public so the free load and save functions and the tests can reach the list; as a Qt
        // child it is owned by the form.
        lvMain = new TListView(this);
        lvMain->setObjectName("lvMain");
        lvMain->setColumnCount(static_cast<int>(kDesignWidths.size()));
        for (size_t column = 0; column < kDesignWidths.size(); ++column) {
            lvMain->setColumnWidth(static_cast<int>(column), kDesignWidths[column]);
        }
        setCentralWidget(lvMain);
    }

    // Reads header widths back in column order for whole-array comparison.
    std::array<int, 6> ColumnWidths() const {
        std::array<int, 6> widths{};
        for (size_t column = 0; column < widths.size(); ++column) {
            widths[column] = lvMain->columnWidth(static_cast<int>(column));
        }
        return widths;
    }

    TListView* lvMain;
};

class FormPlacementTest : public ::testing::Test {
protected:
    // Replaces the whole file, so each case sees only the text given; an empty string leaves a
    // file with no sections at all.
    void Store(const std::string& contents) { dir_.WriteFile("tamblit.INI", contents); }
    std::string Stored(const std::string& section, const std::string& key) const {
        return TvyrIniFile(iniPath_).ReadString(section, key, "<none>");
    }

    // Opens the form as the program does: the stored values, then the first show.
    void Open(TTestForm& form) {
        // Placement and widths are loaded before the first show; show plus processEvents lets the
        // window system settle the frame before it is measured.
        LoadFormPlacement(form, options_);
        LoadColumnWidths(form, *form.lvMain, options_);
        form.show();
        QApplication::processEvents();
    }

    // The frame of the form opened with nothing stored.
    static QRect DesignFrame() {
        // Each case substitutes this measured frame's fields for kDesign, so a case only states
        // the fields its stored text is meant to set.
        TTestForm form;
        form.show();
        QApplication::processEvents();
        return form.frameGeometry();
    }

    TempDir dir_;
    // Declared after dir_ because members are built in declaration order; options_ depends on
    // iniPath_ the same way.
    std::string iniPath_ = dir_ / "tamblit.INI";
    TOptions options_{iniPath_};
};

// INT_MIN is no coordinate any case uses, so it can mark a field that must come from DesignFrame.
constexpr int kDesign = INT_MIN;  // the field keeps the design value

TEST_F(FormPlacementTest, OpensWithWhatCouldBeReadOfTheStoredPlacement) {
    const QRect design = DesignFrame();
    struct Case {
        const char* stored;  // nullptr: no key at all
        int left, top, width, height;
    };
    // Worked example: "0;[100,100];640;tall" reads left 100, top 100, width 640, then fails on the
    // height, so the height falls back to the design frame's.
    const Case cases[] = {
        {nullptr, kDesign, kDesign, kDesign, kDesign},
        {"0;[163,222];673;375", 163, 222, 673, 375},
        // the frame stays on the screen's coordinates
        {"0;[-20,-5];800;600", 0, 0, 800, 600},
        {"0;(10,20};640;480", 10, 20, 640, 480},
        // a point without a comma is 0,0
        {"0;[10 20];640;480", 0, 0, 640, 480},
        {"0;;640;480", 0, 0, 640, 480},
        // each field that cannot be read ends the reading; what came before it stays
        {"0;[100,100];wide;480", 100, 100, kDesign, kDesign},
        {"0;[100,100];640;tall", 100, 100, 640, kDesign},
        {"0;[100,100];640", 100, 100, 640, kDesign},
        {"0;[100,100]", 100, 100, kDesign, kDesign},
        {"0", kDesign, kDesign, kDesign, kDesign},
        {"", kDesign, kDesign, kDesign, kDesign},
        // only "1" means maximized
        {"2;[30,40];500;300", 30, 40, 500, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(nothing stored)");
        // With no key the file is empty; the "" case instead stores the key with an empty value.
        Store(c.stored ? std::string("[Forms Placement]\nfrmMain=") + c.stored + "\n" : "");
        TTestForm form;
        Open(form);
        const auto pick = [](int stored, int designed) {
            return stored == kDesign ? designed : stored;
        };
        EXPECT_EQ(form.frameGeometry(),
                  QRect(pick(c.left, design.x()), pick(c.top, design.y()),
                        pick(c.width, design.width()), pick(c.height, design.height())));
        // No case stores state "1", so none may open maximized.
        EXPECT_FALSE(form.isMaximized());
    }
}

TEST_F(FormPlacementTest, AMaximizedWindowOpensMaximizedAndRestoresToItsDesignBounds) {
    // The stored bounds of a maximized record are not used as the normal geometry: normalGeometry
    // is the design bounds, and restoring gives the design frame.
    Store("[Forms Placement]\nfrmMain=1;[-4,-4];1032;776\n");
    TTestForm form;
    Open(form);
    EXPECT_TRUE(form.isMaximized());
    EXPECT_EQ(form.normalGeometry(), kDesignBounds);
    form.showNormal();
    QApplication::processEvents();
    EXPECT_EQ(form.frameGeometry(), DesignFrame());
}

TEST_F(FormPlacementTest, SavesTheFrameAndReadsItBackUnchanged) {
    {
        // The saved text is state 0 with the bounds set by setGeometry, unchanged.
        TTestForm form;  // never shown: no frame yet
        SaveFormPlacement(form, options_);
        EXPECT_EQ(Stored("Forms Placement", "frmMain"), "0;[163,222];673;375");
    }
    Store("[Forms Placement]\nfrmMain=0;[30,40];500;300\n");
    // Two rounds of open then save must give identical text, so loading and saving add no offset
    // to one another.
    for (int run = 0; run < 2; ++run) {
        TTestForm form;
        Open(form);
        SaveFormPlacement(form, options_);
        EXPECT_EQ(Stored("Forms Placement", "frmMain"), "0;[30,40];500;300") << "run " << run;
    }
}

TEST_F(FormPlacementTest, AMaximizedWindowIsSavedWithItsMaximizedBounds) {
    TTestForm form;
    form.showMaximized();
    QApplication::processEvents();
    const QRect frame = form.frameGeometry();
    // When maximizing leaves the design frame there is no maximized state to record, so the case
    // is skipped.
    if (frame == DesignFrame()) {
        GTEST_SKIP() << "this window system does not maximize windows";
    }
    // Nothing stored beforehand, so the later value can only come from SaveFormPlacement.
    EXPECT_EQ(Stored("Forms Placement", "frmMain"), "<none>");
    SaveFormPlacement(form, options_);
    // The point text comes from PointToText, so only the leading "1;" and the width and height
    // layout are fixed here.
    EXPECT_EQ(Stored("Forms Placement", "frmMain"), "1;" + PointToText({frame.x(), frame.y()}) +
                                                        ";" + std::to_string(frame.width()) + ";" +
                                                        std::to_string(frame.height()));
}

TEST_F(FormPlacementTest, ColumnsGetTheStoredWidthsOfColumnsThatExist) {
    // Widths above the header's least section width, below which the toolkit keeps columns.
    struct Case {
        const char* stored;
        std::array<int, 6> expected;
    };
    // The count key bounds the reading: 9 is cut to the six columns that exist, and 2 reads only
    // lvMain0 and lvMain1. A missing or unreadable count reads none. "$6" and "$71" are read as 6
    // and 113, so a '$' prefix is taken as hexadecimal.
    const Case cases[] = {
        {"", kDesignWidths},
        {"frmMain.lvMain_Count=3\nfrmMain.lvMain0=110\nfrmMain.lvMain1=120\nfrmMain.lvMain2=130\n",
         {110, 120, 130, 50, 50, 80}},
        {"frmMain.lvMain_Count=9\nfrmMain.lvMain0=111\nfrmMain.lvMain1=112\nfrmMain.lvMain2=113\n"
         "frmMain.lvMain3=114\nfrmMain.lvMain4=115\nfrmMain.lvMain5=116\nfrmMain.lvMain6=117\n"
         "frmMain.lvMain7=118\nfrmMain.lvMain8=119\n",
         {111, 112, 113, 114, 115, 116}},
        // the count decides, not the keys there are
        {"frmMain.lvMain_Count=2\nfrmMain.lvMain0=111\nfrmMain.lvMain1=112\nfrmMain.lvMain2=113\n",
         {111, 112, 50, 50, 50, 80}},
        {"frmMain.lvMain0=111\n", kDesignWidths},
        {"frmMain.lvMain_Count=many\nfrmMain.lvMain0=111\n", kDesignWidths},
        // a width that cannot be read keeps the column's own; the integer rules of the file apply
        {"frmMain.lvMain_Count=$6\nfrmMain.lvMain0=111\nfrmMain.lvMain1=wide\nfrmMain.lvMain2=$"
         "71\n",
         {111, 300, 113, 50, 50, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The section header is always written, so the first case has the section but no keys.
        Store(std::string("[Listview Columns]\n") + c.stored);
        TTestForm form;
        // Widths are loaded without showing the form.
        LoadColumnWidths(form, *form.lvMain, options_);
        EXPECT_EQ(form.ColumnWidths(), c.expected);
    }
}

TEST_F(FormPlacementTest, SavesTheCountAndEveryColumnsWidth) {
    TTestForm form;
    const std::array<int, 6> widths{61, 62, 63, 64, 65, 66};
    for (size_t column = 0; column < widths.size(); ++column) {
        form.lvMain->setColumnWidth(static_cast<int>(column), widths[column]);
    }
    // Writes the count and one key per column, six here, and nothing past them.
    SaveColumnWidths(form, *form.lvMain, options_);
    EXPECT_EQ(Stored("Listview Columns", "frmMain.lvMain_Count"), "6");
    for (size_t column = 0; column < widths.size(); ++column) {
        EXPECT_EQ(Stored("Listview Columns", "frmMain.lvMain" + std::to_string(column)),
                  std::to_string(widths[column]));
    }
    EXPECT_EQ(Stored("Listview Columns", "frmMain.lvMain6"), "<none>");

    TTestForm reopened;
    // A fresh form reads the saved keys back to the same widths, closing the round trip.
    LoadColumnWidths(reopened, *reopened.lvMain, options_);
    EXPECT_EQ(reopened.ColumnWidths(), widths);
}

TEST_F(FormPlacementTest, ASettingsFileThatCannotBeWrittenIsAnError) {
    Store("[Main]\n");
    namespace fs = std::filesystem;
    // Removing every write bit makes each save throw EIniWriteError naming the file.
    fs::permissions(iniPath_,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    TTestForm form;
    // Returning normally from a save counts as a failure; only EIniWriteError with the path is
    // accepted.
    const auto expectRefused = [&](const auto& save) {
        try {
            save();
            ADD_FAILURE() << "no error";
        } catch (const EIniWriteError& error) {
            EXPECT_EQ(std::string(error.what()), "Unable to write to " + iniPath_);
        }
    };
    expectRefused([&] { SaveFormPlacement(form, options_); });
    expectRefused([&] { SaveColumnWidths(form, *form.lvMain, options_); });
    // Reading does not mind.
    LoadFormPlacement(form, options_);
    LoadColumnWidths(form, *form.lvMain, options_);
    // The file holds only an empty [Main] section, so loading leaves the design bounds and widths.
    EXPECT_EQ(form.geometry(), kDesignBounds);
    EXPECT_EQ(form.ColumnWidths(), kDesignWidths);
}

}  // namespace
