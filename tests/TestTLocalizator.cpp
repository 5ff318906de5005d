/*
 * Tests the language-file reader at three levels: ParseLocalizationItem splits one line into kind,
 * index, component, property and value, ParseLanguageFile cuts whole text into form sections of
 * such items, and TLocalizator loads lang.<code> for the language held in TOptions. TLocalizator
 * also reads messages from [Strings], falls back to ENG, lists the folder's language files and
 * switches language. The LocalizationFiles fixture gives each test a temporary "langs" folder and
 * options set to ENG. Language files are written before the localizator is built, because
 * construction is when they are read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "filesystem/EListError.h"
#include "filesystem/FileUtils.h"
#include "localization/TLocalizator.h"
#include "platform/SystemLanguages.h"
#include "settings/TOptions.h"
#include "support/Links.h"
#include "support/TempDir.h"

namespace {

using namespace std::string_literals;

// Index rules from the rows: a "$" prefix reads hex and wraps into int32_t, so $1F is 31 and
// $FFFFFFFF is -1, while decimal 2147483648 is out of range. Any index that fails to convert
// leaves kind lkProperty, index 0 and an empty value.
TEST(LocalizationParseItem, GivesEachLineShapeItsKindAndParts) {
    struct Case {
        const char* line;
        TLocalizationKind kind;
        int32_t index;
        const char* component;
        const char* property;
        const char* value;
    };
    // Reading the rows: the value is all text after the first "=", and the component is all text
    // before the first dot anywhere in the line, which is why "Caption=Version 1.0" gets a
    // component holding text. With two dots, only the exact middle name "Tabs" gives lkTabs and
    // anything else gives lkComboItems. With three dots, "Columns" with [n] gives lkListColumn and
    // "Panels" with (n) gives lkStatusPanel.
    const Case cases[] = {
        {"Caption=Options", lkProperty, 0, "", "Caption", "Options"},
        {"lblLang.Caption=Language:", lkProperty, 0, "lblLang", "Caption", "Language:"},
        {"Caption=a=b", lkProperty, 0, "", "Caption", "a=b"},
        // dots after "=" belong to the text
        {"lblLang.Caption=v1.2.3", lkProperty, 0, "lblLang", "Caption", "v1.2.3"},
        // the first dot lies in the text, so everything before it is the component's name
        {"Caption=Version 1.0", lkProperty, 0, "Caption=Version 1", "", "Version 1.0"},
        {"cbLang.Items.Strings=English,Russian", lkComboItems, 0, "cbLang", "", "English,Russian"},
        {"tcMain.Tabs.Strings=One,Two", lkTabs, 0, "tcMain", "", "One,Two"},
        // the middle name is compared with case; with two dots only, "Columns" means combo items
        {"tcMain.tabs.Strings=One", lkComboItems, 0, "tcMain", "", "One"},
        {"lvMain.Columns.[1]=Path", lkComboItems, 0, "lvMain", "", "Path"},
        {"lvMain.Columns.[1].Caption=Path", lkListColumn, 1, "lvMain", "", "Path"},
        {"statMain.Panels.(12).Text=Ready", lkStatusPanel, 12, "statMain", "", "Ready"},
        {"lvMain.Columns.[$1F].Caption=x", lkListColumn, 31, "lvMain", "", "x"},
        {"lvMain.Columns.[$FFFFFFFF].Caption=x", lkListColumn, -1, "lvMain", "", "x"},
        {"lvMain.Columns.[-3].Caption=x", lkListColumn, -3, "lvMain", "", "x"},
        {"lvMain.columns.[1].Caption=x", lkProperty, 1, "lvMain", "", "x"},
        // an index that does not convert leaves the item without effect
        {"lvMain.Columns.1.Caption=Path", lkProperty, 0, "lvMain", "", ""},
        {"lvMain.Columns.[x].Caption=Path", lkProperty, 0, "lvMain", "", ""},
        {"lvMain.Columns.[ 1].Caption=Path", lkProperty, 0, "lvMain", "", ""},
        {"lvMain.Columns.[2147483648].Caption=Path", lkProperty, 0, "lvMain", "", ""},
        {"lvMain.Columns.[$].Caption=Path", lkProperty, 0, "lvMain", "", ""},
        // no "=" at all
        {"lblLang.Caption", lkProperty, 0, "lblLang", "", ""},
        {"[TfrmMain]", lkProperty, 0, "", "", ""},
        // line breaks come back wherever the escape stands
        {"Caption=#13#10a#13#10b#13#10", lkProperty, 0, "", "Caption", "\r\na\r\nb\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const TFormLocalizationItem item = ParseLocalizationItem(c.line);
        EXPECT_EQ(item.Kind, c.kind);
        EXPECT_EQ(item.Index, c.index);
        EXPECT_EQ(item.ComponentName, c.component);
        EXPECT_EQ(item.PropertyName, c.property);
        EXPECT_EQ(item.Value, c.value);
    }
}

// Keeps the parser's section order, so comparing vectors checks order as well as names.
std::vector<std::string> SectionNames(const std::vector<TFormLocalization>& forms) {
    std::vector<std::string> names;
    for (const TFormLocalization& form : forms) {
        names.push_back(form.FormClassName);
    }
    return names;
}

using Names = std::vector<std::string>;

// The first section is skipped whatever its name, and each later one becomes a form: "[TfrmA]"
// first yields only TfrmB, while a leading "[Strings]" yields both.
TEST(LocalizationParseFile, TakesEverySectionButTheFirstAsAFormSection) {
    struct Case {
        std::string contents;
        Names forms;
    };
    // The "s" suffix builds a std::string literal, so the embedded NUL and the "[TfrmB]" after it
    // stay in the contents; built from the plain literal, the string would end at the NUL.
    const Case cases[] = {
        {"[TfrmA]\nCaption=A\n[TfrmB]\nCaption=B\n", {"TfrmB"}},
        {"[Strings]\n[TfrmA]\nCaption=A\n[TfrmB]\nCaption=B\n", {"TfrmA", "TfrmB"}},
        // lines before the first section do not shift the rule
        {"Caption=A\n[Strings]\n[TfrmA]\n", {"TfrmA"}},
        // only a "[" in the first column begins a section
        {"[Strings]\n [TfrmA]\n[TfrmB]\n", {"TfrmB"}},
        // the name drops the first and the last character, whatever they are
        {"[Strings]\r\n[TfrmMain] \r\n[TfrmB]\r\n[\r\n", {"TfrmMain]", "TfrmB", ""}},
        {"\xEF\xBB\xBF[Strings]\n[TfrmA]\n", {"TfrmA"}},
        {"[Strings]\n[TfrmA]\n\0[TfrmB]\n"s, {"TfrmA"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents);
        EXPECT_EQ(SectionNames(ParseLanguageFile(c.contents)), c.forms);
    }
}

// The first form's items trace as "[TfrmA]", the skipped empty line, "Caption=A", "  = x" and
// "lblA.Caption=B", four in all; "Caption=no form" sits in the skipped first section.
TEST(LocalizationParseFile, KeepsTheNonEmptyLinesOfASectionInFileOrder) {
    const auto forms = ParseLanguageFile(
        "[Strings]\r\nCaption=no form\r\n[TfrmA]\r\n\r\nCaption=A\r\n  = x\r\n"
        "lblA.Caption=B\r\n[TfrmB]\r\nCaption=C");
    ASSERT_EQ(forms.size(), 2u);
    // the section line itself is an item too, without effect
    ASSERT_EQ(forms[0].Items.size(), 4u);
    EXPECT_EQ(forms[0].Items[0].PropertyName, "");
    EXPECT_EQ(forms[0].Items[1].Value, "A");          // without the "\r" of the line end
    EXPECT_EQ(forms[0].Items[2].PropertyName, "  ");  // blanks make no empty line
    EXPECT_EQ(forms[0].Items[3].ComponentName, "lblA");
    ASSERT_EQ(forms[1].Items.size(), 2u);
    EXPECT_EQ(forms[1].Items[1].Value, "C");
}

// [Strings] and 1001 forms make 1002 sections. Reading stops at a thousand, so [Strings] and Tfrm1
// to Tfrm999 are read and Tfrm1000 onward is dropped, leaving 999 forms.
TEST(LocalizationParseFile, ReadsAThousandSectionsAndIgnoresTheRest) {
    std::string contents = "[Strings]\n";
    for (int i = 1; i <= 1001; ++i) {
        contents += "[Tfrm" + std::to_string(i) + "]\nCaption=" + std::to_string(i) + "\n";
    }
    const auto forms = ParseLanguageFile(contents);
    ASSERT_EQ(forms.size(), 999u);
    EXPECT_EQ(forms.back().FormClassName, "Tfrm999");
    // the section line after the last one read still ends it
    EXPECT_EQ(forms.back().Items.size(), 2u);
}

// A settings object over a private folder, with the language folder "langs" in it.
class LocalizationFiles : public ::testing::Test {
protected:
    LocalizationFiles() : langs(dir.MakeFolder("langs")) { options.FCurrentLanguage = "ENG"; }

    void WriteLanguage(const std::string& name, const std::string& contents) {
        dir.WriteFile("langs/" + name, contents);
    }

    // Declared first because langs and options are built from it in their initializers, and
    // members are built in declaration order.
    TempDir dir;
    std::string langs;
    // As the last member it is destroyed before dir; the options tests show TOptions saves its
    // file on destruction.
    TOptions options{dir / "tamblit.INI"};
};

// Two sections whose names differ only in case are both kept, in file order.
TEST_F(LocalizationFiles, ReadsFormSectionsAndMessagesOfTheCurrentLanguage) {
    WriteLanguage("lang.ENG",
                  "[Strings]\r\nAbortedByUser=Stopped#13#10here\r\nerrorocurres=Failed\r\n"
                  "[TfrmOptions]\r\nCaption=Options\r\n[tfrmoptions]\r\nCaption=Second\r\n");
    const TLocalizator localizator(options, langs);
    EXPECT_EQ(localizator.LanguagesFolder, langs);
    EXPECT_EQ(SectionNames(localizator.Forms), (Names{"TfrmOptions", "tfrmoptions"}));
    // the escape is for form items only; keys match without regard to case
    EXPECT_EQ(localizator.AbortedByUser, "Stopped#13#10here");
    EXPECT_EQ(localizator.ErrorOcurres, "Failed");
    // the first section of that name, found without regard to case
    const TFormLocalization* form = localizator.FindForm("TFRMOPTIONS");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Items.back().Value, "Options");
    EXPECT_EQ(localizator.FindForm("TfrmAbout"), nullptr);
}

// [TfrmA] is skipped as the first section, yet messages still come from [Strings], so messages are
// found by section name; missing keys keep English defaults.
TEST_F(LocalizationFiles, FindsTheStringsSectionAnywhereAndDefaultsWithoutIt) {
    WriteLanguage("lang.ENG", "[TfrmA]\n[Strings]\nErrorOcurres=Failed\n");
    const TLocalizator localizator(options, langs);
    EXPECT_EQ(localizator.AbortedByUser, "Aborted by user");
    EXPECT_EQ(localizator.ErrorOcurres, "Failed");
    // "Strings" is the second section here, so it counts as a form section
    EXPECT_EQ(SectionNames(localizator.Forms), Names{"Strings"});

    WriteLanguage("lang.ENG", "[Strings]\n");
    const TLocalizator defaults(options, langs);
    EXPECT_EQ(defaults.AbortedByUser, "Aborted by user");
    EXPECT_EQ(defaults.ErrorOcurres, "Some Errors occures. Click here for details.");
}

// With no lang.RUS the constructor loads lang.ENG and writes ENG back into the options.
TEST_F(LocalizationFiles, FallsBackToEnglishWhenTheLanguageHasNoFile) {
    WriteLanguage("lang.ENG", "[Strings]\n[TfrmEnglish]\n");
    options.FCurrentLanguage = "RUS";
    const TLocalizator localizator(options, langs);
    EXPECT_EQ(options.FCurrentLanguage, "ENG");
    EXPECT_EQ(SectionNames(localizator.Forms), Names{"TfrmEnglish"});

    WriteLanguage("lang.RUS", "[Strings]\n[TfrmRussian]\n");
    options.FCurrentLanguage = "RUS";
    const TLocalizator russian(options, langs);
    EXPECT_EQ(options.FCurrentLanguage, "RUS");
    EXPECT_EQ(SectionNames(russian.Forms), Names{"TfrmRussian"});
}

TEST_F(LocalizationFiles, FindsTheFileWhateverTheCaseOfItsName) {
    WriteLanguage("Lang.eng", "[Strings]\n[TfrmAny]\n");
    const TLocalizator localizator(options, langs);
    EXPECT_EQ(options.FCurrentLanguage, "ENG");
    EXPECT_EQ(SectionNames(localizator.Forms), Names{"TfrmAny"});

    // the exact spelling wins
    WriteLanguage("lang.ENG", "[Strings]\n[TfrmExact]\n");
    const TLocalizator exact(options, langs);
    EXPECT_EQ(SectionNames(exact.Forms), Names{"TfrmExact"});
}

// Only ENG is tried as a fallback, so lang.DEU does not help. The options already hold ENG when
// the exception leaves the constructor, and the message names the ENG path.
TEST_F(LocalizationFiles, FailsToStartWithoutTheLanguageOrEnglish) {
    WriteLanguage("lang.DEU", "[Strings]\n");
    options.FCurrentLanguage = "RUS";
    try {
        TLocalizator localizator(options, langs);
        FAIL() << "constructed without a language file";
    } catch (const EFOpenError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file " + langs + kSep + "lang.ENG");
    }
    EXPECT_EQ(options.FCurrentLanguage, "ENG");
}

// Both missing levels are created before the constructor fails to find a language file in the new,
// empty folder.
TEST_F(LocalizationFiles, CreatesAMissingLanguageFolder) {
    const std::string missing = dir / "app/langs";
    // The extra parentheses stop the comma inside the braces from splitting the macro's arguments.
    EXPECT_THROW((TLocalizator{options, missing}), EFOpenError);
    EXPECT_TRUE(FolderExists(missing));
}

// A negative index marks an unknown locale; EXPECT_GE records the failure, but the value is still
// returned.
int LanguageIndex(uint32_t localeNumber) {
    const int index = IndexOfLocaleNumber(localeNumber);
    EXPECT_GE(index, 0) << "locale " << localeNumber << " not known";
    return index;
}

std::string LanguageName(int index) {
    return std::string(SystemLanguages()[static_cast<size_t>(index)].Name);
}

// The list is cleared first, so "old entry" goes. Only files whose names start with "lang." in any
// case are listed, so other.DEU and the folder Lang.FRA are left out. A known code gives the
// system language's name and index, while an unknown one such as txt gives the file name and 0.
// languageIndex gets the current language's index.
TEST_F(LocalizationFiles, ListsTheLanguageFilesOfTheFolder) {
    WriteLanguage("lang.ENG", "[Strings]\n");
    WriteLanguage("lang.RUS", "[Strings]\n");
    WriteLanguage("Lang.txt", "stray");
    WriteLanguage("other.DEU", "[Strings]\n");
    dir.MakeFolder("langs/Lang.FRA");
    const int english = LanguageIndex(0x0809);
    const int russian = LanguageIndex(0x0419);

    const TLocalizator localizator(options, langs);
    std::vector<std::pair<std::string, int>> list{{"old entry", 7}};
    int languageIndex = -1;
    localizator.FillLanguageList(list, languageIndex);
    EXPECT_EQ(list, (std::vector<std::pair<std::string, int>>{{LanguageName(english), english},
                                                              {LanguageName(russian), russian},
                                                              {"Lang.txt", 0}}));
    EXPECT_EQ(languageIndex, english);
}

// The link target "langs" is relative, so it resolves against the link's own folder, dir, and
// reaches the real folder; loading and listing both go through the link.
TEST_F(LocalizationFiles, ReadsALanguageFolderThatIsASymbolicLink) {
    WriteLanguage("lang.ENG", "[Strings]\n[TfrmEnglish]\n");
    WriteLanguage("lang.RUS", "[Strings]\n[TfrmRussian]\n");
    const std::string linked = dir / "linked-langs";
    MAKE_LINK_OR_SKIP("langs", linked);
    options.FCurrentLanguage = "RUS";

    const TLocalizator localizator(options, linked);
    EXPECT_EQ(options.FCurrentLanguage, "RUS");
    EXPECT_EQ(SectionNames(localizator.Forms), Names{"TfrmRussian"});
    std::vector<std::pair<std::string, int>> list;
    int languageIndex = -1;
    localizator.FillLanguageList(list, languageIndex);
    const int english = LanguageIndex(0x0809);
    const int russian = LanguageIndex(0x0419);
    EXPECT_EQ(list, (std::vector<std::pair<std::string, int>>{{LanguageName(english), english},
                                                              {LanguageName(russian), russian}}));
    EXPECT_EQ(languageIndex, russian);
}

// -7 cannot be taken for a list index, so finding it afterwards shows languageIndex is left alone
// when XYZ has no system entry; the file is still listed by name with 0.
TEST_F(LocalizationFiles, LeavesTheIndexAloneForALanguageTheSystemDoesNotKnow) {
    WriteLanguage("lang.XYZ", "[Strings]\n");
    options.FCurrentLanguage = "XYZ";
    const TLocalizator localizator(options, langs);
    EXPECT_EQ(options.FCurrentLanguage, "XYZ");
    std::vector<std::pair<std::string, int>> list;
    int languageIndex = -7;
    localizator.FillLanguageList(list, languageIndex);
    EXPECT_EQ(list, (std::vector<std::pair<std::string, int>>{{"lang.XYZ", 0}}));
    EXPECT_EQ(languageIndex, -7);
}

// SetLanguage takes an index into SystemLanguages(), stores that language's code in the options
// and reloads forms and messages.
TEST_F(LocalizationFiles, SwitchesLanguageAndReloads) {
    WriteLanguage("lang.ENG", "[Strings]\n[TfrmEnglish]\n");
    WriteLanguage("lang.RUS", "[Strings]\nAbortedByUser=Прервано\n[TfrmRussian]\n");
    TLocalizator localizator(options, langs);

    localizator.SetLanguage(LanguageIndex(0x0419));
    EXPECT_EQ(options.FCurrentLanguage, "RUS");
    EXPECT_EQ(SectionNames(localizator.Forms), Names{"TfrmRussian"});
    EXPECT_EQ(localizator.AbortedByUser, "Прервано");

    // an index outside the list changes nothing
    EXPECT_THROW(localizator.SetLanguage(-1), EListError);
    EXPECT_THROW(localizator.SetLanguage(static_cast<int>(SystemLanguages().size())), EListError);
    EXPECT_EQ(options.FCurrentLanguage, "RUS");

    // a language without a file: switched, but nothing loaded
    EXPECT_THROW(localizator.SetLanguage(LanguageIndex(0x0407)), EFOpenError);
    EXPECT_EQ(options.FCurrentLanguage, "DEU");
    // Unlike the constructor, SetLanguage does not fall back to ENG: the options keep DEU and
    // Forms is left empty after the failed load.
    EXPECT_TRUE(localizator.Forms.empty());
}

}  // namespace
