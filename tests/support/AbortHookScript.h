#pragma once

#include "erase/AbortCheck.h"

// Installs an abort-check hook for the life of the object that counts its calls and raises the
// user's abort on call number abortAtCall (never while that is 0).
class AbortHookScript {
public:
    AbortHookScript() {
        AbortCheckHook = [this] {
            ++calls;
            if (calls == abortAtCall) {
                throw EAbort();
            }
        };
    }
    ~AbortHookScript() { AbortCheckHook = nullptr; }
    AbortHookScript(const AbortHookScript&) = delete;
    AbortHookScript& operator=(const AbortHookScript&) = delete;

    int calls = 0;
    int abortAtCall = 0;
};
