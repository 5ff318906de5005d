#include "controls/HelpInLanguage.h"

#include "localization/TLocalizator.h"
#include "shell/Help.h"

void ShowHelpTopicIn(const TLocalizator& localizator, const std::string& topic) {
    ShowHelpTopic(topic,
                  {localizator.CurrentLanguage(), localizator.Message("HelpCaption", "Help")});
}
