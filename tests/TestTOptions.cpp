/*
 * Tests TOptions, which reads the [Main] keys of an INI file when built and uses defaults, with
 * the system language, where the file or a key is missing. It writes four keys back on SaveToIni
 * and again on destruction, swallows file errors, and hands out separate INI objects over the same
 * file. LocaleEnvironment pins LC_ALL, LC_MESSAGES and LANG for one scope and then restores them,
 * so tests that depend on the system language can set it; those tests skip on Windows.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "settings/TOptions.h"
#include "support/Platforms.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Reads the file byte for byte, so comparisons see the exact line ends and key order.
std::string ReadText(const std::string& path) {
    const std::vector<uint8_t> bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Sets the locale variables for one test and gives the process its own back afterwards.
class LocaleEnvironment {
public:
    // Saves each variable's current value first, keeping unset apart from empty as nullopt, then
    // applies the test's values in kNames order.
    LocaleEnvironment(const char* lcAll, const char* lcMessages, const char* lang) {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
        Set(kNames[0], lcAll);
        Set(kNames[1], lcMessages);
        Set(kNames[2], lang);
    }
    // Restores by position in kNames, making a variable unset again where it was unset.
    ~LocaleEnvironment() {
        for (size_t i = 0; i < saved_.size(); ++i) {
            Set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
        }
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

    static void Set(const char* name, const char* value) {
        SetVariable(name, value ? std::optional<std::string>(value) : std::nullopt);
    }

    std::vector<std::optional<std::string>> saved_;
};

// LC_ALL wins over LC_MESSAGES, which wins over LANG. A locale maps to a three-letter code, so
// pt_BR gives PTB, while C and unknown locales fall back to ENG.
TEST(OptionsSystemLanguage, TakesTheFirstLocaleVariableThatIsSet) {
    SKIP_ON_WINDOWS("the locale variables");
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "ENG"},
        {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "RUS"},
        {nullptr, "de_DE.UTF-8", "fr_FR.UTF-8", "DEU"},
        {"", "", "pt_BR.UTF-8", "PTB"},  // an empty variable counts as unset
        {nullptr, nullptr, "C.UTF-8", "ENG"},
        {nullptr, nullptr, "xx_YY", "ENG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Built inside the loop so each row's variables are restored before the next row sets its
        // own.
        LocaleEnvironment environment(c.lcAll, c.lcMessages, c.lang);
        EXPECT_EQ(GetSystemLanguage(), c.expected);
    }
}

TEST(OptionsLoad, AFirstRunUsesTheDefaults) {
    SKIP_ON_WINDOWS("the locale variables");
    struct Case {
        const char* lang;
        const char* language;
    };
    const Case cases[] = {{"uk_UA.UTF-8", "UKR"}, {nullptr, "ENG"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        LocaleEnvironment environment(nullptr, nullptr, c.lang);
        TempDir dir;
        TOptions options(dir / "tamblit.INI");
        EXPECT_EQ(options.FCurrentLanguage, c.language);
        EXPECT_TRUE(options.FLoadOnWindowsStart);
        EXPECT_EQ(options.FMetod, 0);
        EXPECT_EQ(options.IniFileName(), dir / "tamblit.INI");
    }
}

// The rows show hex read with either "0x" or "$", 3 and 4 kept, and 5, 7, 131, -1 or text turned
// into 0. FLoadOnWindowsStart is false only for "0", so "2" and "no" count as true. The last row
// shows key names match without regard to case.
TEST(OptionsLoad, TakesTheStoredValuesAndNoMethodOutsideTheList) {
    SKIP_ON_WINDOWS("the locale variables");
    struct Case {
        const char* main;  // the lines of section "Main"
        const char* language;
        bool loadOnStart;
        int32_t method;
    };
    const Case cases[] = {
        {"FMetod=0x3", "ENG", true, 3},
        {"FMetod=$3", "ENG", true, 3},
        {"FMetod=abc", "ENG", true, 0},
        {"FMetod=4", "ENG", true, 4},
        {"FMetod=5", "ENG", true, 0},  // names no method: the first one, as the options show
        {"FMetod=7", "ENG", true, 0},
        {"FMetod=131", "ENG", true, 0},
        {"FMetod=-1", "ENG", true, 0},
        {"FLoadOnWindowsStart=2", "ENG", true, 0},
        {"FLoadOnWindowsStart=no", "ENG", true, 0},
        {"FLoadOnWindowsStart=0", "ENG", false, 0},
        {"FCurrentLanguage=", "", true, 0},  // present but empty is not the default
        {"fcurrentlanguage=RUS\nFMETOD=4\nfloadonwindowsstart=0", "RUS", false, 4},
    };
    // Set once so that the default language is known to be ENG for every row.
    LocaleEnvironment environment(nullptr, nullptr, "en_GB.UTF-8");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.main);
        TempDir dir;
        TOptions options(dir.WriteFile("tamblit.INI", std::string("[Main]\n") + c.main + "\n"));
        EXPECT_EQ(options.FCurrentLanguage, c.language);
        EXPECT_EQ(options.FLoadOnWindowsStart, c.loadOnStart);
        EXPECT_EQ(options.FMetod, c.method);
        EXPECT_FALSE(options.FVerify);
    }
    // Verification is off unless the file turns it on.
    TempDir dir;
    TOptions verifying(dir.WriteFile("tamblit.INI", "[Main]\nFVerify=1\n"));
    EXPECT_TRUE(verifying.FVerify);
}

// The stored 7 loads as 0, so the save writes 0. The save leaves [Forms Placement] alone, updates
// FMetod where it stands and appends the other three keys.
TEST(OptionsSave, WritesExactlyTheFourKeysOfMain) {
    LocaleEnvironment environment(nullptr, nullptr, nullptr);
    TempDir dir;
    const std::string path =
        dir.WriteFile("tamblit.INI", "[Forms Placement]\nfrmMain=[1,2]\n\n[Main]\nFMetod=7\n");
    {
        TOptions options(path);
        EXPECT_EQ(options.FMetod, 0);
        options.FCurrentLanguage = "RUS";
        options.FLoadOnWindowsStart = false;
        options.SaveToIni();
        EXPECT_EQ(ReadText(path),
                  "[Forms Placement]\nfrmMain=[1,2]\n\n"
                  "[Main]\nFMetod=0\nFCurrentLanguage=RUS\nFLoadOnWindowsStart=0\nFVerify=0\n");
        // Saving does not range-check, unlike loading, so the destructor's save writes -5 as it
        // is.
        options.FMetod = -5;
        options.FLoadOnWindowsStart = true;
        options.FVerify = true;
    }  // the destructor saves again
    EXPECT_EQ(ReadText(path),
              "[Forms Placement]\nfrmMain=[1,2]\n\n"
              "[Main]\nFMetod=-5\nFCurrentLanguage=RUS\nFLoadOnWindowsStart=1\nFVerify=1\n");

    { TOptions firstRun(dir / "new.INI"); }
    // The first run takes the system's language (English with no locale set here).
    EXPECT_EQ(ReadText(dir / "new.INI"), "[Main]\nFCurrentLanguage=" + GetSystemLanguage() +
                                             "\nFMetod=0\nFLoadOnWindowsStart=1\nFVerify=0\n");
}

// A read-only file is loaded, but neither SaveToIni nor the destructor changes it or throws; a
// folder at the file's path gives defaults and is left a folder.
TEST(OptionsSave, SwallowsEveryError) {
    LocaleEnvironment environment(nullptr, nullptr, nullptr);
    TempDir dir;
    const std::string readOnly = dir.WriteFile("ro.INI", "[Main]\nFMetod=2\n");
    fs::permissions(readOnly, fs::perms::owner_read);
    {
        TOptions options(readOnly);
        EXPECT_EQ(options.FMetod, 2);
        options.FMetod = 3;
        EXPECT_NO_THROW(options.SaveToIni());
    }
    EXPECT_EQ(ReadText(readOnly), "[Main]\nFMetod=2\n");

    // A folder where the file should be: nothing to read, nothing written, no error.
    const std::string folder = dir.MakeFolder("folder.INI");
    {
        TOptions options(folder);
        EXPECT_EQ(options.FCurrentLanguage, GetSystemLanguage());
        EXPECT_TRUE(options.FLoadOnWindowsStart);
    }
    EXPECT_TRUE(fs::is_directory(folder));
}

// The two objects are distinct, yet a value written through one is read back through the other
// with no save call between.
TEST(OptionsCreateIniFile, GivesIndependentObjectsOverTheSettingsFile) {
    TempDir dir;
    TOptions options(dir / "tamblit.INI");
    const auto first = options.CreateIniFile();
    const auto second = options.CreateIniFile();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->FileName(), dir / "tamblit.INI");
    EXPECT_EQ(second->FileName(), dir / "tamblit.INI");
    first->WriteString("Listview Columns", "lvMain_Count", "4");
    EXPECT_EQ(second->ReadInteger("Listview Columns", "lvMain_Count", 0), 4);
}

}  // namespace
