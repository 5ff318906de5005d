#pragma once

#include <gtest/gtest.h>

// Skips the rest of a test that checks a convention Windows does not have (desktop entries, the
// XDG folders, permission bits, a leading dot for hidden files); the Windows counterparts are
// tested in TestWindowsPlatform.cpp.
#ifdef _WIN32
#define SKIP_ON_WINDOWS(why) GTEST_SKIP() << "a POSIX convention: " << (why)
#else
#define SKIP_ON_WINDOWS(why) static_cast<void>(why)
#endif
