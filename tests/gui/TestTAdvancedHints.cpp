#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>
#include <vector>

#include "controls/TAdvancedHintWindow.h"
#include "controls/TAdvancedHints.h"
#include "gui/HintTest.h"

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
    const auto request = [](QWidget* control) {
        QHelpEvent event(QEvent::ToolTip, control->rect().center(), ToolbarWindow::Centre(control));
        QApplication::sendEvent(control, &event);
        return event.isAccepted();
    };

    EXPECT_TRUE(request(main.erase));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Text(), "Erase!");
    EXPECT_EQ(HintMode, HintModeToolbar);
    EXPECT_EQ(window.ImageName(), "F5.bmp");
    EXPECT_GE(window.width(), 200);
    EXPECT_EQ(hints->HintControl(), main.erase);

    EXPECT_TRUE(request(main.plain));
    EXPECT_EQ(window.Text(), "A push button");
    EXPECT_EQ(HintMode, HintModePlain);
    EXPECT_EQ(window.size(),
              PlainRect(window, window.screen()->geometry().width(), "A push button").size());
    EXPECT_EQ(hintControls, (std::vector<QWidget*>{main.erase, main.plain}));

    // A control without a hint of its own, in a window without one, shows none.
    EXPECT_FALSE(request(&main.window));
    EXPECT_FALSE(window.isVisible());

    // Input as a user gives it: through the window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main.window));
    QWindow* input = main.window.windowHandle();
    const auto Inside = [&main](const QWidget* control) {
        return control->mapTo(&main.window, control->rect().center());
    };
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
        ASSERT_TRUE(request(main.erase));
        ASSERT_TRUE(window.isVisible());
        c.send();
        EXPECT_EQ(window.isVisible(), !c.hides);
        EXPECT_EQ(hints->HintControl(), c.hides ? nullptr : main.erase);
    }
}
