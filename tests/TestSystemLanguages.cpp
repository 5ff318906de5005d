#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/SystemLanguages.h"
#include "settings/TOptions.h"

namespace {

TEST(SystemLanguagesOfLocale, FindsTheLanguageOfALocaleName) {
    struct Case {
        const char* locale;
        const char* expected;
    };
    const Case cases[] = {
        {"", "ENG"},
        {"C", "ENG"},
        {"POSIX", "ENG"},
        {"C.UTF-8", "ENG"},
        {"POSIX@modifier", "ENG"},
        {"en_US.UTF-8", "ENU"},
        {"en_GB", "ENG"},
        {"en_GB.ISO-8859-1", "ENG"},
        {"en_AU.UTF-8", "ENA"},
        {"en", "ENU"},
        {"en_XX.UTF-8", "ENU"},  // an unknown territory keeps the language
        {"ru_RU.UTF-8", "RUS"},
        {"ru_UA", "RUS"},
        {"uk_UA.UTF-8", "UKR"},
        {"de", "DEU"},
        {"de_AT@euro", "DEA"},
        {"de_CH.UTF-8", "DES"},
        {"fr_FR@euro", "FRA"},
        {"fr_CA", "FRC"},
        {"es_ES.UTF-8", "ESN"},
        {"es", "ESN"},
        {"es_MX", "ESM"},
        {"pt", "PTB"},
        {"pt_PT.UTF-8", "PTG"},
        {"zh", "CHS"},
        {"zh_CN.GB18030", "CHS"},
        {"zh_TW.UTF-8", "CHT"},
        {"zh_HK", "ZHH"},
        {"ar_EG.UTF-8", "ARE"},
        {"ar", "ARA"},
        {"sr_RS@latin", "SRO"},
        {"pl_PL", "PLK"},
        {"cs_CZ", "CSY"},
        {"sv_SE", "SVE"},
        {"ja_JP.eucJP", "JPN"},
        {"fil_PH", "FPO"},
        {"xx_YY.UTF-8", "ENG"},
        {"xx", "ENG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(SystemLanguageOfLocale(c.locale), c.expected);
    }
}

TEST(SystemLanguagesTable, HasWellFormedUniqueEntries) {
    const auto languages = SystemLanguages();
    ASSERT_GE(languages.size(), 80u);
    std::set<uint32_t> numbers;
    std::set<std::string> locales;
    for (const TSystemLanguage& language : languages) {
        SCOPED_TRACE(std::string(language.Name));
        EXPECT_TRUE(numbers.insert(language.LocaleNumber).second) << "locale number twice";
        ASSERT_EQ(language.Abbreviation.size(), 3u);
        for (const char c : language.Abbreviation) {
            EXPECT_TRUE(c >= 'A' && c <= 'Z');
        }
        // "ll_TT" or "lll_TT", as glibc names its locales.
        const std::string locale(language.PosixLocale);
        const auto underscore = locale.find('_');
        ASSERT_NE(underscore, std::string::npos);
        EXPECT_TRUE(underscore == 2 || underscore == 3);
        EXPECT_EQ(locale.size(), underscore + 3);
        // Spanish of Spain is there twice, in its traditional and its international sort.
        if (locale != "es_ES") {
            EXPECT_TRUE(locales.insert(locale).second) << "locale twice";
        }
        EXPECT_NE(language.Name.find(" ("), std::string_view::npos);
        EXPECT_EQ(language.Name.back(), ')');
    }
}

TEST(SystemLanguagesTable, FindsTheFirstEntryOfALocaleNumber) {
    struct Case {
        uint32_t number;
        const char* abbreviation;
    };
    const Case cases[] = {
        {0x0409, "ENU"}, {0x0809, "ENG"}, {0x0419, "RUS"}, {0x0407, "DEU"}, {0x040C, "FRA"},
        {0x0415, "PLK"}, {0x0C0A, "ESN"}, {0x040A, "ESP"}, {0x0804, "CHS"}, {0x0404, "CHT"},
    };
    const auto languages = SystemLanguages();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.abbreviation);
        const int index = IndexOfLocaleNumber(c.number);
        ASSERT_GE(index, 0);
        EXPECT_EQ(languages[static_cast<size_t>(index)].Abbreviation, c.abbreviation);
        EXPECT_EQ(languages[static_cast<size_t>(index)].LocaleNumber, c.number);
    }
    EXPECT_EQ(IndexOfLocaleNumber(0), -1);
    EXPECT_EQ(IndexOfLocaleNumber(0x0009), -1);  // a language without a territory
    EXPECT_EQ(IndexOfLocaleNumber(0xFFFFFFFF), -1);
}

}  // namespace
