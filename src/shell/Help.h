#pragma once

#include <string>

// The program's help: HTML topics in the folder "Tamblit.chm" beside the executable, shown in
// the program's own help window, which needs nothing but the program (no browser, no network).
inline constexpr const char* HelpFileName = "Tamblit.chm";

// Shows the topic ("Introduction.htm", "Options.htm") in the help window, opening the window when
// it is not open yet. Reports nothing: a missing topic shows an empty page. Asked for while a
// modal dialog runs, the window takes input at once all the same, and stays when the dialog
// closes.
void ShowHelpTopic(const std::string& topic);
