#pragma once

#include <string>

// The product's name as captions show it.
inline constexpr const char* ProductTitle = "VYR labs Tamblit";

// The version the program shows in its titles: "1.1.1.2", as the build sets it.
inline std::string GetProgramVersion() {
    return TAMBLIT_VERSION;
}

// "VYR labs Tamblit v1.1.1.2": the window caption, the application title and the mail subject.
inline std::string ProductTitleWithVersion() {
    return std::string(ProductTitle) + " v" + GetProgramVersion();
}
