// What differs from the backup, as the user meets it in the windows: the bold labels and record
// list entries that follow every change, undo, paste and restore; the flags window's marks; and the
// list of changes driven by the keyboard (its rows, going to a value, restoring rows, copying).
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "handling/HandlingFlags.h"
#include "handling/RecordKinds.h"
#include "tests/support/HandlingFixtures.h"
#include "tests/support/app/StartedEditor.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

namespace {

// CARA's mass and CARB's mass differ from the backup, CARC is as the backup has it; the boat's
// value 3 differs; CARN is new.
const std::vector<std::string> Tuned = {
    "; cars", RecordLine("CARA", {{1, "1400"}, {30, "3"}}), RecordLine("CARB", {{1, "2000"}}),
    RecordLine("CARC"), RecordLine("CARN"), "; boats", BoatLine("BOATA", {{3, "0.9"}}), ";the end",
};
const std::vector<std::string> TunedBackup = {
    "; cars", RecordLine("CARA", {{1, "1000"}, {30, "6"}}), RecordLine("CARB", {{1, "2222"}}),
    RecordLine("CARC"), "; boats", BoatLine("BOATA"), ";the end",
};

class Changes : public StartedEditor {
protected:
    bool LabelBold(TLabeledEdit& editor) const { return ShownBold(editor.EditLabel()); }
    void Leave(TLabeledEdit& field, const std::string& text) {
        TypeInto(field, text);
        PressTab();
    }

    // The list of changes, opened with Ctrl+D.
    bool ListChangesAnd(const std::function<void()>& act) {
        return OpenWithTheKeyboardAnd(*Form4, [] { PressControlKey('D'); }, act);
    }
    std::vector<std::vector<std::string>> ListedRows() const { return ShownRows(*Form4->ListView1); }
    std::string Mass() const { return form->LabeledEdit1->EditLabel().Caption(); }
};

TEST_F(Changes, MarksFollowAChangeAnUndoAPasteAndARestore) {
    StartWith(Tuned, TunedBackup);
    // Changes saved earlier are marked at start.
    EXPECT_TRUE(LabelBold(*form->LabeledEdit1));
    EXPECT_EQ(ShownHint(*form->LabeledEdit1), form->LabeledEdit1->Hint() + "\nBackup: 1000");
    EXPECT_FALSE(LabelBold(*form->LabeledEdit2));
    EXPECT_EQ(ShownHint(*form->LabeledEdit2), form->LabeledEdit2->Hint());
    EXPECT_TRUE(ShownItemBold(*form->ListBox1, 0));
    EXPECT_TRUE(ShownItemBold(*form->ListBox1, 1));
    EXPECT_FALSE(ShownItemBold(*form->ListBox1, 2));
    EXPECT_TRUE(ShownItemBold(*form->ListBox1, 3)) << "a new vehicle";
    const ShownBox massLabel = ShownBounds(form->LabeledEdit1->EditLabel());
    EXPECT_EQ(ShownBounds(*form->LabeledEdit1).left, massLabel.left) << "nothing moves";

    // A value left changed, a choice made, ABS switched: each marked at once.
    Leave(*form->LabeledEdit2, "3.5");
    EXPECT_TRUE(LabelBold(*form->LabeledEdit2));
    ChooseEntry(*form->ComboBox2, (form->ComboBox2->ItemIndex() + 1) % 3);
    EXPECT_TRUE(ShownBold(*form->Label1));
    EXPECT_NE(ShownHint(*form->ComboBox2).find("Backup: "), std::string::npos);
    form->CheckBox1->SetFocus();
    PressKey(Key::Space);
    EXPECT_TRUE(ShownBold(*form->CheckBox1));

    PressControlKey('Z');
    EXPECT_FALSE(ShownBold(*form->CheckBox1)) << "an undo takes the mark back";
    PressControlKey('Z');
    PressControlKey('Z');
    EXPECT_FALSE(LabelBold(*form->LabeledEdit2));
    EXPECT_FALSE(ShownBold(*form->Label1));
    EXPECT_TRUE(LabelBold(*form->LabeledEdit1));

    ClickButton(*form->Button2);  // restore the vehicle
    EXPECT_FALSE(LabelBold(*form->LabeledEdit1));
    EXPECT_EQ(ShownHint(*form->LabeledEdit1), form->LabeledEdit1->Hint());
    EXPECT_FALSE(ShownItemBold(*form->ListBox1, 0));

    // CARB's values pasted onto CARA: its mass differs again.
    ClickListEntry(*form->ListBox1, 1);
    ClickButton(*form->Button4);
    ClickListEntry(*form->ListBox1, 0);
    ClickButton(*form->Button5);
    EXPECT_TRUE(LabelBold(*form->LabeledEdit1));
    EXPECT_EQ(ShownHint(*form->LabeledEdit1), form->LabeledEdit1->Hint() + "\nBackup: 1000");
    EXPECT_TRUE(ShownItemBold(*form->ListBox1, 0));
    // A record the backup has as it is marks nothing.
    ClickListEntry(*form->ListBox1, 2);
    EXPECT_FALSE(LabelBold(*form->LabeledEdit1));
    EXPECT_TRUE(dialogs->Boxes().empty());
}

TEST_F(Changes, ABoatsValueIsMarkedInItsKindEditor) {
    StartWith(Tuned, TunedBackup);
    ChooseEntry(*form->ComboBox1, 1);
    const std::vector<const TRecordField*> fields = ValueFieldsOf(TRecordKind::Boat);
    for (std::size_t entry = 0; entry < fields.size(); ++entry)
        EXPECT_EQ(LabelBold(*form->KindEditors[entry]), fields[entry]->Token == 3) << "entry " << entry;
    EXPECT_TRUE(ShownItemBold(*form->ListBox1, 0));
    ChooseEntry(*form->ComboBox1, 0);
    EXPECT_TRUE(LabelBold(*form->LabeledEdit1)) << "the car's marks come back with it";
}

TEST_F(Changes, TheFlagsWindowMarksTheFlagsThatDifferFromTheBackup) {
    StartWith(Tuned, TunedBackup);
    EXPECT_NE(ShownHint(*form->Button6).find("Backup: 6"), std::string::npos);
    EXPECT_TRUE(OpenWithTheKeyboardAnd(*Form3, [this] { ClickButton(*form->Button6); }, [] {
        EXPECT_TRUE(ShownBold(*Form3->CheckBoxes[0])) << "0x1: set now, clear in the backup";
        EXPECT_FALSE(ShownBold(*Form3->CheckBoxes[1])) << "0x2: set in both";
        EXPECT_TRUE(ShownBold(*Form3->CheckBoxes[2])) << "0x4: clear now, set in the backup";
        EXPECT_EQ(ShownHint(*Form3->CheckBoxes[2]), Form3->CheckBoxes[2]->Hint() + "\nBackup: on");
        PressKey(Key::Escape);
    }));
}

TEST_F(Changes, TheListNamesEveryDifferenceAndCopiesItForASpreadsheet) {
    StartWith(Tuned, TunedBackup);
    const std::string flag0 = form->AddedTexts.at(HandlingFlags()[0].LabelLine);
    const std::string flag2 = form->AddedTexts.at(HandlingFlags()[2].LabelLine);
    const std::string boatValue = form->AddedTexts.at(ValueFieldsOf(TRecordKind::Boat)[1]->LabelLine);
    const std::string backupBoat = SplitRecordLine(BoatLine("BOATA")).Get(3);
    const std::vector<std::vector<std::string>> expected = {
        {"All vehicles", "CARA", Mass(), "1000", "1400"},
        {"All vehicles", "CARA", flag0, "off", "on"},
        {"All vehicles", "CARA", flag2, "on", "off"},
        {"All vehicles", "CARB", Mass(), "2222", "2000"},
        {"All vehicles", "CARN", "new vehicle", "", ""},
        {"Boats", "BOATA", boatValue, backupBoat, "0.9"},
    };
    EXPECT_TRUE(ListChangesAnd([&] {
        EXPECT_EQ(Form4->Caption(), "Changes from the backup");
        EXPECT_EQ(ShownColumns(*Form4->ListView1), (std::vector<std::string>{"Section", "Vehicle", "Value", "Backup", "Now"}));
        EXPECT_EQ(ListedRows(), expected);
        EXPECT_TRUE(HoldsKeyboardFocus(*Form4->ListView1));
        PressControlKey('C');
        PressKey(Key::Escape);
    }));
    std::string text;
    for (const auto& row : expected) text += row[0] + "\t" + row[1] + "\t" + row[2] + "\t" + row[3] + "\t" + row[4] + "\n";
    // Windows' clipboard ends its lines with CR LF.
    std::string copied = Application->ClipboardText();
    copied.erase(std::remove(copied.begin(), copied.end(), '\r'), copied.end());
    EXPECT_EQ(copied, text);
    EXPECT_FALSE(form->Editing.History().CanUndo()) << "copying changes nothing";
}

// Down and Return: the window closes, the boat's section is listed, its vehicle shown and the
// focus is in the value's field.
TEST_F(Changes, ReturnOnARowShowsItsValue) {
    StartWith(Tuned, TunedBackup);
    EXPECT_TRUE(ListChangesAnd([] {
        for (int row = 0; row < 5; ++row) PressKey(Key::Down);
        EXPECT_EQ(Form4->ListView1->CurrentRow(), 5);
        PressKey(Key::Return);
    }));
    EXPECT_EQ(form->ComboBox1->ItemIndex(), 1);
    EXPECT_EQ(form->ListBox1->ItemIndex(), 0);
    EXPECT_TRUE(HoldsKeyboardFocus(*form->KindEditors[1]));
    EXPECT_EQ(form->KindEditors[1]->Text(), "0.9");

    // CARB's mass, by a double click.
    EXPECT_TRUE(ListChangesAnd([] { DoubleClickRow(*Form4->ListView1, 3); }));
    EXPECT_EQ(form->ComboBox1->ItemIndex(), 0);
    EXPECT_EQ(form->ListBox1->ItemIndex(), 1);
    EXPECT_TRUE(HoldsKeyboardFocus(*form->LabeledEdit1));
    EXPECT_EQ(form->LabeledEdit1->Text(), "2000");
}

// Shift+Down selects the first two rows; Restore puts both back as one step, which one undo takes
// back.
TEST_F(Changes, RestoreTakesTheSelectedRowsBackInOneStep) {
    StartWith(Tuned, TunedBackup);
    EXPECT_TRUE(ListChangesAnd([this] {
        PressShiftKey(Key::Down);
        EXPECT_EQ(Form4->ListView1->SelectedRows(), (std::vector<int>{0, 1}));
        PressTab();  // Show
        PressTab();  // Restore
        EXPECT_TRUE(HoldsKeyboardFocus(*Form4->Button2));
        PressKey(Key::Space);
        EXPECT_EQ(ListedRows().size(), 4u);
        EXPECT_EQ(ListedRows().front()[3], "on") << "the flag 0x4 is listed first now";
        PressKey(Key::Escape);
    }));
    EXPECT_EQ(SplitRecordLine(Line(1)).Get(1), "1000");
    EXPECT_EQ(SplitRecordLine(Line(1)).Get(30), "2");
    EXPECT_EQ(form->LabeledEdit1->Text(), "1000");
    EXPECT_FALSE(LabelBold(*form->LabeledEdit1));
    EXPECT_EQ(form->UndoButton->Hint(), "Undo: 2 values restored from the backup");
    PressControlKey('Z');
    EXPECT_EQ(SplitRecordLine(Line(1)).Get(1), "1400");
    EXPECT_EQ(SplitRecordLine(Line(1)).Get(30), "3");
    EXPECT_TRUE(LabelBold(*form->LabeledEdit1));
    EXPECT_FALSE(form->UndoButton->Enabled());
}

// With nothing to list, the list says why; Escape closes it.
TEST_F(Changes, AnEmptyListSaysWhy) {
    const std::vector<std::string> same = {"; cars", RecordLine("CARA"), ";the end"};
    StartWith(same, same);
    EXPECT_TRUE(ListChangesAnd([] {
        EXPECT_TRUE(ShownRows(*Form4->ListView1).empty());
        EXPECT_EQ(ShownText(*Form4->Label1), "No value differs from the backup.");
        EXPECT_FALSE(Form4->Button2->Enabled());
        PressKey(Key::Escape);
    }));
}

// No backup to compare with: said in the list, and nothing is marked.
TEST_F(Changes, WithoutABackupNothingIsMarkedAndTheListSaysSo) {
    StartWith({"; cars", RecordLine("CARA"), ";the end"});
    Leave(*form->LabeledEdit1, "1234");
    EXPECT_FALSE(LabelBold(*form->LabeledEdit1));
    EXPECT_TRUE(ListChangesAnd([] {
        EXPECT_EQ(ShownText(*Form4->Label1).rfind("The backup cannot be read, so nothing is compared: ", 0), 0u);
        PressKey(Key::Escape);
    }));
    EXPECT_TRUE(dialogs->Boxes().empty());
}

}  // namespace
