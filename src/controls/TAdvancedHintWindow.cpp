#include "controls/TAdvancedHintWindow.h"

#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <utility>

#include "filesystem/FileUtils.h"
#include "filesystem/Strings.h"
#include "platform/Paths.h"

std::uint8_t HintMode = HintModeToolbar;

namespace {

// Word-wrapped like an ordinary hint, in the window's reading order; "&" is text, not a
// mnemonic.
int TextFlags(const QWidget& window) {
    return Qt::TextWordWrap |
           static_cast<int>(QStyle::visualAlignment(window.layoutDirection(), Qt::AlignLeft));
}

// Where Qt puts its own tool tips: below and right of the cursor, flipped to stay on the screen.
QPoint HintPlace(const QPoint& cursor, QSize size) {
    QPoint place = cursor + QPoint(2, 16);
    const QScreen* screen = QGuiApplication::screenAt(cursor);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return place;
    }
    const QRect area = screen->availableGeometry();
    if (place.x() + size.width() > area.x() + area.width()) {
        place.rx() = std::max(area.x(), area.x() + area.width() - size.width());
    }
    if (place.y() + size.height() > area.y() + area.height()) {
        place.ry() = std::max(area.y(), cursor.y() - 4 - size.height());
    }
    return place;
}

bool IsModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

}  // namespace

void ApplicationHint(QWidget* hintControl) {
    HintMode = HintModePlain;
    try {
        if (qobject_cast<QToolButton*>(hintControl) != nullptr) {
            const QWidget* parent = hintControl->parentWidget();
            if (parent != nullptr && parent->objectName() == QLatin1String("tlbMain")) {
                HintMode = HintModeToolbar;
            }
        }
    } catch (...) {
        // Whatever went wrong, the hint is a plain one.
    }
}

std::string HintPictureFolder() {
    return ProgramFolder() + "bmp";
}

QPixmap LoadHintPicture(const QString& path) {
    QImage image;
    if (!image.load(path)) {
        return {};
    }
    QPixmap picture = QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32));
    picture.setMask(picture.createMaskFromColor(Qt::black, Qt::MaskInColor));
    return picture;
}

TAdvancedHintWindow::TAdvancedHintWindow(std::string pictureFolder, QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::BypassGraphicsProxyWidget),
      pictureFolder_(std::move(pictureFolder)) {
    setObjectName("AdvancedHintWindow");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(QToolTip::font());
    setPalette(QToolTip::palette());
}

QRect TAdvancedHintWindow::CalcHintRect(int maxWidth, const QString& hintText,
                                        const QWidget* toolbar, const QPoint& cursorPos) {
    const QRect text =
        QFontMetrics(font()).boundingRect(QRect(0, 0, maxWidth, 0), TextFlags(*this), hintText);
    QRect result(0, 0, text.width() + 6, text.height() + 2);
    if (HintMode != HintModeToolbar || toolbar == nullptr) {
        return result;
    }
    const auto* button =
        qobject_cast<const QToolButton*>(toolbar->childAt(toolbar->mapFromGlobal(cursorPos)));
    if (button == nullptr || button->defaultAction() == nullptr) {
        return result;
    }
    std::string name =
        button->defaultAction()->shortcut().toString(QKeySequence::PortableText).toStdString();
    if (!name.empty()) {
        result.setHeight(result.height() + 40);
        result.setWidth(std::max(result.width(), 200));
    }
    imageName_ = std::move(name) + ".bmp";
    return result;
}

void TAdvancedHintWindow::ActivateHint(const QRect& rect, const QString& text) {
    text_ = text;
    setGeometry(rect);
    show();
    raise();
    update();
}

std::string TAdvancedHintWindow::PicturePath() const {
    // A file name cannot hold every character a key name can: the keypad's "*" is spelt "zv".
    std::string name = imageName_;
    ReplaceString(name, "*", "zv", TReplaceOptions{});
    return pictureFolder_ + platform::PathDelimiter + name;
}

void TAdvancedHintWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelTipLabel, &option, &painter, this);

    QRect textArea = rect();
    textArea.setLeft(2);
    textArea.setTop(2);
    painter.setPen(palette().color(QPalette::ToolTipText));
    QRect drawn;
    painter.drawText(textArea, TextFlags(*this), text_, &drawn);
    if (HintMode != HintModeToolbar) {
        return;
    }
    try {
        const QPixmap picture = LoadHintPicture(QString::fromStdString(PicturePath()));
        if (!picture.isNull()) {
            painter.drawPixmap(5, drawn.height() + 10, picture);
        }
    } catch (...) {
        // Without its picture the hint is still a hint.
    }
}

TAdvancedHints::TAdvancedHints(std::string pictureFolder, THintChange onHintChange)
    : onHintChange_(std::move(onHintChange)),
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
    return window_->isVisible() ? control_.data() : nullptr;
}

void TAdvancedHints::ShowHint(QWidget* control, const QPoint& globalPos) {
    const QString text = control->toolTip();
    if (onHintChange_) {
        try {
            onHintChange_(control);
        } catch (...) {
            HintMode = HintModePlain;
        }
    }
    QToolTip::hideText();
    control_ = control;
    const QScreen* screen = QGuiApplication::screenAt(globalPos);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    const int maxWidth = screen != nullptr ? screen->geometry().width() : 640;
    const QWidget* toolbar = control->window()->findChild<QWidget*>(QStringLiteral("tlbMain"));
    QRect rect = window_->CalcHintRect(maxWidth, text, toolbar, globalPos);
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
            if (window_->isVisible() && watched == control_) {
                HideHint();
            }
            break;
        case QEvent::MouseMove:
            if (window_->isVisible() && watched == control_) {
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
                                                     TAdvancedHints::THintChange onHintChange) {
    auto hints = std::make_unique<TAdvancedHints>(pictureFolder, std::move(onHintChange));
    application.installEventFilter(hints.get());
    return hints;
}
