#pragma once

// A window with a toolbar for the hint tests, and a fixture that keeps the program-wide hint mode.

#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QKeySequence>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdint>

#include "controls/TAdvancedHintWindow.h"

// A window with a toolbar like the main window's: buttons with and without shortcuts, a
// separator between them.
struct ToolbarWindow {
    explicit ToolbarWindow(const QString& toolbarName = "tlbMain") {
        auto* layout = new QVBoxLayout(&window);
        toolbar = new QToolBar(&window);
        toolbar->setObjectName(toolbarName);
        layout->addWidget(toolbar);
        erase = Add("Erase!", QKeySequence(Qt::Key_F5));
        toolbar->addSeparator();
        addFolder = Add("Add a folder", QKeySequence());
        options = Add("Options", QKeySequence(Qt::CTRL | Qt::Key_O));
        multiply = Add("Multiply", QKeySequence(Qt::CTRL | Qt::Key_Asterisk));
        plain = new QPushButton("Plain", &window);
        plain->setToolTip("A push button");
        layout->addWidget(plain);
        window.show();
    }

    QToolButton* Add(const QString& hint, const QKeySequence& shortcut) {
        auto* action = new QAction(hint, &window);
        action->setToolTip(hint);
        action->setShortcut(shortcut);
        toolbar->addAction(action);
        return qobject_cast<QToolButton*>(toolbar->widgetForAction(action));
    }

    static QPoint Centre(const QWidget* widget) {
        return widget->mapToGlobal(widget->rect().center());
    }

    QWidget window;
    QToolBar* toolbar = nullptr;
    QToolButton* erase = nullptr;
    QToolButton* addFolder = nullptr;
    QToolButton* options = nullptr;
    QToolButton* multiply = nullptr;
    QPushButton* plain = nullptr;
};

// Keeps the program-wide mode as the test found it.
class ImageHintsTest : public ::testing::Test {
protected:
    void TearDown() override { HintMode = saved_; }

private:
    std::uint8_t saved_ = HintMode;
};

// The size of a plain hint for text wrapped at maxWidth: the text and a margin.
inline QRect PlainRect(const TAdvancedHintWindow& window, int maxWidth, const QString& text) {
    const QRect measured =
        QFontMetrics(window.font()).boundingRect(QRect(0, 0, maxWidth, 0), Qt::TextWordWrap, text);
    return {0, 0, measured.width() + 6, measured.height() + 2};
}
