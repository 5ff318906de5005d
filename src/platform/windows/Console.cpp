#include "platform/Console.h"

#include <windows.h>

#include <shellapi.h>

#include <atomic>

#include "platform/windows/Wide.h"

namespace platform {
namespace {

std::atomic<bool> interruptRequested{false};

BOOL WINAPI RememberInterrupt(DWORD event) {
    interruptRequested = true;
    // Ctrl+C and Ctrl+Break are handled here; closing the console still ends the process once
    // the handler returns, as the system allows nothing else.
    return event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT ? TRUE : FALSE;
}

}  // namespace

std::vector<std::string> ProgramArguments(int, char**) {
    SetConsoleOutputCP(CP_UTF8);
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide != nullptr && i < count; ++i) {
        arguments.push_back(windows::Narrow(wide[i]));
    }
    LocalFree(wide);
    return arguments;
}

bool StandardErrorIsTerminal() {
    // The progress line redraws itself with an escape sequence, which a console takes only with
    // its virtual-terminal processing on (Windows 10 and later); where it cannot be turned on,
    // the line is left out as for a file.
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    return GetConsoleMode(error, &mode) != 0 &&
           SetConsoleMode(error, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

void CatchInterrupts() {
    SetConsoleCtrlHandler(RememberInterrupt, TRUE);
}

bool InterruptRequested() {
    return interruptRequested;
}

}  // namespace platform
