#include "app/FormPlacement.h"

#include <QEvent>
#include <QObject>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "controls/TListView.h"
#include "qttext/QtText.h"
#include "settings/TOptions.h"
#include "settings/TvyrIniFile.h"
#include "text/Strings.h"

namespace {

const std::string kPlacementSection = "Forms Placement";
const std::string kColumnsSection = "Listview Columns";

std::string NameOf(const QObject& object) {
    return StdText(object.objectName());
}

std::string ColumnKeyPrefix(const QWidget& form, const TListView& listView) {
    return NameOf(form) + "." + NameOf(listView);
}

// What the frame adds to the client area; nothing while the toolkit does not know the frame yet.
QSize FrameMargins(const QWidget& form) {
    return form.frameGeometry().size() - form.geometry().size();
}

// The client length that gives the frame the stored length. A stored value too far out of range
// for any screen still leaves a valid window: the toolkit bounds it further by the window's own
// limits.
int ClientLength(int32_t frameLength, int margin) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{frameLength} - margin, 0, QWIDGETSIZE_MAX));
}

std::optional<int32_t> IntegerField(const std::vector<std::string>& fields, size_t index) {
    if (index >= fields.size()) {
        return std::nullopt;
    }
    return IniTextToInteger(fields[index]);
}

// Sized before its first show, a window got the stored frame size as its client size, the frame
// being unknown then. This watcher waits for the frame (at the show on most platforms, once the
// window manager has decorated the window on X11) and then takes it off the client area. It
// gives up as soon as the window is sized by anything else or leaves the normal state, so that
// it never undoes the user's or the window manager's choice.
class FrameSizeKeeper final : public QObject {
public:
    FrameSizeKeeper(QWidget& form, std::optional<int32_t> frameWidth,
                    std::optional<int32_t> frameHeight)
        : QObject(&form),
          form_(form),
          frameWidth_(frameWidth),
          frameHeight_(frameHeight),
          clientSize_(form.size()) {
        form.installEventFilter(this);
    }

    // The keeper still waiting on the form, if any.
    static FrameSizeKeeper* Of(QWidget& form) {
        for (QObject* child : form.children()) {
            auto* keeper = dynamic_cast<FrameSizeKeeper*>(child);
            if (keeper != nullptr && !keeper->done_) {
                return keeper;
            }
        }
        return nullptr;
    }

    // The form has been sized again before its frame became known: the lengths given replace
    // the ones to keep, the others stay.
    void Retarget(std::optional<int32_t> frameWidth, std::optional<int32_t> frameHeight) {
        if (frameWidth) {
            frameWidth_ = frameWidth;
        }
        if (frameHeight) {
            frameHeight_ = frameHeight;
        }
        clientSize_ = form_.size();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &form_ && !done_) {
            const QEvent::Type type = event->type();
            if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize ||
                type == QEvent::WindowStateChange) {
                Check();
            }
        }
        return false;
    }

private:
    void Check() {
        constexpr Qt::WindowStates kNotNormal =
            Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
        if ((form_.windowState() & kNotNormal) || form_.size() != clientSize_) {
            Finish();
            return;
        }
        const QSize margins = FrameMargins(form_);
        if (margins.isNull()) {
            return;
        }
        Finish();
        form_.resize(frameWidth_ ? ClientLength(*frameWidth_, margins.width()) : form_.width(),
                     frameHeight_ ? ClientLength(*frameHeight_, margins.height()) : form_.height());
    }

    void Finish() {
        done_ = true;
        form_.removeEventFilter(this);
        deleteLater();
    }

    QWidget& form_;
    std::optional<int32_t> frameWidth_;
    std::optional<int32_t> frameHeight_;
    QSize clientSize_;
    bool done_ = false;
};

// Makes the frame take these lengths once it is known; one keeper per form, so that a stored
// length replaces the design's and a length that could not be read keeps it.
void KeepFrameSize(QWidget& form, std::optional<int32_t> frameWidth,
                   std::optional<int32_t> frameHeight) {
    if (FrameSizeKeeper* keeper = FrameSizeKeeper::Of(form)) {
        keeper->Retarget(frameWidth, frameHeight);
        return;
    }
    new FrameSizeKeeper(form, frameWidth, frameHeight);  // owned by the form
}

void ApplyPlacement(QWidget& form, const std::string& value) {
    std::vector<std::string> fields;
    SplitString(value, ";", fields, true);
    if (fields.empty()) {
        return;
    }
    if (fields[0] == "1") {
        // Only the state: the bounds stored with it are the maximized ones, and restoring the
        // window is to give back the design bounds.
        form.setWindowState(form.windowState() | Qt::WindowMaximized);
        return;
    }
    if (fields.size() < 2) {
        return;
    }
    const TPoint point = TextToPoint(fields[1], {0, 0});
    // For a window, move() places the frame, before the first show as well.
    form.move(std::max(point.x, 0), std::max(point.y, 0));

    const QSize margins = FrameMargins(form);
    const std::optional<int32_t> width = IntegerField(fields, 2);
    if (!width) {
        return;
    }
    form.resize(ClientLength(*width, margins.width()), form.height());
    const std::optional<int32_t> height = IntegerField(fields, 3);
    if (height) {
        form.resize(form.width(), ClientLength(*height, margins.height()));
    }
    if (margins.isNull()) {
        KeepFrameSize(form, width, height);
    }
}

}  // namespace

void SetDesignPlacement(QWidget& form, const QRect& frame) {
    form.move(frame.topLeft());
    const QSize margins = FrameMargins(form);
    form.resize(ClientLength(frame.width(), margins.width()),
                ClientLength(frame.height(), margins.height()));
    if (margins.isNull()) {
        KeepFrameSize(form, frame.width(), frame.height());
    }
}

void SaveFormPlacement(const QWidget& form, TOptions& options) {
    // While maximized, these are the maximized bounds; they are stored but not read back.
    const QRect frame = form.frameGeometry();
    const std::string value = std::string(form.isMaximized() ? "1" : "0") + ";" +
                              PointToText({frame.x(), frame.y()}) + ";" +
                              std::to_string(frame.width()) + ";" + std::to_string(frame.height());
    options.CreateIniFile()->WriteString(kPlacementSection, NameOf(form), value);
}

void LoadFormPlacement(QWidget& form, TOptions& options) {
    try {
        const std::string value =
            options.CreateIniFile()->ReadString(kPlacementSection, NameOf(form), "");
        if (!value.empty()) {
            ApplyPlacement(form, value);
        }
    } catch (const std::exception&) {
        // A placement that cannot be read is no reason to keep the window from opening.
    }
}

void SaveColumnWidths(const QWidget& form, const TListView& listView, TOptions& options) {
    const auto ini = options.CreateIniFile();
    const std::string prefix = ColumnKeyPrefix(form, listView);
    // One replacement of the file for all the keys, and a count that never disagrees with the
    // widths beside it.
    ini->BeginUpdate();
    ini->WriteInteger(kColumnsSection, prefix + "_Count", listView.columnCount());
    for (int column = 0; column < listView.columnCount(); ++column) {
        ini->WriteInteger(kColumnsSection, prefix + std::to_string(column),
                          listView.columnWidth(column));
    }
    ini->EndUpdate();
}

void LoadColumnWidths(const QWidget& form, TListView& listView, TOptions& options) {
    try {
        const auto ini = options.CreateIniFile();
        const std::string prefix = ColumnKeyPrefix(form, listView);
        const int32_t count = ini->ReadInteger(kColumnsSection, prefix + "_Count", 0);
        const int columns = std::min(count, listView.columnCount());
        for (int column = 0; column < columns; ++column) {
            listView.setColumnWidth(
                column, ini->ReadInteger(kColumnsSection, prefix + std::to_string(column),
                                         listView.columnWidth(column)));
        }
    } catch (const std::exception&) {
        // Widths that cannot be read leave the design widths.
    }
}
