// The table that ties the main window's controls to the record's fields and the language file's
// lines, checked against the window's design written out here: the control that shows each
// token, the token each value editor checks its bounds by, and where each line of a language
// file ends up.
#include <map>
#include <string>
#include <vector>

#include "tests/support/HandlingFixtures.h"
#include "tests/support/app/StartedEditor.h"
#include "ui/ControlBindings.h"

namespace {

// The control that shows each token, as the window is designed: the value editors in the order
// of their numbers, the letter choices, the ABS box, and the lights the other way round from the
// tokens.
const std::map<int, std::string>& DesignedControls() {
    static const std::map<int, std::string> controls = [] {
        std::map<int, std::string> byToken;
        int editor = 1;
        for (int token = 1; token <= 29; ++token)
            if (token != 15 && token != 16 && token != 19) byToken[token] = "LabeledEdit" + std::to_string(editor++);
        byToken[15] = "ComboBox2";
        byToken[16] = "ComboBox3";
        byToken[19] = "CheckBox1";
        byToken[31] = "ComboBox5";
        byToken[32] = "ComboBox4";
        return byToken;
    }();
    return controls;
}

std::string ControlName(const TForm1& form, const TRecordControlBinding& binding) {
    if (binding.Editor != nullptr) return (form.*binding.Editor)->Name();
    if (binding.Choice != nullptr) return (form.*binding.Choice)->Name();
    if (binding.Check != nullptr) return (form.*binding.Check)->Name();
    return "";
}

class ControlBindings : public StartedEditor {};

TEST_F(ControlBindings, EveryShownTokenHasItsDesignedControlOfTheRightKind) {
    StartWith({"; cars", RecordLine("CARA"), ";the end"});
    std::map<int, std::string> found;
    for (const TRecordControlBinding& binding : RecordControlBindings()) {
        const TFieldKind kind = RecordFields()[static_cast<std::size_t>(binding.Token)].Kind;
        const int set = (binding.Editor != nullptr) + (binding.Choice != nullptr) + (binding.Check != nullptr);
        EXPECT_EQ(set, 1) << binding.Token;
        EXPECT_EQ(binding.Editor != nullptr, kind == TFieldKind::Number) << binding.Token;
        EXPECT_EQ(binding.Check != nullptr, kind == TFieldKind::Flag) << binding.Token;
        found[binding.Token] = ControlName(*form, binding);
        EXPECT_EQ(&RecordControlOf(binding.Token), &binding);
    }
    EXPECT_EQ(found, DesignedControls());
    EXPECT_THROW(RecordControlOf(0), std::out_of_range);
    EXPECT_THROW(RecordControlOf(KeptTokenIndex), std::out_of_range);
}

// Where each line of a language file goes, by control: its caption, its label (for a value
// editor) or its hint. The lines of the choice boxes and the message texts are not here.
struct TextTarget {
    std::string control;
    enum { Caption, Label, Hint } part;
};

const std::map<int, TextTarget>& DesignedTextTargets() {
    static const std::map<int, TextTarget> targets = [] {
        std::map<int, TextTarget> byLine;
        auto editor = [](int number) { return "LabeledEdit" + std::to_string(number); };
        for (int line = 0; line <= 13; ++line) byLine[line] = {editor(line + 1), TextTarget::Label};
        byLine[14] = {"Label1", TextTarget::Caption};
        byLine[15] = {"Label2", TextTarget::Caption};
        byLine[16] = {editor(15), TextTarget::Label};
        byLine[17] = {editor(16), TextTarget::Label};
        byLine[18] = {"CheckBox1", TextTarget::Caption};
        for (int line = 19; line <= 28; ++line) byLine[line] = {editor(line - 2), TextTarget::Label};
        byLine[29] = {"Label4", TextTarget::Caption};
        byLine[30] = {"Label3", TextTarget::Caption};
        for (int line = 31; line <= 36; ++line) byLine[line] = {"GroupBox" + std::to_string(line - 29), TextTarget::Caption};
        byLine[51] = {"Button1", TextTarget::Caption};
        for (int line = 53; line <= 78; ++line) byLine[line] = {editor(line - 52), TextTarget::Hint};
        byLine[79] = {"Label5", TextTarget::Caption};
        byLine[90] = {"Button2", TextTarget::Caption};
        byLine[91] = {"Button3", TextTarget::Caption};
        byLine[94] = {"Button4", TextTarget::Caption};
        byLine[95] = {"Button5", TextTarget::Caption};
        byLine[191] = {"Button6", TextTarget::Caption};  // the flags button, after the design's lines
        byLine[HistoryTextLine::Undo] = {"UndoButton", TextTarget::Caption};
        byLine[HistoryTextLine::Redo] = {"RedoButton", TextTarget::Caption};
        byLine[ChangesTextLine::OpenButton] = {"ChangesButton", TextTarget::Caption};
        byLine[ChangesTextLine::OpenButtonHint] = {"ChangesButton", TextTarget::Hint};
        byLine[ProblemsTextLine::OpenButton] = {"ProblemsButton", TextTarget::Caption};
        byLine[ProblemsTextLine::OpenButtonHint] = {"ProblemsButton", TextTarget::Hint};
        return byLine;
    }();
    return targets;
}

std::string TextOf(const TForm1& form, const TextTarget& target) {
    TControl* control = form.FindControl(target.control);
    if (auto* editor = dynamic_cast<TLabeledEdit*>(control))
        return target.part == TextTarget::Hint ? editor->Hint() : editor->EditLabel().Caption();
    if (auto* label = dynamic_cast<TLabel*>(control)) return label->Caption();
    if (auto* frame = dynamic_cast<TGroupBox*>(control)) return frame->Caption();
    if (auto* check = dynamic_cast<TCheckBox*>(control)) return check->Caption();
    if (auto* button = dynamic_cast<TButton*>(control))
        return target.part == TextTarget::Hint ? button->Hint() : button->Caption();
    return "no control " + target.control;
}

TEST_F(ControlBindings, EveryLanguageLineReachesItsDesignedControl) {
    PrepareGame(HandlingText({"; cars", RecordLine("CARA"), ";the end"}));
    MakeFolder(LanguagesPath());
    std::string numbered;
    for (int line = 0; line < KnownLanguageLineCount(); ++line) numbered += "L" + std::to_string(line) + "\r\n";
    WriteFile(Joined(LanguagesPath(), "Numbered.txt"), numbered);
    Start();
    ASSERT_TRUE(dialogs->Boxes().empty());

    std::vector<int> bound;
    for (const TTextBinding& binding : TextBindings()) bound.push_back(binding.Line);
    std::vector<int> designed;
    for (const auto& [line, target] : DesignedTextTargets()) {
        designed.push_back(line);
        EXPECT_EQ(TextOf(*form, target), "L" + std::to_string(line)) << "line " << line << ": " << target.control;
    }
    EXPECT_EQ(bound, designed);
    EXPECT_THROW(TextBindingOf(52), std::out_of_range) << "line 52 is not used";

    const std::map<std::string, std::vector<std::string>> items = {
        {"ComboBox2", {"L37", "L38", "L39"}},
        {"ComboBox3", {"L40", "L41", "L42"}},
        {"ComboBox4", {"L43", "L44", "L45", "L46"}},
        {"ComboBox5", {"L43", "L44", "L45", "L46"}},
        {"ComboBox1", {"L47", "L48", "L49", "L50"}},
    };
    for (const auto& [box, texts] : items)
        EXPECT_EQ(dynamic_cast<TComboBox&>(*form->FindControl(box)).Items.Lines().Lines(), texts) << box;
}

}  // namespace
