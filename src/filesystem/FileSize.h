#pragma once

#include <cstdint>
#include <string>

// A 64-bit size from the two 32-bit halves some file records carry: high * 2^32 + low.
int64_t MakeInt64(uint32_t low, uint32_t high);

// The size text of the list's size column: bytes up to 1024, then K, M, G and T with two
// decimals (the user's decimal separator) unless the value is whole, e.g. "1.50 K", "2 K".
std::string FormatFileSize(int64_t size);
