#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The languages the program knows, compiled in: for each locale its Windows locale number, the
// Windows three-letter abbreviated language name (the form that language file names and the
// "FCurrentLanguage" setting use) and an English display name.
struct TSystemLanguage {
    std::string_view Name;          // "Russian (Russia)"
    uint32_t LocaleNumber;          // 0x0419
    std::string_view Abbreviation;  // "RUS"
    std::string_view PosixLocale;   // "ru_RU"
};

// Every entry, in a fixed order; an entry's position is its language index.
std::span<const TSystemLanguage> SystemLanguages();

// The index of the first entry with this locale number, or -1.
int IndexOfLocaleNumber(uint32_t localeNumber);
