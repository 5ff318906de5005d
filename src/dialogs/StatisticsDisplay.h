#pragma once

#include <string>

class QWidget;
class TfrmUsageStatistics;
class TLocalizator;
class TUsageStats;

// What the usage counters show the user: the statistics dialog on demand, and once in the
// program's life by itself, at the first start at which an enabled counter has reached its border.
// GUI thread only.

// One line per counter, enabled or not, in list order: "<n>. <value text>\r\n", n from 1, in
// the current language's description of the counter or else its own. A description that does not
// suit its value appears as it is.
std::string StatisticsText(const TUsageStats& stats, const TLocalizator& localizator);

// Fills the dialog for one showing: the statistics text, and the line saying it will not appear
// again while the feedback request is still to be made.
void PrepareStatistics(TfrmUsageStatistics& dialog, const TUsageStats& stats,
                       const TLocalizator& localizator);

// Shows the statistics dialog modally and frees it when it closes, also when filling or showing
// it fails. The dialog has no owner unless a parent is given.
void ShowStatistics(const TUsageStats& stats, const TLocalizator& localizator,
                    QWidget* parent = nullptr);

// Called once at start-up, after the start has been counted: unless the feedback request has been
// made already, shows the statistics dialog at the first enabled counter that has reached its
// border, then marks the request as made. True when the dialog was shown. A counter that reaches
// its border while the program runs shows the dialog at the next start.
bool CheckBorderConditions(TUsageStats& stats, const TLocalizator& localizator,
                           QWidget* parent = nullptr);
