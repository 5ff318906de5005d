#pragma once

#include <cstddef>
#include <cstring>

// Clears a work buffer. The call goes through a volatile pointer, so the compiler cannot prove
// the stores dead and drop them.
inline void SecureZero(void* buffer, size_t size) {
    static void* (*const volatile clear)(void*, int, size_t) = std::memset;
    clear(buffer, 0, size);
}
