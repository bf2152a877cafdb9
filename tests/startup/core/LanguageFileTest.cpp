// Where each line of a language file goes, in which order, and what a short file leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/SysUtils.h"
#include "startup/LanguageFile.h"

#include "handling/HandlingFlags.h"

namespace {

// Records every application as "target=text", in order.
class RecordingTargets : public ILanguageTargets {
public:
    std::vector<std::string> applied;

    void SetText(int line, const std::string& text) override { Add("text " + std::to_string(line), text); }
    void ClearItems(TChoiceList list) override { applied.push_back("clear " + Name(list)); }
    void AddItem(TChoiceList list, const std::string& text) override { Add("item " + Name(list), text); }
    void SetMessageText(int slot, const std::string& text) override { Add("slot " + std::to_string(slot), text); }

private:
    static std::string Name(TChoiceList list) {
        switch (list) {
            case TChoiceList::DriveTypes: return "drive";
            case TChoiceList::EngineTypes: return "engine";
            case TChoiceList::RearLights: return "rear";
            case TChoiceList::FrontLights: return "front";
            case TChoiceList::Sections: return "sections";
        }
        return "?";
    }
    void Add(const std::string& target, const std::string& text) { applied.push_back(target + "=" + text); }
};

TStringList NumberedLines(int count) {
    TStringList lines;
    for (int n = 0; n < count; ++n) lines.Add("L" + std::to_string(n));
    return lines;
}

// The target of every line, written out line by line: a caption, label or hint of the window
// ("text"; which control takes it is the window's table, tested with the window), an item of a
// choice list, or a message text.
using Targets = std::vector<std::string>;
const std::map<int, Targets>& ExpectedTargets() {
    static const std::map<int, Targets> targets = [] {
        std::map<int, Targets> lines;
        for (int line = 0; line <= 36; ++line) lines[line] = {"text " + std::to_string(line)};
        // The items of the five drop-downs; lines 43 to 46 fill both light boxes.
        for (int line : {37, 38, 39}) lines[line] = {"item drive"};
        for (int line : {40, 41, 42}) lines[line] = {"item engine"};
        for (int line : {43, 44, 45, 46}) lines[line] = {"item rear", "item front"};
        for (int line : {47, 48, 49, 50}) lines[line] = {"item sections"};
        // Line 52 is not used.
        for (int line : {51, 90, 91, 94, 95}) lines[line] = {"text " + std::to_string(line)};
        for (int line = 53; line <= 79; ++line) lines[line] = {"text " + std::to_string(line)};
        // Message slots 0 to 9, then 10 and 11 between the restore and the copy buttons.
        for (int line = 80; line <= 89; ++line) lines[line] = {"slot " + std::to_string(line - 80)};
        lines[92] = {"slot 10"};
        lines[93] = {"slot 11"};
        // The labels and hints of the boat (14 values), bike (15) and flying (18) lines, then the
        // flags window's texts and its 28 flags' labels and hints, then the undo and redo
        // buttons' captions and the 5 texts of their steps, then the 19 texts of the list of
        // changes and the marks, then the 13 texts of the problems window and its 9 sentences,
        // then the 7 texts of a paste from the clipboard.
        for (int line = 96; line < 96 + 2 * (14 + 15 + 18) + 7 + 2 * 28 + 2 + 5 + 19 + 13 + 9 + 7; ++line)
            lines[line] = {"text " + std::to_string(line)};
        return lines;
    }();
    return targets;
}

TEST(LanguageFile, EveryLineGoesToItsTargetAndLine52Nowhere) {
    RecordingTargets targets;
    ApplyLanguageLines(NumberedLines(KnownLanguageLineCount()), targets);
    std::map<int, Targets> found;
    for (const std::string& entry : targets.applied) {
        const auto equals = entry.find("=L");
        if (equals == std::string::npos) continue;
        found[std::stoi(entry.substr(equals + 2))].push_back(entry.substr(0, equals));
    }
    EXPECT_EQ(found, ExpectedTargets());
    EXPECT_EQ(KnownLanguageLineCount(), 308);
}

// A file of the design's 96 lines is complete: the labels and hints of the boat, bike and flying
// values that it lacks are the program's own, each value's label and hint in turn.
TEST(LanguageFile, LinesAfterTheDesignsAreTakenWhereTheFileHasThem) {
    const struct {
        const char* name;
        int lines;
        std::string line96, line97, line189;
    } cases[] = {
        {"TheDesignsLinesOnly", 96, "Propeller length",
         "Propeller position along the length, as a share of the body (-10 to 10)",
         "Resistance by speed along Z (-5000 to 5000)"},
        {"SomeOfTheLaterLines", 98, "L96", "L97", "Resistance by speed along Z (-5000 to 5000)"},
        {"EveryLine", 190, "L96", "L97", "L189"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingTargets targets;
        ApplyLanguageLines(NumberedLines(c.lines), targets);
        const auto applied = [&targets](int line) {
            const std::string prefix = "text " + std::to_string(line) + "=";
            for (const std::string& entry : targets.applied)
                if (entry.rfind(prefix, 0) == 0) return entry.substr(prefix.size());
            return std::string("(not applied)");
        };
        EXPECT_EQ(applied(96), c.line96);
        EXPECT_EQ(applied(97), c.line97);
        EXPECT_EQ(applied(189), c.line189);
        EXPECT_EQ(applied(95), "L95");
    }
    EXPECT_EQ(DefaultLanguageText(96), "Propeller length");
    EXPECT_EQ(DefaultLanguageText(95), "") << "the design's lines have no stand-in";
}

TEST(LanguageFile, LinesAreAppliedInTheirOrderAndEachBoxIsEmptiedBeforeItIsFilled) {
    RecordingTargets targets;
    ApplyLanguageLines(NumberedLines(96), targets);
    const std::vector<std::string> boxes = {
        "clear drive", "item drive=L37", "item drive=L38", "item drive=L39",
        "clear engine", "item engine=L40", "item engine=L41", "item engine=L42",
        "clear rear", "item rear=L43", "item rear=L44", "item rear=L45", "item rear=L46",
        "clear front", "item front=L43", "item front=L44", "item front=L45", "item front=L46",
        "clear sections", "item sections=L47", "item sections=L48", "item sections=L49", "item sections=L50"};
    const auto first = std::find(targets.applied.begin(), targets.applied.end(), "clear drive");
    ASSERT_NE(first, targets.applied.end());
    EXPECT_EQ(std::vector<std::string>(first, first + static_cast<long>(boxes.size())), boxes);
    // Everything before the boxes is lines 0 to 36, in order.
    EXPECT_EQ(first - targets.applied.begin(), 37);
    for (int line = 0; line <= 36; ++line)
        EXPECT_EQ(targets.applied[static_cast<std::size_t>(line)], "text " + std::to_string(line) + "=L" + std::to_string(line));
    // The design's lines end with line 95; the later ones follow in their order.
    const auto last = std::find(targets.applied.begin(), targets.applied.end(), "text 95=L95");
    ASSERT_NE(last, targets.applied.end());
    int line = 95;
    for (auto later = last + 1; later != targets.applied.end(); ++later)
        EXPECT_EQ(later->substr(0, later->find('=')), "text " + std::to_string(++line));
    EXPECT_EQ(line, 307);
}

TEST(LanguageFile, ShortFilesApplyEverythingUpToTheFirstMissingLine) {
    const struct {
        int lines;
        std::string lastApplied;
    } cases[] = {
        {95, "text 94=L94"},
        {45, "item rear=L44"},
        {0, ""},
    };
    for (const auto& c : cases) {
        RecordingTargets targets;
        EXPECT_THROW(ApplyLanguageLines(NumberedLines(c.lines), targets), EStringListError) << c.lines;
        if (c.lines == 0) {
            EXPECT_TRUE(targets.applied.empty());
            continue;
        }
        EXPECT_EQ(targets.applied.back(), c.lastApplied) << c.lines;
    }
    RecordingTargets targets;
    EXPECT_THROW(ApplyLanguageLines(NumberedLines(45), targets), EStringListError);
    EXPECT_EQ(std::count(targets.applied.begin(), targets.applied.end(), "clear front"), 0)
        << "the front lights are not touched";
}

TEST(LanguageFile, LinesAreTakenWholeBlanksAndLongFilesIncluded) {
    TStringList lines = NumberedLines(200);
    lines.Put(0, "  Masse ");
    lines.Put(1, "");
    RecordingTargets targets;
    ApplyLanguageLines(lines, targets);
    EXPECT_EQ(targets.applied[0], "text 0=  Masse ");
    EXPECT_EQ(targets.applied[1], "text 1=");
    EXPECT_EQ(targets.applied[static_cast<std::size_t>(targets.applied.size() - 119)], "text 189=L189");
    EXPECT_EQ(targets.applied[static_cast<std::size_t>(targets.applied.size() - 56)],
              "text 252=Not drawn when looking behind in first person; set on the helicopters (0x8000000)")
        << "a line the file lacks has the program's text";
    EXPECT_EQ(targets.applied.back(), "text 307=Paste values");
}

TEST(LanguageFile, FatalMessagesJoinAnEnglishAndAGermanSentence) {
    EXPECT_EQ(NoLanguageFileMessage(), "No language file has been found.\nEs wurde keine Sprachdatei gefunden.");
    EXPECT_EQ(CorruptedLanguageFileMessage("English.txt"),
              "The language English.txt file is corrupted.\nDie Sprachdatei English.txt ist besch\xE4" "digt.");
    EXPECT_STREQ(FatalErrorCaption, "Fatal Error || Fataler Fehler");
}

// The lines of undo and redo follow the flags' last line.
TEST(LanguageFile, TheUndoLinesFollowTheFlagsLastLineAndTheChangesLinesTheUndoLines) {
    EXPECT_EQ(HistoryTextLine::Undo, HandlingFlags().back().HintLine + 1);
    EXPECT_EQ(ChangesTextLine::OpenButton, HistoryTextLine::End);
    EXPECT_EQ(PasteTextLine::FirstRefusal, ProblemsTextLine::End);
    EXPECT_EQ(PasteTextLine::End, KnownLanguageLineCount());
}

}  // namespace
