#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controls/TFooter.h"
#include "controls/TFooterBtn.h"
#include "controls/TMemo.h"
#include "dialogs/TfrmLog.h"

namespace {

TLog LogOfTwo() {
    TLog log([] { return std::string("09:07"); });
    log.Add("a");
    log.Add("b");
    return log;
}

}  // namespace

TEST(LogDialog, EmptyLogShowsNothing) {
    const qsizetype windowsBefore = QApplication::topLevelWidgets().size();
    bool dialogSeen = false;
    // Should a window open after all, this closes it instead of leaving the test waiting.
    QTimer::singleShot(0, [&dialogSeen] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            dialogSeen = true;
            modal->close();
        }
    });
    ShowLog(TLog());
    QApplication::processEvents();
    EXPECT_FALSE(dialogSeen);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
}

TEST(LogDialog, ShowsAnEditableCopyOfTheEntriesNewestFirst) {
    const TLog log = LogOfTwo();
    TfrmLog dialog(log);
    EXPECT_EQ(dialog.objectName(), "frmLog");
    EXPECT_EQ(dialog.windowTitle(), "Log");
    EXPECT_EQ(dialog.size(), QSize(640, 480));
    EXPECT_EQ(dialog.geometry().center(),
              QGuiApplication::primaryScreen()->availableGeometry().center());

    auto* memo = dialog.findChild<TMemo*>("memLog");
    auto* footer = dialog.findChild<TFooter*>("ftrLog");
    auto* ok = dialog.findChild<TFooterBtn*>("btnOK");
    ASSERT_TRUE(memo && footer && ok);
    EXPECT_EQ(ok->parentWidget(), footer);
    EXPECT_EQ(ok->Caption(), "OK");
    EXPECT_EQ(memo->Text(), "09:07 - b\n09:07 - a");
    EXPECT_FALSE(memo->isReadOnly());
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);

    memo->SetText("changed");
    memo->appendPlainText("more");
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"09:07 - b", "09:07 - a"}));
}

TEST(LogDialog, TextFillsTheWindowAboveTheFooterAtAnySize) {
    TfrmLog dialog(LogOfTwo());
    dialog.show();
    EXPECT_EQ(dialog.memLog->geometry(), QRect(0, 0, 640, 443));
    EXPECT_EQ(dialog.ftrLog->geometry(), QRect(0, 443, 640, 37));
    EXPECT_EQ(dialog.btnOK->geometry(), QRect(561, 9, 74, 23));

    dialog.resize(700, 500);
    EXPECT_EQ(dialog.memLog->geometry(), QRect(0, 0, 700, 463));
    EXPECT_EQ(dialog.ftrLog->geometry(), QRect(0, 463, 700, 37));
    EXPECT_EQ(dialog.btnOK->geometry(), QRect(621, 9, 74, 23));
}

TEST(LogDialog, EscAndOKCloseTheModalWindowAsAccepted) {
    const std::vector<std::pair<const char*, std::function<void(TfrmLog&)>>> closers = {
        {"Esc in the text",
         [](TfrmLog& dialog) {
             dialog.memLog->setFocus();
             QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
         }},
        {"OK", [](TfrmLog& dialog) { dialog.btnOK->click(); }},
    };
    for (const auto& [name, close] : closers) {
        SCOPED_TRACE(name);
        QPointer<TfrmLog> shown;
        std::optional<int> result;
        QTimer::singleShot(0, [&] {
            shown = qobject_cast<TfrmLog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(shown);
            QObject::connect(shown, &QDialog::finished, [&result](int code) { result = code; });
            close(*shown);
        });
        // Only a failing closer gets here: it ends the modal loop rather than the test run.
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, [] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                modal->done(-1);
            }
        });
        timeout.start(10000);

        ShowLog(LogOfTwo());

        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_TRUE(shown.isNull()) << "the window is destroyed when it closes";
    }
}
