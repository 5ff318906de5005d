#pragma once

#include <memory>
#include <string>

#include "controls/TForm.h"

class QEvent;
class QKeyEvent;
class TLocalizator;

namespace Ui {
class TfrmAbout;
}

// The About box: the logo, the product with its version, our notice of rights, two links (a
// letter to support, the web site) and the settings file in use, over a footer with one OK
// button, which Enter and Esc press. Translates itself when created; the version line is the
// program's own, whatever the language file says. Centred on the screen and kept above its owner.
// Where a text needs more room than the design gives it, its label grows and the box widens with
// it; a long settings path widens it up to a limit and then shows the path's end, whole in its
// hint.
class TfrmAbout : public TForm {
    Q_OBJECT

public:
    TfrmAbout(const TLocalizator& localizator, const std::string& settingsFile,
              QWidget* parent = nullptr);
    ~TfrmAbout() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitToTexts();

    std::unique_ptr<Ui::TfrmAbout> ui_;
};

// The "About" command: shows the box modally over the owner and frees it when it closes.
void ShowAbout(const TLocalizator& localizator, const std::string& settingsFile, QWidget* owner);
