#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "controls/TAdvancedHintWindow.h"
#include "controls/TAdvancedHints.h"
#include "gui/HintTest.h"

namespace {

// Notes every widget that Qt asks for its tool tip.
class ToolTipRequests : public QObject {
public:
    ToolTipRequests() { QApplication::instance()->installEventFilter(this); }
    ~ToolTipRequests() override { QApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            receivers.push_back(watched);
        }
        return false;
    }

    std::vector<QObject*> receivers;
};

}  // namespace

using ImageHints = ImageHintsTest;

TEST_F(ImageHints, ToolTipRequestsShowTheHintWindowUntilATooltipWouldGo) {
    ToolbarWindow main;
    std::vector<QWidget*> hintControls;
    const std::unique_ptr<TAdvancedHints> hints =
        InstallAdvancedHints(*qobject_cast<QApplication*>(QApplication::instance()), "/pictures",
                             main.toolbar, [&](QWidget* control) {
                                 hintControls.push_back(control);
                                 ApplicationHint(control, main.toolbar);
                             });
    TAdvancedHintWindow& window = hints->HintWindow();
    // Input as a user gives it: through the window. Resting the pointer on a widget makes Qt
    // ask it for its tool tip after a moment; that request is what the hints take over.
    main.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main.window));
    QWindow* input = main.window.windowHandle();
    ToolTipRequests asked;
    const auto Inside = [&main](const QWidget* control) {
        return control->mapTo(&main.window, control->rect().center());
    };
    const auto rest = [&](const QWidget* target, QPoint at) {
        asked.receivers.clear();
        QTest::mouseMove(input, at);
        return QTest::qWaitFor([&] {
            return std::find(asked.receivers.begin(), asked.receivers.end(), target) !=
                   asked.receivers.end();
        });
    };

    ASSERT_TRUE(rest(main.erase, Inside(main.erase)));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Text(), "Erase!");
    EXPECT_EQ(HintMode, HintModeToolbar);
    EXPECT_EQ(window.ImageName(), "F5.bmp");
    EXPECT_GE(window.width(), 200);
    EXPECT_EQ(hints->HintControl(), main.erase);

    ASSERT_TRUE(rest(main.plain, Inside(main.plain)));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Text(), "A push button");
    EXPECT_EQ(HintMode, HintModePlain);
    EXPECT_EQ(window.size(),
              PlainRect(window, window.screen()->geometry().width(), "A push button").size());
    EXPECT_EQ(hintControls, (std::vector<QWidget*>{main.erase, main.plain}));

    // A spot of the window itself, which has no hint of its own, shows none.
    ASSERT_TRUE(rest(&main.window, QPoint(1, main.window.height() - 2)));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(hintControls.size(), 2u);

    // What ends a hint: each case starts from the hint of the erase button, shown as the
    // request does, with the pointer elsewhere.
    struct Case {
        const char* name;
        std::function<void()> send;
        bool hides;
    };
    for (const Case& c : std::vector<Case>{
             {"key", [&] { QTest::keyClick(input, Qt::Key_A); }, true},
             {"modifier key", [&] { QTest::keyClick(input, Qt::Key_Shift, Qt::ShiftModifier); },
              false},
             {"mouse button", [&] { QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(5, 5)); },
              true},
             {"leaving the control",
              [&] {
                  QTest::mouseMove(input, Inside(main.erase));
                  QTest::mouseMove(input, Inside(main.plain));
              },
              true},
             {"leaving another control",
              [&] {
                  QTest::mouseMove(input, Inside(main.options));
                  QTest::mouseMove(input, Inside(main.plain));
              },
              false},
         }) {
        SCOPED_TRACE(c.name);
        hints->ShowHint(main.erase, ToolbarWindow::Centre(main.erase));
        ASSERT_TRUE(window.isVisible());
        c.send();
        EXPECT_EQ(window.isVisible(), !c.hides);
        EXPECT_EQ(hints->HintControl(), c.hides ? nullptr : main.erase);
    }
}
