#include "platform/Console.h"

#include <unistd.h>
#include <csignal>
#include <initializer_list>

namespace platform {
namespace {

volatile sig_atomic_t interruptRequested = 0;

extern "C" void RememberInterrupt(int) {
    interruptRequested = 1;
}

}  // namespace

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

bool StandardErrorIsTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

void CatchInterrupts() {
    struct sigaction action {};
    action.sa_handler = RememberInterrupt;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signalNumber, &action, nullptr);
    }
}

bool InterruptRequested() {
    return interruptRequested != 0;
}

}  // namespace platform
