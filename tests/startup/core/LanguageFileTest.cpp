// Where each line of a language file goes, in which order, and what a short file leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/SysUtils.h"
#include "startup/LanguageFile.h"

namespace {

// Records every application as "target=text", in order.
class RecordingTargets : public ILanguageTargets {
public:
    std::vector<std::string> applied;

    void SetEditorLabel(int editor, const std::string& text) override { Add("label " + std::to_string(editor), text); }
    void SetEditorHint(int editor, const std::string& text) override { Add("hint " + std::to_string(editor), text); }
    void SetCaption(const std::string& control, const std::string& text) override { Add(control, text); }
    void ClearItems(const std::string& box) override { applied.push_back("clear " + box); }
    void AddItem(const std::string& box, const std::string& text) override { Add("item " + box, text); }
    void SetMessageText(int slot, const std::string& text) override { Add("slot " + std::to_string(slot), text); }

private:
    void Add(const std::string& target, const std::string& text) { applied.push_back(target + "=" + text); }
};

TStringList NumberedLines(int count) {
    TStringList lines;
    for (int n = 0; n < count; ++n) lines.Add("L" + std::to_string(n));
    return lines;
}

// The target of every line, as the window's texts are laid out, written out line by line.
using Targets = std::vector<std::string>;
const std::map<int, Targets>& ExpectedTargets() {
    static const std::map<int, Targets> targets = {
        // The first fourteen editors' labels, two captions, two more labels, the check box.
        {0, {"label 0"}}, {1, {"label 1"}}, {2, {"label 2"}}, {3, {"label 3"}}, {4, {"label 4"}},
        {5, {"label 5"}}, {6, {"label 6"}}, {7, {"label 7"}}, {8, {"label 8"}}, {9, {"label 9"}},
        {10, {"label 10"}}, {11, {"label 11"}}, {12, {"label 12"}}, {13, {"label 13"}},
        {14, {"Label1"}}, {15, {"Label2"}}, {16, {"label 14"}}, {17, {"label 15"}}, {18, {"CheckBox1"}},
        // The last ten editors' labels, two captions and the six frames.
        {19, {"label 16"}}, {20, {"label 17"}}, {21, {"label 18"}}, {22, {"label 19"}}, {23, {"label 20"}},
        {24, {"label 21"}}, {25, {"label 22"}}, {26, {"label 23"}}, {27, {"label 24"}}, {28, {"label 25"}},
        {29, {"Label4"}}, {30, {"Label3"}}, {31, {"GroupBox2"}}, {32, {"GroupBox3"}},
        {33, {"GroupBox4"}}, {34, {"GroupBox5"}}, {35, {"GroupBox6"}}, {36, {"GroupBox7"}},
        // The items of the five drop-downs; lines 43 to 46 fill both light boxes.
        {37, {"item ComboBox2"}}, {38, {"item ComboBox2"}}, {39, {"item ComboBox2"}},
        {40, {"item ComboBox3"}}, {41, {"item ComboBox3"}}, {42, {"item ComboBox3"}},
        {43, {"item ComboBox4", "item ComboBox5"}}, {44, {"item ComboBox4", "item ComboBox5"}},
        {45, {"item ComboBox4", "item ComboBox5"}}, {46, {"item ComboBox4", "item ComboBox5"}},
        {47, {"item ComboBox1"}}, {48, {"item ComboBox1"}}, {49, {"item ComboBox1"}}, {50, {"item ComboBox1"}},
        // A caption, then (line 52 unused) the 26 editors' hints and a caption.
        {51, {"Button1"}},
        {53, {"hint 0"}}, {54, {"hint 1"}}, {55, {"hint 2"}}, {56, {"hint 3"}}, {57, {"hint 4"}}, {58, {"hint 5"}},
        {59, {"hint 6"}}, {60, {"hint 7"}}, {61, {"hint 8"}}, {62, {"hint 9"}}, {63, {"hint 10"}},
        {64, {"hint 11"}}, {65, {"hint 12"}}, {66, {"hint 13"}}, {67, {"hint 14"}}, {68, {"hint 15"}},
        {69, {"hint 16"}}, {70, {"hint 17"}}, {71, {"hint 18"}}, {72, {"hint 19"}}, {73, {"hint 20"}},
        {74, {"hint 21"}}, {75, {"hint 22"}}, {76, {"hint 23"}}, {77, {"hint 24"}}, {78, {"hint 25"}},
        {79, {"Label5"}},
        // Message slots 0 to 9, two captions, slots 10 and 11, two captions.
        {80, {"slot 0"}}, {81, {"slot 1"}}, {82, {"slot 2"}}, {83, {"slot 3"}}, {84, {"slot 4"}}, {85, {"slot 5"}},
        {86, {"slot 6"}}, {87, {"slot 7"}}, {88, {"slot 8"}}, {89, {"slot 9"}},
        {90, {"Button2"}}, {91, {"Button3"}}, {92, {"slot 10"}}, {93, {"slot 11"}},
        {94, {"Button4"}}, {95, {"Button5"}},
    };
    return targets;
}

TEST(LanguageFile, EveryLineGoesToItsTargetAndLine52Nowhere) {
    RecordingTargets targets;
    ApplyLanguageLines(NumberedLines(96), targets);
    std::map<int, Targets> found;
    for (const std::string& entry : targets.applied) {
        const auto equals = entry.find("=L");
        if (equals == std::string::npos) continue;
        found[std::stoi(entry.substr(equals + 2))].push_back(entry.substr(0, equals));
    }
    EXPECT_EQ(found, ExpectedTargets());
}

TEST(LanguageFile, LinesAreAppliedInTheirOrderAndEachBoxIsEmptiedBeforeItIsFilled) {
    RecordingTargets targets;
    ApplyLanguageLines(NumberedLines(96), targets);
    const std::vector<std::string> boxes = {
        "clear ComboBox2", "item ComboBox2=L37", "item ComboBox2=L38", "item ComboBox2=L39",
        "clear ComboBox3", "item ComboBox3=L40", "item ComboBox3=L41", "item ComboBox3=L42",
        "clear ComboBox4", "item ComboBox4=L43", "item ComboBox4=L44", "item ComboBox4=L45", "item ComboBox4=L46",
        "clear ComboBox5", "item ComboBox5=L43", "item ComboBox5=L44", "item ComboBox5=L45", "item ComboBox5=L46",
        "clear ComboBox1", "item ComboBox1=L47", "item ComboBox1=L48", "item ComboBox1=L49", "item ComboBox1=L50"};
    const auto first = std::find(targets.applied.begin(), targets.applied.end(), "clear ComboBox2");
    ASSERT_NE(first, targets.applied.end());
    EXPECT_EQ(std::vector<std::string>(first, first + static_cast<long>(boxes.size())), boxes);
    EXPECT_EQ(targets.applied.front(), "label 0=L0");
    EXPECT_EQ(targets.applied[18], "CheckBox1=L18");
    EXPECT_EQ(targets.applied.back(), "Button5=L95");
}

TEST(LanguageFile, ShortFilesApplyEverythingUpToTheFirstMissingLine) {
    const struct {
        int lines;
        std::string lastApplied;
    } cases[] = {
        {95, "Button4=L94"},
        {45, "item ComboBox4=L44"},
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
    EXPECT_EQ(std::count(targets.applied.begin(), targets.applied.end(), "clear ComboBox5"), 0)
        << "the front lights are not touched";
}

TEST(LanguageFile, LinesAreTakenWholeBlanksAndLongFilesIncluded) {
    TStringList lines = NumberedLines(200);
    lines.Put(0, "  Masse ");
    lines.Put(1, "");
    RecordingTargets targets;
    ApplyLanguageLines(lines, targets);
    EXPECT_EQ(targets.applied[0], "label 0=  Masse ");
    EXPECT_EQ(targets.applied[1], "label 1=");
    EXPECT_EQ(targets.applied.back(), "Button5=L95");
}

TEST(LanguageFile, FatalMessagesJoinAnEnglishAndAGermanSentence) {
    EXPECT_EQ(NoLanguageFileMessage(), "No language file has been found.\nEs wurde keine Sprachdatei gefunden.");
    EXPECT_EQ(CorruptedLanguageFileMessage("English.txt"),
              "The language English.txt file is corrupted.\nDie Sprachdatei English.txt ist besch\xE4" "digt.");
    EXPECT_STREQ(FatalErrorCaption, "Fatal Error || Fataler Fehler");
}

}  // namespace
