/*
 * Checks that an exception thrown while a control handles a mouse press is caught by the
 * application object. An ordinary error shows its message in a modal box, EAbort shows nothing,
 * and in both cases events keep being delivered afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "app/TApplication.h"
#include "erase/AbortCheck.h"

namespace {

// A control whose command fails in the way a program error would.
class TFailingControl : public QWidget {
public:
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent*) override { onClick(); }
};

}  // namespace

TEST(Application, AnErrorOfACommandIsShownAndTheWindowGoesOn) {
    // The catching is expected of TApplication, so the cases below mean nothing under a plain
    // QApplication.
    ASSERT_NE(qobject_cast<TApplication*>(qApp), nullptr);
    struct Case {
        const char* name;
        std::function<void()> fail;
        QString shown;  // empty: no message
    };
    const Case cases[] = {
        {"an error", [] { throw std::runtime_error("Disk on fire"); }, "Disk on fire"},
        {"the silent abort", [] { throw EAbort(); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFailingControl control;
        control.onClick = c.fail;
        control.resize(100, 100);
        control.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
        QString shown;
        // Queued before the click so that it runs inside the message box's own modal loop, reads
        // the text and closes the box; when no box appears, as for EAbort, shown stays empty.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        QTest::mouseClick(control.windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
        EXPECT_EQ(shown.toStdString(), c.shown.toStdString());
        // The event loop still runs.
        bool later = false;
        QTimer::singleShot(0, [&] { later = true; });
        // A zero-delay timer that fires within a second shows the loop was not left or stuck by
        // the exception.
        EXPECT_TRUE(QTest::qWaitFor([&] { return later; }, 1000));
    }
}
