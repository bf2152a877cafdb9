// The program's only contact with the operating system's file calls, on the Win32 API. Paths
// are texts in the system's ANSI code page, as the rest of the program holds them; every call
// goes through the wide-character API, so a name is converted once, exactly, and a name the
// code page cannot hold is an error rather than a different file.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#define UNICODE
#include <windows.h>

#include "platform/FileSystem.h"

#include "platform/Cp1252.h"
#include "platform/FileNames.h"
#include "platform/SysUtils.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The most one ReadFile or WriteFile call is given.
constexpr DWORD LargestChunk = 1u << 30;
// The longest name a folder entry may have, in UTF-16 units.
constexpr std::size_t MaxNameLength = 255;
// What a save gives the new file of the old one's attributes, besides the archive bit, which it
// sets as on any file whose content changed. A read-only file is never replaced.
constexpr DWORD KeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
// The attributes SetFileAttributesW takes.
constexpr DWORD SettableAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN |
                                     FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_OFFLINE |
                                     FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_SYSTEM |
                                     FILE_ATTRIBUTE_TEMPORARY;

// The system's message for an error, in the program's code page, on one line.
std::string Reason(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring message = length > 0 && buffer != nullptr ? std::wstring(buffer, length) : L"";
    if (buffer != nullptr) LocalFree(buffer);
    std::replace(message.begin(), message.end(), L'\r', L' ');
    std::replace(message.begin(), message.end(), L'\n', L' ');
    while (!message.empty() && message.back() == L' ') message.pop_back();
    if (message.empty()) return "System error " + IntToStr(error) + ".";
    return Cp1252FromWide(message);
}

// A path as a message shows it. An error's message ends at a NUL, so a NUL that a path holds
// (and that makes it no valid name) is shown as "?", like any character the window cannot show.
std::string Shown(std::string path) {
    std::replace(path.begin(), path.end(), '\0', '?');
    return path;
}

[[noreturn]] void Fail(const std::string& action, const std::string& path, DWORD error,
                       const std::string& addendum = {}) {
    throw EFileError(action + " file \"" + Shown(path) + "\". " + Reason(error) + addendum);
}

// The wide form of a text in the ANSI code page; none when the code page does not read it as
// a text, or when it holds a NUL, which the system would take for its end.
std::optional<std::wstring> WideFromAnsi(const std::string& text) {
    if (text.empty()) return std::wstring();
    if (text.size() > INT_MAX || text.find('\0') != std::string::npos) return std::nullopt;
    const int size = static_cast<int>(text.size());
    const int length =
        MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (length <= 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(),
                            length) != length)
        return std::nullopt;
    return wide;
}

// The ANSI form of a name; none when the code page cannot hold one of its characters. The
// system would put a look-alike ("a" for "ā") or "?" there, naming another file or none.
std::optional<std::string> AnsiFromWide(const std::wstring& wide) {
    if (wide.empty()) return std::string();
    if (wide.size() > INT_MAX) return std::nullopt;
    const int size = static_cast<int>(wide.size());
    // A UTF-8 code page takes neither of the two options (nor any substitute), but reports a
    // character it cannot hold, an unpaired surrogate, as invalid.
    const bool utf8 = GetACP() == CP_UTF8;
    const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL substituted = FALSE;
    BOOL* const reportSubstitute = utf8 ? nullptr : &substituted;
    const int length = WideCharToMultiByte(CP_ACP, flags, wide.data(), size, nullptr, 0, nullptr,
                                           reportSubstitute);
    if (length <= 0 || substituted) return std::nullopt;
    std::string text(static_cast<std::size_t>(length), '\0');
    if (WideCharToMultiByte(CP_ACP, flags, wide.data(), size, text.data(), length, nullptr,
                            reportSubstitute) != length ||
        substituted)
        return std::nullopt;
    // Only a name that reads back as itself names the same file.
    if (WideFromAnsi(text) != wide) return std::nullopt;
    return text;
}

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool StartsWith(const std::wstring& text, std::wstring_view start) {
    return text.compare(0, start.size(), start) == 0;
}

// A path as the system takes it at any length: one that reaches MAX_PATH is made absolute and
// given the prefix that lifts that limit (which also ends the system's own clean-up of the
// path, done here by GetFullPathNameW instead).
std::wstring SystemPath(const std::wstring& path) {
    if (path.size() < MAX_PATH || StartsWith(path, LR"(\\?\)") || StartsWith(path, LR"(\\.\)"))
        return path;
    DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    for (;;) {
        if (size == 0) return path;
        std::wstring full(size, L'\0');
        const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
        if (length == 0) return path;
        if (length < size) {
            full.resize(length);
            if (StartsWith(full, LR"(\\)")) return LR"(\\?\UNC\)" + full.substr(2);
            return LR"(\\?\)" + full;
        }
        size = length;
    }
}

// The path for the system; an EFileError, naming the action, when it cannot be converted.
std::wstring SystemPathOf(const std::string& path, const std::string& action) {
    const std::optional<std::wstring> wide = WideFromAnsi(path);
    if (!wide)
        Fail(action, path,
             path.find('\0') != std::string::npos ? ERROR_INVALID_NAME
                                                  : ERROR_NO_UNICODE_TRANSLATION);
    return SystemPath(*wide);
}

// Where the name in a path begins: after its last separator, or after the drive in "C:name".
std::size_t NameStart(const std::wstring& path) {
    const std::size_t separator = path.find_last_of(L"\\/");
    if (separator != std::wstring::npos) return separator + 1;
    return path.size() >= 2 && path[1] == L':' ? 2 : 0;
}

std::wstring FolderOf(const std::wstring& path) { return path.substr(0, NameStart(path)); }
std::wstring NameOf(const std::wstring& path) { return path.substr(NameStart(path)); }

// Owns an open file handle and closes it when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (IsOpen()) CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    HANDLE Get() const { return handle_; }
    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

class SearchHandle {
public:
    explicit SearchHandle(HANDLE handle) : handle_(handle) {}
    ~SearchHandle() {
        if (IsOpen()) FindClose(handle_);
    }
    SearchHandle(const SearchHandle&) = delete;
    SearchHandle& operator=(const SearchHandle&) = delete;

    HANDLE Get() const { return handle_; }
    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

// Opens what path names for its attributes only, following a link; a folder opens too.
HANDLE OpenForAttributes(const std::wstring& path) {
    return CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// The attributes of what path names, or of what it leads to when it is a link; none when
// there is nothing, or a link leads nowhere.
std::optional<DWORD> AttributesFollowingLinks(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return attributes;
    const FileHandle handle(OpenForAttributes(path));
    BY_HANDLE_FILE_INFORMATION information{};
    if (!handle.IsOpen() || !GetFileInformationByHandle(handle.Get(), &information))
        return std::nullopt;
    return information.dwFileAttributes;
}

bool IsFileAttributes(DWORD attributes) {
    return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

// The file a save to path really replaces: the one a link leads to, so the link itself stays.
// A link that leads nowhere is replaced itself.
std::wstring ResolvedTarget(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        return path;
    const FileHandle handle(OpenForAttributes(path));
    if (!handle.IsOpen()) return path;
    DWORD size = MAX_PATH;
    for (;;) {
        std::wstring final(size, L'\0');
        const DWORD length = GetFinalPathNameByHandleW(handle.Get(), final.data(), size,
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0) return path;
        if (length < size) {
            final.resize(length);
            return final;
        }
        size = length;
    }
}

// Writes all bytes from the handle's position on.
bool WriteAll(HANDLE handle, const std::string& bytes) {
    const char* next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(left, LargestChunk));
        DWORD written = 0;
        if (!WriteFile(handle, next, chunk, &written, nullptr)) return false;
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);  // a file that takes nothing would loop forever
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

// Reads from the handle's position to the end.
bool ReadToEnd(HANDLE handle, std::string& bytes) {
    char block[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(handle, block, sizeof block, &got, nullptr)) return false;
        if (got == 0) return true;
        bytes.append(block, got);
    }
}

bool MoveTo(HANDLE handle, LONGLONG offset) {
    LARGE_INTEGER position{};
    position.QuadPart = offset;
    return SetFilePointerEx(handle, position, nullptr, FILE_BEGIN) != 0;
}

// Makes the file size bytes long; when it grows, the system gives it the room at once, so a
// full disk fails here.
bool SetLength(HANDLE handle, LONGLONG size) {
    return MoveTo(handle, size) && SetEndOfFile(handle);
}

bool WriteAllFromStart(HANDLE handle, const std::string& bytes) {
    return MoveTo(handle, 0) && WriteAll(handle, bytes);
}

// Gives the new file the old one's attributes (see KeptAttributes).
bool TakeOverAttributes(HANDLE handle, DWORD oldAttributes) {
    FILE_BASIC_INFO information{};  // times left at zero stay as they are
    information.FileAttributes = (oldAttributes & KeptAttributes) | FILE_ATTRIBUTE_ARCHIVE;
    return SetFileInformationByHandle(handle, FileBasicInfo, &information, sizeof information) != 0;
}

// A name for the temporary file that no other process picks at the same moment.
std::wstring TemporaryName(const std::wstring& targetName, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    const unsigned long long mix =
        (static_cast<unsigned long long>(GetCurrentProcessId()) << 32) ^ GetTickCount64() ^
        (static_cast<unsigned long long>(counter++) << 16) ^ attempt;
    wchar_t suffix[17];
    const wchar_t* const digits = L"0123456789abcdef";
    for (int i = 0; i < 8; ++i) suffix[i] = digits[(mix >> (4 * i)) & 0xF];
    suffix[8] = L'\0';
    const std::wstring ending = std::wstring(L".") + suffix + L".tmp";
    // A name the folder can hold even when the target's name is near the limit.
    std::wstring name = targetName.substr(0, MaxNameLength - 1 - ending.size());
    if (!name.empty() && name.back() >= 0xD800 && name.back() <= 0xDBFF) name.pop_back();
    return L"~" + name + ending;
}

// A temporary file next to the target, removed again unless it was moved into place.
class TemporaryFile {
public:
    TemporaryFile(const std::wstring& target, DWORD attributes) {
        const std::wstring folder = FolderOf(target);
        const std::wstring name = NameOf(target);
        for (unsigned attempt = 0; attempt < 100; ++attempt) {
            const std::wstring path = SystemPath(folder + TemporaryName(name, attempt));
            handle_ = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  attributes, nullptr);
            if (handle_ != INVALID_HANDLE_VALUE) {
                path_ = path;
                return;
            }
            error_ = GetLastError();
            if (error_ != ERROR_FILE_EXISTS && error_ != ERROR_ALREADY_EXISTS) return;
        }
    }
    ~TemporaryFile() {
        if (IsOpen()) CloseHandle(handle_);
        if (!path_.empty()) DeleteFileW(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Handle() const { return handle_; }
    // Why the file could not be made, when it could not.
    DWORD Error() const { return error_; }

    // Closes now and reports the result, as a close can be the first to tell of a write error.
    bool Close() {
        const BOOL closed = CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return closed != 0;
    }

    bool MoveOver(const std::wstring& target) {
        if (!MoveFileExW(path_.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return false;
        path_.clear();
        return true;
    }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
    DWORD error_ = ERROR_SUCCESS;
    std::wstring path_;
};

// The read-only attribute holds for everyone, but a file replaced by another is never written
// itself, so the system would let the save replace it; refused here, as is a file the process
// may not write or that another program holds without sharing.
void RefuseWriteProtected(const std::string& path, const std::wstring& target, DWORD attributes) {
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) Fail("Cannot write", path, ERROR_ACCESS_DENIED);
    const FileHandle probe(CreateFileW(target.c_str(), FILE_WRITE_DATA,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!probe.IsOpen()) Fail("Cannot write", path, GetLastError());
    // Replacing a device's name would not write to the device.
    if (GetFileType(probe.Get()) != FILE_TYPE_DISK) Fail("Cannot write", path, ERROR_INVALID_FUNCTION);
}

// Puts the old bytes back after a failed rewrite in place.
bool PutBack(HANDLE handle, const std::string& oldBytes) {
    return WriteAllFromStart(handle, oldBytes) &&
           SetLength(handle, static_cast<LONGLONG>(oldBytes.size())) && FlushFileBuffers(handle);
}

// For a file whose folder takes no new file: overwrites the file's own bytes, so the file,
// its attributes and its security stay. Not atomic, so the room is reserved before the first
// byte is overwritten, which makes a full disk fail while the file is still whole; a failure
// after that puts the old bytes back, read beforehand, as far as it can.
void RewriteInPlace(const std::string& path, const std::wstring& target,
                    const std::string& bytes) {
    const FileHandle file(CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen()) Fail("Cannot write", path, GetLastError());
    const HANDLE handle = file.Get();
    if (GetFileType(handle) != FILE_TYPE_DISK) Fail("Cannot write", path, ERROR_INVALID_FUNCTION);

    std::string oldBytes;
    if (!ReadToEnd(handle, oldBytes)) Fail("Cannot read", path, GetLastError());
    const auto oldSize = static_cast<LONGLONG>(oldBytes.size());
    const auto newSize = static_cast<LONGLONG>(bytes.size());

    if (newSize > oldSize && !SetLength(handle, newSize)) {
        const DWORD error = GetLastError();
        // A reservation that failed halfway may have made the file longer already.
        LARGE_INTEGER size{};
        if (GetFileSizeEx(handle, &size) && size.QuadPart != oldSize &&
            !SetLength(handle, oldSize))
            Fail("Cannot write", path, error, " Its length could not be put back.");
        Fail("Cannot write", path, error);
    }
    if (!WriteAllFromStart(handle, bytes) || !SetLength(handle, newSize) ||
        !FlushFileBuffers(handle)) {
        const DWORD error = GetLastError();
        if (!PutBack(handle, oldBytes))
            Fail("Cannot write", path, error, " Its old content could not be put back.");
        Fail("Cannot write", path, error);
    }
}

}  // namespace

std::string GetCurrentFolder() {
    std::wstring folder;
    DWORD size = GetCurrentDirectoryW(0, nullptr);
    for (;;) {
        if (size == 0) break;
        folder.assign(size, L'\0');
        const DWORD length = GetCurrentDirectoryW(size, folder.data());
        if (length < size) {
            folder.resize(length);
            break;
        }
        size = length;  // the folder changed in between to a longer one
    }
    if (folder.empty())
        throw EFileError("Cannot get the current folder. " + Reason(GetLastError()));
    // A drive's root keeps its separator: "C:" alone would name the drive's current folder.
    while (folder.size() > 1 && IsSeparator(folder.back()) && folder[folder.size() - 2] != L':')
        folder.pop_back();
    const std::optional<std::string> ansi = AnsiFromWide(folder);
    if (!ansi)
        throw EFileError("Cannot get the current folder. " + Reason(ERROR_NO_UNICODE_TRANSLATION));
    return *ansi;
}

bool FileExists(const std::string& path) {
    const std::optional<std::wstring> wide = WideFromAnsi(path);
    if (!wide || wide->empty()) return false;
    const std::optional<DWORD> attributes = AttributesFollowingLinks(SystemPath(*wide));
    return attributes && IsFileAttributes(*attributes);
}

bool MakeFileWritable(const std::string& path) {
    const std::optional<std::wstring> wide = WideFromAnsi(path);
    if (!wide || wide->empty()) return false;
    const std::wstring systemPath = SystemPath(*wide);
    const DWORD attributes = GetFileAttributesW(systemPath.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    if ((attributes & FILE_ATTRIBUTE_READONLY) == 0) return true;
    const DWORD writable = attributes & SettableAttributes & ~DWORD{FILE_ATTRIBUTE_READONLY};
    return SetFileAttributesW(systemPath.c_str(), writable != 0 ? writable : FILE_ATTRIBUTE_NORMAL) != 0;
}

std::string ReadFileBytes(const std::string& path) {
    const std::wstring systemPath = SystemPathOf(path, "Cannot open");
    // Others may go on writing it, as the game or another editor may hold it open.
    const FileHandle file(CreateFileW(systemPath.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.IsOpen()) Fail("Cannot open", path, GetLastError());
    // A device (CON, a pipe) might never end, or wait for input.
    if (GetFileType(file.Get()) != FILE_TYPE_DISK) Fail("Cannot open", path, ERROR_INVALID_FUNCTION);

    std::string bytes;
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file.Get(), &size) && size.QuadPart > 0)
        bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    if (!ReadToEnd(file.Get(), bytes)) Fail("Cannot read", path, GetLastError());
    return bytes;
}

void WriteFileAtomically(const std::string& path, const std::string& bytes) {
    const std::wstring target = ResolvedTarget(SystemPathOf(path, "Cannot write"));
    WIN32_FILE_ATTRIBUTE_DATA old{};
    const bool hasOld = GetFileAttributesExW(target.c_str(), GetFileExInfoStandard, &old) != 0;
    if (!hasOld) {
        const DWORD error = GetLastError();
        // Anything else hides whether there is a file that must be kept.
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
            Fail("Cannot write", path, error);
    }
    if (hasOld && (old.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        Fail("Cannot write", path, ERROR_ACCESS_DENIED);
    if (hasOld) RefuseWriteProtected(path, target, old.dwFileAttributes);

    // An encrypted file's replacement is encrypted from its first byte on.
    const DWORD encrypted = hasOld ? old.dwFileAttributes & FILE_ATTRIBUTE_ENCRYPTED : 0;
    TemporaryFile temporary(target, encrypted != 0 ? encrypted : FILE_ATTRIBUTE_NORMAL);
    if (!temporary.IsOpen()) {
        // A folder that takes no new file still lets a writable file be rewritten in place.
        const DWORD error = temporary.Error();
        if (!hasOld || error != ERROR_ACCESS_DENIED) Fail("Cannot create", path, error);
        RewriteInPlace(path, target, bytes);
        return;
    }
    if (!WriteAll(temporary.Handle(), bytes)) Fail("Cannot write", path, GetLastError());
    if (hasOld && !TakeOverAttributes(temporary.Handle(), old.dwFileAttributes))
        Fail("Cannot write", path, GetLastError());
    if (!FlushFileBuffers(temporary.Handle())) Fail("Cannot write", path, GetLastError());
    if (!temporary.Close()) Fail("Cannot write", path, GetLastError());
    if (!temporary.MoveOver(target)) Fail("Cannot replace", path, GetLastError());
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& mask) {
    std::vector<std::string> names;
    const std::optional<std::wstring> wide = WideFromAnsi(folder);
    if (!wide || wide->empty()) return names;
    const std::wstring prefix =
        IsSeparator(wide->back()) || *wide == FolderOf(*wide) ? *wide : *wide + L"\\";
    // Every entry, matched here: the system's own matching also tries the short 8.3 names
    // ("*.txt" finds "notes.txt1") and treats "*.*" and "?" in ways of its own.
    WIN32_FIND_DATAW entry{};
    const SearchHandle search(FindFirstFileExW(SystemPath(prefix + L"*").c_str(), FindExInfoBasic,
                                               &entry, FindExSearchNameMatch, nullptr, 0));
    if (!search.IsOpen()) return names;
    do {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L"..") continue;
        DWORD attributes = entry.dwFileAttributes;
        if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
            const std::optional<DWORD> linked = AttributesFollowingLinks(SystemPath(prefix + name));
            if (!linked) continue;
            attributes = *linked;
        }
        if (!IsFileAttributes(attributes)) continue;
        // A name the code page cannot hold could not be opened under any name given back.
        const std::optional<std::string> ansi = AnsiFromWide(name);
        if (ansi && MatchesMask(*ansi, mask)) names.push_back(*ansi);
    } while (FindNextFileW(search.Get(), &entry));
    std::sort(names.begin(), names.end(), ListingOrder);
    return names;
}

std::string Cp1252FromFileName(const std::string& name) {
    if (name.empty() || name.size() > INT_MAX) return {};
    const int size = static_cast<int>(name.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, name.data(), size, nullptr, 0);
    if (length <= 0) return std::string(name.size(), '?');
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, name.data(), size, wide.data(), length);
    return Cp1252FromWide(wide);
}
