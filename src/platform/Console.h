#pragma once

// What the command-line front end needs from the process it runs in.
namespace platform {

bool StandardErrorIsTerminal();

// After this, an interrupt (Ctrl+C) or a termination request no longer ends the process; it is
// remembered for InterruptRequested() so that the current file can be ended cleanly.
void CatchInterrupts();
bool InterruptRequested();

}  // namespace platform
