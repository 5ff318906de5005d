// Every caption of every form shows whole in every shipped language: no text of a label, button,
// check box, radio button or group box title is wider than the room its control gives it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/TfrmMain.h"
#include "controls/FormTranslation.h"
#include "controls/QtTranslations.h"
#include "controls/TBrowseFolder.h"
#include "controls/TFileLabel.h"
#include "dialogs/StatisticsDisplay.h"
#include "dialogs/TfrmAbout.h"
#include "dialogs/TfrmLog.h"
#include "dialogs/TfrmOptions.h"
#include "dialogs/TfrmUsageStatistics.h"
#include "localization/TLocalizator.h"
#include "log/TLog.h"
#include "settings/TOptions.h"
#include "stats/TUsageStats.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The language files the program ships: the extensions of langs/lang.* in the source tree.
std::vector<std::string> ShippedLanguages() {
    std::vector<std::string> languages;
    const fs::path folder = fs::path(TAMBLIT_SOURCE_DIR) / "langs";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.rfind("lang.", 0) == 0) {
            languages.push_back(name.substr(5));
        }
    }
    std::sort(languages.begin(), languages.end());
    return languages;
}

// A caption as it is drawn: a single "&" marks the shortcut and takes no room.
QString Drawn(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int WidestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QRegularExpression("\r\n|\n|\r"))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// The room the control leaves its text beside whatever else it draws (the box of a check box,
// the circle of a radio button, an icon).
int TextRoom(const QWidget& control) {
    const QStyle& style = *control.style();
    int room = control.contentsRect().width();
    if (qobject_cast<const QCheckBox*>(&control) != nullptr) {
        room -= style.pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &control) +
                style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &control);
    } else if (qobject_cast<const QRadioButton*>(&control) != nullptr) {
        room -= style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &control) +
                style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &control);
    } else if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        room -= 2 * style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &control);
        if (!button->icon().isNull()) {
            room -= button->iconSize().width() + 4;
        }
    } else if (qobject_cast<const QGroupBox*>(&control) != nullptr) {
        // The title sits inside the frame, with a margin on each side.
        room = control.width() - 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth) - 12;
    }
    return room;
}

// The captions of the form that do not fit, as "name: text (needs n, has m)".
std::vector<std::string> CutCaptions(const QWidget& form) {
    std::vector<std::string> cut;
    const auto check = [&cut](const QWidget& control, const QString& text) {
        const QString drawn = Drawn(text);
        if (drawn.trimmed().isEmpty()) {
            return;
        }
        const QFontMetrics metrics = control.fontMetrics();
        const int needed = WidestLine(metrics, drawn);
        const int room = TextRoom(control);
        if (needed > room) {
            cut.push_back(control.objectName().toStdString() + ": " + drawn.toStdString() +
                          " (needs " + std::to_string(needed) + ", has " + std::to_string(room) +
                          ")");
        }
    };
    for (const QWidget* control : form.findChildren<QWidget*>()) {
        if (control->isHidden()) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            // A path label shortens its path to fit by design.
            if (qobject_cast<const TFileLabel*>(label) != nullptr || !label->pixmap().isNull()) {
                continue;
            }
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height()) {
                    cut.push_back(label->objectName().toStdString() + ": " +
                                  label->text().toStdString() + " (wrapped, needs " +
                                  std::to_string(label->heightForWidth(label->width())) +
                                  " high, has " + std::to_string(label->height()) + ")");
                }
                continue;
            }
            check(*label, label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            const auto* tool = qobject_cast<const QToolButton*>(button);
            if (tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) {
                continue;
            }
            check(*button, button->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
            check(*group, group->title());
        }
    }
    return cut;
}

class CaptionsFit : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        dir.MakeFolder("langs");
        for (const std::string& language : ShippedLanguages()) {
            fs::copy_file(fs::path(TAMBLIT_SOURCE_DIR) / "langs" / ("lang." + language),
                          dir / ("langs/lang." + language));
        }
        dir.WriteFile("tamblit.INI", "[Main]\nFCurrentLanguage=" + GetParam() + "\n");
        options = std::make_unique<TOptions>(dir / "tamblit.INI");
        localizator = std::make_unique<TLocalizator>(*options, dir / "langs");
        localizator->TemplateFolder = dir.Path();
        localizator->OnFault = [](const std::string& message) { ADD_FAILURE() << message; };
        ASSERT_EQ(options->FCurrentLanguage, GetParam());
        InstallQtTranslations(GetParam());
    }

    void TearDown() override { InstallQtTranslations("ENG"); }

    // Shows the form as the program does and reports what does not fit.
    void ExpectAllFit(QWidget& form) {
        SCOPED_TRACE(form.metaObject()->className());
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_EQ(CutCaptions(form), std::vector<std::string>{});
        form.close();
    }

    TempDir dir;
    std::unique_ptr<TOptions> options;
    std::unique_ptr<TLocalizator> localizator;
};

TEST(CaptionsFitLanguages, TheShippedLanguageFilesAreThere) {
    const std::vector<std::string> languages = ShippedLanguages();
    EXPECT_NE(std::find(languages.begin(), languages.end(), "ENG"), languages.end());
    EXPECT_GE(languages.size(), 2u) << "no language files in " << TAMBLIT_SOURCE_DIR << "/langs";
}

TEST_P(CaptionsFit, InTheMainWindow) {
    TfrmMain main(TMainWindowFiles{dir / "tamblit.INI", dir / "langs", dir.Path()});
    ExpectAllFit(main);
}

TEST_P(CaptionsFit, InTheOptions) {
    TfrmOptions form(*options, *localizator);
    ExpectAllFit(form);
}

TEST_P(CaptionsFit, InTheAboutBox) {
    TfrmAbout form(*localizator, options->IniFileName());
    ExpectAllFit(form);
}

TEST_P(CaptionsFit, InTheUsageStatistics) {
    TfrmUsageStatistics form(*localizator);
    {
        // The program's two counters at their borders, in the language's words.
        TUsageStats stats(options->IniFileName(), [](const std::string&) {});
        stats.AddIntegerCounter("Start", "You run Program Name %d times", 30, true);
        stats.AddIntegerCounter("DeleteFiles", "You erased %d files", 500, true);
        stats.IncrementIntegerCounter("Start", 30);
        stats.IncrementIntegerCounter("DeleteFiles", 500);
        PrepareStatistics(form, stats, *localizator);
    }
    ExpectAllFit(form);
}

TEST_P(CaptionsFit, InTheLog) {
    TLog log;
    TfrmLog form(log);
    TranslateForm(*localizator, form);
    ExpectAllFit(form);
}

TEST_P(CaptionsFit, InTheFolderBrowser) {
    TBrowseFolder browse;
    browse.OnCreateDialog = [this](TBrowseFolder&, QDialog& dialog) {
        TranslateForm(*localizator, dialog);
    };
    bool checked = false;
    browse.OnInitialized = [&](TBrowseFolder& sender) {
        QTimer::singleShot(0, [&] {
            QDialog& dialog = *sender.DialogWindow();
            ExpectAllFit(dialog);
            checked = true;
            dialog.reject();
        });
    };
    browse.Execute();
    EXPECT_TRUE(checked);
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, CaptionsFit, ::testing::ValuesIn(ShippedLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& language) {
                             return language.param;
                         });

}  // namespace
