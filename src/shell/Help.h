#pragma once

#include <string>

// The program's help: HTML topics in the folder "Tamblit.chm" beside the executable, shown in
// the program's own help window, which needs nothing but the program (no browser, no network).
inline constexpr const char* HelpFileName = "Tamblit.chm";

// The language the help speaks: its topics lie in a folder of the help file's folder named as the
// language ("RUS"), where that folder has them, and the window carries its caption.
struct THelpLanguage {
    std::string name;
    std::string caption = "Help";
};

// Shows the topic ("Introduction.htm", "Options.htm") in the help window, opening the window when
// it is not open yet: in the language's words where it has the topic, otherwise in English.
// Reports nothing: a missing topic shows an empty page. Asked for while a modal dialog runs, the
// window takes input at once all the same, and stays when the dialog closes.
void ShowHelpTopic(const std::string& topic, const THelpLanguage& language = {});
