// Saving the handling file when the system stops the write part way: a POSIX file size limit
// (RLIMIT_FSIZE), which binds root too. Linux only.
#include "handling/HandlingFile.h"

#include <csignal>
#include <string>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/SysUtils.h"
#include "tests/handling/SaveHandlingLinesTest.h"
#include "tests/support/TempFolder.h"

namespace {

// Stops writes beyond a few bytes for the life of the object (root ignores permissions,
// not this limit).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

TEST_F(SaveHandlingLinesTest, FailedWriteLeavesTheOldFileAsItWas) {
    const std::string old = ";old\r\nCAR 1\r\n";
    WriteFile(handlingFile(), old);
    const THandlingFile lines({";new", std::string(4096, 'X')});
    {
        const FileSizeLimit limit(64);
        EXPECT_THROW(SaveHandlingLines(lines, settings()), EFileError);
    }
    EXPECT_EQ(ReadFile(handlingFile()), old);
}

}  // namespace
