/*
 * Replaces Qt's tool tips across the application with a hint window. The event filter catches each
 * tool-tip request for a widget that has a tool tip, runs the hint-change handler, sizes the
 * window with CalcHintRect, places it as Qt places a tool tip and shows it. The hinted control is
 * kept in control_, and the window's visibility marks whether a hint is up. Mouse buttons, the
 * wheel, focus and window changes, non-modifier keys, leaving or hiding the control, and the
 * single-shot timer all end it through HideHint. The filter only acts once InstallAdvancedHints
 * has installed it on the application.
 */
#include "controls/TAdvancedHints.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QToolTip>
#include <algorithm>
#include <utility>

namespace {

// Where Qt puts its own tool tips: below and right of the cursor, flipped to stay on the screen.
QPoint HintPlace(const QPoint& cursor, QSize size) {
    // A cursor at (100, 200) gives (102, 216).
    QPoint place = cursor + QPoint(2, 16);
    const QScreen* screen = QGuiApplication::screenAt(cursor);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return place;
    }
    const QRect area = screen->availableGeometry();
    // A hint passing the right edge is shifted left to end at it, but never past the area's left
    // edge: x 1800 and width 300 on a 0..1920 area give 1620.
    if (place.x() + size.width() > area.x() + area.width()) {
        place.rx() = std::max(area.x(), area.x() + area.width() - size.width());
    }
    // A hint too low flips above the cursor with a 4-pixel gap, clamped to the area's top.
    if (place.y() + size.height() > area.y() + area.height()) {
        place.ry() = std::max(area.y(), cursor.y() - 4 - size.height());
    }
    return place;
}

// Pressing a modifier alone leaves the hint up, so holding Ctrl or Shift before a click does not
// end it.
bool IsModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

}  // namespace

TAdvancedHints::TAdvancedHints(std::string pictureFolder, const QWidget* toolbar,
                               THintChange onHintChange)
    : toolbar_(toolbar),
      onHintChange_(std::move(onHintChange)),
      window_(std::make_unique<TAdvancedHintWindow>(std::move(pictureFolder))) {
    hideTimer_.setSingleShot(true);
    connect(&hideTimer_, &QTimer::timeout, this, &TAdvancedHints::HideHint);
}

TAdvancedHints::~TAdvancedHints() {
    // The window's own destruction sends events; they must not reach a filter whose members are
    // going.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
}

QWidget* TAdvancedHints::HintControl() const {
    // QPointer turns null when the control is destroyed, so a deleted control is never returned.
    return window_->isVisible() ? control_.data() : nullptr;
}

void TAdvancedHints::ShowHint(QWidget* control, const QPoint& globalPos) {
    const QString text = control->toolTip();
    // A handler that throws still gets a hint, drawn in plain mode, and the exception does not
    // reach Qt's event loop.
    try {
        if (onHintChange_) {
            onHintChange_(control);
        } else {
            ApplicationHint(control, toolbar_);
        }
    } catch (...) {
        HintMode = HintModePlain;
    }
    // Qt's own tool tip is closed so that only one hint is up at a time.
    QToolTip::hideText();
    control_ = control;
    const QScreen* screen = QGuiApplication::screenAt(globalPos);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    // The wrap width is the whole screen's width, or 640 pixels when no screen is known.
    const int maxWidth = screen != nullptr ? screen->geometry().width() : 640;
    QRect rect = window_->CalcHintRect(maxWidth, text, toolbar_, globalPos);
    rect.moveTopLeft(HintPlace(globalPos, rect.size()));
    window_->ActivateHint(rect, text);
    // As long as Qt keeps its own tool tips up: ten seconds, longer for a long text.
    hideTimer_.start(10000 + 40 * std::max(0, static_cast<int>(text.size()) - 100));
}

void TAdvancedHints::HideHint() {
    hideTimer_.stop();
    window_->hide();
    control_ = nullptr;
}

bool TAdvancedHints::eventFilter(QObject* watched, QEvent* event) {
    // The hint's own showing and painting must not end it; a click on it does.
    if (watched == window_.get() && event->type() != QEvent::MouseButtonPress) {
        return false;
    }
    switch (event->type()) {
        case QEvent::ToolTip: {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget == nullptr) {
                break;
            }
            if (widget->toolTip().isEmpty()) {
                // The request goes on to the parent; when even the window has no hint, none is
                // shown.
                if (widget->isWindow()) {
                    HideHint();
                }
                break;
            }
            ShowHint(widget, static_cast<QHelpEvent*>(event)->globalPos());
            // Consuming the event keeps Qt from showing its own tool tip as well.
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::Close:
            if (window_->isVisible()) {
                HideHint();
            }
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (window_->isVisible() && !IsModifierKey(static_cast<QKeyEvent*>(event)->key())) {
                HideHint();
            }
            break;
        case QEvent::Leave:
        case QEvent::Hide:
            // Only the hinted control leaving or hiding ends the hint, not other widgets the
            // cursor crosses.
            if (window_->isVisible() && watched == control_) {
                HideHint();
            }
            break;
        case QEvent::MouseMove:
            if (window_->isVisible() && watched == control_) {
                // The position is in the control's own coordinates, so leaving its rectangle ends
                // the hint.
                const QPoint inside = static_cast<QMouseEvent*>(event)->position().toPoint();
                if (!control_->rect().contains(inside)) {
                    HideHint();
                }
            }
            break;
        default:
            break;
    }
    return false;
}

std::unique_ptr<TAdvancedHints> InstallAdvancedHints(QApplication& application,
                                                     const std::string& pictureFolder,
                                                     const QWidget* toolbar,
                                                     TAdvancedHints::THintChange onHintChange) {
    auto hints = std::make_unique<TAdvancedHints>(pictureFolder, toolbar, std::move(onHintChange));
    // An application-wide filter sees the events of every object, which is how one object catches
    // every tool-tip request.
    application.installEventFilter(hints.get());
    return hints;
}
