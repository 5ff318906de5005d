/*
 * Exercises TvyrIniFile and the point-text helpers. Each test writes a settings file into a fresh
 * TempDir, acts on it through one or more TvyrIniFile objects, then checks either the returned
 * values or the raw file text byte for byte. Reads must fall back to the caller's default and
 * create nothing. Writes must change only the key's line, keep the byte-order mark and line-end
 * style, keep permissions and links, and leave no extra file beside the target. Batches opened
 * with BeginUpdate reach the file only at EndUpdate. The last group checks PointToText and
 * TextToPoint, which share the settings file's integer rules.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "settings/TvyrIniFile.h"
#include "support/Links.h"
#include "support/Platforms.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Builds the string from the raw bytes, so the comparisons below see byte-order marks, carriage
// returns and non-ASCII bytes exactly as the writer produced them.
std::string ReadText(const std::string& path) {
    const std::vector<uint8_t> bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// The names are sorted so comparisons do not depend on the directory iterator's order. Tests use
// this to prove that a write left no temporary or stray file in the folder.
std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Masking with perms::mask keeps only the permission bits, so the result compares directly with
// values such as fs::perms(0640).
fs::perms ModeOf(const std::string& path) {
    return fs::status(path).permissions() & fs::perms::mask;
}

// The contents of a settings file after one WriteString over the given original contents.
std::string AfterWrite(const std::string& original, const std::string& section,
                       const std::string& key, const std::string& value) {
    // Each call gets its own TempDir, so no case sees another's file. The TvyrIniFile is a
    // temporary that is gone before the text is read back.
    TempDir dir;
    const std::string path = dir.WriteFile("s.INI", original);
    TvyrIniFile(path).WriteString(section, key, value);
    return ReadText(path);
}

// Cases expecting 42 get the default because the text is not one whole integer in range. '$', '0x'
// and '0X' read hex as a 32-bit pattern, so $FFFFFFFF gives -1 and 0x80000000 gives INT32_MIN.
// Decimal 2147483648 overflows and is refused. Hex is refused only when its value needs more than
// 32 bits ($100000000), so the nine-digit $000000001 still reads as 1. Surrounding blanks are
// trimmed, but an inner blank or a trailing 'x' spoils the value.
TEST(IniReadInteger, ReadsDecimalAndBothHexForms) {
    struct Case {
        const char* stored;
        int32_t expected;
    };
    const Case cases[] = {
        {"7", 7},
        {"-17", -17},
        {"+5", 5},
        {"007", 7},
        {"$3", 3},
        {"0x3", 3},
        {"0X1f", 31},
        {"$7FFFFFFF", INT32_MAX},
        {"$FFFFFFFF", -1},  // hex is a bit pattern, as on Windows
        {"0x80000000", INT32_MIN},
        {"$000000001", 1},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"  12  ", 12},
        {"", 42},
        {"abc", 42},
        {"7x", 42},
        {"1 2", 42},
        {"-", 42},
        {"$", 42},
        {"0x", 42},
        {"$G", 42},
        {"3.0", 42},
        {"2147483648", 42},
        {"-2147483649", 42},
        {"$100000000", 42},
        {"99999999999999999999", 42},
    };
    TempDir dir;
    for (const Case& c : cases) {
        // Labels any failure with the stored text, since the loop alone would not show which case
        // broke.
        SCOPED_TRACE(c.stored);
        const std::string path = dir.WriteFile("s.INI", std::string("[Main]\nV=") + c.stored);
        // A new object per case reads the file as it now stands.
        EXPECT_EQ(TvyrIniFile(path).ReadInteger("Main", "V", 42), c.expected);
    }
}

TEST(IniRead, GivesTheDefaultForAMissingFileSectionOrKey) {
    TempDir dir;
    const TvyrIniFile missing(dir / "none.INI");
    EXPECT_EQ(missing.ReadString("Main", "K", "d"), "d");
    EXPECT_EQ(missing.ReadInteger("Main", "K", 5), 5);
    EXPECT_TRUE(missing.ReadBool("Main", "K", true));
    EXPECT_FALSE(PathExists(dir / "none.INI"));  // reading creates nothing

    // K appears above any section and under Other, and Main holds only J, so Main/K must still
    // come back as the default.
    const TvyrIniFile ini(dir.WriteFile("s.INI", "K=top\n[Other]\nK=other\n[Main]\nJ=1\n"));
    EXPECT_EQ(ini.ReadString("Main", "K", "d"), "d");    // other keys, other sections
    EXPECT_EQ(ini.ReadString("Absent", "K", "d"), "d");  // keys above any section belong nowhere
    EXPECT_EQ(ini.ReadString("Other", "K", "d"), "other");

    // A folder where the file should be reads as no file at all.
    const TvyrIniFile folder(dir.MakeFolder("folder.INI"));
    EXPECT_EQ(folder.ReadString("Main", "K", "d"), "d");
}

// Every case reads Main/Key with "<default>". Section and key names match regardless of case and
// with surrounding blanks trimmed. A value is unquoted only when it starts and ends with the same
// quote character, so a mismatched or lone quote stays. Only the first Key in the first [Main]
// counts; a later [Main] is never searched. Comment lines, a line without '=', '[Key=x]' (a
// section header) and a header missing ']' never yield the key.
TEST(IniReadString, ParsesValuesAndNames) {
    struct Case {
        const char* contents;
        const char* expected;  // "Main"/"Key" read with the default "<default>"
    };
    const Case cases[] = {
        {"[Main]\nKey=", ""},  // present but empty is not absent
        {"[Main]\nKey=value", "value"},
        {"[mAIN]\nkEY=any case", "any case"},
        {"  [ Main ]  \n\t Key \t=\t spaced out \t\n", "spaced out"},
        {"[Main]\nKey=\"quoted \"", "quoted "},
        {"[Main]\nKey='single'", "single"},
        {"[Main]\nKey=\"mixed'", "\"mixed'"},
        {"[Main]\nKey=\"", "\""},
        {"[Main]\nKey=\"\"", ""},
        {"[Main]\nKey=a=b=c", "a=b=c"},
        {"[Main]\nKey=x ; not a comment", "x ; not a comment"},
        {"[Main]\r\nKey=crlf\r\nNext=1\r\n", "crlf"},
        {"[Main]\nKey=carriage return at the end\r", "carriage return at the end"},
        {"\xEF\xBB\xBF[Main]\nKey=after mark", "after mark"},
        {"[Main]\nKey=first\nKey=second", "first"},
        {"[Main]\nOther=1\n[Main]\nKey=later section", "<default>"},
        {"[Main]\n;Key=comment\n#Key=comment\nKey\n[Key=x]\n", "<default>"},
        {"[Main\nKey=broken header", "<default>"},
        {"Key=no section", "<default>"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents);
        const std::string path = dir.WriteFile("s.INI", c.contents);
        EXPECT_EQ(TvyrIniFile(path).ReadString("Main", "Key", "<default>"), c.expected);
    }
}

TEST(IniReadString, CutsValuesTo2047Bytes) {
    TempDir dir;
    const std::string path = dir.WriteFile("s.INI", "[Main]\nKey=" + std::string(3000, 'x'));
    // The 3000-byte value comes back as exactly its first 2047 bytes; the cut depends only on
    // length, since the value has no line end.
    EXPECT_EQ(TvyrIniFile(path).ReadString("Main", "Key", ""), std::string(2047, 'x'));
}

// ReadBool uses the integer rules: a converted value is true unless it is zero. Text that does not
// convert, including an empty value, gives the default rather than false, so "no" follows the
// default both ways.
TEST(IniReadBool, AnyNonZeroIntegerIsTrue) {
    struct Case {
        const char* stored;
        bool defaultValue;
        bool expected;
    };
    const Case cases[] = {
        {"1", false, true}, {"2", false, true}, {"-1", false, true},  {"$10", false, true},
        {"0", true, false}, {"no", true, true}, {"no", false, false}, {"", true, true},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const std::string path = dir.WriteFile("s.INI", std::string("[Main]\nB=") + c.stored);
        EXPECT_EQ(TvyrIniFile(path).ReadBool("Main", "B", c.defaultValue), c.expected);
    }
}

// untouched holds comments containing '=', a blank line, a line without '=', the same key in
// another section and oddly spaced keys, all of which must come through byte for byte. An existing
// key's whole line becomes Key=new in the caller's spelling, so 'key = old ' loses its case and
// spacing. A new key goes after the last non-blank line of the first matching section. A new
// section follows exactly one blank line at the end, and a missing final line end is added first.
TEST(IniWrite, ChangesOnlyTheLineOfTheKey) {
    struct Case {
        const char* name;
        std::string original;
        std::string expected;  // after writing "Main"/"Key" = "new"
    };
    const std::string untouched =
        "; comment = with equals\n"
        "# another\n"
        "\n"
        "stray line without equals\n"
        "[Unknown]\n"
        "Key=other section\n"
        "  odd = spacing  \n";
    const Case cases[] = {
        {"existing key", untouched + "[Main]\nA=1\nkey = old \nB=2\n",
         untouched + "[Main]\nA=1\nKey=new\nB=2\n"},
        {"crlf file keeps crlf", "\xEF\xBB\xBF; c\r\n[MAIN]\r\nA=1\r\n\r\n[Next]\r\nZ=9",
         "\xEF\xBB\xBF; c\r\n[MAIN]\r\nA=1\r\nKey=new\r\n\r\n[Next]\r\nZ=9"},
        {"new key lands in its own section, before the blank line",
         "[A]\nx=1\n\n[Main]\nA=1\n; last comment\n\n\n[B]\ny=2\n",
         "[A]\nx=1\n\n[Main]\nA=1\n; last comment\nKey=new\n\n\n[B]\ny=2\n"},
        {"new key in a last section without a final line end", "[Main]\nA=1",
         "[Main]\nA=1\nKey=new\n"},
        {"new key after a final carriage return", "[Main]\nA=1\r", "[Main]\nA=1\r\nKey=new\n"},
        {"new key in an empty section", "[Main]\n[B]\n", "[Main]\nKey=new\n[B]\n"},
        {"only the first of two sections", "[Main]\nA=1\n[Main]\nKey=old\n",
         "[Main]\nA=1\nKey=new\n[Main]\nKey=old\n"},
        {"new section after one blank line", "[A]\nx=1", "[A]\nx=1\n\n[Main]\nKey=new\n"},
        {"no second blank line", "[A]\nx=1\n\n", "[A]\nx=1\n\n[Main]\nKey=new\n"},
        {"new section in a crlf file", "[A]\r\nx=1\r\n", "[A]\r\nx=1\r\n\r\n[Main]\r\nKey=new\r\n"},
        {"empty file", "", "[Main]\nKey=new\n"},
        {"byte-order mark only", "\xEF\xBB\xBF", "\xEF\xBB\xBF[Main]\nKey=new\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AfterWrite(c.original, "Main", "Key", "new"), c.expected);
    }
}

// One object writes each value and reads it back at once, so blanks, quotes, '=', ';' and
// multi-byte UTF-8 must all survive a round trip. The final text shows only the last value under
// Key, with 'single' wrapped in double quotes so its own quotes are not stripped on reading.
// Integers are written in plain decimal, and true and false as 1 and 0.
TEST(IniWrite, CreatesTheFileAndReadsBackEveryValue) {
    TempDir dir;
    TvyrIniFile ini(dir / "new.INI");
    const std::string values[] = {
        "plain", "", " leading", "trailing\t", "\"quoted\"", "\"", "a=b", "; x", "ü€", "'single'",
    };
    for (const std::string& value : values) {
        SCOPED_TRACE(value);
        ini.WriteString("Main", "Key", value);
        EXPECT_EQ(ini.ReadString("Main", "Key", "<default>"), value);
    }
    ini.WriteInteger("Main", "Int", INT32_MIN);
    ini.WriteBool("Main", "Yes", true);
    ini.WriteBool("Main", "No", false);
    EXPECT_EQ(ini.ReadInteger("Main", "Int", 0), INT32_MIN);
    EXPECT_EQ(ReadText(dir / "new.INI"),
              "[Main]\nKey=\"'single'\"\nInt=-2147483648\nYes=1\nNo=0\n");
}

TEST(IniWrite, ALineBreakInAValueCannotStartAKeyOrSection) {
    TempDir dir;
    TvyrIniFile ini(dir / "s.INI");
    // Every CR and LF becomes one space each, so "a\r\n[" becomes "a  [" with two spaces. The
    // value stays on one line, and [Evil] is never a section.
    ini.WriteString("Main", "Key", "a\r\n[Evil]\nInjected=1\rb");
    EXPECT_EQ(ini.ReadString("Main", "Key", ""), "a  [Evil] Injected=1 b");
    EXPECT_EQ(ini.ReadString("Evil", "Injected", "none"), "none");
    EXPECT_EQ(ReadText(dir / "s.INI"), "[Main]\nKey=a  [Evil] Injected=1 b\n");
}

// Neither object answers from an earlier view of the file: second sees first's write at once. The
// lowercase 'main'/'a' write finds the existing [Main] and replaces A's line, so the key is now
// spelled 'a' while the header keeps first's spelling. [Stats] is appended after one blank line.
TEST(IniWrite, TwoObjectsOverOneFileSeeEachOthersWrites) {
    TempDir dir;
    TvyrIniFile first(dir / "s.INI");
    TvyrIniFile second(dir / "s.INI");
    first.WriteString("Main", "A", "1");
    EXPECT_EQ(second.ReadString("Main", "A", ""), "1");
    second.WriteString("main", "a", "2");
    second.WriteString("Stats", "B", "3");
    EXPECT_EQ(first.ReadString("MAIN", "A", ""), "2");
    EXPECT_EQ(first.ReadString("Stats", "B", ""), "3");
    EXPECT_EQ(ReadText(dir / "s.INI"), "[Main]\na=2\n\n[Stats]\nB=3\n");
}

// Between BeginUpdate and EndUpdate, writes are visible through batch but not in the file, so
// other still reads "old". After EndUpdate, both sections land in one file text.
TEST(IniWrite, ABatchLandsWholeAtItsEnd) {
    TempDir dir;
    const std::string path = dir.WriteFile("s.INI", "[Main]\nKey=old\n");
    TvyrIniFile batch(path);
    TvyrIniFile other(path);
    batch.BeginUpdate();
    batch.WriteString("Main", "Key", "new");
    batch.WriteInteger("Stats", "Count", 2);
    EXPECT_EQ(batch.ReadInteger("Stats", "Count", 0), 2);
    EXPECT_EQ(other.ReadString("Main", "Key", ""), "old");
    batch.EndUpdate();
    EXPECT_EQ(ReadText(path), "[Main]\nKey=new\n\n[Stats]\nCount=2\n");

    // Dropping the owner's write bit makes the commit at EndUpdate fail. The file keeps the first
    // batch's text, and the pending "lost" is discarded, so batch reads the file's value again.
    fs::permissions(path, fs::perms::owner_read);
    batch.BeginUpdate();
    batch.WriteString("Main", "Key", "lost");
    EXPECT_THROW(batch.EndUpdate(), EIniWriteError);
    EXPECT_EQ(ReadText(path), "[Main]\nKey=new\n\n[Stats]\nCount=2\n");
    EXPECT_EQ(batch.ReadString("Main", "Key", ""), "new") << "a failed batch is gone";
}

TEST(IniWriteFailure, AReadOnlyFileIsRefusedAndKeptAsItWas) {
    TempDir dir;
    const std::string path = dir.WriteFile("s.INI", "[Main]\nKey=old\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    TvyrIniFile ini(path);
    try {
        ini.WriteString("Main", "Key", "new");
        FAIL() << "no error";
    } catch (const EIniWriteError& error) {
        // The message names the path exactly as it was passed to the constructor.
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + path);
    }
    EXPECT_EQ(ReadText(path), "[Main]\nKey=old\n");
    // The refused write must not change the file's mode or leave a temporary file, so s.INI stays
    // 0444 and alone in the folder.
    EXPECT_EQ(ModeOf(path), fs::perms(0444));
    EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"s.INI"});
}

// Folder rights of this kind are a POSIX matter.
#ifndef _WIN32
// Folder permissions do not bind root, so as root the work runs in a child process that has given
// root up for the "nobody" account. Returns what work returned, or -1 when root could not be given
// up.
int AsOrdinaryUser(const std::function<int()>& work) {
    // Without root the permission bits already bind, so work runs right here in this process.
    if (geteuid() != 0) {
        return work();
    }
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // Groups go first and the user last, because once setuid gives up root the process can no
        // longer change its groups or group id. 255 marks that failure, so work must never return
        // 255 itself.
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
            _exit(255);
        }
        // _exit skips the child's copy of gtest teardown and atexit handlers. Only the low 8 bits
        // of work's result reach the parent.
        _exit(work());
    }
    int status = 0;
    // -1 covers a failed fork, a failed wait, a child ended by a signal, and the 255 of a failed
    // drop of root.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == 255) {
        return -1;
    }
    return WEXITSTATUS(status);
}

TEST(IniWrite, AWritableFileInAFolderThatIsNotIsRewrittenInPlace) {
    TempDir dir;
    // dir is opened to 0755 so the unprivileged account can reach the locked folder at all.
    fs::permissions(dir.Path(), fs::perms(0755));
    const std::string folder = dir.MakeFolder("locked");
    const std::string path =
        dir.WriteFile("locked/s.INI", "[Main]\nKey=a longer old value\n; kept\n");
    fs::permissions(path, fs::perms(0666));
    // With the folder at 0555 no new entry can be made beside s.INI, so a writer cannot create a
    // new file and rename it into place. The writable file must be rewritten in place, and the
    // shorter new text must cut the file to its new length, as the expected text shows.
    fs::permissions(folder, fs::perms(0555));

    // The outcome crosses the process boundary as an exit status, so it is a small enum rather
    // than gtest expectations inside the child.
    enum Outcome { kAsExpected, kWriteFailed, kNewFileCreated };
    const int outcome = AsOrdinaryUser([&] {
        try {
            TvyrIniFile(path).WriteString("Main", "Key", "new");
        } catch (const EIniWriteError&) {
            return kWriteFailed;
        }
        // A file that is not there yet needs the folder: that stays an error.
        try {
            TvyrIniFile(folder + "/new.INI").WriteBool("Main", "B", true);
        } catch (const EIniWriteError& error) {
            return std::string(error.what()) == "Unable to write to " + folder + "/new.INI"
                       ? kAsExpected
                       : kNewFileCreated;
        }
        return kNewFileCreated;
    });

    EXPECT_EQ(outcome, kAsExpected);
    EXPECT_EQ(ReadText(path), "[Main]\nKey=new\n; kept\n");
    EXPECT_EQ(ModeOf(path), fs::perms(0666));
    // Only s.INI is in the folder: the in-place rewrite made no temporary file, and the refused
    // new.INI was never created.
    EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"s.INI"});
}

#endif

// Both paths fail at the first write. Afterwards dir holds only the folder made here, so nothing
// was created for either path.
TEST(IniWriteFailure, AMissingFolderOrAFolderInPlaceOfTheFileIsAnError) {
    TempDir dir;
    EXPECT_THROW(TvyrIniFile(dir / "missing/s.INI").WriteString("Main", "K", "v"), EIniWriteError);
    dir.MakeFolder("folder.INI");
    EXPECT_THROW(TvyrIniFile(dir / "folder.INI").WriteString("Main", "K", "v"), EIniWriteError);
    EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"folder.INI"});
}

TEST(IniWrite, KeepsPermissionsAndLeavesNoTemporaryFile) {
    SKIP_ON_WINDOWS("permission bits");
    TempDir dir;
    // Each mode, including ones with group or other bits, must come back unchanged after the
    // rewrite, with no temporary file left in dir.
    for (const auto mode : {fs::perms(0600), fs::perms(0640), fs::perms(0664), fs::perms(0604)}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const std::string path = dir.WriteFile("s.INI", "[Main]\nKey=old\n");
        fs::permissions(path, mode);
        TvyrIniFile(path).WriteString("Main", "Key", "new");
        EXPECT_EQ(ModeOf(path), mode);
        EXPECT_EQ(ReadText(path), "[Main]\nKey=new\n");
        EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"s.INI"});
    }
    TvyrIniFile(dir / "created.INI").WriteString("Main", "Key", "v");
    EXPECT_EQ(ModeOf(dir / "created.INI"), fs::perms(0644));
}

// The write goes through link.INI to real.INI, whose mode stays 0600, while link.INI stays a link
// with the same relative target text.
TEST(IniWrite, ASymbolicLinkStaysALinkAndItsTargetChanges) {
    TempDir dir;
    const std::string target = dir.WriteFile("real.INI", "[Main]\nKey=old\n");
    fs::permissions(target, fs::perms(0600));
    MAKE_LINK_OR_SKIP("real.INI", dir / "link.INI");
    TvyrIniFile(dir / "link.INI").WriteString("Main", "Key", "new");
    EXPECT_TRUE(fs::is_symlink(dir / "link.INI"));
    EXPECT_EQ(fs::read_symlink(dir / "link.INI"), "real.INI");
    EXPECT_EQ(ReadText(target), "[Main]\nKey=new\n");
    EXPECT_EQ(ModeOf(target), fs::perms(0600));

    // A link whose target does not exist yet creates the target.
    const std::string elsewhere = dir.MakeFolder("elsewhere");
    MAKE_LINK_OR_SKIP(elsewhere + "/future.INI", dir / "dangling.INI");
    TvyrIniFile(dir / "dangling.INI").WriteString("Main", "Key", "v");
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.INI"));
    EXPECT_EQ(ReadText(elsewhere + "/future.INI"), "[Main]\nKey=v\n");
    // dir gains no regular file named dangling.INI; the new file appears only at the link's target
    // inside elsewhere.
    EXPECT_EQ(NamesIn(dir.Path()),
              (std::vector<std::string>{"dangling.INI", "elsewhere", "link.INI", "real.INI"}));
    EXPECT_EQ(NamesIn(elsewhere), std::vector<std::string>{"future.INI"});
}

// The name must be absolute and end with a separator followed by the running test executable's
// base name plus ".INI".
TEST(IniFileName, IsTheExecutableWithTheExtensionIni) {
    const std::string name = GetIniFileName();
    const std::string suffix = kSep + "tamblit_tests.INI";
    ASSERT_GE(name.size(), suffix.size());
    EXPECT_EQ(name.substr(name.size() - suffix.size()), suffix);
    EXPECT_TRUE(std::filesystem::path(name).is_absolute()) << name;
}

}  // namespace

// Points as the placement texts of the settings file write them.
namespace {

// Both coordinates are written in full signed decimal inside square brackets, with no spaces;
// INT_MIN and INT_MAX show that no digits are dropped.
TEST(PointText, WritesBothCoordinatesInBrackets) {
    EXPECT_EQ(PointToText({163, 222}), "[163,222]");
    EXPECT_EQ(PointToText({-4, 0}), "[-4,0]");
    EXPECT_EQ(PointToText({INT_MIN, INT_MAX}), "[-2147483648,2147483647]");
}

// Text splits at the first comma, and each half is read on its own, so a bad half takes only that
// coordinate from kDefault. One leading and one trailing bracket of any kind are dropped together,
// but only as a pair. Each half is trimmed of blanks and control characters, cut to ten
// characters, and then read with the integer rules. So "-2147483648" becomes "-214748364", while
// "9999999999" overflows and falls back.
TEST(PointText, ReadsEachCoordinateOrFallsBackToTheDefault) {
    constexpr TPoint kDefault{-7, -8};
    struct Case {
        const char* text;
        TPoint expected;
    };
    const Case cases[] = {
        {"[163,222]", {163, 222}},
        {"[-20,-5]", {-20, -5}},
        // brackets of any kind, matching or not, or none at all
        {"(10,20}", {10, 20}},
        {"{10,20)", {10, 20}},
        {"10,20", {10, 20}},
        // only a pair of brackets counts: one alone stays and spoils its coordinate
        {"(10,20", {-7, 20}},
        {"10,20]", {10, -8}},
        // blanks and control characters around each coordinate
        {"[ 5 , 6 ]", {5, 6}},
        {"[\t5\r\n,\x01 6\x1f]", {5, 6}},
        // ... but not around the brackets, which then are no brackets
        {" [5,6] ", {-7, -8}},
        // the integer rules of the settings file
        {"[$10,0x20]", {16, 32}},
        {"[+7,-0]", {7, 0}},
        {"[$FFFFFFFF,1]", {-1, 1}},
        // at most ten characters of a coordinate are read
        {"[12345678901,5]", {1234567890, 5}},
        {"[   12345678901,5]", {1234567890, 5}},
        {"[-2147483648,2147483647]", {-214748364, 2147483647}},
        {"[9999999999,1]", {-7, 1}},
        // a coordinate that does not convert is the default's, the other one is read
        {"[wide,7]", {-7, 7}},
        {"[7,tall]", {7, -8}},
        {"[7,]", {7, -8}},
        {"[1 2,3]", {-7, 3}},
        {"[1,2,3]", {1, -8}},
        {"[,]", {-7, -8}},
        // without a comma, both are the default's
        {"[10 20]", {-7, -8}},
        {"[]", {-7, -8}},
        {"7", {-7, -8}},
        {"", {-7, -8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TPoint point = TextToPoint(c.text, kDefault);
        EXPECT_EQ(point.x, c.expected.x);
        EXPECT_EQ(point.y, c.expected.y);
    }
}

// Every point here survives the ten-character cut: 2147483647 has ten digits and -999999999 has
// ten characters. INT_MIN would not survive.
TEST(PointText, ReadsBackWhatItWrites) {
    for (const TPoint point :
         {TPoint{0, 0}, TPoint{163, 222}, TPoint{-4, -4}, TPoint{2147483647, -999999999}}) {
        EXPECT_EQ(TextToPoint(PointToText(point), {1, 1}), point) << PointToText(point);
    }
}

}  // namespace
