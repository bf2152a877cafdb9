// The file calls on the Win32 API: the current folder, which paths are files, the read-only
// attribute, atomic replacement (failures leave the old file, attributes stay), rewriting in
// place in a folder that takes no new file, long paths, listing a folder, and names in the
// ANSI code page, those it holds and those it cannot hold. Runs under Wine or Windows, in any
// ANSI code page; the test list runs it in three (1252, 1251 and the double-byte 932).
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#define UNICODE
#include <windows.h>

#include <sddl.h>

#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/SysUtils.h"
#include "tests/support/NamedRows.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;
using WideNames = std::vector<std::wstring>;

// --- Texts, converted here on their own so the file calls are checked against the system.

std::wstring WideOf(const std::string& ansi) {
    // An empty string returns at once, because MultiByteToWideChar treats a zero length as an
    // error. Passing the byte count, not -1, means no terminator is needed and an embedded NUL is
    // converted along with the rest.
    if (ansi.empty()) return {};
    const int size = static_cast<int>(ansi.size());
    // The first call, with no buffer, returns the count of UTF-16 units needed, and the second
    // fills them. In code page 932 a two-byte character gives one unit, so the wide text can be
    // shorter than the bytes.
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

// The name in the ANSI code page, when the code page holds every one of its characters.
std::optional<std::string> AnsiOf(const std::wstring& wide) {
    // The empty name is held by every code page, so it gives an empty string, not nullopt.
    if (wide.empty()) return std::string();
    const int size = static_cast<int>(wide.size());
    BOOL substituted = FALSE;
    // The buffer has four bytes for each UTF-16 unit, enough that one call does without first
    // asking for the size.
    std::string ansi(static_cast<std::size_t>(size) * 4, '\0');
    // WC_NO_BEST_FIT_CHARS stops a character such as a with macron from becoming a plain "a". The
    // substituted flag tells when the default character stood in. Either that or a failed call
    // gives nullopt, so only names that convert exactly come back.
    const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size,
                                           ansi.data(), static_cast<int>(ansi.size()), nullptr,
                                           &substituted);
    if (length <= 0 || substituted) return std::nullopt;
    ansi.resize(static_cast<std::size_t>(length));
    return ansi;
}

// This throws instead of returning nullopt. ScratchFolder uses it, so a temporary folder whose
// path the code page cannot hold makes the test error out instead of running on a changed name.
std::string AnsiOrFail(const std::wstring& wide) {
    const std::optional<std::string> ansi = AnsiOf(wide);
    if (!ansi) throw std::runtime_error("the ANSI code page cannot hold a name of the test");
    return *ansi;
}

// The system's message for an error as the program shows it: one line, in code page 1252.
std::string SystemMessage(DWORD error) {
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address
    // through the cast pointer. It must then be freed with LocalFree. Language 0 lets the system
    // choose the language.
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string message;
    // Each CR or LF becomes a space, and every other character goes through the program's own code
    // page 1252 mapping. A message ending in CR LF therefore ends in two spaces, which the loop
    // below trims.
    for (DWORD i = 0; i < length; ++i)
        message += buffer[i] == L'\r' || buffer[i] == L'\n' ? ' ' : Cp1252OfCharacter(buffer[i]);
    // When FormatMessageW fails, length is 0 and buffer stays null, so the message is empty and
    // nothing is freed.
    if (buffer != nullptr) LocalFree(buffer);
    while (!message.empty() && message.back() == ' ') message.pop_back();
    return message;
}

// An error's message, the path in it with any NUL shown as "?".
std::string FileError(const std::string& action, std::string path, DWORD error) {
    // The path is taken by value so it can be changed. A path built by WithNul, such as "...\file"
    // + NUL + "x", is expected as "...\file?x".
    std::replace(path.begin(), path.end(), '\0', '?');
    // The expected text has the form: action, then ` file "path". `, then the system message. For
    // example: Cannot open file "C:\t\missing". followed by the message.
    return action + " file \"" + path + "\". " + SystemMessage(error);
}

// --- Files for the fixtures, made through the system's wide calls at any length.

// The form of an absolute path that the system takes at any length.
std::wstring LongForm(const std::wstring& path) { return LR"(\\?\)" + path; }
// The narrow overload converts through the ANSI code page first. That conversion is independent of
// the code under test.
std::wstring LongForm(const std::string& path) { return LongForm(WideOf(path)); }

void PutFile(const std::wstring& path, const std::string& bytes) {
    const HANDLE file = CreateFileW(LongForm(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot make a file");
    DWORD written = 0;
    const BOOL wrote = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    // The handle is closed before the result is checked, so a failed write still closes it.
    CloseHandle(file);
    // A short write counts as a failure too, so a fixture file holds exactly the bytes asked for
    // or the test stops.
    if (!wrote || written != bytes.size()) throw std::runtime_error("cannot write a file");
}
void PutFile(const std::string& path, const std::string& bytes) { PutFile(WideOf(path), bytes); }

// Reading goes in 64 KiB blocks until ReadFile reports zero bytes, the end of the file. If a read
// fails, the bytes read so far are returned.
std::string FileBytes(const std::wstring& path) {
    const HANDLE file = CreateFileW(LongForm(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open a file");
    std::string bytes;
    // The block is on the stack; 65536 bytes is less than one read of the 300000-byte test file,
    // so that file takes several reads.
    char block[65536];
    DWORD got = 0;
    while (ReadFile(file, block, sizeof block, &got, nullptr) && got > 0) bytes.append(block, got);
    CloseHandle(file);
    return bytes;
}
std::string FileBytes(const std::string& path) { return FileBytes(WideOf(path)); }

// CreateDirectoryW fails on an existing folder, so each fixture folder must be new.
void PutFolder(const std::wstring& path) {
    if (!CreateDirectoryW(LongForm(path).c_str(), nullptr)) throw std::runtime_error("cannot make a folder");
}
void PutFolder(const std::string& path) { PutFolder(WideOf(path)); }

// A missing path gives INVALID_FILE_ATTRIBUTES. Tests compare these raw values against each other.
DWORD AttributesOf(const std::string& path) { return GetFileAttributesW(LongForm(path).c_str()); }

void SetAttributes(const std::string& path, DWORD attributes) {
    if (!SetFileAttributesW(LongForm(path).c_str(), attributes))
        throw std::runtime_error("cannot set attributes");
}

bool IsFolder(const std::string& path) {
    const DWORD attributes = AttributesOf(path);
    // INVALID_FILE_ATTRIBUTES has every bit set, directory bit included, so it must be ruled out
    // first or a missing path would count as a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Every entry of a folder, as the system names it, so a left-over temporary file shows.
WideNames EntriesOf(const std::wstring& folder) {
    // The entries are sorted so comparisons do not depend on the order the system lists them in. A
    // missing folder gives an empty list, and "." and ".." are left out.
    WideNames names;
    WIN32_FIND_DATAW entry{};
    const HANDLE search = FindFirstFileW((LongForm(folder) + L"\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring name = entry.cFileName;
        if (name != L"." && name != L"..") names.push_back(name);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}
WideNames EntriesOf(const std::string& folder) { return EntriesOf(WideOf(folder)); }

// The path must already be in long form; the destructor of ScratchFolder passes it so. Failures
// are not reported, and whatever cannot be removed stays.
void RemoveTree(const std::wstring& longPath) {
    WIN32_FIND_DATAW entry{};
    const HANDLE search = FindFirstFileW((longPath + L"\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = entry.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring path = longPath + L"\\" + name;
            // Attributes are cleared first, because the system refuses to delete a read-only file.
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            // A folder that is a reparse point is removed as an entry only, without descending
            // into what it points to. Real folders are emptied by recursion first.
            if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
                (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
                RemoveTree(path);
            else if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
                RemoveDirectoryW(path.c_str());
            else
                DeleteFileW(path.c_str());
        } while (FindNextFileW(search, &entry));
        FindClose(search);
    }
    // The folder's own attributes are cleared, then the folder is removed. This succeeds only when
    // the loop above emptied it.
    SetFileAttributesW(longPath.c_str(), FILE_ATTRIBUTE_NORMAL);
    RemoveDirectoryW(longPath.c_str());
}

// A folder of the test's own in the system's temporary folder, removed with everything in it
// (read-only files too) when the test ends.
class ScratchFolder {
public:
    // The folder name joins the process id with a counter shared by every ScratchFolder of the
    // process, so folders made in one run differ.
    ScratchFolder() {
        wchar_t temp[MAX_PATH + 1];
        const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
        // GetTempPathW returns the length without the terminator, or the size it needs when the
        // buffer is too small. A result above MAX_PATH means the path did not fit. The returned
        // path ends in a backslash, so the name is appended directly.
        if (length == 0 || length > MAX_PATH) throw std::runtime_error("no temporary folder");
        static unsigned counter = 0;
        for (;;) {
            wide_ = std::wstring(temp, length) + L"wendrix-fs-" + std::to_wstring(GetCurrentProcessId()) +
                    L"-" + std::to_wstring(++counter);
            if (CreateDirectoryW(wide_.c_str(), nullptr)) break;
            // A folder left by an earlier run with the same process id gives ERROR_ALREADY_EXISTS.
            // The loop then tries the next counter, and any other error stops the test.
            if (GetLastError() != ERROR_ALREADY_EXISTS) throw std::runtime_error("cannot make a folder");
        }
        // path_ is the form the code under test receives; wide_ is the form the fixture helpers
        // use.
        path_ = AnsiOrFail(wide_);
    }
    // The long form lets deep trees over MAX_PATH be removed as well.
    ~ScratchFolder() { RemoveTree(LongForm(wide_)); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path_; }
    const std::wstring& Wide() const { return wide_; }
    // Names are joined with a backslash and no clean-up, so a name may carry subfolders, as in
    // "game\\handling.cfg". The narrow overload gives paths for the code under test. The wide one
    // reaches names the code page cannot hold.
    std::string operator/(const std::string& name) const { return path_ + "\\" + name; }
    std::wstring operator/(const std::wstring& name) const { return wide_ + L"\\" + name; }

private:
    std::wstring wide_;
    std::string path_;
};

// Goes back to the current folder when it goes.
class CurrentFolderKeeper {
public:
    // The first call, with size 0, returns the size including the terminator. The second returns
    // the length without it, so the resize drops the terminator: a current folder "C:\t" gives 5,
    // then 4.
    CurrentFolderKeeper() {
        const DWORD size = GetCurrentDirectoryW(0, nullptr);
        folder_.assign(size, L'\0');
        folder_.resize(GetCurrentDirectoryW(size, folder_.data()));
    }
    // Tests declare the keeper after their ScratchFolder, so it is destroyed first. The current
    // folder is restored before the scratch folder is removed, and a folder that is still current
    // cannot be deleted. The result of the call is not checked.
    ~CurrentFolderKeeper() { SetCurrentDirectoryW(folder_.c_str()); }
    CurrentFolderKeeper(const CurrentFolderKeeper&) = delete;
    CurrentFolderKeeper& operator=(const CurrentFolderKeeper&) = delete;

private:
    std::wstring folder_;
};

bool RunsOnWine() {
    // Only Wine's ntdll exports wine_get_version, so finding it tells the two systems apart.
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// Runs a Linux program from Wine and waits for it; false when that cannot be done.
bool RunLinuxProgram(std::vector<std::string> arguments) {
    using Spawn = LONG(__cdecl*)(char* const argv[], int wait);
    // __wine_unix_spawnvp is looked up at run time. When it is absent, as on Windows, the function
    // returns false before anything runs.
    const auto spawn = reinterpret_cast<Spawn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "__wine_unix_spawnvp")));
    if (spawn == nullptr) return false;
    std::vector<char*> argv;
    // argv points into the copied arguments, which live until the call returns. argv ends with the
    // null pointer that spawnvp-style calls need.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The second argument, 1, makes the call wait for the program. Only a result of 0 counts as
    // success here.
    return spawn(argv.data(), 1) == 0;
}

// This gives nullopt when Wine's path conversion is absent or cannot map the path. Otherwise the
// name is copied and the returned buffer freed from the process heap.
std::optional<std::string> LinuxPathOf(const std::wstring& path) {
    using UnixFileName = char*(__cdecl*)(const wchar_t*);
    const auto unixFileName = reinterpret_cast<UnixFileName>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (unixFileName == nullptr) return std::nullopt;
    char* name = unixFileName(path.c_str());
    if (name == nullptr) return std::nullopt;
    std::string result = name;
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

// Makes a folder take no new file while the files in it may still be written. Windows: an
// entry in the folder's access list that denies adding a file, which binds administrators too.
// Wine does not apply access lists; there the Linux folder is made immutable (chattr +i),
// which binds root as well, and Wine reports the refusal as access denied, as Windows does.
class FolderTakingNoNewFile {
public:
    // After locking, a probe file is made with CREATE_NEW. If that succeeds, the lock did not take
    // and the probe is deleted, so holds_ stays false. Only ERROR_ACCESS_DENIED counts as holding,
    // and tests skip when it does not hold.
    explicit FolderTakingNoNewFile(const std::wstring& folder) : folder_(folder) {
        if (RunsOnWine())
            LockOnWine();
        else
            LockOnWindows();
        const std::wstring probe = folder_ + L"\\probe";
        const HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            DeleteFileW(probe.c_str());
        } else {
            holds_ = GetLastError() == ERROR_ACCESS_DENIED;
        }
    }
    // Each undo runs only for a lock actually applied: chattr -i only when +i succeeded, and the
    // old access list only when it was replaced. Tests keep the lock in an inner block, so it is
    // lifted even when GTEST_SKIP returns from inside it.
    ~FolderTakingNoNewFile() {
        if (linuxPath_) RunLinuxProgram({"chattr", "-i", *linuxPath_});
        if (!oldSecurity_.empty())
            SetFileSecurityW(folder_.c_str(), DACL_SECURITY_INFORMATION,
                             reinterpret_cast<PSECURITY_DESCRIPTOR>(oldSecurity_.data()));
    }
    FolderTakingNoNewFile(const FolderTakingNoNewFile&) = delete;
    FolderTakingNoNewFile& operator=(const FolderTakingNoNewFile&) = delete;

    bool Holds() const { return holds_; }

private:
    void LockOnWine() {
        const std::optional<std::string> linuxPath = LinuxPathOf(folder_);
        // linuxPath_ is set only when chattr +i succeeded. A failed chattr leaves the folder open,
        // the probe then succeeds, and holds_ stays false.
        if (linuxPath && RunLinuxProgram({"chattr", "+i", *linuxPath})) linuxPath_ = linuxPath;
    }

    void LockOnWindows() {
        DWORD size = 0;
        // The first call, with no buffer, only asks for the size. A size of 0 or a failed second
        // read leaves the folder unchanged.
        GetFileSecurityW(folder_.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
        std::vector<unsigned char> old(size);
        if (size == 0 || !GetFileSecurityW(folder_.c_str(), DACL_SECURITY_INFORMATION,
                                           old.data(), size, &size))
            return;
        // Everyone: adding a file to this folder denied; all else allowed, here and below.
        PSECURITY_DESCRIPTOR locked = nullptr;
        if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(
                L"D:(D;;0x2;;;WD)(A;OICI;FA;;;WD)", SDDL_REVISION_1, &locked, nullptr))
            return;
        // The old descriptor is kept only once the new one is in place, so the destructor restores
        // only what was changed. The converted descriptor was allocated by the system and is freed
        // with LocalFree either way.
        if (SetFileSecurityW(folder_.c_str(), DACL_SECURITY_INFORMATION, locked)) oldSecurity_ = old;
        LocalFree(locked);
    }

    std::wstring folder_;
    bool holds_ = false;
    std::optional<std::string> linuxPath_;
    std::vector<unsigned char> oldSecurity_;
};

// A return of nullopt means the action finished. An EFileError gives its message. Any other
// exception passes through to the test framework and fails the test.
std::optional<std::string> ErrorOf(const std::function<void()>& action) {
    try {
        action();
        return std::nullopt;
    } catch (const EFileError& error) {
        return error.Message();
    }
}

std::string AllBytes() {
    std::string bytes;
    // The result is 256 bytes, 0x00 to 0xFF in order, covering NUL, CR, LF and every high byte for
    // byte-for-byte checks.
    for (int value = 0; value <= 0xFF; ++value) bytes += static_cast<char>(value);
    return bytes;
}

// The NUL stays inside the std::string. Code that read the path as a C string would see only the
// part before the NUL, which names a real file; tests expect a refusal instead.
std::string WithNul(const std::string& path) { return path + std::string(1, '\0') + "x"; }

// --- The current folder

TEST(GetCurrentFolder, IsTheFolderSetWithoutATrailingSeparator) {
    const ScratchFolder folder;
    PutFolder(folder / "sub");
    const CurrentFolderKeeper keeper;
    // Three cases: the folder as given, the folder with a trailing backslash, and a subfolder. The
    // expected value drops one trailing backslash, so "...\x\" is expected as "...\x".
    for (const std::string& set : {folder.Path(), folder.Path() + "\\", folder / "sub"}) {
        SCOPED_TRACE(set);
        ASSERT_TRUE(SetCurrentDirectoryW(WideOf(set).c_str()));
        const std::string expected = set.back() == '\\' ? set.substr(0, set.size() - 1) : set;
        EXPECT_EQ(GetCurrentFolder(), expected);
    }
}

TEST(GetCurrentFolder, DriveRootKeepsItsSeparator) {
    const CurrentFolderKeeper keeper;
    // A drive root is the one folder whose name keeps the separator: "C:\" and not "C:". The test
    // needs drive C to exist.
    ASSERT_TRUE(SetCurrentDirectoryW(L"C:\\"));
    EXPECT_EQ(GetCurrentFolder(), "C:\\");
}

TEST(GetCurrentFolder, LongFolderHasItsFullPath) {
    const ScratchFolder folder;
    std::string deep = folder.Path();
    // Three 120-character levels add 363 characters to the temporary path, well past MAX_PATH
    // (260). Systems that refuse such a current folder skip the test.
    for (int level = 0; level < 3; ++level) {
        deep += "\\" + std::string(120, 'd');
        PutFolder(deep);
    }
    const CurrentFolderKeeper keeper;
    if (!SetCurrentDirectoryW(WideOf(deep).c_str()))
        GTEST_SKIP() << "this system takes no current folder longer than MAX_PATH";
    EXPECT_EQ(GetCurrentFolder(), deep);
}

TEST(GetCurrentFolder, FolderTheCodePageCannotHoldIsAnError) {
    const ScratchFolder folder;
    // a with macron: no ANSI code page has it, and a best fit would make it "a".
    const std::wstring name = folder / std::wstring(L"\u0101");
    PutFolder(name);
    const CurrentFolderKeeper keeper;
    ASSERT_TRUE(SetCurrentDirectoryW(name.c_str()));
    const std::optional<std::string> error = ErrorOf([] { GetCurrentFolder(); });
    ASSERT_TRUE(error.has_value());
    // The expected error is the program's text followed by the system message for
    // ERROR_NO_UNICODE_TRANSLATION.
    EXPECT_EQ(*error, "Cannot get the current folder. " + SystemMessage(ERROR_NO_UNICODE_TRANSLATION));
}

// --- Which paths are files

TEST(FileExists, OnlyForFiles) {
    const ScratchFolder folder;
    PutFile(folder / "file", "x");
    PutFile(folder / "hidden", "x");
    SetAttributes(folder / "hidden", FILE_ATTRIBUTE_HIDDEN);
    PutFile(folder / "read-only", "x");
    SetAttributes(folder / "read-only", FILE_ATTRIBUTE_READONLY);
    PutFolder(folder / "folder");
    // Only regular files count, whatever their hidden or read-only bits. Forward slashes count as
    // separators. An empty path or a path with a NUL gives false rather than an error.
    const struct {
        const char* name;
        std::string path;
        bool exists;
    } cases[] = {
        {"file", folder / "file", true},
        {"hidden file", folder / "hidden", true},
        {"read-only file", folder / "read-only", true},
        {"file named with forward slashes", folder.Path() + "/file", true},
        {"folder", folder / "folder", false},
        {"folder with a trailing separator", folder / "folder\\", false},
        {"missing", folder / "missing", false},
        {"in a missing folder", folder / "missing\\file", false},
        {"empty path", "", false},
        {"file's name followed by a NUL", WithNul(folder / "file"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileExists(c.path), c.exists);
    }
}

// --- The read-only attribute

TEST(MakeFileWritable, ClearsTheReadOnlyAttributeAndKeepsTheOthers) {
    const ScratchFolder folder;
    const std::string path = folder / "handling.cfg";
    PutFile(path, "old");
    SetAttributes(path, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
    const DWORD before = AttributesOf(path);
    // This confirms the attribute took effect, so the later check measures MakeFileWritable and
    // not a failed setup.
    ASSERT_NE(before & FILE_ATTRIBUTE_READONLY, 0u);

    EXPECT_TRUE(MakeFileWritable(path));

    // Only the read-only bit may change; the hidden bit set above must remain.
    EXPECT_EQ(AttributesOf(path), before & ~DWORD{FILE_ATTRIBUTE_READONLY});
    // Saving over the file proves it is writable again.
    WriteFileAtomically(path, "new");
    EXPECT_EQ(FileBytes(path), "new");
}

TEST(MakeFileWritable, WritableFileStaysAsItIsAndMissingFileFails) {
    const ScratchFolder folder;
    const std::string path = folder / "handling.cfg";
    PutFile(path, "old");
    SetAttributes(path, FILE_ATTRIBUTE_HIDDEN);
    const DWORD before = AttributesOf(path);
    // An already writable file counts as success and keeps its attributes. A missing file and an
    // empty path give false.
    EXPECT_TRUE(MakeFileWritable(path));
    EXPECT_EQ(AttributesOf(path), before);
    EXPECT_FALSE(MakeFileWritable(folder / "missing"));
    EXPECT_FALSE(MakeFileWritable(""));
}

// --- Reading

TEST(ReadFileBytes, ReadsEveryByteOfALargeFile) {
    const ScratchFolder folder;
    std::string bytes;
    while (bytes.size() < 300000) bytes += AllBytes();
    PutFile(folder / "big", bytes);
    EXPECT_EQ(ReadFileBytes(folder / "big"), bytes);
    // An empty file reads as an empty string, not as an error.
    PutFile(folder / "empty", "");
    EXPECT_EQ(ReadFileBytes(folder / "empty"), "");
}

TEST(ReadFileBytes, FailureNamesThePathAndTheSystemsReason) {
    const ScratchFolder folder;
    PutFolder(folder / "folder");
    PutFile(folder / "file", "x");
    // Opening a folder as a file gives ERROR_ACCESS_DENIED, and a name cut by a NUL gives
    // ERROR_INVALID_NAME.
    const struct {
        const char* name;
        std::string path;
        DWORD error;
    } cases[] = {
        {"missing file", folder / "missing", ERROR_FILE_NOT_FOUND},
        {"missing folder", folder / "missing\\file", ERROR_PATH_NOT_FOUND},
        {"folder", folder / "folder", ERROR_ACCESS_DENIED},
        {"file's name followed by a NUL", WithNul(folder / "file"), ERROR_INVALID_NAME},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> error = ErrorOf([&] { ReadFileBytes(c.path); });
        ASSERT_TRUE(error.has_value());
        // Each failure must name the path and the system's reason in the program's format.
        EXPECT_EQ(*error, FileError("Cannot open", c.path, c.error));
    }
}

// --- Atomic replacement

TEST(AtomicSave, NewFileGetsTheDefaultAttributes) {
    const ScratchFolder folder;
    const std::string target = folder / "handling.cfg";
    WriteFileAtomically(target, AllBytes() + "\r\n");
    EXPECT_EQ(FileBytes(target), AllBytes() + "\r\n");
    const DWORD attributes = AttributesOf(target);
    // None of these bits may be set on a newly made file: read-only, hidden, system, directory or
    // temporary.
    EXPECT_EQ(attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                            FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_TEMPORARY),
              0u);
    // Only the target remains in the folder, so no temporary file is left beside it.
    EXPECT_EQ(EntriesOf(folder.Path()), WideNames{L"handling.cfg"});
}

TEST(AtomicSave, ReplacesTheWholeContentByteForByte) {
    const ScratchFolder folder;
    const std::string target = folder / "data.bin";
    std::string large;
    while (large.size() < 200000) large += AllBytes();
    for (const std::string& bytes : {AllBytes() + AllBytes(), std::string(), std::string("ab"), large}) {
        SCOPED_TRACE(bytes.size());
        // Each round starts from a 5000-byte file, so shorter contents also check that nothing of
        // the old file remains past the new end.
        PutFile(target, std::string(5000, 'o'));
        WriteFileAtomically(target, bytes);
        EXPECT_EQ(FileBytes(target), bytes);
        EXPECT_EQ(EntriesOf(folder.Path()), WideNames{L"data.bin"});
    }
}

TEST(AtomicSave, NameOfTheLongestLengthCanBeSaved) {
    const ScratchFolder folder;
    // 255 characters is the usual longest file name component. The save must still succeed and
    // leave only that name.
    const std::string name(255, 'n');
    PutFile(folder / name, "old");
    WriteFileAtomically(folder / name, "new");
    EXPECT_EQ(FileBytes(folder / name), "new");
    EXPECT_EQ(EntriesOf(folder.Path()), WideNames{WideOf(name)});
}

struct AttributeRow {
    const char* name;
    DWORD attributes;
};

// gtest prints a row through this, so failures show the row's name instead of raw bytes.
void PrintTo(const AttributeRow& row, std::ostream* out) { *out << row.name; }

class ReplacedFile : public testing::TestWithParam<AttributeRow> {};

// The archive bit is set, as on any file whose content changed.
TEST_P(ReplacedFile, KeepsItsAttributes) {
    const ScratchFolder folder;
    const std::string target = folder / "handling.cfg";
    PutFile(target, "old");
    // The attributes are read back after setting them, since a file system may drop some. The
    // later comparison is against what was kept.
    SetAttributes(target, GetParam().attributes);
    const DWORD before = AttributesOf(target);
    // Wine, for one, keeps no "not content indexed" bit.
    const DWORD asked = GetParam().attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                                 FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    // Hidden, system and not-content-indexed are checked because not every file system keeps them.
    // Skipping avoids blaming the save for their absence.
    if ((before & asked) != asked) GTEST_SKIP() << "the file system holds no such attributes";

    WriteFileAtomically(target, "new\r\n");

    EXPECT_EQ(FileBytes(target), "new\r\n");
    // The archive bit is added to what the file had. A hidden file (0x2) comes back as hidden with
    // archive (0x22).
    EXPECT_EQ(AttributesOf(target), before | FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_EQ(EntriesOf(folder.Path()), WideNames{L"handling.cfg"});
}

// The rows cover plain, archive, hidden, hidden with archive, system, hidden with system and not
// content indexed.
INSTANTIATE_TEST_SUITE_P(
    Attributes, ReplacedFile,
    testing::Values(AttributeRow{"Plain", FILE_ATTRIBUTE_NORMAL},
                    AttributeRow{"Archive", FILE_ATTRIBUTE_ARCHIVE},
                    AttributeRow{"Hidden", FILE_ATTRIBUTE_HIDDEN},
                    AttributeRow{"HiddenWithArchive", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE},
                    AttributeRow{"System", FILE_ATTRIBUTE_SYSTEM},
                    AttributeRow{"HiddenAndSystem", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
                    AttributeRow{"NotContentIndexed", FILE_ATTRIBUTE_NOT_CONTENT_INDEXED}),
    RowName());

// The ways of replacing a file's content with that of source; each gives the error it met.
struct Replacement {
    // This is the name shown in traces.
    const char* name;
    // This returns nullopt on success and an error text on failure.
    std::function<std::optional<std::string>(const std::string& target, const std::string& source)>
        replace;
    // When false, the way gives no text, so only the fact of failure is checked.
    bool tellsReason;
};

const Replacement Replacements[] = {
    {"WriteFileAtomically",
     [](const std::string& target, const std::string& source) {
         // The source is read first, so WriteFileAtomically receives bytes and the two ways copy
         // the same content.
         const std::string bytes = FileBytes(source);
         return ErrorOf([&] { WriteFileAtomically(target, bytes); });
     },
     true},
    {"CopyFileReplacing",
     [](const std::string& target, const std::string& source) -> std::optional<std::string> {
         if (CopyFileReplacing(source, target)) return std::nullopt;
         // CopyFileReplacing returns only a bool, so its failure becomes an empty text.
         return "";
     },
     false},
};

TEST(AtomicSave, ReadOnlyFileIsRefusedAndStays) {
    const DWORD readOnlyCases[] = {FILE_ATTRIBUTE_READONLY,
                                   FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN};
    const std::string oldBytes = AllBytes() + "\r\n";
    for (const Replacement& way : Replacements) {
        for (const DWORD attributes : readOnlyCases) {
            // IntToStr shows the attributes as a number, 1 for read-only and 3 for read-only with
            // hidden.
            SCOPED_TRACE(std::string(way.name) + ", attributes " + IntToStr(attributes));
            // Each combination gets a fresh folder, so a failed case leaves nothing for the next.
            const ScratchFolder folder;
            PutFile(folder / "new.cfg", "new\r\n");
            PutFolder(folder / "game");
            const std::string target = folder / "game\\handling.cfg";
            PutFile(target, oldBytes);
            SetAttributes(target, attributes);
            const DWORD before = AttributesOf(target);

            const std::optional<std::string> error = way.replace(target, folder / "new.cfg");

            ASSERT_TRUE(error.has_value()) << "the save reported no failure";
            if (way.tellsReason) {
                // Only a way that tells its reason is held to the exact message.
                EXPECT_EQ(*error, FileError("Cannot write", target, ERROR_ACCESS_DENIED));
            }
            // The old content, the attributes and the folder's single entry must all be as before
            // the refused save.
            EXPECT_EQ(FileBytes(target), oldBytes);
            EXPECT_EQ(AttributesOf(target), before);
            EXPECT_EQ(EntriesOf(folder / "game"), WideNames{L"handling.cfg"});
        }
    }
}

TEST(AtomicSave, FolderAtThePathFailsAndStays) {
    const ScratchFolder folder;
    const std::string target = folder / "handling.cfg";
    PutFolder(target);
    PutFile(target + "\\inside", "inside");
    const std::optional<std::string> error = ErrorOf([&] { WriteFileAtomically(target, "x"); });
    ASSERT_TRUE(error.has_value());
    // A folder at the target is refused as a write with access denied. The folder and the file
    // inside it stay untouched.
    EXPECT_EQ(*error, FileError("Cannot write", target, ERROR_ACCESS_DENIED));
    EXPECT_TRUE(IsFolder(target));
    EXPECT_EQ(FileBytes(target + "\\inside"), "inside");
    EXPECT_EQ(EntriesOf(folder.Path()), WideNames{L"handling.cfg"});
}

// Another program holding the file open: without sharing writes the save is refused before
// anything is made; sharing writes but not the file's removal, the replacement itself fails.
TEST(AtomicSave, FileHeldOpenElsewhereFailsAndLeavesNoTemporaryFile) {
    // The two cases give different actions and errors, so they also show at which step the save
    // stops.
    const struct {
        const char* name;
        DWORD sharing;
        const char* action;
        DWORD error;
    } cases[] = {
        {"held for reading only", FILE_SHARE_READ, "Cannot write", ERROR_SHARING_VIOLATION},
        {"held sharing writes", FILE_SHARE_READ | FILE_SHARE_WRITE, "Cannot replace",
         ERROR_ACCESS_DENIED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder folder;
        const std::string target = folder / "handling.cfg";
        PutFile(target, "old");
        // The file is held for reading with the case's sharing, from outside the code under test.
        const HANDLE held = CreateFileW(LongForm(target).c_str(), GENERIC_READ, c.sharing, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        const std::optional<std::string> error = ErrorOf([&] { WriteFileAtomically(target, "new"); });
        // The handle is closed right after the save, before any assertion can return, so the
        // checks can read the file and the folder can be removed.
        CloseHandle(held);
        ASSERT_TRUE(error.has_value()) << "the save reported no failure";
        EXPECT_EQ(*error, FileError(c.action, target, c.error));
        EXPECT_EQ(FileBytes(target), "old");
        EXPECT_EQ(EntriesOf(folder.Path()), WideNames{L"handling.cfg"});
    }
}

TEST(AtomicSave, MissingFolderFails) {
    const ScratchFolder folder;
    const std::string target = folder / "missing\\handling.cfg";
    const std::optional<std::string> error = ErrorOf([&] { WriteFileAtomically(target, "x"); });
    ASSERT_TRUE(error.has_value());
    // A missing parent folder fails at creation with ERROR_PATH_NOT_FOUND and makes nothing in the
    // scratch folder.
    EXPECT_EQ(*error, FileError("Cannot create", target, ERROR_PATH_NOT_FOUND));
    EXPECT_TRUE(EntriesOf(folder.Path()).empty());
}

TEST(AtomicSave, NameWithANulIsRefusedAndTheFileBeforeItStays) {
    const ScratchFolder folder;
    PutFile(folder / "handling.cfg", "old");
    const std::string target = WithNul(folder / "handling.cfg");
    const std::optional<std::string> error = ErrorOf([&] { WriteFileAtomically(target, "new"); });
    ASSERT_TRUE(error.has_value());
    // The NUL path is refused with ERROR_INVALID_NAME. The file named by the part before the NUL
    // keeps its old content.
    EXPECT_EQ(*error, FileError("Cannot write", target, ERROR_INVALID_NAME));
    EXPECT_EQ(FileBytes(folder / "handling.cfg"), "old");
    EXPECT_EQ(EntriesOf(folder.Path()), WideNames{L"handling.cfg"});
}

TEST(AtomicSave, PathsLongerThanMaxPathWork) {
    const ScratchFolder folder;
    std::string deep = folder.Path();
    for (int level = 0; level < 3; ++level) {
        deep += "\\" + std::string(100, 'd');
        PutFolder(deep);
    }
    const std::string target = deep + "\\handling.cfg";
    // This confirms the target really is past MAX_PATH, so the calls below are tested where the
    // plain form would fail.
    ASSERT_GT(target.size(), static_cast<std::size_t>(MAX_PATH));

    WriteFileAtomically(target, "first");
    EXPECT_EQ(FileBytes(target), "first");
    WriteFileAtomically(target, "second");
    EXPECT_EQ(ReadFileBytes(target), "second");
    EXPECT_TRUE(FileExists(target));
    EXPECT_EQ(ListFiles(deep, "*.cfg"), Names{"handling.cfg"});
    EXPECT_EQ(EntriesOf(deep), WideNames{L"handling.cfg"});
    // The system's own clean-up of a path (forward slashes, "..") still applies.
    const std::string untidy = deep + "/../" + std::string(100, 'd') + "/handling.cfg";
    WriteFileAtomically(untidy, "third");
    EXPECT_EQ(ReadFileBytes(untidy), "third");
    EXPECT_EQ(FileBytes(target), "third");
    EXPECT_EQ(EntriesOf(deep), WideNames{L"handling.cfg"});
    // Clearing read-only also works on such a long path.
    SetAttributes(target, FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(MakeFileWritable(target));
    EXPECT_EQ(AttributesOf(target) & FILE_ATTRIBUTE_READONLY, 0u);
}

// --- Rewriting in place, in a folder that takes no new file

struct InPlaceRow {
    const char* name;
    // When there is no old content, no file is made and the attributes are not used.
    std::optional<std::string> oldBytes;  // none: no file to rewrite
    std::string newBytes;
    // These are applied only when a file is made.
    DWORD attributes;
};

void PrintTo(const InPlaceRow& row, std::ostream* out) { *out << row.name; }

// The result is 514 bytes: twice the 256 and a CR LF.
std::string LongBytes() { return AllBytes() + AllBytes() + "\r\n"; }

class FolderTakingNoNewFileSave : public testing::TestWithParam<InPlaceRow> {};

TEST_P(FolderTakingNoNewFileSave, RewritesTheWritableFileInPlace) {
    const InPlaceRow& row = GetParam();
    const ScratchFolder folder;
    PutFolder(folder / "game");
    const std::string target = folder / "game\\handling.cfg";
    if (row.oldBytes) {
        PutFile(target, *row.oldBytes);
        SetAttributes(target, row.attributes);
    }
    // With no file this is INVALID_FILE_ATTRIBUTES, and that case returns before using it.
    const DWORD before = AttributesOf(target);
    std::optional<std::string> error;
    {
        // The lock lives in an inner block, so the folder takes files again before the checks and
        // before the scratch folder is removed.
        const FolderTakingNoNewFile lock(WideOf(folder / "game"));
        if (!lock.Holds()) GTEST_SKIP() << "no folder can be kept from taking new files here";
        error = ErrorOf([&] { WriteFileAtomically(target, row.newBytes); });
    }
    // With no file to rewrite, creation is refused with access denied and nothing is left in the
    // folder.
    if (!row.oldBytes) {
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(*error, FileError("Cannot create", target, ERROR_ACCESS_DENIED));
        EXPECT_TRUE(EntriesOf(folder / "game").empty());
        return;
    }
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(FileBytes(target), row.newBytes);
    // The archive bit is masked out, so a rewrite may set it or not. Every other bit must stay as
    // before.
    EXPECT_EQ((AttributesOf(target) & ~DWORD{FILE_ATTRIBUTE_ARCHIVE}),
              (before & ~DWORD{FILE_ATTRIBUTE_ARCHIVE}));
    EXPECT_EQ(EntriesOf(folder / "game"), WideNames{L"handling.cfg"});
}

// The rows cover content that grows, content that shrinks, a file emptied, an empty file filled, a
// hidden file, and no file at all.
INSTANTIATE_TEST_SUITE_P(
    Rows, FolderTakingNoNewFileSave,
    testing::Values(
        InPlaceRow{"LongerContent", "old\r\n", LongBytes(), FILE_ATTRIBUTE_NORMAL},
        InPlaceRow{"ShorterContent", LongBytes(), "ab", FILE_ATTRIBUTE_NORMAL},
        InPlaceRow{"Emptied", "old\r\n", "", FILE_ATTRIBUTE_NORMAL},
        InPlaceRow{"EmptyFileFilled", "", LongBytes(), FILE_ATTRIBUTE_NORMAL},
        InPlaceRow{"HiddenFileStaysHidden", "old\r\n", "new\r\n", FILE_ATTRIBUTE_HIDDEN},
        InPlaceRow{"NoFileToRewrite", std::nullopt, "new\r\n", FILE_ATTRIBUTE_NORMAL}),
    RowName());

// Even when rewriting in place is the only way left, a read-only file is refused with access
// denied and keeps its content.
TEST(FolderTakingNoNewFileSave, ReadOnlyFileIsStillRefused) {
    const ScratchFolder folder;
    PutFolder(folder / "game");
    const std::string target = folder / "game\\handling.cfg";
    PutFile(target, "old");
    SetAttributes(target, FILE_ATTRIBUTE_READONLY);
    std::optional<std::string> error;
    {
        const FolderTakingNoNewFile lock(WideOf(folder / "game"));
        if (!lock.Holds()) GTEST_SKIP() << "no folder can be kept from taking new files here";
        error = ErrorOf([&] { WriteFileAtomically(target, "new"); });
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, FileError("Cannot write", target, ERROR_ACCESS_DENIED));
    EXPECT_EQ(FileBytes(target), "old");
}

// --- Copying

TEST(CopyFileReplacing, ReplacesTargetOrReportsFailure) {
    const struct {
        const char* name;
        bool sourceExists;
        // The target may name a subfolder, so a missing folder can be tested.
        const char* target;  // inside the test's folder
        bool copies;
    } cases[] = {
        {"new target", true, "copy.cfg", true},
        {"existing target", true, "old.cfg", true},
        {"missing source", false, "old.cfg", false},
        {"target in a missing folder", true, "missing\\copy.cfg", false},
        {"folder at the target", true, "folder", false},
        {"read-only target", true, "read-only.cfg", false},
    };
    const std::string sourceBytes = AllBytes() + "\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh folder with the same fixtures.
        const ScratchFolder folder;
        if (c.sourceExists) PutFile(folder / "source.cfg", sourceBytes);
        PutFile(folder / "old.cfg", "old");
        PutFile(folder / "read-only.cfg", "old");
        SetAttributes(folder / "read-only.cfg", FILE_ATTRIBUTE_READONLY);
        PutFolder(folder / "folder");
        // This snapshot lets a failed copy be checked for adding or removing no entry.
        const WideNames before = EntriesOf(folder.Path());
        const std::string target = folder / c.target;

        EXPECT_EQ(CopyFileReplacing(folder / "source.cfg", target), c.copies);

        if (c.copies) {
            EXPECT_EQ(FileBytes(target), sourceBytes);
        } else {
            EXPECT_EQ(FileBytes(folder / "old.cfg"), "old");
            EXPECT_EQ(FileBytes(folder / "read-only.cfg"), "old");
            EXPECT_TRUE(IsFolder(folder / "folder"));
            EXPECT_EQ(EntriesOf(folder.Path()), before);
        }
    }
}

// --- Listing a folder

TEST(ListFiles, MatchesMaskWithoutCaseInTheListingOrder) {
    const ScratchFolder folder;
    for (const char* name : {"b.txt", "A.TXT", "c.TxT", "notes.md", "txt", "ab.txt.bak",
                             ".hidden.txt", "Zeta.Txt", "hidden2.txt", "notes.txt1", "_x.txt"})
        PutFile(folder / name, "x");
    // A hidden and system file is still listed by "*.txt"; the folder "folder.txt" is never
    // listed.
    SetAttributes(folder / "hidden2.txt", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    PutFolder(folder / "folder.txt");

    // Expected lists ignore case when ordering: "_x.txt" comes before "A.TXT", as when both are
    // compared in lower case. "*.*" leaves out "txt", which has no dot. "*.txt?" matches only
    // "notes.txt1", so "?" needs exactly one character. "?" and an empty mask match nothing.
    const struct {
        const char* mask;
        Names names;
    } cases[] = {
        {"*.txt", {".hidden.txt", "_x.txt", "A.TXT", "b.txt", "c.TxT", "hidden2.txt", "Zeta.Txt"}},
        {"*.TXT", {".hidden.txt", "_x.txt", "A.TXT", "b.txt", "c.TxT", "hidden2.txt", "Zeta.Txt"}},
        {"?.txt", {"A.TXT", "b.txt", "c.TxT"}},
        {"*", {".hidden.txt", "_x.txt", "A.TXT", "ab.txt.bak", "b.txt", "c.TxT", "hidden2.txt",
               "notes.md", "notes.txt1", "txt", "Zeta.Txt"}},
        {"*.*", {".hidden.txt", "_x.txt", "A.TXT", "ab.txt.bak", "b.txt", "c.TxT", "hidden2.txt",
                 "notes.md", "notes.txt1", "Zeta.Txt"}},
        {"a*", {"A.TXT", "ab.txt.bak"}},
        {"notes.md", {"notes.md"}},
        {"*.txt?", {"notes.txt1"}},
        {"?", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(ListFiles(folder.Path(), c.mask), c.names);
    }
    // A trailing backslash or forward slash on the folder gives the same list.
    EXPECT_EQ(ListFiles(folder.Path() + "\\", "?.txt"), (Names{"A.TXT", "b.txt", "c.TxT"}));
    EXPECT_EQ(ListFiles(folder.Path() + "/", "?.txt"), (Names{"A.TXT", "b.txt", "c.TxT"}));
}

TEST(ListFiles, LeavesOutNamesTheCodePageCannotHold) {
    const ScratchFolder folder;
    PutFile(folder / "a.txt", "x");
    // a with macron: no ANSI code page holds it; a best fit would list "a.txt" twice.
    PutFile(folder / std::wstring(L"\u0101.txt"), "x");
    PutFile(folder / std::wstring(L"\u0101\u0101.txt"), "x");
    // Both names with a macron are left out, not listed as "a.txt" or as "aa.txt".
    EXPECT_EQ(ListFiles(folder.Path(), "*.txt"), Names{"a.txt"});
    EXPECT_EQ(ListFiles(folder.Path(), "*"), Names{"a.txt"});
}

TEST(ListFiles, MissingFolderOrAFileGivesNothing) {
    const ScratchFolder folder;
    PutFile(folder / "file", "x");
    // A missing folder, a file instead of a folder, an empty path, and a path with a NUL each give
    // an empty list and no error.
    EXPECT_TRUE(ListFiles(folder / "missing", "*").empty());
    EXPECT_TRUE(ListFiles(folder / "file", "*").empty());
    EXPECT_TRUE(ListFiles("", "*").empty());
    EXPECT_TRUE(ListFiles(WithNul(folder.Path()), "*").empty());
}

// --- Names in the ANSI code page

// Characters some ANSI code pages hold and others not, and what code page 1252 shows for them.
const struct {
    const char* name;
    wchar_t character;
    // This is the code page 1252 byte for the character, or "?" where code page 1252 has none.
    char cp1252;
} NameCharacters[] = {
    {"e acute", L'\u00E9', '\xE9'},
    {"euro sign", L'\u20AC', '\x80'},
    {"Cyrillic capital zhe", L'\u0416', '?'},
    // Its second byte in code page 932 is that of the backslash.
    {"katakana so", L'\u30BD', '?'},
};

TEST(AnsiNames, NamesTheCodePageHoldsGoThereAndBack) {
    int held = 0;
    for (const auto& c : NameCharacters) {
        // Each name is "x" followed by the character.
        const std::wstring wideName = std::wstring(L"x") + c.character;
        const std::optional<std::string> name = AnsiOf(wideName);
        // Characters the current code page cannot hold are skipped. Only those it holds are
        // counted, and at least one must be.
        if (!name) continue;
        ++held;
        SCOPED_TRACE(c.name);
        const ScratchFolder folder;
        // Both the subfolder and the file carry the character, so it appears in the middle of a
        // path as well as at its end.
        const std::string subfolder = folder / *name;
        PutFolder(subfolder);
        const std::string file = subfolder + "\\" + *name + ".cfg";

        WriteFileAtomically(file, "new");

        // The wide listing shows that the system stored the intended character, not a substitute.
        EXPECT_EQ(EntriesOf(folder / wideName), WideNames{wideName + L".cfg"});
        EXPECT_EQ(FileBytes(folder / wideName + L"\\" + wideName + L".cfg"), "new");
        EXPECT_TRUE(FileExists(file));
        EXPECT_EQ(ReadFileBytes(file), "new");
        EXPECT_EQ(ListFiles(subfolder, "*.cfg"), Names{*name + ".cfg"});
        EXPECT_EQ(ListFiles(subfolder, "x*"), Names{*name + ".cfg"});
        WriteFileAtomically(file, "again");
        EXPECT_EQ(ReadFileBytes(file), "again");
        EXPECT_EQ(EntriesOf(folder / wideName), WideNames{wideName + L".cfg"});
        {
            const CurrentFolderKeeper keeper;
            // The current folder set through the wide name must come back as the ANSI subfolder
            // path.
            ASSERT_TRUE(SetCurrentDirectoryW((folder / wideName).c_str()));
            EXPECT_EQ(GetCurrentFolder(), subfolder);
        }
        // In code page 1252 the name shows as "x" then the table's byte, so katakana so shows as
        // "x?.cfg".
        EXPECT_EQ(Cp1252FromFileName(*name + ".cfg"), std::string("x") + c.cp1252 + ".cfg");
    }
    EXPECT_GT(held, 0) << "code page " << GetACP() << " holds none of the characters";
}

// The test list runs this program once per code page and names the one meant.
TEST(AnsiNames, RunsInTheCodePageItWasStartedFor) {
    wchar_t expected[16] = {};
    // The call returns 0 when the variable is unset. When the value does not fit in 16 characters,
    // it returns the size it needs, so the test skips in both cases.
    const DWORD length = GetEnvironmentVariableW(L"WENDRIX_EXPECTED_CODE_PAGE", expected, 16);
    if (length == 0 || length >= 16) GTEST_SKIP() << "started for no particular code page";
    // The variable names the code page the test list started the run for, and GetACP must report
    // the same.
    EXPECT_EQ(std::to_wstring(GetACP()), std::wstring(expected, length));
}

TEST(AnsiNames, InCodePage1252EveryByteShowsAsItself) {
    if (GetACP() != 1252) GTEST_SKIP() << "the ANSI code page is " << GetACP();
    // NUL is left out, so the 255 bytes from 0x01 to 0xFF must each map to themselves.
    std::string bytes = AllBytes().substr(1);
    EXPECT_EQ(Cp1252FromFileName(bytes), bytes);
}

TEST(AnsiNames, ErrorsCarryTheSystemsMessageInCodePage1252) {
    const ScratchFolder folder;
    const std::string path = folder / "missing.cfg";
    const std::optional<std::string> error = ErrorOf([&] { ReadFileBytes(path); });
    ASSERT_TRUE(error.has_value());
    const std::string message = SystemMessage(ERROR_FILE_NOT_FOUND);
    // A non-empty message keeps the comparison from passing on two empty texts.
    ASSERT_FALSE(message.empty());
    EXPECT_EQ(*error, "Cannot open file \"" + path + "\". " + message);
    // The system text is cut to one line, so no CR or LF remains.
    EXPECT_EQ(error->find_first_of("\r\n"), std::string::npos);
}

}  // namespace
