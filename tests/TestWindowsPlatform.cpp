// What only the Windows build has: share modes, file attributes, reparse points, the registry's Run
// key and the system's own messages. The POSIX conventions these stand in for are tested in
// TestDesktopEntry.cpp, TestRunKey.cpp and TestStorage.cpp.
#include <gtest/gtest.h>

#include <windows.h>

#include <winioctl.h>

#include <string>
#include <vector>

#include "erase/WipeFile.h"
#include "filesystem/TLocalFileSystemItem.h"
#include "platform/Autostart.h"
#include "platform/FileSystem.h"
#include "platform/Locale.h"
#include "platform/Paths.h"
#include "platform/SystemError.h"
#include "platform/windows/Wide.h"
#include "settings/RunKey.h"
#include "support/SystemCodes.h"
#include "support/TempDir.h"

namespace {

using platform::windows::LongPath;
using platform::windows::Widen;

// The failure text of erasing path with DoD, or "" when it was erased.
std::string EraseFailure(const std::string& path) {
    try {
        WipeFile(path, wmDoD);
    } catch (const EWipeError& error) {
        return error.what();
    }
    return "";
}

TEST(WindowsFiles, AFileThatAnotherOpenerHoldsFailsWithTheSharingViolation) {
    TempDir dir;
    const std::string path = dir.WriteFile("held", Pattern(1000));
    // As an editor holds a document: open for reading and writing, sharing everything.
    HANDLE holder = CreateFileW(LongPath(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    EXPECT_EQ(EraseFailure(path), codes::Text(ERROR_SHARING_VIOLATION));
    CloseHandle(holder);
    EXPECT_EQ(ReadBytes(path), Pattern(1000));

    // While it is overwritten nobody else opens it, not even to read.
    std::unique_ptr<platform::OpenFile> file;
    ASSERT_EQ(platform::LocalFileSystem().OpenForOverwrite(path, file), 0);
    EXPECT_EQ(CreateFileW(LongPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                          OPEN_EXISTING, 0, nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
}

TEST(WindowsFiles, AttributesAreReadAndAHiddenSystemFileIsErased) {
    TempDir dir;
    const std::string path = dir.WriteFile("desktop.ini", Pattern(3000));
    ASSERT_TRUE(
        SetFileAttributesW(LongPath(path).c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
    platform::EntryInfo entry;
    ASSERT_EQ(platform::LocalFileSystem().QueryEntry(path, entry), 0);
    EXPECT_TRUE(entry.hidden);
    EXPECT_TRUE(entry.system);
    EXPECT_TRUE(entry.writable);
    EXPECT_EQ(entry.size, 3000);
    EXPECT_EQ(TLocalFileSystemItem::CreateFromPath(path)->Attributes->AttrText(), "a-hs---");

    EXPECT_EQ(EraseFailure(path), "");
    EXPECT_FALSE(PathExists(path));
}

TEST(WindowsFiles, AReadOnlyFileIsRefusedWithAccessDeniedAndKept) {
    TempDir dir;
    const std::string path = dir.WriteFile("readonly", Pattern(1000));
    ASSERT_TRUE(SetFileAttributesW(LongPath(path).c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(EraseFailure(path), codes::Text(ERROR_ACCESS_DENIED));
    EXPECT_EQ(ReadBytes(path), Pattern(1000));
    EXPECT_NE(GetFileAttributesW(LongPath(path).c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    SetFileAttributesW(LongPath(path).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Makes link a junction to target, as mklink /J does; false where the system cannot (Wine).
bool MakeJunction(const std::string& target, const std::string& link) {
    if (!CreateDirectoryW(LongPath(link).c_str(), nullptr)) {
        return false;
    }
    HANDLE handle = CreateFileW(LongPath(link).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    const std::wstring substitute = L"\\??\\" + LongPath(target).substr(4);
    const std::wstring print = LongPath(target).substr(4);
    // The mount-point reparse buffer: tag, sizes, then both names, each ended by a zero.
    struct Header {
        DWORD tag;
        WORD dataLength;
        WORD reserved;
        WORD substituteOffset;
        WORD substituteLength;
        WORD printOffset;
        WORD printLength;
    };
    std::vector<char> buffer(sizeof(Header) + (substitute.size() + print.size() + 2) * 2);
    auto* header = reinterpret_cast<Header*>(buffer.data());
    header->tag = IO_REPARSE_TAG_MOUNT_POINT;
    header->substituteLength = static_cast<WORD>(substitute.size() * 2);
    header->printOffset = static_cast<WORD>(header->substituteLength + 2);
    header->printLength = static_cast<WORD>(print.size() * 2);
    header->dataLength = static_cast<WORD>(buffer.size() - 8);
    char* names = buffer.data() + sizeof(Header);
    memcpy(names, substitute.c_str(), substitute.size() * 2 + 2);
    memcpy(names + header->printOffset, print.c_str(), print.size() * 2 + 2);
    DWORD returned = 0;
    const bool made =
        DeviceIoControl(handle, FSCTL_SET_REPARSE_POINT, buffer.data(),
                        static_cast<DWORD>(buffer.size()), nullptr, 0, &returned, nullptr) != 0;
    CloseHandle(handle);
    if (!made) {
        RemoveDirectoryW(LongPath(link).c_str());
    }
    return made;
}

TEST(WindowsFiles, AJunctionIsAnEntryOfItsOwnAndNeverEntered) {
    TempDir dir;
    TempDir outside;
    const std::string precious = outside.WriteFile("precious", "keep me");
    const std::string junction = dir / "junction";
    if (!MakeJunction(outside.Path(), junction)) {
        GTEST_SKIP() << "this system cannot make junctions (Wine has none); the command-line "
                        "test erases a folder with a link Wine shows as a reparse point instead";
    }
    platform::EntryInfo entry;
    ASSERT_EQ(platform::LocalFileSystem().QueryEntry(junction, entry), 0);
    EXPECT_EQ(entry.kind, platform::EntryKind::SymbolicLink);
    EXPECT_EQ(platform::LocalFileSystem().RemoveFile(junction), 0);
    EXPECT_FALSE(PathExists(junction));
    EXPECT_EQ(ReadBytes(precious), std::vector<uint8_t>({'k', 'e', 'e', 'p', ' ', 'm', 'e'}));
}

TEST(WindowsPaths, DrivesBackslashesAndSlashesAllDelimitFolders) {
    struct Case {
        const char* path;
        const char* name;
    };
    const Case cases[] = {
        {"C:\\Users\\me\\file.txt", "file.txt"},
        {"C:/Users/me/file.txt", "file.txt"},
        {"C:file.txt", "file.txt"},
        {"\\\\server\\share\\doc", "doc"},
        {"C:\\Users\\", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::NameOf(c.path), c.name) << c.path;
    }
    // The long form that lifts the 260-character limit, for a drive and for a share.
    EXPECT_EQ(LongPath("C:\\a\\..\\b/c"), L"\\\\?\\C:\\b\\c");
    EXPECT_EQ(LongPath("\\\\server\\share\\doc"), L"\\\\?\\UNC\\server\\share\\doc");
}

TEST(WindowsSystem, MessagesComeFromTheSystemWithoutTheirFullStop) {
    for (const int code : {ERROR_SHARING_VIOLATION, ERROR_ACCESS_DENIED, ERROR_FILE_NOT_FOUND}) {
        const std::string text = platform::SystemErrorText(code);
        ASSERT_FALSE(text.empty()) << code;
        EXPECT_NE(text.back(), '.') << text;
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
    }
    // "ru_RU", "en_US": the form the language table knows.
    const std::string locale = platform::MessagesLocale();
    ASSERT_EQ(locale.size(), 5u) << locale;
    EXPECT_EQ(locale[2], '_');
}

// The Run key of the current user, under a value name of the test's own so that a real
// registration of the program stays as it is.
class RunKeyTest : public ::testing::Test {
protected:
    void TearDown() override { DeleteRunValue(rkUserRun, name); }

    const std::string name = "Tamblit test " + std::to_string(GetCurrentProcessId());
};

TEST_F(RunKeyTest, TheValueIsWrittenReadAndRemovedAsTheRunKeyHoldsIt) {
    std::string key;
    ASSERT_TRUE(GetRunKey(rkUserRun, key));
    EXPECT_EQ(key, "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");

    const std::string command = "\"C:\\Program Files\\VYR labs\\Tamblit\\tamblit.exe\" /minimize";
    EXPECT_TRUE(WriteRunValue(rkUserRun, name, command));
    // What the system starts at logon: a REG_SZ value with the command as it stands.
    wchar_t stored[512] = {};
    DWORD bytes = sizeof stored;
    ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run",
                           Widen(name).c_str(), RRF_RT_REG_SZ, nullptr, stored, &bytes),
              ERROR_SUCCESS);
    EXPECT_EQ(std::wstring(stored), Widen(command));
    std::string read;
    EXPECT_TRUE(ReadRunValue(rkUserRun, name, read));
    EXPECT_EQ(read, command);

    EXPECT_TRUE(DeleteRunValue(rkUserRun, name));
    EXPECT_FALSE(DeleteRunValue(rkUserRun, name));
    EXPECT_FALSE(ReadRunValue(rkUserRun, name, read));
}

TEST_F(RunKeyTest, KindsWithoutACounterpartAreRefused) {
    std::string key = "untouched";
    for (const TRunKeyKind kind : {rkMachineRunOnce, rkUserRunOnce, rkServices, rkServicesOnce}) {
        EXPECT_FALSE(GetRunKey(kind, key));
        EXPECT_FALSE(WriteRunValue(kind, name, "\"x\""));
    }
    EXPECT_EQ(key, "untouched");
}

}  // namespace
