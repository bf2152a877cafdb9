// The text list: line ends when loading, CR LF when saving, bounds of Get/Put, failed saves.
// Failed loads, whose messages carry the POSIX system's reasons, are tested in
// TextListPosixTest.cpp.
#include "platform/TextList.h"

#include "platform/SysUtils.h"
#include "tests/support/TempFolder.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

::testing::AssertionResult Mentions(const std::string& message, const std::string& part) {
    // Returns an AssertionResult so that a failing EXPECT_TRUE prints the whole message together
    // with the part it lacks.
    if (message.find(part) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << message << "\" does not mention " << part;
}

using Lines = std::vector<std::string>;

// Every byte value but CR and LF, so a test can tell that no byte is translated.
std::string AllPlainBytes() {
    // Gives 254 bytes: every value from 0 to 255 except 13 and 10. NUL is included, which
    // std::string holds like any other byte.
    std::string bytes;
    for (int value = 0; value <= 0xFF; ++value)
        if (value != '\r' && value != '\n') bytes += static_cast<char>(value);
    return bytes;
}

// One table drives both SplitText and LoadFromFile, so splitting text in memory and loading a file
// must follow the same line rules.
struct LineEndCase {
    const char* name;
    std::string bytes;
    Lines lines;
};

// CR LF, a lone LF and a lone CR each end one line. An end after the last line adds no empty line,
// empty input gives no lines, and LF followed by CR is two ends.
const LineEndCase LineEndCases[] = {
    {"empty file", "", {}},
    {"only CR LF", "\r\n", {""}},
    {"only LF", "\n", {""}},
    {"only CR", "\r", {""}},
    {"one line without end", "a", {"a"}},
    {"CR LF after last line", "a\r\nb\r\n", {"a", "b"}},
    {"LF after last line", "a\nb\n", {"a", "b"}},
    {"CR after last line", "a\rb\r", {"a", "b"}},
    {"no end after last line", "a\r\nb", {"a", "b"}},
    {"mixed ends", "a\nb\rc\r\nd", {"a", "b", "c", "d"}},
    {"empty line before final end", "a\r\n\r\n", {"a", ""}},
    {"LF CR is two ends", "\n\r", {"", ""}},
    {"CR CR LF is two ends", "a\r\r\nb", {"a", "", "b"}},
    {"blank lines between", "a\n\n\nb", {"a", "", "", "b"}},
    {"high bytes kept", "\x80\xff\xe9\r\n\xa0", {"\x80\xff\xe9", "\xa0"}},
    {"every plain byte kept", AllPlainBytes() + "\r\n", {AllPlainBytes()}},
};

TEST(TextListSplit, EndsLinesAtCrLfLfOrCr) {
    for (const LineEndCase& c : LineEndCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TStringList::SplitText(c.bytes), c.lines);
    }
}

// The list starts with other content and must hold only the file's lines afterwards, even after
// loading the empty file. Loading replaces the content rather than adding to it. Every case
// rewrites the same path.
TEST(TextListLoad, EndsLinesAtCrLfLfOrCr) {
    const TempFolder folder;
    for (const LineEndCase& c : LineEndCases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder / "lines.txt";
        WriteFile(path, c.bytes);
        TStringList list({"previous content"});
        list.LoadFromFile(path);
        EXPECT_EQ(list.Lines(), c.lines);
    }
}

// -1, Count() (one past the last) and 1000 are all rejected by Get, operator[] and Put with the
// same exception. The message names the index in decimal, e.g. "List index out of bounds (3)".
TEST(TextListIndex, OutsideTheLinesThrows) {
    TStringList list({"a", "b", "c"});
    for (const int index : {-1, list.Count(), 1000}) {
        SCOPED_TRACE(index);
        const std::string message = "List index out of bounds (" + IntToStr(index) + ")";
        try {
            list.Get(index);
            ADD_FAILURE() << "Get gave no error";
        } catch (const EStringListError& error) {
            EXPECT_EQ(error.Message(), message);
        }
        EXPECT_THROW(list[index], EStringListError);
        EXPECT_THROW(list.Put(index, "x"), EStringListError);
    }
    // The rejected Puts left every line as it was.
    EXPECT_EQ(list.Lines(), (Lines{"a", "b", "c"}));
    // An empty list has no valid index at all, so 0 fails too.
    EXPECT_THROW(TStringList().Get(0), EStringListError);
}

// Put overwrites in place; the count stays at three.
TEST(TextListIndex, PutReplacesOneLine) {
    TStringList list({"a", "b", "c"});
    list.Put(0, "first");
    list.Put(2, "last");
    EXPECT_EQ(list.Lines(), (Lines{"first", "b", "last"}));
    EXPECT_EQ(list.Get(2), "last");
}

// Every line is written with CR LF after it, so no lines gives zero bytes while one empty line
// gives "\r\n". JoinedText builds the same bytes in memory, and high bytes pass through untouched.
TEST(TextListSave, EveryLineEndsWithCrLf) {
    const TempFolder folder;
    const struct {
        const char* name;
        Lines lines;
        std::string bytes;
    } cases[] = {
        {"no lines", {}, ""},
        {"one empty line", {""}, "\r\n"},
        {"empty line inside", {"a", "", "b"}, "a\r\n\r\nb\r\n"},
        {"high bytes as they are", {"\xef\xbb\xbf", "\xe9\xff"}, "\xef\xbb\xbf\r\n\xe9\xff\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder / "saved.txt";
        // A longer old file must leave nothing of itself behind.
        WriteFile(path, std::string(1000, 'o'));
        // const: SaveToFile and JoinedText can be called on a const list.
        const TStringList list(c.lines);
        list.SaveToFile(path);
        EXPECT_EQ(ReadFile(path), c.bytes);
        EXPECT_EQ(list.JoinedText(), c.bytes);
    }
}

// A file whose every line ends in CR LF comes back identical. The empty line, all 254 plain bytes,
// and the tab and spaces around x show that no line is dropped, trimmed or translated.
TEST(TextListSave, CrLfFileRoundTripsByteForByte) {
    const TempFolder folder;
    const std::string bytes = "[section]\r\n\r\n" + AllPlainBytes() + "\r\n\t x \r\n";
    WriteFile(folder / "in.txt", bytes);
    TStringList list;
    list.LoadFromFile(folder / "in.txt");
    list.SaveToFile(folder / "out.txt");
    EXPECT_EQ(ReadFile(folder / "out.txt"), bytes);
}

// Saving onto a folder fails with EFileError naming the quoted path. The file inside the folder
// must still hold its content afterwards, so the failed save removes nothing that stands at the
// path.
TEST(TextListSave, FailureThrowsAndKeepsTheFolderAtThePath) {
    const TempFolder folder;
    MakeFolder(folder / "taken");
    const std::string inside = Joined(folder / "taken", "inside.txt");
    WriteFile(inside, "inside");
    const std::string path = folder / "taken";
    try {
        TStringList({"a"}).SaveToFile(path);
        FAIL() << "no error";
    } catch (const EFileError& error) {
        EXPECT_TRUE(Mentions(error.Message(), "\"" + path + "\""));
    }
    EXPECT_EQ(ReadFile(inside), "inside");
}

}  // namespace
