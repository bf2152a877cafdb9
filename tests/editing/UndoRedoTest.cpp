// Undo and redo in the main window, driven as a user does: the keys and the buttons, typing taken
// back before a step, where an undone step is shown, the buttons' state and hints, a language
// switch that keeps the history, and the closing question after an undo.
#include <string>
#include <vector>

#include "tests/support/HandlingFixtures.h"
#include "tests/support/app/StartedEditor.h"

namespace {

class UndoRedo : public StartedEditor {
protected:
    const std::vector<std::string> lines = {"; cars", RecordLine("CARA", {{1, "1000"}}), RecordLine("CARB"), "; boats",
                                            RecordLine("BOATA"), ";the end"};
    std::string Mass(int line) const { return SplitRecordLine(Line(line)).Get(1); }
    // Types a value into a field and leaves it with Tab: one step.
    void Change(TLabeledEdit& field, const std::string& text) {
        TypeInto(field, text);
        PressTab();
    }
};

TEST_F(UndoRedo, CtrlZUndoesAndCtrlYAndCtrlShiftZRedo) {
    StartWith(lines);
    EXPECT_FALSE(form->UndoButton->Enabled());
    EXPECT_FALSE(form->RedoButton->Enabled());
    Change(*form->LabeledEdit1, "1234");
    EXPECT_EQ(Mass(1), "1234");
    EXPECT_TRUE(form->UndoButton->Enabled());
    EXPECT_EQ(form->UndoButton->Hint(), "Undo: Mass of CARA, 1000 to 1234");

    PressControlKey('Z');
    EXPECT_EQ(Mass(1), "1000");
    EXPECT_EQ(form->LabeledEdit1->Text(), "1000");
    EXPECT_TRUE(HoldsKeyboardFocus(*form->LabeledEdit1)) << "the focus is in the value undone";
    EXPECT_FALSE(form->UndoButton->Enabled());
    EXPECT_TRUE(form->RedoButton->Enabled());
    EXPECT_EQ(form->RedoButton->Hint(), "Redo: Mass of CARA, 1000 to 1234");
    EXPECT_FALSE(form->HasUnsavedChanges());

    PressControlKey('Y');
    EXPECT_EQ(Mass(1), "1234");
    EXPECT_EQ(form->LabeledEdit1->Text(), "1234");
    PressControlKey('Z');
    PressControlKey('Z', true);
    EXPECT_EQ(Mass(1), "1234");
    EXPECT_FALSE(form->RedoButton->Enabled());
    EXPECT_TRUE(dialogs->Boxes().empty());
}

// Typing not yet left is taken back first, by itself; only the next Ctrl+Z undoes a step.
TEST_F(UndoRedo, CtrlZTakesBackTypingBeforeItUndoesAStep) {
    StartWith(lines);
    Change(*form->LabeledEdit13, "200");
    ASSERT_TRUE(form->LabeledEdit14->Focused());
    const std::string acceleration = form->LabeledEdit14->Text();
    SelectFocusedText();
    TypeText("77");
    PressControlKey('Z');
    EXPECT_EQ(form->LabeledEdit14->Text(), acceleration);
    EXPECT_EQ(SplitRecordLine(Line(1)).Get(13), "200") << "no step undone yet";
    EXPECT_TRUE(HoldsKeyboardFocus(*form->LabeledEdit14));

    PressControlKey('Z');
    EXPECT_EQ(SplitRecordLine(Line(1)).Get(13), "160");
    EXPECT_EQ(form->LabeledEdit13->Text(), "160");
    EXPECT_TRUE(HoldsKeyboardFocus(*form->LabeledEdit13));
    EXPECT_FALSE(form->HasUnsavedChanges());
}

// An undo lists the step's section and selects and shows its vehicle, wherever the user is.
TEST_F(UndoRedo, UndoShowsTheSectionAndVehicleOfTheStep) {
    StartWith(lines);
    ClickListEntry(*form->ListBox1, 1);
    Change(*form->LabeledEdit1, "4321");
    ChooseEntry(*form->ComboBox1, 1);
    ASSERT_EQ(form->ListBox1->Items.Get(0), "BOATA");
    ClickButton(*form->UndoButton);
    EXPECT_EQ(form->ComboBox1->ItemIndex(), 0);
    EXPECT_EQ(form->ListBox1->Items.Get(0), "CARA");
    EXPECT_EQ(form->ListBox1->ItemIndex(), 1);
    EXPECT_EQ(form->LabeledEdit1->Text(), "1500");
    EXPECT_TRUE(HoldsKeyboardFocus(*form->LabeledEdit1));
    ClickButton(*form->RedoButton);
    EXPECT_EQ(Mass(2), "4321");
    EXPECT_EQ(form->LabeledEdit1->Text(), "4321");
}

// The undo button's click leaves the field first, so typed text becomes a step and is undone
// at once: the field shows what it had, and the typing can be redone. Typing alone is no step:
// with nothing done before it, the button stays disabled and Ctrl+Z takes the typing back.
TEST_F(UndoRedo, TheUndoButtonAfterTypingUndoesTheTyping) {
    StartWith(lines);
    TypeInto(*form->LabeledEdit1, "1111");
    EXPECT_FALSE(form->UndoButton->Enabled());
    PressControlKey('Z');
    EXPECT_EQ(form->LabeledEdit1->Text(), "1000");

    Change(*form->LabeledEdit13, "200");
    TypeInto(*form->LabeledEdit1, "1111");
    ClickButton(*form->UndoButton);
    EXPECT_EQ(form->LabeledEdit1->Text(), "1000");
    EXPECT_EQ(Mass(1), "1000");
    EXPECT_EQ(SplitRecordLine(Line(1)).Get(13), "200") << "only the typing was undone";
    EXPECT_TRUE(form->RedoButton->Enabled());
    ClickButton(*form->RedoButton);
    EXPECT_EQ(Mass(1), "1111");
}

// Choices and the check box are steps too, named by their label and entries.
TEST_F(UndoRedo, AChoiceIsAStepNamedByItsEntries) {
    StartWith(lines);
    ChooseEntry(*form->ComboBox2, 0);
    EXPECT_EQ(form->UndoButton->Hint(), "Undo: Drive type of CARA, Rear to Front");
    ClickInto(*form->CheckBox1);
    EXPECT_EQ(form->UndoButton->Hint(), "Undo: ABS of CARA, 0 to 1");
    PressControlKey('Z');
    EXPECT_FALSE(form->CheckBox1->Checked());
    PressControlKey('Z');
    EXPECT_EQ(form->ComboBox2->ItemIndex(), 1);
    EXPECT_EQ(SplitRecordLine(Line(1)).Get(15), "R");
    EXPECT_TRUE(HoldsKeyboardFocus(*form->ComboBox2));
}

// Switching the language keeps every step; the hints speak the new language.
TEST_F(UndoRedo, ALanguageSwitchKeepsTheHistory) {
    PrepareLanguage("English.txt");
    PrepareLanguage("German.txt");
    StartWith(lines);
    Change(*form->LabeledEdit1, "1234");
    ChooseEntry(*form->ComboBox6, 1);
    EXPECT_EQ(form->UndoButton->Caption(), "R\xFC" "ckg\xE4" "ngig");
    EXPECT_EQ(form->UndoButton->Hint(), "R\xFC" "ckg\xE4" "ngig: Masse von CARA, 1000 auf 1234");
    PressControlKey('Z');
    EXPECT_EQ(Mass(1), "1000");
}

// Undoing back to what is on disk leaves nothing to ask at closing; an undo past a save brings
// the question back.
TEST_F(UndoRedo, TheClosingQuestionFollowsTheUndo) {
    StartWith(lines);
    Change(*form->LabeledEdit1, "1234");
    PressControlKey('S');
    EXPECT_FALSE(form->HasUnsavedChanges());
    PressControlKey('Z');
    EXPECT_TRUE(form->HasUnsavedChanges()) << "the file holds 1234";
    PressControlKey('Y');
    EXPECT_FALSE(form->HasUnsavedChanges());
    EXPECT_TRUE(CloseMainWindow());
    EXPECT_TRUE(dialogs->Boxes().empty());
}

// A paste is one step, whatever the controls it fills tell on the way (the check box tells of
// every new state, the program's too).
TEST_F(UndoRedo, APasteIsOneStep) {
    const std::vector<std::string> cars = {"; cars", RecordLine("CARA", {{1, "1000"}, {19, "1"}}), RecordLine("CARB"),
                                           ";the end"};
    StartWith(cars);
    ClickButton(*form->Button4);
    ClickListEntry(*form->ListBox1, 1);
    ClickButton(*form->Button5);
    EXPECT_EQ(Mass(2), "1000");
    EXPECT_EQ(form->Editing.History().Count(), 1u);
    EXPECT_EQ(form->UndoButton->Hint(), "Undo: Values pasted onto CARB");
    PressControlKey('Z');
    EXPECT_EQ(Line(2), cars[2]);
    EXPECT_FALSE(form->CheckBox1->Checked());
    EXPECT_FALSE(form->UndoButton->Enabled());
}

}  // namespace
