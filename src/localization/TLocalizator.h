#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "settings/TOptions.h"

// Language files: "langs/lang.<abbreviation>" beside the executable. A line starting with "["
// begins a section; section "Strings" holds the run-time messages as INI keys, every other section
// (except the first one of the file) translates the form whose class it names, one item per line.

// What an item line addresses.
enum TLocalizationKind : uint8_t {
    lkProperty = 0,  // a published string property of the form or of a component
    lkListColumn,    // the caption of a list-view column
    lkStatusPanel,   // the text of a status-bar panel
    lkComboItems,    // the items of a combo box
    lkTabs,          // the tabs of a tab control
};

struct TFormLocalizationItem {
    TLocalizationKind Kind = lkProperty;
    int32_t Index = 0;          // column or panel number
    std::string ComponentName;  // empty: the form itself
    std::string PropertyName;   // for lkProperty
    std::string Value;          // the text, with "#13#10" turned back into line breaks
    int32_t Line = 0;           // where it stands in the file, from 1; 0 when not read from one
    std::string Source;         // the line as the file has it, for telling the user what failed
};

// One item line: "Property=Text", "Component.Property=Text", "Component.Tabs.Rest=Text",
// "Component.Middle.Rest=Text" (combo items), "Component.Columns.XnY.Rest=Text" and
// "Component.Panels.XnY.Rest=Text" (X and Y any single characters around the index n). A line
// that fits none of them yields an item without effect; parsing never fails.
TFormLocalizationItem ParseLocalizationItem(const std::string& line);

// One form section: the items in file order.
struct TFormLocalization {
    std::string FormClassName;
    std::vector<TFormLocalizationItem> Items;
};

// The form sections of a language file's contents, in file order. Lines end with "\r\n" or
// "\n"; a zero byte ends the text and a UTF-8 byte-order mark at its start is skipped.
std::vector<TFormLocalization> ParseLanguageFile(const std::string& contents);

// A language file could not be read: "Cannot open file <path>".
class EFOpenError : public std::runtime_error {
public:
    explicit EFOpenError(const std::string& fileName);
};

// The texts of the current language, for the forms and for the messages of the window and its run.
// The current language is the settings' FCurrentLanguage, read and replaced there and never copied,
// so the options object must outlive the localizator. Used on the GUI thread only.
class TLocalizator {
public:
    // Creates the folder when it is missing and falls back to "ENG" when the configured language
    // has no file, noting the language in MissingLanguage. Raises EFOpenError when no file can be
    // read. TemplateFolder starts as the settings' folder.
    TLocalizator(TOptions& options, std::string folder);

    std::string LanguagesFolder;           // where the lang.* files are, as given
    std::vector<TFormLocalization> Forms;  // the form sections of the current file
    std::string AbortedByUser;             // status-bar text after the user aborted a run
    std::string ErrorOcurres;              // status-bar text after a file failed
    // Below the bar of a run: "Pass %d of %d" (the pass, the passes), "Verifying the last pass",
    // and "%s left" (a duration such as 1:05).
    std::string PassOfPasses;
    std::string Verifying;
    std::string TimeLeft;
    // The status bar while the list waits: "%d files, %s to erase" (a count, a size).
    std::string ListSummary;
    // Above the paths given from outside the window that do not exist.
    std::string PathsNotFound;
    std::string TemplateFolder;  // where forms without a section get their template
    // The configured language that had no file at construction, "ENG" having been taken instead;
    // empty when it had one.
    std::string MissingLanguage;
    // Where faults of the language files go (a line that does not fit its form, a missing file);
    // the caller tells the user. Unset, they are shown in the program's error box.
    std::function<void(const std::string& message)> OnFault;
    // The files whose faults have been told in this run: a faulty file is told once, not at
    // every form that it translates.
    mutable std::set<std::string> FaultyFilesTold;

    // Rereads the current file into Forms, then the messages. Raises EFOpenError, leaving Forms
    // empty, when the file cannot be read.
    void LoadLanguage();
    // Rereads the messages; a missing file or key gives the built-in English text.
    void LoadStrings();

    // A message of the current language read as it is asked for (the usage statistics' lines, the
    // words of a run's notices): the file's text for key, or otherwise.
    std::string Message(const std::string& key, const std::string& otherwise) const;

    // Replaces list with one entry per "Lang.*" file of the folder, sorted by file name: the
    // language's name and its index in SystemLanguages(), or the file name and 0 for an extension
    // that names no language there. Sets languageIndex to the current language's index, and
    // leaves it alone when the language is not in SystemLanguages().
    void FillLanguageList(std::vector<std::pair<std::string, int>>& list, int& languageIndex) const;

    // Makes the language with this index in SystemLanguages() current and loads its file. Raises
    // EListError for an index outside that list, EFOpenError when the file cannot be read.
    void SetLanguage(int languageIndex);

    // The first section for this form class (names compared without regard to ASCII case), or
    // nullptr.
    const TFormLocalization* FindForm(const std::string& formClassName) const;

    // The current language's three-letter abbreviation ("ENG", "RUS").
    const std::string& CurrentLanguage() const;

    // The current language's file: "<folder>/lang.<FCurrentLanguage>", or the entry of the folder
    // whose name differs from that only in ASCII case.
    std::string LanguageFileName() const;

private:
    // The name of the current language's file in the folder, or "" when there is none.
    std::string LanguageFileEntry() const;

    TOptions& options_;
};
