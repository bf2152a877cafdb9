// The file calls: atomic replacement (failures leave the old file), write-protected files,
// rewriting in place in a read-only folder, permissions, links, copying, reading, listing a
// folder and the current folder.
#include "platform/FileSystem.h"

#include "platform/SysUtils.h"
#include "platform/TextList.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Unprivileged.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

::testing::AssertionResult Mentions(const std::string& message, const std::string& part) {
    // Returning an AssertionResult lets a failing EXPECT_TRUE print the whole message together
    // with the part it lacked.
    if (message.find(part) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << message << "\" does not mention " << part;
}

// Every entry of a folder, hidden ones too, so a left-over temporary file shows.
Names EntriesOf(const std::string& folder) {
    // directory_iterator skips "." and ".." but not hidden names. The sort makes the result
    // independent of the folder's own order, and a missing folder makes the iterator throw.
    Names names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return 0;
    // Keeps the permission, set-id and sticky bits and drops the file type. A failed stat gives 0,
    // which differs from every mode the tests set, and stat follows links, so a link's target is
    // measured.
    return info.st_mode & 07777;
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    // lstat does not follow links, so a link to a folder is not a folder here.
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string AllBytes() {
    std::string bytes;
    // All 256 values from 0 to 255 in order, NUL and the bytes above 0x7F included, so any lost,
    // changed or cut byte shows.
    for (int value = 0; value <= 0xFF; ++value) bytes += static_cast<char>(value);
    return bytes;
}

// Lowers the file-size limit with SIGXFSZ ignored, so writes past it fail with EFBIG even
// for root; both are put back when the guard goes, whatever happens in between.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored first, because otherwise a write past the limit ends the process instead
    // of failing with EFBIG. Only the soft limit is lowered, so putting it back is allowed without
    // privileges.
    explicit FileSizeLimit(rlim_t bytes) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        savedSignal_ = sigaction(SIGXFSZ, &ignore, &oldAction_) == 0;
        // If the signal was saved but getrlimit fails, applied_ stays false, yet the destructor
        // still restores the signal.
        if (!savedSignal_ || getrlimit(RLIMIT_FSIZE, &oldLimit_) != 0) return;
        rlimit lowered = oldLimit_;
        lowered.rlim_cur = bytes;
        applied_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() {
        // The limit is raised again before the signal is restored, so at no moment is a low limit
        // paired with the signal's default action.
        if (applied_) setrlimit(RLIMIT_FSIZE, &oldLimit_);
        if (savedSignal_) sigaction(SIGXFSZ, &oldAction_, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool Applied() const { return applied_; }

private:
    struct sigaction oldAction_ {};
    rlimit oldLimit_ {};
    bool savedSignal_ = false;
    bool applied_ = false;
};

class UmaskSetting {
public:
    // umask returns the previous mask, which is kept and restored; the mask is process-wide and
    // affects every file created while the guard lives.
    explicit UmaskSetting(mode_t mask) : old_(umask(mask)) {}
    ~UmaskSetting() { umask(old_); }
    UmaskSetting(const UmaskSetting&) = delete;
    UmaskSetting& operator=(const UmaskSetting&) = delete;

private:
    mode_t old_;
};

// Returns to the current folder when it goes, even if that folder has no short path.
class CurrentFolderKeeper {
public:
    // The descriptor reaches the folder without its path, so fchdir can return even when that path
    // is longer than PATH_MAX; if open fails, fd_ is negative and Kept reports it.
    CurrentFolderKeeper() : fd_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~CurrentFolderKeeper() {
        if (fd_ < 0) return;
        // A destructor cannot report a failure, so the result of fchdir is dropped.
        [[maybe_unused]] const int ignored = fchdir(fd_);
        close(fd_);
    }
    CurrentFolderKeeper(const CurrentFolderKeeper&) = delete;
    CurrentFolderKeeper& operator=(const CurrentFolderKeeper&) = delete;

    bool Kept() const { return fd_ >= 0; }

private:
    int fd_;
};

// A chain of nested folders made by stepping into each, so its path may exceed PATH_MAX;
// removed the same way, deepest first. Leaves the process in the deepest folder.
class DeepFolder {
public:
    // Each level is made and entered by its short relative name, so no call ever gets the long
    // path. made_ counts the levels entered and the loop stops at the first failure, so Levels
    // below levels tells how far it got.
    DeepFolder(const std::string& base, int levels, const std::string& name) : name_(name) {
        if (chdir(base.c_str()) != 0) return;
        for (; made_ < levels; ++made_)
            if (mkdir(name.c_str(), 0755) != 0 || chdir(name.c_str()) != 0) return;
    }
    ~DeepFolder() {
        // After stepping up with "..", the folder just left is the one named name_ in the current
        // folder, so it can be removed; the process ends in base once every level is gone.
        for (; made_ > 0; --made_)
            if (chdir("..") != 0 || rmdir(name_.c_str()) != 0) return;
    }
    DeepFolder(const DeepFolder&) = delete;
    DeepFolder& operator=(const DeepFolder&) = delete;

    int Levels() const { return made_; }

private:
    std::string name_;
    int made_ = 0;
};

// Only EFileError is caught and turned into its message; any other exception goes through to the
// test.
std::optional<std::string> ErrorOf(const std::function<void()>& action) {
    try {
        action();
        return std::nullopt;
    } catch (const EFileError& error) {
        return error.Message();
    }
}

// The ways of replacing a file's content with that of source; each gives the error it met.
struct Replacement {
    const char* name;
    std::function<std::optional<std::string>(const std::string& target, const std::string& source)>
        replace;
    // False for CopyFileReplacing, which only reports success or failure, so the tests skip their
    // checks on the message.
    bool tellsReason;
};

const Replacement Replacements[] = {
    {"WriteFileAtomically",
     [](const std::string& target, const std::string& source) {
         // The source is read before ErrorOf, so a failure to read it is not taken for a failed
         // save.
         const std::string bytes = ReadFile(source);
         return ErrorOf([&] { WriteFileAtomically(target, bytes); });
     },
     true},
    {"TStringList::SaveToFile",
     [](const std::string& target, const std::string& source) {
         TStringList lines;
         lines.LoadFromFile(source);
         return ErrorOf([&] { lines.SaveToFile(target); });
     },
     true},
    {"CopyFileReplacing",
     [](const std::string& target, const std::string& source) -> std::optional<std::string> {
         if (CopyFileReplacing(source, target)) return std::nullopt;
         // An empty message still gives has_value() true, which is what marks the failure.
         return "";
     },
     false},
};

// The source holds 8192 bytes, far past the 100-byte limit, so every way of replacing must fail
// with EFBIG, and the 15 old bytes must stay with no second entry in the folder.
TEST(AtomicSave, FullDiskLeavesOldFileAndNoTemporaryFile) {
    const std::string oldBytes = "old\r\ncontent\xff\r\n";
    const TempFolder sourceFolder;
    const std::string source = sourceFolder / "new.cfg";
    WriteFile(source, std::string(8190, 'n') + "\r\n");
    for (const Replacement& way : Replacements) {
        SCOPED_TRACE(way.name);
        const TempFolder folder;
        const std::string target = folder / "handling.cfg";
        WriteFile(target, oldBytes);
        std::optional<std::string> error;
        {
            // The block ends the limit before the file is read and listed, and also when the
            // ASSERT returns early, since the guard's destructor still runs.
            FileSizeLimit limit(100);
            ASSERT_TRUE(limit.Applied());
            error = way.replace(target, source);
        }
        ASSERT_TRUE(error.has_value()) << "the save reported no failure";
        if (way.tellsReason) {
            EXPECT_TRUE(Mentions(*error, "\"" + target + "\""));
            EXPECT_TRUE(Mentions(*error, std::strerror(EFBIG)));
        }
        EXPECT_EQ(ReadFile(target), oldBytes);
        EXPECT_EQ(EntriesOf(folder.Path()), Names{"handling.cfg"});
    }
}

TEST(AtomicSave, MissingFolderFails) {
    const TempFolder folder;
    const std::string target = folder / "missing/handling.cfg";
    // The file's folder does not exist, so the error must name the path and ENOENT's text, and the
    // test's folder must stay empty.
    const std::optional<std::string> error = ErrorOf([&] { WriteFileAtomically(target, "x"); });
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(Mentions(*error, "\"" + target + "\""));
    EXPECT_TRUE(Mentions(*error, "No such file or directory"));
    EXPECT_TRUE(EntriesOf(folder.Path()).empty());
}

TEST(AtomicSave, FolderAtThePathFailsAndStays) {
    const TempFolder folder;
    const std::string target = folder / "handling.cfg";
    MakeFolder(target);
    WriteFile(target + "/inside", "inside");
    const std::optional<std::string> error = ErrorOf([&] { WriteFileAtomically(target, "x"); });
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(Mentions(*error, "\"" + target + "\""));
    EXPECT_TRUE(IsFolder(target));
    EXPECT_EQ(ReadFile(target + "/inside"), "inside");
    EXPECT_EQ(EntriesOf(folder.Path()), Names{"handling.cfg"});
}

// Each content, 512 bytes, empty and 2 bytes, replaces a 5000-byte file, so a write that did not
// cut the file short would leave old 'o' bytes behind.
TEST(AtomicSave, ReplacesWholeContentByteForByte) {
    const TempFolder folder;
    const std::string target = folder / "data.bin";
    for (const std::string& bytes : {AllBytes() + AllBytes(), std::string(), std::string("ab")}) {
        SCOPED_TRACE(bytes.size());
        WriteFile(target, std::string(5000, 'o'));
        WriteFileAtomically(target, bytes);
        EXPECT_EQ(ReadFile(target), bytes);
        EXPECT_EQ(EntriesOf(folder.Path()), Names{"data.bin"});
    }
}

TEST(AtomicSave, NameOfTheLongestLengthCanBeSaved) {
    const TempFolder folder;
    // 255 bytes is the longest name Linux file systems commonly allow (NAME_MAX); saving over it
    // must still work and leave only that one name.
    const std::string name(255, 'n');
    WriteFile(folder / name, "old");
    WriteFileAtomically(folder / name, "new");
    EXPECT_EQ(ReadFile(folder / name), "new");
    EXPECT_EQ(EntriesOf(folder.Path()), Names{name});
}

TEST(AtomicSave, KeepsTheTargetsPermissions) {
    const TempFolder folder;
    const std::string target = folder / "handling.cfg";
    // 0604 and 0666 are modes a freshly created file would not get under the usual umask 022 (0666
    // would become 0644), so the save must carry the old mode over.
    for (const mode_t mode : {0640, 0604, 0755, 0600, 0666}) {
        SCOPED_TRACE(mode);
        WriteFile(target, "old");
        ASSERT_EQ(chmod(target.c_str(), mode), 0);
        WriteFileAtomically(target, "new");
        EXPECT_EQ(ModeOf(target), mode);
        EXPECT_EQ(ReadFile(target), "new");
        // Removed so each pass starts from a file newly made by WriteFile.
        std::filesystem::remove(target);
    }
}

TEST(AtomicSave, WriteProtectedFileIsRefusedAndStays) {
    const struct {
        const char* name;
        mode_t mode;
        bool throughLink;
    } cases[] = {
        {"read-only for all", 0444, false},
        {"only the owner may read", 0400, false},
        {"others may write, the owner not", 0466, false},
        {"read-only and executable", 0555, false},
        {"link to a read-only file", 0444, true},
    };
    const std::string oldBytes = AllBytes() + "\r\n";
    const TempFolder sourceFolder;
    const std::string source = sourceFolder / "new.cfg";
    WriteFile(source, "new\r\n");
    for (const Replacement& way : Replacements) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(way.name) + ", " + c.name);
            const TempFolder folder;
            MakeFolder(folder / "real");
            MakeFolder(folder / "links");
            const std::string file = folder / "real/handling.cfg";
            WriteFile(file, oldBytes);
            ASSERT_EQ(chmod(file.c_str(), c.mode), 0);
            const std::string link = folder / "links/handling.cfg";
            // The link lies in a folder of its own, so the checks below can see that neither
            // folder gains an entry and that the link stays.
            ASSERT_EQ(symlink("../real/handling.cfg", link.c_str()), 0);
            const std::string target = c.throughLink ? link : file;

            const std::optional<std::string> error = way.replace(target, source);

            ASSERT_TRUE(error.has_value()) << "the save reported no failure";
            if (way.tellsReason) {
                EXPECT_TRUE(Mentions(*error, "\"" + target + "\""));
                EXPECT_TRUE(Mentions(*error, std::strerror(EACCES)));
            }
            // Read through the real path, so in the link case it is the pointed-at file that must
            // keep its bytes and mode.
            EXPECT_EQ(ReadFile(file), oldBytes);
            EXPECT_EQ(ModeOf(file), c.mode);
            EXPECT_EQ(EntriesOf(folder / "real"), Names{"handling.cfg"});
            EXPECT_EQ(EntriesOf(folder / "links"), Names{"handling.cfg"});
        }
    }
}

// What a save in a child found; the child tells it through its exit status.
enum ChildSave { Saved = 0, FailedForTheReason = 1, FailedForAnotherReason = 2, NoSizeLimit = 3 };

// Words instead of numbers make a failing EXPECT_EQ say what the child found; any other status,
// such as a signal, goes to DescribeChildStatus.
std::string ChildSaveText(int status) {
    switch (status) {
    case Saved: return "saved";
    case FailedForTheReason: return "failed for the expected reason";
    case FailedForAnotherReason: return "failed for another reason";
    case NoSizeLimit: return "could not lower the file-size limit";
    default: return DescribeChildStatus(status);
    }
}

// Saves without privileges, under a file-size limit unless it is 0, expecting either success
// (reason 0) or an error naming the path and the reason. Gives the child's exit status.
int SaveUnprivileged(const std::string& path, const std::string& bytes, int reason,
                           rlim_t sizeLimit = 0) {
    return RunUnprivileged([&] {
        std::optional<FileSizeLimit> limit;
        // The limit is set inside the child, so the test process keeps its own, and the optional
        // holds the guard until the lambda returns.
        if (sizeLimit != 0 && !limit.emplace(sizeLimit).Applied()) return int{NoSizeLimit};
        const std::optional<std::string> error = ErrorOf([&] { WriteFileAtomically(path, bytes); });
        if (!error) return int{Saved};
        // Both the quoted path and the reason's strerror text must appear; an error lacking either
        // counts as another reason.
        const bool named = error->find("\"" + path + "\"") != std::string::npos &&
                           error->find(std::strerror(reason)) != std::string::npos;
        return int{named ? FailedForTheReason : FailedForAnotherReason};
    });
}

// Device and inode identify the file itself, so a new file renamed into its place differs even
// with equal content, mode and owner.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(const std::string& path) {
    struct stat info {};
    // A failed stat gives an all-zero identity, which differs from any real file's.
    if (stat(path.c_str(), &info) != 0) return {};
    return {info.st_dev, info.st_ino, info.st_mode & 07777, info.st_uid, info.st_gid};
}

// Notes every write to a file's content, by any process, while it lives, so even bytes that
// were later put back show. A failed space reservation writes nothing and raises no note.
class ContentWatch {
public:
    // Non-blocking, so SawWrite's read returns EAGAIN at once when no write was noted. IN_MODIFY
    // is watched on the path, which follows a link, and the watch must be set before the writer
    // starts.
    explicit ContentWatch(const std::string& path) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        watching_ = fd_ >= 0 && inotify_add_watch(fd_, path.c_str(), IN_MODIFY) >= 0;
    }
    ~ContentWatch() {
        if (fd_ >= 0) close(fd_);
    }
    ContentWatch(const ContentWatch&) = delete;
    ContentWatch& operator=(const ContentWatch&) = delete;

    bool Watching() const { return watching_; }

    // Whether a write was noted, once the writer is done; the notes are queued by then.
    bool SawWrite() const {
        // inotify events must be read into a buffer aligned for inotify_event.
        alignas(inotify_event) char buffer[4096];
        const ssize_t got = read(fd_, buffer, sizeof buffer);
        if (got > 0) return true;
        // Only EAGAIN, an empty queue, means no write; a result of 0 or any other error counts as
        // a write, so doubt ends in a failed test.
        return !(got < 0 && errno == EAGAIN);  // an unreadable queue proves nothing
    }

private:
    int fd_;
    bool watching_ = false;
};

TEST(AtomicSave, FileTheProcessMayNotWriteIsRefusedInItsOwnFolder) {
    // The folder belongs to the unprivileged user while the file stays root's with mode 0644, so
    // the child may not write the file; the save must refuse with EACCES and leave content, inode,
    // mode and owner as they were.
    if (!RunsAsRoot()) GTEST_SKIP() << "only root can make a file that belongs to someone else";
    const TempFolder folder;
    GiveToUnprivilegedUser(folder.Path());
    const std::string target = folder / "handling.cfg";
    WriteFile(target, "old\r\n");
    ASSERT_EQ(chmod(target.c_str(), 0644), 0);
    const FileIdentity before = IdentityOf(target);

    // The folder would let the child rename a new file over root's.
    EXPECT_EQ(ChildSaveText(SaveUnprivileged(target, "new\r\n", EACCES)),
              ChildSaveText(FailedForTheReason));

    EXPECT_EQ(ReadFile(target), "old\r\n");
    EXPECT_TRUE(IdentityOf(target) == before);
    EXPECT_EQ(EntriesOf(folder.Path()), Names{"handling.cfg"});
}

TEST(AtomicSave, WritableFileInReadOnlyFolderIsRewrittenInPlace) {
    // Two rounds of AllBytes plus a line break: 514 bytes.
    const std::string longBytes = AllBytes() + AllBytes() + "\r\n";
    // Longer than the size limit below, so the old bytes could not be written back either:
    // only space reserved before the first write keeps this file whole.
    std::string overLimitBytes;
    while (overLimitBytes.size() < 2000) overLimitBytes += AllBytes();
    const struct {
        const char* name;
        std::optional<std::string> oldBytes;  // none: no file to rewrite
        std::string newBytes;
        bool throughLink;
        rlim_t sizeLimit;  // 0: none
        int reason;        // 0: saved
    } cases[] = {
        {"longer content", "old\r\n", longBytes, false, 0, 0},
        {"shorter content", longBytes, "ab", false, 0, 0},
        {"emptied", "old\r\n", "", false, 0, 0},
        {"empty file filled", "", longBytes, false, 0, 0},
        {"through a link in a writable folder", "old\r\n", longBytes, true, 0, 0},
        {"size limit below the old and the new size", overLimitBytes,
         std::string(8190, 'n') + "\r\n", false, 1000, EFBIG},
        {"no file to rewrite", std::nullopt, "new\r\n", false, 0, EACCES},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        MakeFolder(folder / "real");
        MakeFolder(folder / "links");
        const std::string file = folder / "real/handling.cfg";
        const std::string link = folder / "links/handling.cfg";
        ASSERT_EQ(symlink("../real/handling.cfg", link.c_str()), 0);
        // Everything but the file is handed over first; the file is handed over only when it
        // exists, and the real folder is made 0555 last, so the child can write the file but
        // cannot create or rename anything beside it.
        for (const std::string& path : {folder.Path(), folder / "real", folder / "links", link})
            GiveToUnprivilegedUser(path);
        if (c.oldBytes) {
            WriteFile(file, *c.oldBytes);
            GiveToUnprivilegedUser(file);
            ASSERT_EQ(chmod(file.c_str(), 0640), 0);
        }
        ASSERT_EQ(chmod((folder / "real").c_str(), 0555), 0);
        const FileIdentity before = IdentityOf(file);
        // Watched only when there is a file; the watch starts before the child runs so that every
        // write it makes is noted.
        std::optional<ContentWatch> watch;
        if (c.oldBytes) {
            ASSERT_TRUE(watch.emplace(file).Watching());
        }

        const int outcome =
            SaveUnprivileged(c.throughLink ? link : file, c.newBytes, c.reason, c.sizeLimit);

        const ChildSave expected = c.reason == 0 ? Saved : FailedForTheReason;
        EXPECT_EQ(ChildSaveText(outcome), ChildSaveText(expected));
        // The save must not loosen the folder's mode to get its way.
        EXPECT_EQ(ModeOf(folder / "real"), 0555u);
        EXPECT_EQ(EntriesOf(folder / "links"), Names{"handling.cfg"});
        // With no file to rewrite, nothing may have been created in the read-only folder, and the
        // checks on content below do not apply.
        if (!c.oldBytes) {
            EXPECT_TRUE(EntriesOf(folder / "real").empty());
            continue;
        }
        EXPECT_EQ(ReadFile(file), c.reason == 0 ? c.newBytes : *c.oldBytes);
        // An unchanged inode shows the file was rewritten in place, not replaced.
        EXPECT_TRUE(IdentityOf(file) == before) << "the file was replaced or its mode changed";
        EXPECT_EQ(EntriesOf(folder / "real"), Names{"handling.cfg"});
        if (c.reason != 0) {
            // In the size-limit case the old bytes cannot be written back under the limit, so a
            // failed save must not have written at all.
            EXPECT_FALSE(watch->SawWrite()) << "bytes were written and put back";
        }
    }
}

// A new file gets 0666 with the umask's bits removed, e.g. umask 027 gives 0666 & ~027 = 0640.
TEST(AtomicSave, NewFileGetsTheModeOfACreatedFile) {
    const TempFolder folder;
    const struct {
        mode_t mask;
        mode_t mode;
    } cases[] = {{022, 0644}, {027, 0640}, {002, 0664}, {077, 0600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        // A name per mask, so each case creates a file instead of saving over the last one.
        const std::string target = folder / ("new" + IntToStr(c.mask));
        {
            // The old umask is restored when the block ends, before the mode is checked.
            const UmaskSetting mask(c.mask);
            WriteFileAtomically(target, "new");
        }
        EXPECT_EQ(ModeOf(target), c.mode);
    }
}

TEST(AtomicSave, RootKeepsTheTargetsOwner) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file away";
    const TempFolder folder;
    const std::string target = folder / "handling.cfg";
    WriteFile(target, "old");
    // Owner and group ids other than root's, so a file that ended up recreated by root would show
    // 0 instead.
    ASSERT_EQ(chown(target.c_str(), 4242, 4343), 0);
    WriteFileAtomically(target, "new");
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4242u);
    EXPECT_EQ(info.st_gid, 4343u);
}

TEST(AtomicSave, ThroughALinkReplacesThePointedAtFile) {
    const struct {
        const char* name;
        const char* linkContent;  // "$" stands for the test's folder
        const char* realFile;     // where the link leads, inside the folder
    } cases[] = {
        {"absolute link", "$/real/handling.cfg", "real/handling.cfg"},
        {"relative link", "../real/handling.cfg", "real/handling.cfg"},
        {"link to a link", "../real/second", "real/handling.cfg"},
        {"link to a file not made yet", "../real/later.cfg", "real/later.cfg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        MakeFolder(folder / "real");
        MakeFolder(folder / "links");
        WriteFile(folder / "real/handling.cfg", "old");
        // "second" is a relative link to handling.cfg in the same folder, so the "link to a link"
        // case takes two steps.
        ASSERT_EQ(symlink("handling.cfg", (folder / "real/second").c_str()), 0);
        std::string linkContent = c.linkContent;
        if (linkContent.front() == '$') linkContent = folder.Path() + linkContent.substr(1);
        const std::string link = folder / "links/handling.cfg";
        ASSERT_EQ(symlink(linkContent.c_str(), link.c_str()), 0);

        WriteFileAtomically(link, "new");

        // The link itself must keep its text and stay a link; in the "not made yet" case the file
        // is created where the link leads.
        EXPECT_EQ(std::filesystem::read_symlink(link).string(), linkContent);
        EXPECT_EQ(ReadFile(folder / c.realFile), "new");
        EXPECT_EQ(EntriesOf(folder / "links"), Names{"handling.cfg"});
    }
}

TEST(CopyFileReplacing, ReplacesTargetOrReportsFailure) {
    const struct {
        const char* name;
        bool sourceExists;
        const char* target;  // inside the test's folder
        bool copies;
    } cases[] = {
        {"new target", true, "copy.cfg", true},
        {"existing target", true, "old.cfg", true},
        {"missing source", false, "old.cfg", false},
        {"target in a missing folder", true, "missing/copy.cfg", false},
        {"folder at the target", true, "folder", false},
    };
    const std::string sourceBytes = AllBytes() + "\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        if (c.sourceExists) WriteFile(folder / "source.cfg", sourceBytes);
        WriteFile(folder / "old.cfg", "old");
        // old.cfg and the folder exist in every case, so a failed copy must leave both untouched
        // and the listing exactly as before.
        MakeFolder(folder / "folder");
        const Names before = EntriesOf(folder.Path());
        const std::string target = folder / c.target;

        EXPECT_EQ(CopyFileReplacing(folder / "source.cfg", target), c.copies);

        if (c.copies) {
            EXPECT_EQ(ReadFile(target), sourceBytes);
        } else {
            EXPECT_EQ(ReadFile(folder / "old.cfg"), "old");
            EXPECT_TRUE(IsFolder(folder / "folder"));
            EXPECT_EQ(EntriesOf(folder.Path()), before);
        }
    }
}

TEST(CopyFileReplacing, FolderAsSourceFails) {
    const TempFolder folder;
    MakeFolder(folder / "source");
    WriteFile(folder / "target", "old");
    EXPECT_FALSE(CopyFileReplacing(folder / "source", folder / "target"));
    EXPECT_EQ(ReadFile(folder / "target"), "old");
}

TEST(ReadFileBytes, ReadsEveryByteOfALargeFile) {
    const TempFolder folder;
    std::string bytes;
    while (bytes.size() < 300000) bytes += AllBytes();
    WriteFile(folder / "big", bytes);
    EXPECT_EQ(ReadFileBytes(folder / "big"), bytes);
}

TEST(ReadFileBytes, MissingFileOrFolderFailsNamingThePath) {
    const TempFolder folder;
    MakeFolder(folder / "folder");
    // No writer ever opens the FIFO, and opening one for reading blocks until a writer comes, so
    // the test hangs unless ReadFileBytes refuses a path that is not a regular file.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0644), 0);
    for (const std::string& path : {folder / "missing", folder / "folder", folder / "pipe"}) {
        SCOPED_TRACE(path);
        const std::optional<std::string> error = ErrorOf([&] { ReadFileBytes(path); });
        ASSERT_TRUE(error.has_value());
        EXPECT_TRUE(Mentions(*error, "\"" + path + "\""));
    }
}

TEST(FileExists, OnlyForRegularFilesFollowingLinks) {
    const TempFolder folder;
    WriteFile(folder / "file", "x");
    MakeFolder(folder / "folder");
    ASSERT_EQ(symlink("file", (folder / "link to file").c_str()), 0);
    ASSERT_EQ(symlink("folder", (folder / "link to folder").c_str()), 0);
    ASSERT_EQ(symlink("missing", (folder / "dangling link").c_str()), 0);
    const struct {
        const char* name;
        bool exists;
    } cases[] = {
        {"file", true},           {"link to file", true},   {"folder", false},
        {"link to folder", false}, {"dangling link", false}, {"missing", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileExists(folder / c.name), c.exists);
    }
}

TEST(MakeFileWritable, AddsOwnerWriteOnly) {
    const TempFolder folder;
    const std::string path = folder / "read-only";
    WriteFile(path, "x");
    // Mode 0444 must become 0644: only the owner's write bit is added, and a missing file gives
    // false.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    EXPECT_TRUE(MakeFileWritable(path));
    EXPECT_EQ(ModeOf(path), 0644u);
    EXPECT_FALSE(MakeFileWritable(folder / "missing"));
}

TEST(ListFiles, MatchesMaskWithoutCaseInStableOrder) {
    const TempFolder folder;
    for (const char* name : {"b.txt", "A.TXT", "a.txt", "c.TxT", "notes.md", "txt", "ab.txt.bak",
                             ".hidden.txt", "Zeta.Txt"})
        WriteFile(folder / name, "x");
    // The folder, the link to it and the dangling link all match "*.txt" by name yet must never be
    // listed; the link to a file is, and so is the hidden name.
    MakeFolder(folder / "folder.txt");
    ASSERT_EQ(symlink("b.txt", (folder / "link.txt").c_str()), 0);
    ASSERT_EQ(symlink("folder.txt", (folder / "linked folder.txt").c_str()), 0);
    ASSERT_EQ(symlink("missing", (folder / "dangling.txt").c_str()), 0);

    const struct {
        const char* mask;
        Names names;
    } cases[] = {
        {"*.txt", {".hidden.txt", "A.TXT", "a.txt", "b.txt", "c.TxT", "link.txt", "Zeta.Txt"}},
        {"*.TXT", {".hidden.txt", "A.TXT", "a.txt", "b.txt", "c.TxT", "link.txt", "Zeta.Txt"}},
        {"?.txt", {"A.TXT", "a.txt", "b.txt", "c.TxT"}},
        {"*", {".hidden.txt", "A.TXT", "a.txt", "ab.txt.bak", "b.txt", "c.TxT", "link.txt",
               "notes.md", "txt", "Zeta.Txt"}},
        {"a*", {"A.TXT", "a.txt", "ab.txt.bak"}},
        {"*t*t*", {".hidden.txt", "A.TXT", "a.txt", "ab.txt.bak", "b.txt", "c.TxT", "link.txt",
                   "txt", "Zeta.Txt"}},
        {"*.md", {"notes.md"}},
        {"notes.md", {"notes.md"}},
        {"*.txt?", {}},
        {"?", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(ListFiles(folder.Path(), c.mask), c.names);
    }
}

TEST(ListFiles, NamesEqualButForCaseFollowByteOrder) {
    const TempFolder folder;
    for (const char* name : {"x.txt", "X.TXT", "x.TXT", "X.txt", "x.Txt", "X.tXT", "Y", "w"})
        WriteFile(folder / name, "x");
    // Equal but for case, names follow their bytes: 'X' (0x58) comes before 'x' (0x78), and
    // "X.TXT" before "X.tXT" because 'T' is below 't'.
    EXPECT_EQ(ListFiles(folder.Path(), "*"),
              (Names{"w", "X.TXT", "X.tXT", "X.txt", "x.TXT", "x.Txt", "x.txt", "Y"}));
}

TEST(ListFiles, MissingFolderGivesNothing) {
    const TempFolder folder;
    // A missing folder, or a path that is a file, gives an empty list rather than an error.
    EXPECT_TRUE(ListFiles(folder / "missing", "*").empty());
    WriteFile(folder / "file", "x");
    EXPECT_TRUE(ListFiles(folder / "file", "*").empty());
}

TEST(GetCurrentFolder, DeepFoldersHaveTheirFullPath) {
    const TempFolder folder;
    // canonical resolves any links in the temporary folder's path, since the expected path is the
    // resolved one.
    const std::string base = std::filesystem::canonical(folder.Path()).string();
    const struct {
        const char* name;
        int levels;
        int nameLength;
    } cases[] = {
        {"over 300 characters", 3, 120},
        {"over PATH_MAX", 25, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name(static_cast<std::size_t>(c.nameLength), 'd');
        std::string expected = base;
        for (int level = 0; level < c.levels; ++level) expected += "/" + name;

        // Declared before deep, so deep goes first: its folders are removed while climbing up,
        // then keeper returns to the starting folder.
        const CurrentFolderKeeper keeper;
        ASSERT_TRUE(keeper.Kept());
        const DeepFolder deep(base, c.levels, name);
        // errno tells why mkdir or chdir stopped short.
        ASSERT_EQ(deep.Levels(), c.levels) << std::strerror(errno);
        EXPECT_EQ(GetCurrentFolder(), expected);
    }
}

TEST(GetCurrentFolder, RootIsASingleSlash) {
    const CurrentFolderKeeper keeper;
    ASSERT_TRUE(keeper.Kept());
    ASSERT_EQ(chdir("/"), 0);
    EXPECT_EQ(GetCurrentFolder(), "/");
}

}  // namespace
