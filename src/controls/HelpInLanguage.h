#pragma once

#include <string>

class TLocalizator;

// Shows the help topic ("Options.htm") in the program's current language: that language's own
// page where the help has one, in a window captioned with its "HelpCaption" message.
void ShowHelpTopicIn(const TLocalizator& localizator, const std::string& topic);
