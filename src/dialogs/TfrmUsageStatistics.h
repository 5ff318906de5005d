#pragma once

#include <QRect>
#include <QString>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controls/TForm.h"

class QEvent;
class QKeyEvent;
class QLabel;
class TLabel;
class TLocalizator;

namespace Ui {
class TfrmUsageStatistics;
}

// Where the product's dialogs send a visitor: the home page, tagged with the product that sent
// them.
std::string WebSiteLinkTarget();
// Opens the web-site link in the browser; reports nothing.
void VisitWebSite();
// Starts a letter to the support address with the product and its version as the subject;
// reports nothing.
void SendFeedbackLetter();

// The usage statistics with the feedback request: a thank-you, the statistics text, a note that
// the program is free and two links (the web site, a letter to us). Translates itself when
// created. Its statistics label is empty until SetStatisticsText fills it. The form keeps its
// design wherever the texts fit; where this desktop's font or a translation needs more room, a
// label grows (a wrapped one downwards, a one-line one sideways) and what is below or beside it
// moves along, the form growing with it.
class TfrmUsageStatistics : public TForm {
    Q_OBJECT

public:
    explicit TfrmUsageStatistics(const TLocalizator& localizator, QWidget* parent = nullptr);
    ~TfrmUsageStatistics() override;

    // Shows the text in the statistics label, which grows or shrinks to it.
    void SetStatisticsText(const QString& text);
    QString StatisticsText() const;
    // The line saying the dialog will not appear again by itself.
    void SetNeverShownVisible(bool visible);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitToTexts();

    std::unique_ptr<Ui::TfrmUsageStatistics> ui_;
    // The labels top to bottom, each with its designed bounds.
    std::vector<std::pair<QLabel*, QRect>> designedLabels_;
    QRect designedOk_;
    QSize designedSize_;
};

// True for a left-button release over the label: a click, the way a link label takes one.
bool IsLinkClick(const TLabel& label, const QEvent& event);
