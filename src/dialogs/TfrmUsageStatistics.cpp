#include "dialogs/TfrmUsageStatistics.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "controls/FormTranslation.h"
#include "controls/TLabel.h"
#include "platform/Product.h"
#include "shell/DesktopLinks.h"
#include "ui_TfrmUsageStatistics.h"

std::string WebSiteLinkTarget() {
    return HomePageAddress() + "?Tamblit";
}

void VisitWebSite() {
    OpenURL(WebSiteLinkTarget());
}

void SendFeedbackLetter() {
    SendMail(SupportMailAddress(), ProductTitleWithVersion());
}

bool IsLinkClick(const TLabel& label, const QEvent& event) {
    if (event.type() != QEvent::MouseButtonRelease) {
        return false;
    }
    // The label had the press (the mouse is grabbed by the widget pressed on); a release away
    // from it takes the click back, as with a button.
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    return mouse.button() == Qt::LeftButton && label.rect().contains(mouse.position().toPoint());
}

TfrmUsageStatistics::TfrmUsageStatistics(const TLocalizator& localizator, QWidget* parent)
    : TForm(parent), ui_(std::make_unique<Ui::TfrmUsageStatistics>()) {
    ui_->setupUi(this);
    // The designed screen position; having been moved, the dialog is not centred over a parent.
    move(250, 252);
    for (TLabel* label :
         {ui_->lblBeforStats, ui_->lblUsageStatistics, ui_->lblAfterStats, ui_->lblVisitWebSite,
          ui_->lblSendAletter, ui_->lblReviewOrRate, ui_->lblNeverShown}) {
        designedLabels_.emplace_back(label, label->geometry());
    }
    // The statistics have the room down to the text below them, less the gap left above them.
    QRect& statistics = designedLabels_[1].second;
    const int gap = statistics.top() - designedLabels_[0].second.bottom() - 1;
    statistics.setBottom(ui_->lblAfterStats->y() - gap - 1);
    designedOk_ = ui_->btnOk->geometry();
    designedSize_ = size();
    ui_->lblVisitWebSite->installEventFilter(this);
    ui_->lblSendAletter->installEventFilter(this);
    TranslateForm(localizator, *this);
    // Whatever the language file says, the statistics are the counters' own lines.
    SetStatisticsText(QString());
}

TfrmUsageStatistics::~TfrmUsageStatistics() = default;

void TfrmUsageStatistics::SetStatisticsText(const QString& text) {
    ui_->lblUsageStatistics->SetCaption(text);
    FitToTexts();
}

QString TfrmUsageStatistics::StatisticsText() const {
    return ui_->lblUsageStatistics->Caption();
}

void TfrmUsageStatistics::SetNeverShownVisible(bool visible) {
    ui_->lblNeverShown->setVisible(visible);
}

void TfrmUsageStatistics::FitToTexts() {
    int moved = 0;  // how far the labels so far have grown downwards
    int right = 0;
    int designedRight = 0;
    for (const auto& [label, designed] : designedLabels_) {
        QRect bounds = designed.translated(0, moved);
        const QSize needed = label->wordWrap()
                                 ? QSize(bounds.width(), label->heightForWidth(bounds.width()))
                                 : label->sizeHint();
        if (label == ui_->lblUsageStatistics) {
            // It sizes itself to its lines, and has room for a few before it pushes.
            label->setGeometry(QRect(bounds.topLeft(), needed));
            moved += std::max(0, needed.height() - bounds.height());
        } else {
            bounds.setWidth(std::max(bounds.width(), needed.width()));
            if (needed.height() > bounds.height()) {
                moved += needed.height() - bounds.height();
                bounds.setHeight(needed.height());
            }
            label->setGeometry(bounds);
        }
        right = std::max(right, label->geometry().right() + 1);
        designedRight = std::max(designedRight, designed.right() + 1);
    }
    // The margin that the widest label leaves on the right stays; OK keeps its corner.
    const int width =
        std::max(designedSize_.width(), right + designedSize_.width() - designedRight);
    const QSize grown(width, designedSize_.height() + moved);
    ui_->btnOk->setGeometry(designedOk_.translated(grown.width() - designedSize_.width(), moved));
    setFixedSize(grown);
}

bool TfrmUsageStatistics::eventFilter(QObject* watched, QEvent* event) {
    // A click leaves the dialog open: the user may take both links.
    if (watched == ui_->lblVisitWebSite && IsLinkClick(*ui_->lblVisitWebSite, *event)) {
        VisitWebSite();
        return true;
    }
    if (watched == ui_->lblSendAletter && IsLinkClick(*ui_->lblSendAletter, *event)) {
        SendFeedbackLetter();
        return true;
    }
    return TForm::eventFilter(watched, event);
}

void TfrmUsageStatistics::keyPressEvent(QKeyEvent* event) {
    // There is no cancel button: the request for feedback is dismissed with OK or the window's
    // close box, not by a stray Esc.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    TForm::keyPressEvent(event);
}
