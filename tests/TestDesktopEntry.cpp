#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/posix/DesktopEntry.h"

using platform::ExecValueOfRunText;
using platform::RunTextOfExecValue;

TEST(DesktopEntryExec, QuotesAsTheDesktopEntryFormatRequires) {
    struct Case {
        std::string text;
        std::string exec;
    };
    const Case cases[] = {
        {R"("/opt/tamblit" /minimize)", R"("/opt/tamblit" /minimize)"},
        {R"("/opt/My Programs/tamblit" /minimize)", R"("/opt/My Programs/tamblit" /minimize)"},
        // Inside quotes ", `, $ and \ take a backslash, which the string escapes then double.
        {R"("/tmp/say "hi"/tamblit" /minimize)", R"("/tmp/say \\"hi\\"/tamblit" /minimize)"},
        {R"("/tmp/$HOME/tamblit" /minimize)", R"("/tmp/\\$HOME/tamblit" /minimize)"},
        {R"("/tmp/`id`/tamblit" /minimize)", R"("/tmp/\\`id\\`/tamblit" /minimize)"},
        {R"("/tmp/a\b/tamblit" /minimize)", R"("/tmp/a\\\\b/tamblit" /minimize)"},
        {R"("/tmp/100%/tamblit" /minimize)", R"("/tmp/100%%/tamblit" /minimize)"},
        {"\"/tmp/a\nb\tc/tamblit\" /minimize", R"("/tmp/a\nb\tc/tamblit" /minimize)"},
        // Without quotes the program ends at the first space; arguments are quoted only when
        // they hold a reserved character.
        {"tamblit /minimize", R"("tamblit" /minimize)"},
        {R"("/opt/tamblit" a;b 5%)", R"("/opt/tamblit" "a;b" 5%%)"},
        {R"("/opt/tamblit")", R"("/opt/tamblit")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ExecValueOfRunText(c.text), c.exec);
    }
}

TEST(DesktopEntryExec, ReadsExecValuesWrittenByOthers) {
    struct Case {
        std::string exec;
        std::optional<std::string> text;  // nullopt: not a usable command line
    };
    const Case cases[] = {
        {"/opt/tamblit /minimize", R"("/opt/tamblit" /minimize)"},
        {R"(/opt/My\\ Programs/tamblit)", R"("/opt/My Programs/tamblit")"},
        {R"("/opt/My Programs/tamblit"   /minimize)", R"("/opt/My Programs/tamblit" /minimize)"},
        {R"("/tmp/\$x/tamblit")", R"("/tmp/$x/tamblit")"},  // the escape without its doubling
        {R"("/tmp/a\sb")", R"("/tmp/a b")"},
        {R"("/opt/tamblit)", std::nullopt},
        {"", std::nullopt},
        {R"("" /minimize)", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exec);
        std::string text = "untouched";
        EXPECT_EQ(RunTextOfExecValue(c.exec, text), c.text.has_value());
        EXPECT_EQ(text, c.text.value_or("untouched"));
    }
}
