#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "controls/TAdvancedHintWindow.h"

class QApplication;

// Takes the application's tool tips over: a tool-tip request for a widget with a tool tip runs
// the hint-change handler and shows the hint window instead of Qt's tool tip; the window goes as
// a tool tip goes (mouse button, wheel, key, leaving the control, after a while).
class TAdvancedHints : public QObject {
    Q_OBJECT

public:
    using THintChange = std::function<void(QWidget* hintControl)>;

    // toolbar is the main window's, whose buttons show their shortcut's picture; onHintChange
    // runs before each hint (ApplicationHint with toolbar when none is given).
    TAdvancedHints(std::string pictureFolder, const QWidget* toolbar, THintChange onHintChange);
    ~TAdvancedHints() override;

    TAdvancedHintWindow& HintWindow() { return *window_; }
    // The control whose hint is shown; null when none is.
    QWidget* HintControl() const;

    // Shows the hint of control for the cursor at globalPos, as a tool-tip request does.
    void ShowHint(QWidget* control, const QPoint& globalPos);
    void HideHint();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<const QWidget> toolbar_;
    THintChange onHintChange_;
    std::unique_ptr<TAdvancedHintWindow> window_;
    QPointer<QWidget> control_;
    QTimer hideTimer_;
};

// Installs the hints on application for as long as the returned object lives; its owner (the
// main window, with its toolbar) keeps it. onHintChange runs before each hint, as the
// application's hint-change handler.
std::unique_ptr<TAdvancedHints> InstallAdvancedHints(QApplication& application,
                                                     const std::string& pictureFolder,
                                                     const QWidget* toolbar,
                                                     TAdvancedHints::THintChange onHintChange = {});
