#include "controls/TAdvancedHintWindow.h"

#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QFontMetrics>
#include <QImage>
#include <QKeySequence>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <utility>

#include "filesystem/ProgramPlaces.h"
#include "platform/Paths.h"
#include "qttext/QtText.h"
#include "text/Strings.h"

std::uint8_t HintMode = HintModeToolbar;

namespace {

// Word-wrapped like an ordinary hint, in the window's reading order; "&" is text, not a
// mnemonic.
int TextFlags(const QWidget& window) {
    return Qt::TextWordWrap |
           static_cast<int>(QStyle::visualAlignment(window.layoutDirection(), Qt::AlignLeft));
}

}  // namespace

void ApplicationHint(QWidget* hintControl, const QWidget* toolbar) {
    HintMode = HintModePlain;
    try {
        if (qobject_cast<QToolButton*>(hintControl) != nullptr && toolbar != nullptr &&
            hintControl->parentWidget() == toolbar) {
            HintMode = HintModeToolbar;
        }
    } catch (...) {
        // Whatever went wrong, the hint is a plain one.
    }
}

std::string HintPictureFolder() {
    return ProgramPlaces().dataFolder + "bmp";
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
        StdText(button->defaultAction()->shortcut().toString(QKeySequence::PortableText));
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
        const QPixmap picture = LoadHintPicture(QPath(PicturePath()));
        if (!picture.isNull()) {
            painter.drawPixmap(5, drawn.height() + 10, picture);
        }
    } catch (...) {
        // Without its picture the hint is still a hint.
    }
}
