#include <gtest/gtest.h>

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QTest>
#include <memory>
#include <string>
#include <utility>

#include "controls/TFileLabel.h"
#include "controls/TFooterBtn.h"
#include "dialogs/TfrmAbout.h"
#include "gui/DialogTest.h"
#include "shell/DesktopLinks.h"

class AboutDialog : public DialogTest {};

TEST_F(AboutDialog, ShowsItsDesignWithTheBuiltInTexts) {
    const TfrmAbout builtIn(*localizator, ini);
    EXPECT_EQ(builtIn.objectName(), "frmAbout");
    EXPECT_EQ(builtIn.Caption(), "About Tamblit");
    EXPECT_EQ(builtIn.minimumSize(), builtIn.maximumSize());
    EXPECT_EQ(builtIn.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(builtIn.findChild<QLabel*>("imgMain")->pixmap().size(), QSize(64, 64));
    const auto* ok = builtIn.findChild<TFooterBtn*>("btnOK");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(ok->ButtonIndex(), 0);
    EXPECT_EQ(ok->SpaceInterval(), 6);
    const Placed design[] = {
        {"imgMain", {2, 24, 65, 65}, ""},
        {"lblCopyright", {71, 40, 136, 26}, "© 2006 VYR labs.\nAll rights reserved."},
        {"Bevel1", {71, 62, 183, 10}, ""},
        {"lblSettings", {8, 112, 0, 13}, "Settings file:"},
        {"flSettings", {8, 126, 246, 13}, ""},
        {"ftrMain", {0, 145, 261, 37}, ""},
        {"btnOK", {182, 9, 74, 23}, "&OK"},
    };
    // Texts short enough for any font leave every control where the design has it.
    UseLanguage(SectionWithCaptions("TfrmAbout",
                                    {"lblCopyright", "lblEmail", "lblSite", "lblSettings"}, "x"));
    // A short settings path too.
    TfrmAbout shortTexts(*localizator, "/x.INI");
    shortTexts.show();
    EXPECT_EQ(shortTexts.size(), QSize(261, 182));
    for (const Placed& p : design) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(Published(*builtIn.findChild<QWidget*>(p.name), "Caption"), p.caption);
        const QRect placed = shortTexts.findChild<QWidget*>(p.name)->geometry();
        // A label sized by its text keeps its place.
        EXPECT_EQ(
            p.geometry.width() == 0 ? QRect(placed.topLeft(), QSize(0, placed.height())) : placed,
            p.geometry);
    }
}

TEST_F(AboutDialog, WidensForALongerNotice) {
    UseLanguage(SectionWithCaptions("TfrmAbout", {"lblCopyright"}, std::string(80, 'W')));
    TfrmAbout about(*localizator, ini);
    about.show();
    const auto& notice = *about.findChild<QLabel*>("lblCopyright");
    EXPECT_TRUE(ShowsWhole(notice));
    EXPECT_GT(about.width(), 261);
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    // The bevel keeps its right margin, the footer spans the box, OK stays in its corner.
    EXPECT_EQ(about.width() - about.findChild<QWidget*>("Bevel1")->geometry().right(), 261 - 253);
    EXPECT_EQ(about.findChild<QWidget*>("ftrMain")->geometry(), QRect(0, 145, about.width(), 37));
    EXPECT_EQ(about.findChild<QWidget*>("btnOK")->geometry(), QRect(about.width() - 79, 9, 74, 23));
}

TEST_F(AboutDialog, ShowsTheProgramWithItsVersionAndTheBuildsAddresses) {
    // The version line is the program's own, even where the language file has one.
    UseLanguage("[Strings]\r\n[TfrmAbout]\r\nlblMain.Caption=Tamblit v0.9\r\n");
    TfrmAbout about(*localizator, ini);
    const struct {
        const char* name;
        QPoint place;
        std::string text;
    } labels[] = {
        {"lblMain", {71, 12}, "Tamblit v1.1.1.2"},
        {"lblEmail", {71, 75}, SupportMailAddress()},
        {"lblSite", {71, 92}, HomePageAddress()},
    };
    for (const auto& l : labels) {
        SCOPED_TRACE(l.name);
        const auto* label = about.findChild<QLabel*>(l.name);
        EXPECT_EQ(label->text().toStdString(), l.text);
        EXPECT_EQ(label->pos(), l.place);
        EXPECT_GE(label->width(), label->sizeHint().width());
    }
    EXPECT_TRUE(about.findChild<QLabel*>("lblMain")->font().bold());
    EXPECT_EQ(about.findChild<QLabel*>("lblMain")->font().pointSize(), 12);
    EXPECT_EQ(about.findChild<QLabel*>("lblSite")->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(about.findChild<QLabel*>("lblEmail")->font().underline());
}

TEST_F(AboutDialog, ShowsTheSettingsFileInUseWholeOrItsEnd) {
    const std::string folder = "/home/somebody/.config/";
    const struct {
        const char* kind;
        std::string path;
        bool whole;
    } paths[] = {
        {"the dialog test's own", ini, true},
        {"one too long for any screen", folder + std::string(300, 'd') + "/tamblit/tamblit.INI",
         false},
    };
    for (const auto& p : paths) {
        SCOPED_TRACE(p.kind);
        TfrmAbout about(*localizator, p.path);
        about.show();
        const auto& label = *about.findChild<TFileLabel*>("flSettings");
        EXPECT_EQ(label.FileName().toStdString(), p.path);
        EXPECT_EQ(label.toolTip().toStdString(), p.path);
        // The path stays inside the box, beside the same margin as the bevel above it.
        EXPECT_EQ(label.geometry().right(),
                  about.findChild<QWidget*>("Bevel1")->geometry().right());
        if (p.whole) {
            EXPECT_EQ(label.text().toStdString(), p.path);
        } else {
            EXPECT_LE(about.width(), 600);
            EXPECT_TRUE(label.text().endsWith("/tamblit.INI")) << label.text().toStdString();
            EXPECT_TRUE(label.text().contains("...")) << label.text().toStdString();
        }
        EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.width());
    }
}

TEST_F(AboutDialog, ShippedLanguagesTranslateEveryText) {
    CheckShippedSections("TfrmAbout",
                         [this] { return std::make_unique<TfrmAbout>(*localizator, ini); },
                         {"lblMain", "lblEmail", "lblSite"});
}

TEST_F(AboutDialog, EnterAndEscPressOk) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        TfrmAbout about(*localizator, ini);
        about.show();
        QTest::keyClick(&about, key);
        EXPECT_FALSE(about.isVisible());
        EXPECT_EQ(about.result(), QDialog::Accepted);
    }
}

TEST_F(AboutDialog, LinksOpenTheWebSiteOrALetterAndLeaveTheDialogOpen) {
    const std::pair<const char*, TLinkTarget> links[] = {
        {"lblSite", TLinkTarget::WebSite},
        {"lblEmail", TLinkTarget::Letter},
    };
    for (const auto& [label, target] : links) {
        TfrmAbout dialog(*localizator, ini);
        CheckLinkClick(dialog, label, target);
    }
}
