#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "settings/TvyrIniFile.h"

// The general settings, section "Main" of the settings file. Read when the object is created,
// written when it is destroyed and when the options dialog is confirmed. Other parts read and
// assign the fields directly.
class TOptions {
public:
    TOptions();  // over GetIniFileName()
    explicit TOptions(std::string iniFileName);
    ~TOptions();  // SaveToIni
    TOptions(const TOptions&) = delete;
    TOptions& operator=(const TOptions&) = delete;

    std::string FCurrentLanguage;      // three-letter abbreviation, e.g. "ENG"
    bool FLoadOnWindowsStart = false;  // start with the desktop session
    int32_t FMetod = 0;                // overwrite method 0–4 (any other stored value: 0)
    bool FVerify = false;              // read the last pass back and compare it

    // Both swallow every error: a failed read leaves the fields not yet read as they were, a
    // failed write leaves the keys not yet written as they were.
    void LoadFromIni();
    void SaveToIni();

    // A new INI object over the settings file, for the parts that keep their own sections there.
    std::unique_ptr<TvyrIniFile> CreateIniFile() const;
    const std::string& IniFileName() const { return iniFileName_; }

private:
    std::string iniFileName_;
};

// The three-letter abbreviation of the user's language, from the locale environment; "ENG" when
// it is unset, "C", "POSIX" or not known.
std::string GetSystemLanguage();
// The same for a given locale name such as "ru_RU.UTF-8", "de_AT" or "fr".
std::string SystemLanguageOfLocale(const std::string& localeName);
