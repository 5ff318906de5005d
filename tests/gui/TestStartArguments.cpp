#include <gtest/gtest.h>

#include "app/StartArguments.h"

namespace {

TEST(StartArguments, PathsAreMadeAbsoluteAndTheStartSwitchIsNoPath) {
    const struct {
        QStringList arguments;
        QStringList paths;
    } cases[] = {
        {{"/minimize"}, {}},
        {{"/MINIMIZE", "a.txt"}, {"/home/u/a.txt"}},
        {{"/tmp/x", "sub/y/", "/"}, {"/tmp/x", "/home/u/sub/y", "/"}},
        {{"../z"}, {"/home/u/../z"}},
        {{"file:///tmp/with%20space"}, {"/tmp/with space"}},
        {{"file://elsewhere/share/f", ""}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(PathsFromArguments(c.arguments, "/home/u"), c.paths);
    }
}

}  // namespace
