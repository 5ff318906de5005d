#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "controls/TForm.h"

class TLocalizator;
class TOptions;
class TRadioButton;

namespace Ui {
class TfrmOptions;
}

// The options dialog: overwrite method, interface language and start with the desktop session.
// The caller shows it modally and calls ApplySettings when it closed with the OK result; Cancel
// and closing the window change nothing.
class TfrmOptions : public TForm {
    Q_OBJECT

public:
    // Translates the dialog and fills it from the settings. Both objects must outlive the dialog.
    TfrmOptions(TOptions& options, TLocalizator& localizator, QWidget* parent = nullptr);
    ~TfrmOptions() override;

    // Copies the controls into the settings, registers or unregisters the program with the
    // desktop session, switches the language (Qt's own texts as well) and saves the settings, in
    // that order. Raises what switching the language raises (a vanished language file), after the
    // method, the start-up flag and the registration have been applied and before the settings
    // are saved.
    void ApplySettings();

    // What the Help button calls with the topic; the program's help window unless replaced.
    using THelpTopicHandler = std::function<void(const std::string& topic)>;
    void SetHelpTopicHandler(THelpTopicHandler handler) { showHelpTopic_ = std::move(handler); }

    void setVisible(bool visible) override;

public slots:
    void FooterBtn3Click();

private:
    void LoadControls();
    // Widens the captions' controls, and the dialog with them, where their texts need it.
    void FitToTexts();
    // The method buttons, in the order of the method numbers.
    std::array<TRadioButton*, 5> MethodButtons() const;

    std::unique_ptr<Ui::TfrmOptions> ui_;
    TOptions& Options_;
    TLocalizator& Localizator_;
    THelpTopicHandler showHelpTopic_;
};
