#pragma once

#include <gtest/gtest.h>

#include <filesystem>

// Makes a symbolic link at link that leads to target (a file or a folder, which need not exist);
// false where the system cannot make one: Wine, which runs the Windows tests, has none.
bool MakeLink(const std::filesystem::path& target, const std::filesystem::path& link,
              bool toFolder = false);

// In a test body: the link, or the test ends as skipped.
#define MAKE_LINK_OR_SKIP(target, ...)                                            \
    if (!MakeLink(target, __VA_ARGS__)) {                                         \
        GTEST_SKIP() << "this system cannot make symbolic links (Wine has none)"; \
    }
