#include <gtest/gtest.h>

#include "cli/CommandLine.h"

namespace {

using TAction = TCommandLine::TAction;

struct Case {
    std::vector<std::string> arguments;
    TAction action;
    int method;
    std::vector<std::string> paths;
    std::string error;
};

}  // namespace

TEST(CommandLine, ParsesMethodsPathsAndMistakes) {
    const Case cases[] = {
        {{"a", "b/"}, TAction::Erase, 0, {"a", "b"}, ""},
        {{"-m", "4", "x"}, TAction::Erase, 4, {"x"}, ""},
        {{"--method", "VSITR", "x"}, TAction::Erase, 1, {"x"}, ""},
        {{"--method=gost", "x"}, TAction::Erase, 2, {"x"}, ""},
        {{"x", "--method", "schneier"}, TAction::Erase, 3, {"x"}, ""},
        {{"--", "-m", "/", "dir//"}, TAction::Erase, 0, {"-m", "/", "dir"}, ""},
        {{"-"}, TAction::Erase, 0, {"-"}, ""},
        {{"--help", "x"}, TAction::ShowHelp, 0, {}, ""},
        {{"--version"}, TAction::ShowVersion, 0, {}, ""},
        {{}, TAction::UsageError, 0, {}, "no file or folder to erase"},
        {{"-m", "5", "x"},
         TAction::UsageError,
         0,
         {},
         "unknown method '5' (use 0-4 or dod, vsitr, gost, schneier, gutmann)"},
        {{"x", "-m"}, TAction::UsageError, 0, {}, "option '-m' needs a method"},
        {{"--force", "x"}, TAction::UsageError, 0, {}, "unknown option '--force'"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ParseCommandLine(c.arguments).verify);
    }
    // --verify may stand anywhere among the options.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--verify", "x"}, {"x", "--verify", "-m", "2"}}) {
        const TCommandLine parsed = ParseCommandLine(arguments);
        EXPECT_EQ(parsed.action, TAction::Erase);
        EXPECT_TRUE(parsed.verify);
        EXPECT_EQ(parsed.paths, std::vector<std::string>{"x"});
    }
    for (const Case& c : cases) {
        const TCommandLine parsed = ParseCommandLine(c.arguments);
        const std::string context = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(parsed.action, c.action) << context;
        EXPECT_EQ(parsed.error, c.error) << context;
        if (c.action == TAction::Erase) {
            EXPECT_EQ(static_cast<int>(parsed.method), c.method) << context;
            EXPECT_EQ(parsed.paths, c.paths) << context;
        }
    }
}

TEST(CommandLine, ProgressShowsTheEndOfALongPathWithoutCuttingACharacter) {
    const struct {
        std::string path;
        size_t length;
        std::string shown;
    } cases[] = {
        {"/tmp/short", 60, "/tmp/short"},
        {"/tmp/exactly", 12, "/tmp/exactly"},
        {"/home/user/documents/report", 12, "...ts/report"},
        // "é" is two bytes: a cut that would fall between them starts after the character.
        {"/home/r\xC3\xA9sum\xC3\xA9.txt", 13, "...sum\xC3\xA9.txt"},
        {"/d/\xD0\x9E\xD1\x82\xD1\x87\xD1\x91\xD1\x82", 8, "...\xD1\x91\xD1\x82"},
        // A three-byte character (the euro sign) at the cut.
        {"/x/\xE2\x82\xAC\xE2\x82\xAC", 7, "...\xE2\x82\xAC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string shown = ShownPath(c.path, c.length);
        EXPECT_EQ(shown, c.shown);
        EXPECT_LE(shown.size(), c.length);
    }
}
