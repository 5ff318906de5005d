#include "dialogs/StatisticsDisplay.h"

#include <QPointer>
#include <QScopeGuard>

#include "dialogs/TfrmUsageStatistics.h"
#include "localization/TLocalizator.h"
#include "qttext/QtText.h"
#include "stats/TUsageStats.h"

std::string StatisticsText(const TUsageStats& stats, const TLocalizator& localizator) {
    std::string text;
    int number = 0;
    for (const auto& counter : stats.Counters()) {
        // The settings file keeps the counter's English description; the language may say it
        // in its own words.
        const std::string translated = localizator.Message("Counter" + counter->FCounterName, "");
        text += std::to_string(++number) + ". " +
                (translated.empty() ? counter->GetValueText() : counter->ValueTextIn(translated)) +
                "\r\n";
    }
    return text;
}

void PrepareStatistics(TfrmUsageStatistics& dialog, const TUsageStats& stats,
                       const TLocalizator& localizator) {
    dialog.SetStatisticsText(QText(StatisticsText(stats, localizator)));
    // Before the request has been made this is the one showing that comes by itself.
    dialog.SetNeverShownVisible(!stats.FeedbackDone());
}

void ShowStatistics(const TUsageStats& stats, const TLocalizator& localizator, QWidget* parent) {
    // Freed however this ends; the QPointer covers a parent that takes the dialog with it.
    const QPointer<TfrmUsageStatistics> dialog = new TfrmUsageStatistics(localizator, parent);
    const auto freeDialog = qScopeGuard([&dialog] { delete dialog.data(); });
    PrepareStatistics(*dialog, stats, localizator);
    dialog->exec();
}

bool CheckBorderConditions(TUsageStats& stats, const TLocalizator& localizator, QWidget* parent) {
    if (stats.FeedbackDone()) {
        return false;
    }
    for (const auto& counter : stats.Counters()) {
        if (counter->FEnabled && counter->IsBorderReached()) {
            ShowStatistics(stats, localizator, parent);
            // Only after the dialog was shown: a failure on the way leaves the request to the
            // next start.
            stats.SetFeedbackDone();
            return true;
        }
    }
    return false;
}
