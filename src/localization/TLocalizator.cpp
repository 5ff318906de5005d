#include "localization/TLocalizator.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "filesystem/EListError.h"
#include "filesystem/FileUtils.h"
#include "filesystem/ProgramPlaces.h"
#include "platform/FileContents.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/SystemLanguages.h"
#include "settings/TvyrIniFile.h"
#include "text/Strings.h"

namespace {

// Beyond this many section lines the file is not read for form sections: the next section line
// ends the last section honoured, and the rest of the file is ignored. The "Strings" section is
// read through the INI reader and is found wherever it stands.
constexpr size_t kMaxSections = 1000;

// Every file, no folder: read-only, hidden, system, volume label and archive.
constexpr uint32_t kAnyFile = 47;

constexpr const char* kStringsSection = "Strings";
constexpr const char* kDefaultAbortedByUser = "Aborted by user";
constexpr const char* kDefaultErrorOcurres = "Some Errors occures. Click here for details.";
constexpr const char* kDefaultPassOfPasses = "Pass %d of %d";
constexpr const char* kDefaultVerifying = "Verifying the last pass";
constexpr const char* kDefaultTimeLeft = "%s left";
constexpr const char* kDefaultListSummary = "%d files, %s to erase";
constexpr const char* kDefaultPathsNotFound = "Not found, so not added to the list:";

// The text strictly between the 1-based positions from and to; empty when they are adjacent or
// out of order. from may be 0 ("from the start").
std::string Between(const std::string& line, size_t from, size_t to) {
    return to > from + 1 ? line.substr(from, to - from - 1) : std::string();
}

std::vector<std::string> SplitLines(const std::string& text) {
    const size_t length = std::min(text.find('\0'), text.size());
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < length) {
        size_t next = text.find('\n', start);
        if (next == std::string::npos || next > length) {
            next = length;
        }
        size_t end = next;
        if (next < length && end > start && text[end - 1] == '\r') {
            --end;
        }
        lines.push_back(text.substr(start, end - start));
        start = next + 1;
    }
    return lines;
}

}  // namespace

TFormLocalizationItem ParseLocalizationItem(const std::string& line) {
    TFormLocalizationItem item;
    // Positions count from 1, 0 meaning "absent".
    const size_t p1 = NthPos(line, ".", 1);
    const size_t p2 = NthPos(line, ".", 2);
    const size_t p3 = NthPos(line, ".", 3);
    const size_t equals = line.find('=');
    const size_t e = equals == std::string::npos ? 0 : equals + 1;

    // Taken even when the first dot lies in the text after "=": such a name holds "=" and matches
    // no component, which is how "Caption=Version 1.0" ends up without effect.
    item.ComponentName = p1 == 0 ? std::string() : line.substr(0, p1 - 1);

    if (p2 != 0 && p2 < e) {
        const std::string middle = Between(line, p1, p2);
        if (p3 != 0 && p3 < e) {
            // The index stands between two enclosing characters, "[1]" in practice; those are
            // not examined. An index that does not convert leaves the item without effect.
            const std::string enclosed = Between(line, p2, p3);
            const std::optional<int32_t> index =
                enclosed.size() < 2 ? std::nullopt
                                    : ParseInteger(enclosed.substr(1, enclosed.size() - 2));
            if (!index) {
                return item;
            }
            item.Index = *index;
            item.Value = line.substr(e);
            if (middle == "Columns") {
                item.Kind = lkListColumn;
            } else if (middle == "Panels") {
                item.Kind = lkStatusPanel;
            }
        } else {
            item.Kind = middle == "Tabs" ? lkTabs : lkComboItems;
            item.Value = line.substr(e);
        }
    } else {
        item.Kind = lkProperty;
        item.PropertyName = Between(line, p1, e);
        item.Value = e == 0 ? std::string() : line.substr(e);
    }
    ReplaceString(item.Value, "#13#10", "\r\n", rpReplaceAll | rpIgnoreCase);
    return item;
}

std::vector<TFormLocalization> ParseLanguageFile(const std::string& contents) {
    // Editors on Windows like to start UTF-8 files with a byte-order mark; it would hide the first
    // section line.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const bool hasMark = std::string_view(contents).substr(0, 3) == kByteOrderMark;
    const std::vector<std::string> lines =
        SplitLines(hasMark ? contents.substr(kByteOrderMark.size()) : contents);

    std::vector<size_t> sectionStarts;
    size_t end = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].empty() && lines[i][0] == '[') {
            if (sectionStarts.size() == kMaxSections) {
                end = i;
                break;
            }
            sectionStarts.push_back(i);
        }
    }
    sectionStarts.push_back(end);

    // The first section is never a form section: every language file opens with "Strings".
    std::vector<TFormLocalization> forms;
    for (size_t s = 1; s + 1 < sectionStarts.size(); ++s) {
        const std::string& header = lines[sectionStarts[s]];
        TFormLocalization form;
        form.FormClassName = Between(header, 1, header.size());
        // The section line itself is parsed too; it has no "=" and so no effect.
        for (size_t i = sectionStarts[s]; i < sectionStarts[s + 1]; ++i) {
            if (!lines[i].empty()) {
                TFormLocalizationItem item = ParseLocalizationItem(lines[i]);
                item.Line = static_cast<int32_t>(i + 1);
                item.Source = lines[i];
                form.Items.push_back(std::move(item));
            }
        }
        forms.push_back(std::move(form));
    }
    return forms;
}

EFOpenError::EFOpenError(const std::string& fileName)
    : std::runtime_error("Cannot open file " + fileName) {}

TLocalizator::TLocalizator(TOptions& options, std::string folder)
    : LanguagesFolder(std::move(folder)),
      TemplateFolder(ProgramPlaces().settingsFolder),
      options_(options) {
    if (!FolderExists(LanguagesFolder)) {
        // A failure shows up as the missing language file right below.
        CreateFolderPath(LanguagesFolder);
    }
    if (LanguageFileEntry().empty()) {
        // In memory only; the settings file receives it with the next save.
        if (!SameText(options_.FCurrentLanguage, "ENG")) {
            MissingLanguage = options_.FCurrentLanguage;
        }
        options_.FCurrentLanguage = "ENG";
    }
    LoadLanguage();
    LoadStrings();
}

void TLocalizator::LoadLanguage() {
    Forms.clear();
    const std::string fileName = LanguageFileName();
    std::string contents;
    if (platform::ReadFileContents(fileName, contents) != 0) {
        throw EFOpenError(fileName);
    }
    Forms = ParseLanguageFile(contents);
    LoadStrings();
}

void TLocalizator::LoadStrings() {
    const TvyrIniFile ini(LanguageFileName());
    AbortedByUser = ini.ReadString(kStringsSection, "AbortedByUser", kDefaultAbortedByUser);
    ErrorOcurres = ini.ReadString(kStringsSection, "ErrorOcurres", kDefaultErrorOcurres);
    PassOfPasses = ini.ReadString(kStringsSection, "PassOfPasses", kDefaultPassOfPasses);
    Verifying = ini.ReadString(kStringsSection, "Verifying", kDefaultVerifying);
    TimeLeft = ini.ReadString(kStringsSection, "TimeLeft", kDefaultTimeLeft);
    ListSummary = ini.ReadString(kStringsSection, "ListSummary", kDefaultListSummary);
    PathsNotFound = ini.ReadString(kStringsSection, "PathsNotFound", kDefaultPathsNotFound);
}

const std::string& TLocalizator::CurrentLanguage() const {
    return options_.FCurrentLanguage;
}

std::string TLocalizator::Message(const std::string& key, const std::string& otherwise) const {
    return TvyrIniFile(LanguageFileName()).ReadString(kStringsSection, key, otherwise);
}

void TLocalizator::FillLanguageList(std::vector<std::pair<std::string, int>>& list,
                                    int& languageIndex) const {
    list.clear();
    std::vector<std::string> names;
    ListFiles(LanguagesFolder + platform::PathDelimiter + "Lang.*", kAnyFile, names);
    // A Windows folder lists by name; a Linux one in no useful order, so the names are sorted to
    // show the languages the same way everywhere.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = LowerAscii(a);
        const std::string lb = LowerAscii(b);
        return la != lb ? la < lb : a < b;
    });

    const auto languages = SystemLanguages();
    for (const std::string& name : names) {
        const size_t dot = name.rfind('.');
        const std::string extension = LowerAscii(
            dot == std::string::npos ? std::string_view() : std::string_view(name).substr(dot + 1));
        std::pair<std::string, int> entry{name, 0};
        // Several languages may share an abbreviation; the last one wins.
        for (size_t j = 0; j < languages.size(); ++j) {
            if (LowerAscii(languages[j].Abbreviation) == extension) {
                entry = {std::string(languages[j].Name), static_cast<int>(j)};
            }
        }
        list.push_back(std::move(entry));
    }

    const std::string current = LowerAscii(options_.FCurrentLanguage);
    for (size_t j = 0; j < languages.size(); ++j) {
        if (LowerAscii(languages[j].Abbreviation) == current) {
            languageIndex = static_cast<int>(j);
            return;
        }
    }
}

void TLocalizator::SetLanguage(int languageIndex) {
    const auto languages = SystemLanguages();
    if (languageIndex < 0 || static_cast<size_t>(languageIndex) >= languages.size()) {
        throw EListError(languageIndex);
    }
    options_.FCurrentLanguage =
        std::string(languages[static_cast<size_t>(languageIndex)].Abbreviation);
    LoadLanguage();
}

const TFormLocalization* TLocalizator::FindForm(const std::string& formClassName) const {
    for (const TFormLocalization& form : Forms) {
        if (SameText(form.FormClassName, formClassName)) {
            return &form;
        }
    }
    return nullptr;
}

std::string TLocalizator::LanguageFileName() const {
    const std::string entry = LanguageFileEntry();
    return LanguagesFolder + platform::PathDelimiter +
           (entry.empty() ? "lang." + options_.FCurrentLanguage : entry);
}

std::string TLocalizator::LanguageFileEntry() const {
    // Language files come from Windows with their names in any case ("Lang.eng"); the exact
    // spelling wins when both exist.
    const std::string wanted = "lang." + options_.FCurrentLanguage;
    std::vector<std::string> names;
    ListFiles(LanguagesFolder + platform::PathDelimiter + "lang.*", kAnyFile, names);
    if (std::find(names.begin(), names.end(), wanted) != names.end()) {
        return wanted;
    }
    for (const std::string& name : names) {
        if (SameText(name, wanted)) {
            return name;
        }
    }
    return {};
}
