// Failed loads of a text list, whose messages carry the reason as the POSIX system words it
// (strerror). Linux only; the Windows build's own messages are tested with its file calls.
#include "platform/TextList.h"

#include "platform/SysUtils.h"
#include "tests/support/TempFolder.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

::testing::AssertionResult Mentions(const std::string& message, const std::string& part) {
    if (message.find(part) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << message << "\" does not mention " << part;
}

using Lines = std::vector<std::string>;

TEST(TextListLoad, FailureLeavesContentAndNamesThePath) {
    const TempFolder folder;
    MakeFolder(folder / "a folder");
    const struct {
        const char* name;
        std::string path;
        const char* reason;
    } cases[] = {
        {"missing file", folder / "missing.txt", "No such file or directory"},
        {"file in missing folder", folder / "missing/x.txt", "No such file or directory"},
        {"folder at the path", folder / "a folder", "Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TStringList list({"keep", "these"});
        try {
            list.LoadFromFile(c.path);
            ADD_FAILURE() << "no error";
        } catch (const EFileError& error) {
            EXPECT_TRUE(Mentions(error.Message(), "\"" + c.path + "\""));
            EXPECT_TRUE(Mentions(error.Message(), c.reason));
        }
        EXPECT_EQ(list.Lines(), (Lines{"keep", "these"}));
    }
}

}  // namespace
