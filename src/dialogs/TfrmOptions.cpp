#include "dialogs/TfrmOptions.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QShortcut>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "controls/FormTranslation.h"
#include "controls/HelpInLanguage.h"
#include "controls/QtTranslations.h"
#include "localization/TLocalizator.h"
#include "platform/FileContents.h"
#include "platform/Paths.h"
#include "qttext/QtText.h"
#include "settings/RunKey.h"
#include "settings/TOptions.h"
#include "ui_TfrmOptions.h"

namespace {

constexpr const char* kHelpTopic = "Options.htm";

std::string FileNameOf(const std::string& path) {
    const auto slash = path.find_last_of(platform::PathDelimiter);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

TfrmOptions::TfrmOptions(TOptions& options, TLocalizator& localizator, QWidget* parent)
    : TForm(parent),
      ui_(std::make_unique<Ui::TfrmOptions>()),
      Options_(options),
      Localizator_(localizator),
      showHelpTopic_([this](const std::string& topic) { ShowHelpTopicIn(Localizator_, topic); }) {
    ui_->setupUi(this);
    connect(ui_->FooterBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->FooterBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->FooterBtn3, &QPushButton::clicked, this, &TfrmOptions::FooterBtn3Click);
    // F1 asks for help everywhere in the program; here it is the Help button's page.
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            &TfrmOptions::FooterBtn3Click);
    TranslateForm(Localizator_, *this);
    FitToTexts();
    LoadControls();
}

TfrmOptions::~TfrmOptions() = default;

void TfrmOptions::FitToTexts() {
    // The design is the smallest the dialog gets. A caption wider than its control there (a
    // translation, or a desktop font wider than the one the design was made with) widens the
    // control, and the dialog grows to hold it with the design's margins.
    // The label sizes itself to its text, as the form's labels do.
    ui_->lblLang->adjustSize();
    QGroupBox& group = *ui_->Label1;
    const int formMargin = width() - group.geometry().right() - 1;
    int groupRight = 0;
    for (TRadioButton* button : MethodButtons()) {
        groupRight = std::max(groupRight, button->geometry().right() + 1);
    }
    const int groupMargin = group.width() - groupRight;
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             ui_->chkLoadOnWindowsStartUp, ui_->chkDOD, ui_->chkVSITR, ui_->chkGOST, ui_->chkBruce,
             ui_->chkPiterGutmann, ui_->chkVerify}) {
        button->resize(std::max(button->width(), button->sizeHint().width()), button->height());
    }
    int right = std::max(ui_->chkLoadOnWindowsStartUp->geometry().right(),
                         ui_->chkVerify->geometry().right()) +
                1;
    for (TRadioButton* button : MethodButtons()) {
        right = std::max(right, group.x() + button->geometry().right() + 1 + groupMargin);
    }
    // The language list starts after its label, however long the label's text is.
    QComboBox& languages = *ui_->cbLang;
    const int listLeft = std::max(languages.x(), ui_->lblLang->geometry().right() + 1 + 8);
    right = std::max(right, listLeft + languages.width());
    const int grownWidth = std::max(width(), right + formMargin);
    languages.setGeometry(listLeft, languages.y(), grownWidth - formMargin - listLeft,
                          languages.height());
    if (grownWidth == width()) {
        return;
    }
    setFixedSize(grownWidth, height());
    group.resize(grownWidth - formMargin - group.x(), group.height());
    ui_->Footer1->resize(grownWidth, ui_->Footer1->height());
}

void TfrmOptions::LoadControls() {
    ui_->chkLoadOnWindowsStartUp->setChecked(Options_.FLoadOnWindowsStart);
    ui_->chkVerify->setChecked(Options_.FVerify);

    std::vector<std::pair<std::string, int>> languages;
    // FillLanguageList leaves the index alone when the current language is not a known one.
    int languageIndex = -1;
    Localizator_.FillLanguageList(languages, languageIndex);
    ui_->cbLang->clear();
    for (const auto& [name, index] : languages) {
        ui_->cbLang->addItem(QText(name), index);
    }

    // Only the low seven bits of the stored number choose; a number that names no method there
    // leaves the design-time choice, the first method, selected.
    const std::array<TRadioButton*, 5> methods = MethodButtons();
    if (const int method = Options_.FMetod & 0x7F; method < static_cast<int>(methods.size())) {
        methods[static_cast<size_t>(method)]->setChecked(true);
    }

    // A combo box selects its first item by itself; with no entry for the current language, none
    // is to be selected.
    ui_->cbLang->setCurrentIndex(ui_->cbLang->findData(languageIndex));
}

void TfrmOptions::ApplySettings() {
    Options_.FLoadOnWindowsStart = ui_->chkLoadOnWindowsStartUp->isChecked();
    Options_.FVerify = ui_->chkVerify->isChecked();

    const std::array<TRadioButton*, 5> methods = MethodButtons();
    for (size_t method = 0; method < methods.size(); ++method) {
        if (methods[method]->isChecked()) {
            Options_.FMetod = static_cast<int32_t>(method);
        }
    }

    // Done on every confirmation, so an entry removed or damaged outside the program is put right
    // by confirming the dialog. Failures are not reported: the choice is saved all the same.
    const std::string executable = platform::ExecutablePath();
    const std::string valueName = FileNameOf(executable);
    if (Options_.FLoadOnWindowsStart) {
        WriteRunValue(rkUserRun, valueName, '"' + executable + "\" /minimize");
    } else {
        DeleteRunValue(rkUserRun, valueName);
    }

    // With no language selected (the current one is not among the language files, or there are
    // none) there is nothing to switch to: the current language stays, and is saved as it is.
    if (const int selected = ui_->cbLang->currentIndex(); selected >= 0) {
        Localizator_.SetLanguage(ui_->cbLang->itemData(selected).toInt());
        InstallQtTranslations(Options_.FCurrentLanguage);
    }

    Options_.SaveToIni();
}

void TfrmOptions::FooterBtn3Click() {
    if (showHelpTopic_) {
        showHelpTopic_(kHelpTopic);
    }
}

void TfrmOptions::setVisible(bool visible) {
    // Centred on the desktop, also when the caller gives the dialog a parent, over which a dialog
    // is centred otherwise. The move marks the position as chosen, so the dialog's own placement
    // keeps it; a position the caller chose stays as well.
    if (visible && !isVisible() && !testAttribute(Qt::WA_Moved)) {
        adjustPosition(nullptr);
    }
    TForm::setVisible(visible);
}

std::array<TRadioButton*, 5> TfrmOptions::MethodButtons() const {
    return {ui_->chkDOD, ui_->chkVSITR, ui_->chkGOST, ui_->chkBruce, ui_->chkPiterGutmann};
}
