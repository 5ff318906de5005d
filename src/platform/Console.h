#pragma once

// What the command-line front end needs from the process it runs in.
#include <string>
#include <vector>

namespace platform {

// The program's arguments, its own name left out, in UTF-8 as every text of the program: as the
// system passed them here, from the wide command line on Windows, where main's argv is in the
// ANSI code page. Console output is set to take UTF-8 as well.
std::vector<std::string> ProgramArguments(int argc, char** argv);

bool StandardErrorIsTerminal();

// After this, an interrupt (Ctrl+C) or a termination request no longer ends the process; it is
// remembered for InterruptRequested() so that the current file can be ended cleanly.
void CatchInterrupts();
bool InterruptRequested();

}  // namespace platform
