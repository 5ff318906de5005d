#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The overwrite methods, numbered as the settings file stores them. Any other value selects no
// method, and WipeFile refuses it.
enum TWipeMethod : uint8_t {
    wmDoD = 0,
    wmVSITR = 1,
    wmGOST = 2,
    wmSchneier = 3,
    wmGutmann = 4,
};

enum class TPassKind : uint8_t {
    Random,      // pseudo-random bytes
    Complement,  // the bitwise complement of what the previous pass left
    Fill,        // one byte value over the whole file
};

struct TWipePass {
    TPassKind kind;
    uint8_t value;  // the byte of a fill pass; 0 for the other kinds

    bool operator==(const TWipePass&) const = default;
};

struct TWipeMethodInfo {
    TWipeMethod method;
    std::string_view name;     // short name for the command line: "dod", "gutmann", ...
    std::string_view knownAs;  // the name users know the method by
    std::span<const TWipePass> passes;
};

// Every method with its passes in order; empty for a value that selects no method.
std::span<const TWipePass> PassesOf(TWipeMethod method);
std::span<const TWipeMethodInfo> WipeMethods();

// The method with this short name, compared without regard to ASCII case.
std::optional<TWipeMethod> WipeMethodByName(std::string_view name);
