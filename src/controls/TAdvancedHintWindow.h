#pragma once

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <string>

// How the next hint looks: HintModeToolbar for a button of the main toolbar (text and a picture
// of the button's shortcut), HintModePlain for every other control (text only). Written by the
// hint-change handler (ApplicationHint), read by the hint window.
inline constexpr std::uint8_t HintModeToolbar = 0;
inline constexpr std::uint8_t HintModePlain = 2;
extern std::uint8_t HintMode;

// The hint-change handler: HintModeToolbar when hintControl is a tool button right on toolbar
// (the main window's "tlbMain"), else HintModePlain (also for no control or no toolbar).
void ApplicationHint(QWidget* hintControl, const QWidget* toolbar);

// The folder "bmp" beside the executable, where the shortcut pictures are.
std::string HintPictureFolder();

// The picture at path with its black pixels transparent; a null pixmap when the file is missing
// or unreadable.
QPixmap LoadHintPicture(const QString& path);

// A tool-tip window that, for a hint of a main-toolbar button whose action has a shortcut, shows
// a picture of that shortcut below the text: "<picture folder>/<shortcut>.bmp", the shortcut
// written as QKeySequence::PortableText ("F5", "Ctrl+O"), the first "*" of the name as "zv".
class TAdvancedHintWindow : public QWidget {
    Q_OBJECT

public:
    explicit TAdvancedHintWindow(std::string pictureFolder, QWidget* parent = nullptr);

    // The window's rectangle (at 0, 0) for hintText wrapped at maxWidth: the text's size plus 6
    // by 2 pixels. In toolbar mode, when the control of toolbar under the cursor (global
    // cursorPos) is a tool button with an action, ImageName becomes the action's shortcut text
    // with ".bmp", and a button that has a shortcut gets 40 pixels more height and a width of at
    // least 200. Anything else on the toolbar, or no toolbar, leaves the plain rectangle and the
    // previous ImageName.
    QRect CalcHintRect(int maxWidth, const QString& hintText, const QWidget* toolbar,
                       const QPoint& cursorPos);

    // Shows text in the window at rect (global coordinates).
    void ActivateHint(const QRect& rect, const QString& text);

    const QString& Text() const { return text_; }
    const std::string& ImageName() const { return imageName_; }
    // The picture file for ImageName.
    std::string PicturePath() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string pictureFolder_;
    std::string imageName_;
    QString text_;
};
