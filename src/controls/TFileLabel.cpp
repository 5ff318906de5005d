#include "controls/TFileLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <utility>

#include "platform/Paths.h"

namespace {

// Every separator splits, so the parts join back to the text. An empty separator never splits.
QStringList SplitParts(const QString& text, const QString& separator) {
    if (separator.isEmpty()) {
        return {text};
    }
    return text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

}  // namespace

TFileLabel::TFileLabel(QWidget* parent)
    : QLabel(parent), separator_(QChar(platform::PathDelimiter)) {
    setWordWrap(false);
    // A path is never markup, whatever it holds.
    setTextFormat(Qt::PlainText);
    // The caption follows the width, never the other way round: a layout must not size the label
    // by the text it happens to show.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ParseFileName();
}

void TFileLabel::SetFileName(const QString& value) {
    if (value != fileName_) {
        fileName_ = value;
        ParseFileName();
        FitCaption();
    }
}

void TFileLabel::SetSeparator(const QString& value) {
    if (value != separator_) {
        separator_ = value;
        ParseFileName();
        FitCaption();
    }
}

void TFileLabel::SetDirection(TDirection value) {
    if (value != direction_) {
        direction_ = value;
        FitCaption();
    }
}

QString TFileLabel::Hint() const {
    return toolTip();
}

void TFileLabel::SetHint(const QString& value) {
    setToolTip(value);
}

void TFileLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    FitCaption();
}

void TFileLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        FitCaption();
    }
}

void TFileLabel::ParseFileName() {
    pathParts_ = SplitParts(fileName_, separator_);
    const QString& first = pathParts_.constFirst();
    hasDrive_ = first.size() >= 2 && first.endsWith(QLatin1Char(':'));
}

void TFileLabel::FitCaption() {
    const QFontMetrics metrics(font());
    const auto textWidth = [&metrics](const QString& text) {
        return metrics.horizontalAdvance(text);
    };
    const int available = width();

    if (fileName_.isEmpty() || textWidth(fileName_) <= available) {
        setText(fileName_);
        return;
    }
    const QString ellipsis = QStringLiteral("...") + separator_;
    const QString& last = pathParts_.constLast();
    // Without room for "..." beside it the file name stands alone, clipped.
    int used = textWidth(last) + textWidth(ellipsis);
    if (used >= available) {
        setText(last);
        return;
    }
    QString drive;
    qsizetype firstMiddle = 0;
    if (hasDrive_) {
        drive = pathParts_.first() + separator_;
        firstMiddle = 1;
    }
    if (textWidth(drive) + used >= available) {
        setText(ellipsis + last);
        return;
    }
    used += textWidth(drive);

    // Folders are taken from the kept end inwards; the first one that does not fit ends the
    // search, so the kept folders always adjoin the drive or the file name.
    const qsizetype lastMiddle = pathParts_.size() - 2;
    QString middle;
    if (direction_ == drFromLeft) {
        for (qsizetype i = lastMiddle; i >= firstMiddle; --i) {
            QString candidate = pathParts_[i] + separator_ + middle;
            if (textWidth(candidate) + used > available) {
                break;
            }
            middle = std::move(candidate);
        }
        setText(drive + ellipsis + middle + last);
    } else {
        for (qsizetype i = firstMiddle; i <= lastMiddle; ++i) {
            QString candidate = middle + pathParts_[i] + separator_;
            if (textWidth(candidate) + used > available) {
                break;
            }
            middle = std::move(candidate);
        }
        setText(drive + middle + ellipsis + last);
    }
}
