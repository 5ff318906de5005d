#include "settings/TOptions.h"

#include <string_view>
#include <utility>

#include "erase/WipeMethods.h"
#include "platform/Locale.h"
#include "platform/SystemLanguages.h"
#include "text/Strings.h"

namespace {

constexpr const char* kSection = "Main";
constexpr const char* kLanguageKey = "FCurrentLanguage";
constexpr const char* kLoadOnStartKey = "FLoadOnWindowsStart";
constexpr const char* kMethodKey = "FMetod";
constexpr const char* kVerifyKey = "FVerify";
constexpr const char* kDefaultLanguage = "ENG";

std::string_view LanguageOf(std::string_view locale) {
    return locale.substr(0, locale.find('_'));
}

}  // namespace

TOptions::TOptions() : TOptions(GetIniFileName()) {}

TOptions::TOptions(std::string iniFileName) : iniFileName_(std::move(iniFileName)) {
    LoadFromIni();
}

TOptions::~TOptions() {
    SaveToIni();
}

void TOptions::LoadFromIni() {
    // Settings never stop the program: whatever cannot be read keeps the value it had.
    try {
        const TvyrIniFile ini(iniFileName_);
        const std::string systemLanguage = GetSystemLanguage();
        FCurrentLanguage = ini.ReadString(kSection, kLanguageKey, systemLanguage);
        FLoadOnWindowsStart = ini.ReadBool(kSection, kLoadOnStartKey, true);
        // A hand-edited number that names no method reads as the first one, so that the
        // options show the method that runs.
        FMetod = ini.ReadInteger(kSection, kMethodKey, 0);
        if (FMetod < 0 || FMetod >= static_cast<int32_t>(WipeMethods().size())) {
            FMetod = 0;
        }
        FVerify = ini.ReadBool(kSection, kVerifyKey, false);
    } catch (...) {
    }
}

void TOptions::SaveToIni() {
    try {
        TvyrIniFile ini(iniFileName_);
        ini.WriteString(kSection, kLanguageKey, FCurrentLanguage);
        ini.WriteInteger(kSection, kMethodKey, FMetod);
        ini.WriteBool(kSection, kLoadOnStartKey, FLoadOnWindowsStart);
        ini.WriteBool(kSection, kVerifyKey, FVerify);
    } catch (...) {
    }
}

std::unique_ptr<TvyrIniFile> TOptions::CreateIniFile() const {
    return std::make_unique<TvyrIniFile>(iniFileName_);
}

std::string GetSystemLanguage() {
    return SystemLanguageOfLocale(platform::MessagesLocale());
}

std::string SystemLanguageOfLocale(const std::string& localeName) {
    // "ll_TT.codeset@modifier": the codeset and the modifier (such as @euro or @latin) do not
    // change the language.
    std::string_view locale = localeName;
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") {
        return kDefaultLanguage;
    }
    const auto languages = SystemLanguages();
    for (const TSystemLanguage& language : languages) {
        if (SameText(language.PosixLocale, locale)) {
            return std::string(language.Abbreviation);
        }
    }
    // A territory the table does not list still tells the language; its first entry is its
    // main locale.
    const std::string_view wanted = LanguageOf(locale);
    for (const TSystemLanguage& language : languages) {
        if (SameText(LanguageOf(language.PosixLocale), wanted)) {
            return std::string(language.Abbreviation);
        }
    }
    return kDefaultLanguage;
}
