#include "dialogs/TfrmAbout.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <algorithm>

#include "controls/FormTranslation.h"
#include "controls/TFileLabel.h"
#include "dialogs/TfrmUsageStatistics.h"
#include "platform/Product.h"
#include "qttext/QtText.h"
#include "shell/DesktopLinks.h"
#include "ui_TfrmAbout.h"

namespace {

// The box names the program alone; the maker is in the notice below it.
constexpr const char* AboutProductTitle = "Tamblit";

// How wide the box may grow to show the settings path whole; past that the path label shortens
// the path.
constexpr int WidestForThePath = 600;

}  // namespace

// The logo is compiled into the Qt library; a static library has to register it.
static void RegisterAboutImages() {
    Q_INIT_RESOURCE(about);
}

TfrmAbout::TfrmAbout(const TLocalizator& localizator, const std::string& settingsFile,
                     QWidget* parent)
    : TForm(parent), ui_(std::make_unique<Ui::TfrmAbout>()) {
    RegisterAboutImages();
    ui_->setupUi(this);
    // White behind the logo and the texts; the footer keeps the button face of its own.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
    // A bevel drawing its bottom line only: the line lies along the frame's lower edge.
    ui_->Bevel1->setFrameRect(QRect(0, ui_->Bevel1->height() - 2, ui_->Bevel1->width(), 2));

    // The addresses are settings of the build, shown as they are set.
    ui_->lblEmail->SetCaption(QText(SupportMailAddress()));
    ui_->lblSite->SetCaption(QText(HomePageAddress()));
    ui_->lblEmail->installEventFilter(this);
    ui_->lblSite->installEventFilter(this);
    ui_->flSettings->SetFileName(QPath(settingsFile));
    ui_->flSettings->SetHint(QPath(settingsFile));

    TranslateForm(localizator, *this);
    ui_->lblMain->SetCaption(QText(std::string(AboutProductTitle) + " v" + GetProgramVersion()));
    FitToTexts();

    // Centred on the screen, not over the owner: having been moved, the box keeps its place.
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        QRect placed(QPoint(), size());
        placed.moveCenter(screen->availableGeometry().center());
        move(placed.topLeft());
    }
}

TfrmAbout::~TfrmAbout() = default;

void TfrmAbout::FitToTexts() {
    // The bevel is the widest part of the design; the margin it leaves on the right stays.
    const int margin = width() - ui_->Bevel1->geometry().right() - 1;
    int right = 0;
    for (TLabel* label : {ui_->lblMain, ui_->lblEmail, ui_->lblSite, ui_->lblSettings}) {
        label->adjustSize();
        right = std::max(right, label->geometry().right() + 1);
    }
    TFileLabel& path = *ui_->flSettings;
    const int pathRight = path.x() + path.fontMetrics().horizontalAdvance(path.FileName()) + 1;
    right = std::max(right, std::min(pathRight, WidestForThePath - margin));
    // The notice keeps its designed box unless this desktop's font or a translation needs more.
    const QSize needed = ui_->lblCopyright->sizeHint().expandedTo(ui_->lblCopyright->size());
    ui_->lblCopyright->resize(needed);
    right = std::max(right, ui_->lblCopyright->geometry().right() + 1);
    if (right + margin <= width()) {
        return;
    }
    setFixedWidth(right + margin);
    ui_->Bevel1->resize(right - ui_->Bevel1->x(), ui_->Bevel1->height());
    path.resize(right - path.x(), path.height());
    // The footer spans the whole width; its button keeps to the right edge.
    ui_->ftrMain->resize(width(), ui_->ftrMain->height());
}

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->lblEmail && IsLinkClick(*ui_->lblEmail, *event)) {
        SendFeedbackLetter();
        return true;
    }
    if (watched == ui_->lblSite && IsLinkClick(*ui_->lblSite, *event)) {
        VisitWebSite();
        return true;
    }
    return TForm::eventFilter(watched, event);
}

void TfrmAbout::keyPressEvent(QKeyEvent* event) {
    // OK is the cancel button as well: Esc presses it, so the box ends as by OK.
    if (event->matches(QKeySequence::Cancel)) {
        ui_->btnOK->click();
        return;
    }
    TForm::keyPressEvent(event);
}

void ShowAbout(const TLocalizator& localizator, const std::string& settingsFile, QWidget* owner) {
    // Freed however exec() ends; the QPointer covers an owner that takes the box with it.
    const QPointer<TfrmAbout> about = new TfrmAbout(localizator, settingsFile, owner);
    const auto freeAbout = qScopeGuard([&about] { delete about.data(); });
    about->exec();
}
