#pragma once

#include <exception>
#include <functional>

// The silent abort: ends an operation without any message. The top level of the program never
// shows it.
class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

// Long loops (every overwrite chunk, every folder expansion, every directory entry) call this
// hook so that the front end can let the user stop them: it returns, or raises (EAbort for the
// user's stop). The front end installs it once at start-up.
extern std::function<void()> AbortCheckHook;

// Calls the hook; does nothing while none is installed.
void CheckAbort();
