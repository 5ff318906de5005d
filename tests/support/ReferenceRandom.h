#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The random pass's bytes made the plain way, one generator step per byte.
inline std::vector<uint8_t> ReferenceRandomBytes(uint32_t seed, size_t count) {
    std::vector<uint8_t> bytes(count);
    uint32_t state = seed;
    for (auto& byte : bytes) {
        state = state * 134775813u + 1u;
        byte = static_cast<uint8_t>(state >> 24);
    }
    return bytes;
}
