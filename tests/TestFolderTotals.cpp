#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "filesystem/FolderTotals.h"
#include "support/Links.h"
#include "support/TempDir.h"

namespace {

TEST(FolderTotals, CountsWhatARunWouldEraseAndFollowsNoLink) {
    TempDir dir;
    const std::string top = dir.MakeFolder("top");
    dir.WriteFile("top/a", std::string(10, 'a'));
    dir.WriteFile("top/.hidden", std::string(5, 'h'));
    dir.MakeFolder("top/sub/deeper");
    dir.WriteFile("top/sub/deeper/b", std::string(100, 'b'));
    dir.MakeFolder("top/empty");
    // Outside the folder, reached by a link inside it: the link goes, not what it leads to.
    dir.MakeFolder("outside");
    dir.WriteFile("outside/big", std::string(1000, 'x'));
    MAKE_LINK_OR_SKIP(dir / "outside", top + "/link");

    const std::atomic<bool> stop{false};
    const TFolderTotals totals = MeasureFolder(platform::LocalFileSystem(), top, stop);
    EXPECT_EQ(totals.files, 4);
    EXPECT_EQ(totals.bytes, 115);

    const std::atomic<bool> stopped{true};
    EXPECT_EQ(MeasureFolder(platform::LocalFileSystem(), top, stopped).files, 0);
    EXPECT_EQ(MeasureFolder(platform::LocalFileSystem(), dir / "missing", stop).files, 0);
}

}  // namespace
