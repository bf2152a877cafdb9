// The command line answered without a window: --check's output and exit codes for clean, damaged
// and missing files, --help and --version, and every other command line left to the editor.
#include "startup/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/SysUtils.h"
#include "tests/support/HandlingFixtures.h"
#include "tests/support/TempFolder.h"

namespace {

// What one call of RunCommandLine gave: the exit code, or no code when the command line is left to
// the editor, and everything written to its two streams.
struct Answer {
    std::optional<int> code;
    std::string out;
    std::string err;
};

// String streams stand in for the standard output and error, so each test compares the exact text
// written and can see which stream it went to.
Answer RunWith(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const std::optional<int> code = RunCommandLine(arguments, out, err);
    return {code, out.str(), err.str()};
}

class CommandLine : public testing::Test {
protected:
    // Writes the lines as one handling file in the fixture's temporary folder and returns its full
    // path, which the expected messages then begin with.
    std::string File(const std::string& name, const std::vector<std::string>& lines) {
        const std::string path = folder / name;
        WriteFile(path, HandlingText(lines));
        return path;
    }
    TempFolder folder;
};

TEST_F(CommandLine, CheckPrintsAProblemALineAndEndsWithWhatItFound) {
    const std::string clean = File("clean.cfg", {"; cars", RecordLine("CARA"), ";the end"});
    const std::string damaged = File("damaged.cfg", {"; cars", RecordLine("CARA", {{1, "abc"}}), "", "; end"});
    const std::string missing = folder / "missing.cfg";

    const Answer ok = RunWith({"--check", clean});
    EXPECT_EQ(ok.code, 0);
    EXPECT_EQ(ok.out, "");

    // Each problem of a damaged file is one line "path:line: text", or "path: text" when no line
    // fits, such as the missing ";the end"; finding any problem gives exit code 1, and nothing
    // goes to the error stream.
    const Answer found = RunWith({"--check", clean, damaged});
    EXPECT_EQ(found.code, 1);
    EXPECT_EQ(found.out, damaged + ":2: CARA: Mass is \"abc\", which is no number.\n" + damaged +
                             ":3: An empty line before \";the end\" can break the game's reading.\n" + damaged +
                             ": There is no \";the end\" line, where the game stops reading.\n");
    EXPECT_EQ(found.err, "");

    // A file that cannot be read gives code 2 even when another file only has problems; its
    // message names the path on the error stream, while the problems of the other files still go
    // to the output.
    const Answer unreadable = RunWith({"--check", missing, damaged});
    EXPECT_EQ(unreadable.code, 2) << "a file that cannot be read counts most";
    EXPECT_NE(unreadable.err.find(missing), std::string::npos);
    EXPECT_NE(unreadable.out.find(damaged + ":2: CARA:"), std::string::npos) << "the other files are checked all the same";
    EXPECT_EQ(RunWith({"--check"}).code, 2);
}

TEST_F(CommandLine, HelpAndVersionAnswerAndAnythingElseStartsTheEditor) {
    const Answer help = RunWith({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out.rfind("Usage: wendrix", 0), 0u);
    const Answer version = RunWith({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, "wendrix 1.0\n");
    // No arguments, toolkit options and a bare file name all give no exit code, so the editor
    // starts.
    for (const std::vector<std::string>& other :
         {std::vector<std::string>{}, {"-platform", "offscreen"}, {"handling.cfg"}})
        EXPECT_EQ(RunWith(other).code, std::nullopt);
}

}  // namespace
