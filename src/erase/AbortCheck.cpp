#include "erase/AbortCheck.h"

std::function<void()> AbortCheckHook;

void CheckAbort() {
    if (AbortCheckHook) {
        AbortCheckHook();
    }
}
