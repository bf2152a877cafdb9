// The main window as built: every control's kind, parent, place, size, tab order, texts and
// states, the window's settings, the members FormCreate leaves, the wiring of every event,
// and the focus order the Tab key follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Cp1252.h"
#include "tests/support/FormTesting.h"
#include "tests/support/ScriptedDialogs.h"
#include "ui/Unit1.h"

namespace {

// The kinds a design row can ask for. DropDownList and DropDown are both combo boxes, told apart
// only by their style; FileList is the hidden file list box. The `using enum` lets the table below
// name a kind as Label or Button without the enum's name.
enum class Kind { Label, ListBox, DropDownList, DropDown, Frame, LabeledEdit, CheckBox, Button, FileList };
using enum Kind;

using Handler = void (TForm1::*)();

// Turns a pointer to one of TForm1's control members into a plain function, so that rows naming
// members of different control types can share one field. Each such member's type must convert to
// TControl*.
template <auto Member>
TControl* MemberOf(const TForm1& form) {
    // Reads the member as FormCreate left it. The tests check the result against null before they
    // use it.
    return form.*Member;
}

// One control of the design. Texts are written in UTF-8, as the design has them.
struct ControlRow {
    // Must equal both the member's name and the control's Name(); CONTROL writes the same word
    // into this field and into `member`, so the two cannot disagree.
    const char* name;
    TControl* (*member)(const TForm1&);
    // Checked by IsOfKind, so a combo box of the wrong style fails even though its class is right.
    Kind kind;
    // The parent's Name(); "Form1" means the control sits directly on the window.
    const char* parent;
    // In design pixels. The width is not checked for labels, whose width follows their caption.
    int left, top, width, height;
    // -1 for labels, which never take the focus; compared with TabOrder().
    int tab;
    const char* text;  // caption, or a labelled editor's label
    // Written in UTF-8, as `text` is, and compared after conversion to code page 1252.
    const char* hint;
    bool showHint;
    // The list lines in UTF-8. ItemsOf gives an empty list for anything that is not a list box,
    // combo box or file list, so every other row must leave this empty.
    std::vector<const char*> items;
    // nullptr means the slot, if the control has one, must have no handler at all.
    Handler changeOrClick;  // OnChange of editors and drop-downs, OnClick of the others
    // Only labelled editors have this slot, so every other row holds nullptr.
    Handler exit;           // OnExit of a labelled editor
};

// Expands to two initialisers: the member's name as a string, then the MemberOf instance that
// reads that member.
#define CONTROL(member) #member, &MemberOf<&TForm1::member>

// In the order the design creates the controls.
const std::vector<ControlRow> Design = {
    {CONTROL(Label5), Label, "Form1", 552, 304, 40, 13, -1, "Sprache", "", false, {}, nullptr, nullptr},
    {CONTROL(ListBox1), ListBox, "Form1", 8, 32, 129, 313, 1, "", "", false, {}, &TForm1::ListBox1Click, nullptr},
    {CONTROL(ComboBox1), DropDownList, "Form1", 8, 8, 129, 21, 0, "", "", false, {}, &TForm1::ComboBox1Change, nullptr},
    {CONTROL(GroupBox1), Frame, "Form1", 144, 8, 513, 289, 2, "", "", false, {}, nullptr, nullptr},
    {CONTROL(Label1), Label, "GroupBox1", 352, 8, 35, 13, -1, "Fahrtyp", "", false, {}, nullptr, nullptr},
    {CONTROL(Label2), Label, "GroupBox1", 424, 8, 41, 13, -1, "Motortyp", "", false, {}, nullptr, nullptr},
    {CONTROL(LabeledEdit1), LabeledEdit, "GroupBox1", 8, 24, 57, 21, 0, "Masse", "1 bis 50000", true, {},
     &TForm1::LabeledEdit1Change, &TForm1::LabeledEdit1Exit},
    {CONTROL(GroupBox2), Frame, "GroupBox1", 8, 48, 65, 145, 1, "Größe", "", false, {}, nullptr, nullptr},
    {CONTROL(LabeledEdit2), LabeledEdit, "GroupBox2", 8, 32, 41, 21, 0, "X-Achse", "", true, {},
     &TForm1::LabeledEdit1Change, &TForm1::LabeledEdit2Exit},
    {CONTROL(LabeledEdit3), LabeledEdit, "GroupBox2", 8, 72, 41, 21, 1, "Y-Achse", "", true, {},
     &TForm1::LabeledEdit1Change, &TForm1::LabeledEdit3Exit},
    {CONTROL(LabeledEdit4), LabeledEdit, "GroupBox2", 8, 112, 41, 21, 2, "Z-Achse",
     "Schwerpunkt des Autos in der Z-Achse (-10 bis 10)", true, {}, &TForm1::LabeledEdit1Change,
     &TForm1::LabeledEdit4Exit},
    {CONTROL(GroupBox3), Frame, "GroupBox1", 80, 48, 73, 145, 2, "Schwerpunkt", "", false, {}, nullptr, nullptr},
    {CONTROL(LabeledEdit5), LabeledEdit, "GroupBox3", 8, 32, 41, 21, 0, "X-Achse", "", true, {},
     &TForm1::LabeledEdit1Change, &TForm1::LabeledEdit5Exit},
    {CONTROL(LabeledEdit6), LabeledEdit, "GroupBox3", 8, 72, 41, 21, 1, "Y-Achse", "", true, {},
     &TForm1::LabeledEdit1Change, &TForm1::LabeledEdit6Exit},
    {CONTROL(LabeledEdit7), LabeledEdit, "GroupBox3", 8, 112, 41, 21, 2, "Z-Achse", "", true, {},
     &TForm1::LabeledEdit1Change, &TForm1::LabeledEdit7Exit},
    {CONTROL(LabeledEdit8), LabeledEdit, "GroupBox1", 136, 216, 89, 21, 3, "Tiefgang (Wasser)", "", true, {},
     &TForm1::LabeledEdit1Change, &TForm1::LabeledEdit8Exit},
    {CONTROL(GroupBox4), Frame, "GroupBox1", 160, 48, 89, 145, 4, "Bodenhaftung", "", false, {}, nullptr, nullptr},
    {CONTROL(LabeledEdit9), LabeledEdit, "GroupBox4", 8, 32, 41, 21, 0, "Bodenhafung", "", true, {},
     &TForm1::LabeledEdit1Change, &TForm1::LabeledEdit9Exit},
    {CONTROL(LabeledEdit10), LabeledEdit, "GroupBox4", 8, 72, 41, 21, 1, "Verlust", "", true, {},
     &TForm1::LabeledEdit1Change, &TForm1::LabeledEdit10Exit},
    {CONTROL(LabeledEdit11), LabeledEdit, "GroupBox4", 8, 112, 41, 21, 2, "Neigung", "", true, {},
     &TForm1::LabeledEdit1Change, &TForm1::LabeledEdit11Exit},
    {CONTROL(LabeledEdit12), LabeledEdit, "GroupBox1", 304, 24, 41, 21, 5, "Gänge", "1 bis 5", true, {},
     &TForm1::LabeledEdit1Change, &TForm1::LabeledEdit12Exit},
    {CONTROL(LabeledEdit13), LabeledEdit, "GroupBox1", 80, 24, 89, 21, 6, "Höchstgeschw.", "1 bis 999", true, {},
     &TForm1::LabeledEdit1Change, &TForm1::LabeledEdit13Exit},
    {CONTROL(LabeledEdit14), LabeledEdit, "GroupBox1", 192, 24, 97, 21, 7, "Beschleunigung", "", true, {},
     &TForm1::LabeledEdit1Change, &TForm1::LabeledEdit14Exit},
    {CONTROL(ComboBox2), DropDownList, "GroupBox1", 352, 24, 65, 21, 8, "", "", true, {"F", "R", "4"},
     &TForm1::ComboBox5Change, nullptr},
    {CONTROL(ComboBox3), DropDownList, "GroupBox1", 424, 24, 65, 21, 9, "", "", true, {"P", "D", "E"},
     &TForm1::ComboBox5Change, nullptr},
    {CONTROL(GroupBox5), Frame, "GroupBox1", 256, 48, 57, 145, 10, "Bremsen", "", false, {}, nullptr, nullptr},
    {CONTROL(LabeledEdit15), LabeledEdit, "GroupBox5", 8, 36, 41, 21, 0, "Stärke", "", true, {},
     &TForm1::LabeledEdit1Change, &TForm1::LabeledEdit15Exit},
    {CONTROL(LabeledEdit16), LabeledEdit, "GroupBox5", 8, 76, 41, 21, 1, "Neigung", "", true, {},
     &TForm1::LabeledEdit1Change, &TForm1::LabeledEdit16Exit},
    {CONTROL(CheckBox1), CheckBox, "GroupBox5", 8, 112, 41, 17, 2, "ABS", "", true, {}, &TForm1::CheckBox1Click,
     nullptr},
    {CONTROL(LabeledEdit17), LabeledEdit, "GroupBox1", 264, 216, 73, 21, 11, "Lenkung", "", true, {},
     &TForm1::LabeledEdit1Change, &TForm1::LabeledEdit17Exit},
    {CONTROL(GroupBox6), Frame, "GroupBox1", 320, 48, 169, 145, 12, "Aufhängung", "", false, {}, nullptr, nullptr},
    {CONTROL(LabeledEdit18), LabeledEdit, "GroupBox6", 8, 36, 73, 21, 0, "Stärke", "", true, {},
     &TForm1::LabeledEdit1Change, &TForm1::LabeledEdit18Exit},
    {CONTROL(LabeledEdit19), LabeledEdit, "GroupBox6", 8, 76, 73, 21, 1, "Dämpfung", "", true, {},
     &TForm1::LabeledEdit1Change, &TForm1::LabeledEdit19Exit},
    {CONTROL(LabeledEdit23), LabeledEdit, "GroupBox6", 88, 36, 73, 21, 2, "obere Grenze", "", true, {},
     &TForm1::LabeledEdit1Change, &TForm1::LabeledEdit23Exit},
    {CONTROL(LabeledEdit24), LabeledEdit, "GroupBox6", 88, 76, 73, 21, 3, "untere Grenze", "", true, {},
     &TForm1::LabeledEdit1Change, &TForm1::LabeledEdit24Exit},
    {CONTROL(LabeledEdit25), LabeledEdit, "GroupBox6", 8, 116, 73, 21, 4, "relative Neigung", "", true, {},
     &TForm1::LabeledEdit1Change, &TForm1::LabeledEdit25Exit},
    {CONTROL(LabeledEdit26), LabeledEdit, "GroupBox6", 88, 116, 73, 21, 5, "ANTI-DIVE", "", true, {},
     &TForm1::LabeledEdit1Change, &TForm1::LabeledEdit26Exit},
    {CONTROL(LabeledEdit20), LabeledEdit, "GroupBox1", 368, 216, 105, 21, 13, "Türaufmach-Abstand", "", true, {},
     &TForm1::LabeledEdit1Change, &TForm1::LabeledEdit20Exit},
    {CONTROL(LabeledEdit21), LabeledEdit, "GroupBox1", 136, 256, 49, 21, 14, "Schaden",
     "gibt an, wieviel Schaden das Fahrzeug nimmt ()", true, {}, &TForm1::LabeledEdit1Change,
     &TForm1::LabeledEdit21Exit},
    {CONTROL(LabeledEdit22), LabeledEdit, "GroupBox1", 200, 256, 49, 21, 15, "Preis", "", true, {},
     &TForm1::LabeledEdit1Change, &TForm1::LabeledEdit22Exit},
    {CONTROL(GroupBox7), Frame, "GroupBox1", 8, 200, 121, 73, 16, "Licht", "", false, {}, nullptr, nullptr},
    {CONTROL(Label3), Label, "GroupBox7", 62, 16, 29, 13, -1, "hinten", "", false, {}, nullptr, nullptr},
    {CONTROL(Label4), Label, "GroupBox7", 8, 16, 27, 13, -1, "vorne", "", false, {}, nullptr, nullptr},
    {CONTROL(ComboBox4), DropDownList, "GroupBox7", 64, 32, 49, 21, 0, "", "", true,
     {"lang", "klein", "groß", "breit"}, &TForm1::ComboBox5Change, nullptr},
    {CONTROL(ComboBox5), DropDownList, "GroupBox7", 8, 32, 49, 21, 1, "", "", true, {}, &TForm1::ComboBox5Change,
     nullptr},
    {CONTROL(Button4), Button, "GroupBox1", 264, 256, 89, 25, 17, "Button4", "", false, {}, &TForm1::Button4Click,
     nullptr},
    {CONTROL(Button5), Button, "GroupBox1", 368, 256, 89, 25, 18, "Button4", "", false, {}, &TForm1::Button5Click,
     nullptr},
    {CONTROL(Button1), Button, "Form1", 144, 320, 105, 25, 3, "Daten ändern", "", false, {}, &TForm1::Button1Click,
     nullptr},
    // The language box switches the language when the user chooses another file.
    {CONTROL(ComboBox6), DropDown, "Form1", 552, 320, 105, 21, 4, "", "", false, {}, &TForm1::ComboBox6Change,
     nullptr},
    {CONTROL(FileListBox1), FileList, "Form1", 8, -8, 17, 17, 5, "", "", false, {}, nullptr, nullptr},
    {CONTROL(Button2), Button, "Form1", 408, 320, 137, 25, 6, "Button2", "", false, {}, &TForm1::Button2Click,
     nullptr},
    {CONTROL(Button3), Button, "Form1", 264, 320, 137, 25, 7, "Button2", "", false, {}, &TForm1::Button3Click,
     nullptr},
};

#undef CONTROL

// False for a null pointer or any control that is not a combo box, because dynamic_cast gives null
// in both cases.
bool IsComboBoxOfStyle(const TControl* control, TComboBoxStyle style) {
    const auto* box = dynamic_cast<const TComboBox*>(control);
    return box != nullptr && box->Style() == style;
}

// Uses dynamic_cast, so a control of a class derived from the expected one also counts as that
// kind.
bool IsOfKind(const TControl* control, Kind kind) {
    switch (kind) {
        case Label: return dynamic_cast<const TLabel*>(control) != nullptr;
        case ListBox: return dynamic_cast<const TListBox*>(control) != nullptr;
        // ComboBox2 to ComboBox5 and ComboBox1 must be drop-down lists the user can only pick
        // from. ComboBox6, the language box, must be the style that takes typed text.
        case DropDownList: return IsComboBoxOfStyle(control, TComboBoxStyle::csDropDownList);
        case DropDown: return IsComboBoxOfStyle(control, TComboBoxStyle::csDropDown);
        case Frame: return dynamic_cast<const TGroupBox*>(control) != nullptr;
        case LabeledEdit: return dynamic_cast<const TLabeledEdit*>(control) != nullptr;
        case CheckBox: return dynamic_cast<const TCheckBox*>(control) != nullptr;
        case Button: return dynamic_cast<const TButton*>(control) != nullptr;
        case FileList: return dynamic_cast<const TFileListBox*>(control) != nullptr;
    }
    // Reached only for a value outside the enumerators, which the table never uses.
    return false;
}

// The caption a control shows, or a labelled editor's label; empty for the other kinds.
std::string DesignText(const TControl* control) {
    // For a labelled editor the design's text is its label's caption, not its typed text. List
    // boxes, combo boxes and the file list fall through to "", so their rows hold "".
    if (const auto* label = dynamic_cast<const TLabel*>(control)) return label->Caption();
    if (const auto* frame = dynamic_cast<const TGroupBox*>(control)) return frame->Caption();
    if (const auto* edit = dynamic_cast<const TLabeledEdit*>(control)) return edit->EditLabel().Caption();
    if (const auto* box = dynamic_cast<const TCheckBox*>(control)) return box->Caption();
    if (const auto* button = dynamic_cast<const TButton*>(control)) return button->Caption();
    return "";
}

// Each list kind's lines, in the form the controls hold them. Checked against InCodePage1252 of
// the row's items.
std::vector<std::string> ItemsOf(const TControl* control) {
    if (const auto* list = dynamic_cast<const TListBox*>(control)) return list->Items.Lines().Lines();
    if (const auto* box = dynamic_cast<const TComboBox*>(control)) return box->Items.Lines().Lines();
    if (const auto* files = dynamic_cast<const TFileListBox*>(control)) return files->Items.Lines().Lines();
    return {};
}

// Converts the table's UTF-8 strings into the single-byte form the controls hold, so that, for
// instance, ComboBox4's "groß" compares equal.
std::vector<std::string> InCodePage1252(const std::vector<const char*>& texts) {
    std::vector<std::string> converted;
    for (const char* text : texts) converted.push_back(Cp1252FromUtf8(text));
    return converted;
}

// OnChange of an editor or a drop-down, OnClick of a list box, check box or button.
const TNotifyEvent* ChangeOrClickEvent(TControl* control) {
    // Returns the address of the slot itself, so ExpectWiredTo can tell an absent slot (null) from
    // an empty one. Labels, frames and the file list have none.
    if (auto* list = dynamic_cast<TListBox*>(control)) return &list->OnClick;
    if (auto* box = dynamic_cast<TComboBox*>(control)) return &box->OnChange;
    if (auto* edit = dynamic_cast<TLabeledEdit*>(control)) return &edit->OnChange;
    if (auto* box = dynamic_cast<TCheckBox*>(control)) return &box->OnClick;
    if (auto* button = dynamic_cast<TButton*>(control)) return &button->OnClick;
    return nullptr;
}

// Only labelled editors take part in the exit checks; any other control gives null.
const TNotifyEvent* ExitEvent(TControl* control) {
    if (auto* edit = dynamic_cast<TLabeledEdit*>(control)) return &edit->OnExit;
    return nullptr;
}

// Checks one event slot against the handler the design wires to it, or against none.
void ExpectWiredTo(TForm1* form, const TNotifyEvent* event, Handler handler, const std::string& what) {
    // With no handler designed, a missing slot passes, and a present slot must be empty.
    if (handler == nullptr) {
        if (event != nullptr) {
            EXPECT_FALSE(static_cast<bool>(*event)) << what << " has a handler";
        }
        return;
    }
    // A designed handler on a control without that slot fails here, and the ASSERT stops only this
    // helper, not the test.
    ASSERT_NE(event, nullptr) << what << " does not exist";
    // Compares both the object and the member function, so a slot wired to another form or another
    // handler fails.
    EXPECT_TRUE(*event == TNotifyEvent(form, handler)) << what << " is not wired to its handler";
}

class MainWindowDesignTest : public testing::Test {
protected:
    // The form created first becomes the application's main form, which WindowHasItsDesignSettings
    // relies on. TearDown destroys it, so every test starts from a freshly built window.
    void SetUp() override { Application->CreateForm(form); }
    void TearDown() override { Application->DestroyForms(); }

    // Shows the window as it was built: without the start-up, and without the exit checks,
    // which would object to the editors' empty texts while the focus moves on.
    void ShowWithoutStartUp() {
        // Clearing OnShow keeps FormShow's start-up from running, so the window stays as
        // FormCreate built it.
        form->OnShow = TNotifyEvent();
        // Moving the focus with Tab fires OnExit on each editor left behind. Cleared here because
        // those handlers would object to the empty texts.
        for (TLabeledEdit* editor : form->Editors) editor->OnExit = TNotifyEvent();
        // The window must be active for the key presses of ExpectTabOrder to reach it.
        ASSERT_TRUE(ShowActive(*form));
    }

    // Presses Tab from each control in turn and checks where the focus lands.
    void ExpectTabOrder(const std::vector<TControl*>& order) {
        // The first control is focused directly. Eventually waits because the focus change arrives
        // through the event loop, not at once.
        order.front()->SetFocus();
        ASSERT_TRUE(Eventually([&] { return order.front()->Focused(); })) << order.front()->Name();
        // Each step presses one Tab and expects the focus to move from order[i-1] to order[i]. The
        // ASSERT stops at the first wrong step, and the message names where the focus went
        // instead.
        for (std::size_t i = 1; i < order.size(); ++i) {
            PressTab();
            ASSERT_TRUE(Eventually([&] { return order[i]->Focused(); }))
                << "Tab from " << order[i - 1]->Name() << " went to " << FocusedControlName()
                << " instead of " << order[i]->Name();
        }
    }

    ScriptedDialogsScope dialogs;
    TForm1* form = nullptr;
};

// Checks that the design's controls come in creation order, with the kind, parent, place, size and
// tab order of each row.
TEST_F(MainWindowDesignTest, ControlsAreCreatedInDesignOrderWithTheirKindPlaceSizeAndTabOrder) {
    std::vector<std::string> designed;
    for (const ControlRow& row : Design) designed.push_back(row.name);
    // The design's controls, in its order; the editors of the other kinds of line, the flags
    // button and the undo, redo, changes and problems buttons come with the program (see
    // TheKindEditorsWaitHiddenFirstInTheRecordFrame, TheFlagsButtonFitsTheFramesFreeCornerAfterPaste
    // and UndoRedoChangesAndProblemsSitInARowOfTheirOwnBelowTheDesign).
    std::vector<std::string> created;
    // Controls the program adds beyond the design are skipped, so the remaining names must match
    // the table entry for entry.
    for (const TControl* control : form->AllControls())
        if (std::find(form->KindEditors.begin(), form->KindEditors.end(), control) == form->KindEditors.end() &&
            control != form->Button6 && control != form->UndoButton && control != form->RedoButton &&
            control != form->ChangesButton && control != form->ProblemsButton)
            created.push_back(control->Name());
    EXPECT_EQ(created, designed);

    for (const ControlRow& row : Design) {
        SCOPED_TRACE(row.name);
        // Each row's function reads the member straight from the form, so a control that exists
        // but is not stored in its member fails here.
        TControl* control = row.member(*form);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Name(), row.name);
        // Finding the control by name must give the very object the member holds.
        EXPECT_EQ(form->FindControl(row.name), control);
        EXPECT_TRUE(IsOfKind(control, row.kind));
        ASSERT_NE(control->Parent(), nullptr);
        EXPECT_EQ(control->Parent()->Name(), row.parent);
        EXPECT_EQ(control->OwnerForm(), form);
        EXPECT_EQ(control->Left(), row.left);
        EXPECT_EQ(control->Top(), row.top);
        // A label's width follows its caption in the window's font.
        if (row.kind != Label) {
            EXPECT_EQ(control->Width(), row.width);
        }
        EXPECT_EQ(control->Height(), row.height);
        // Labels report -1 here, as their rows do.
        EXPECT_EQ(control->TabOrder(), row.tab);
    }
}

// Until a boat, bike or flying line is shown, its editors wait hidden in the record frame, first
// in its focus order, four to a row clear of the copy and paste buttons.
TEST_F(MainWindowDesignTest, TheKindEditorsWaitHiddenFirstInTheRecordFrame) {
    // KindEditorCount editors, named on from LabeledEdit27. Entry 5, for instance, sits in row 1,
    // column 1: left 8 + 128 × 1 = 136, top 24 + 40 × 1 = 64.
    for (int entry = 0; entry < KindEditorCount; ++entry) {
        const TLabeledEdit* editor = form->KindEditors[static_cast<std::size_t>(entry)];
        SCOPED_TRACE(entry);
        EXPECT_EQ(editor->Name(), "LabeledEdit" + std::to_string(27 + entry));
        EXPECT_EQ(editor->Parent(), form->GroupBox1);
        EXPECT_FALSE(editor->Visible());
        // Each hidden editor reports order 0; being hidden, none of them is reached by Tab in
        // TabMovesThroughEveryControlInTheDesignedFocusOrder.
        EXPECT_EQ(editor->TabOrder(), 0);
        EXPECT_EQ(editor->Left(), 8 + 128 * (entry % 4));
        EXPECT_EQ(editor->Top(), 24 + 40 * (entry / 4));
        // The bottom of every editor must end at least 8 pixels above the copy button, which sits
        // at 256 in the frame, so no editor may reach below 248.
        EXPECT_LE(editor->Top() + editor->Height(), form->Button4->Top() - 8);
    }
    // The frame lists its children in creation order, so the first kind editor must come before
    // every designed control.
    EXPECT_EQ(form->GroupBox1->Controls().front(), form->KindEditors.front()) << "made first, so first at order 0";
}

// The flags button sits right of the paste button, as far from the frame's edge as the design's
// controls sit from its left edge, and touches no designed control.
TEST_F(MainWindowDesignTest, TheFlagsButtonFitsTheFramesFreeCornerAfterPaste) {
    const TButton* flags = form->Button6;
    EXPECT_EQ(flags->Parent(), form->GroupBox1);
    EXPECT_EQ(flags->Top(), form->Button5->Top());
    EXPECT_EQ(flags->Height(), form->Button5->Height());
    // Button5 sits at 368 and is 89 wide, so the flags button starts at 368 + 89 + 8 = 465.
    EXPECT_EQ(flags->Left(), form->Button5->Left() + form->Button5->Width() + 8);
    // The frame is 513 wide, so the right edge must be 505 and the button 40 wide.
    EXPECT_EQ(flags->Left() + flags->Width(), form->GroupBox1->Width() - 8);
    // The flags button follows the paste button in the focus order: 18 + 1 = 19.
    EXPECT_EQ(flags->TabOrder(), form->Button5->TabOrder() + 1);
    EXPECT_TRUE(flags->Visible());
    for (const TControl* control : form->GroupBox1->Controls()) {
        // Hidden controls, such as the waiting kind editors, may overlap it.
        if (control == flags || !control->Visible()) continue;
        // Two boxes are apart when one lies wholly left of, right of, above or below the other.
        // Touching edges count as apart, because the comparisons use <=.
        const bool apart = control->Left() + control->Width() <= flags->Left() ||
                           flags->Left() + flags->Width() <= control->Left() ||
                           control->Top() + control->Height() <= flags->Top() ||
                           flags->Top() + flags->Height() <= control->Top();
        EXPECT_TRUE(apart) << control->Name();
    }
}

// The window grows by a row for undo, redo and the list of changes, under the design's buttons; no
// designed control moves, and undo and redo start disabled, with nothing to undo.
TEST_F(MainWindowDesignTest, UndoRedoChangesAndProblemsSitInARowOfTheirOwnBelowTheDesign) {
    // Each of the four buttons sits at 320 + 25 + 7 = 352, Button1's top plus its height plus the
    // gap. Only the changes and problems buttons start enabled.
    for (const TButton* button : {form->UndoButton, form->RedoButton, form->ChangesButton, form->ProblemsButton}) {
        SCOPED_TRACE(button->Name());
        EXPECT_EQ(button->Parent(), form);
        EXPECT_EQ(button->Top(), form->Button1->Top() + form->Button1->Height() + 7);
        EXPECT_EQ(button->Height(), form->Button1->Height());
        EXPECT_EQ(button->Width(), form->Button1->Width());
        EXPECT_EQ(button->Enabled(), button == form->ChangesButton || button == form->ProblemsButton);
        // Every visible control placed directly on the window must end at or above that row.
        // ListBox1, for instance, ends at 32 + 313 = 345; FileListBox1 is skipped as hidden.
        for (const ControlRow& row : Design) {
            const TControl* control = row.member(*form);
            if (control->Parent() != form || !control->Visible()) continue;
            EXPECT_TRUE(control->Top() + control->Height() <= button->Top()) << row.name;
        }
    }
    // With Button1's left of 144 and a width of 105, the row runs 144, 256, 368 and 480, so the
    // problems button ends at 585. That is within the language box's right edge at 552 + 105 =
    // 657.
    EXPECT_EQ(form->UndoButton->Left(), form->Button1->Left());
    EXPECT_EQ(form->RedoButton->Left(), form->UndoButton->Left() + form->UndoButton->Width() + 7);
    // The four come after Button3's tab order 7, at 8, 9, 10 and 11.
    EXPECT_EQ(form->UndoButton->TabOrder(), form->Button3->TabOrder() + 1);
    EXPECT_EQ(form->RedoButton->TabOrder(), form->UndoButton->TabOrder() + 1);
    EXPECT_EQ(form->ChangesButton->Left(), form->RedoButton->Left() + form->RedoButton->Width() + 7);
    EXPECT_EQ(form->ChangesButton->TabOrder(), form->RedoButton->TabOrder() + 1);
    EXPECT_EQ(form->ProblemsButton->Left(), form->ChangesButton->Left() + form->ChangesButton->Width() + 7);
    EXPECT_EQ(form->ProblemsButton->TabOrder(), form->ChangesButton->TabOrder() + 1);
    EXPECT_LE(form->ProblemsButton->Left() + form->ProblemsButton->Width(), form->ComboBox6->Left() + form->ComboBox6->Width());
}

TEST_F(MainWindowDesignTest, ControlsCarryTheirDesignTextsAndStates) {
    for (const ControlRow& row : Design) {
        SCOPED_TRACE(row.name);
        TControl* control = row.member(*form);
        ASSERT_NE(control, nullptr);
        // Texts and hints are compared after conversion, because the controls hold code page 1252
        // bytes.
        EXPECT_EQ(DesignText(control), Cp1252FromUtf8(row.text));
        EXPECT_EQ(control->Hint(), Cp1252FromUtf8(row.hint));
        EXPECT_EQ(control->ShowHint(), row.showHint);
        EXPECT_EQ(ItemsOf(control), InCodePage1252(row.items));
        // Every designed control starts enabled except the paste button, which waits for something
        // to be copied.
        EXPECT_EQ(control->Enabled(), control != form->Button5);
        // Every designed control starts shown except the file list, which is never shown.
        EXPECT_EQ(control->Visible(), control != form->FileListBox1);
    }
    // The design's umlauts reach the controls as single code page 1252 bytes.
    EXPECT_EQ(form->GroupBox2->Caption(), "Gr\xF6\xDF" "e");
    // The file list lists only .txt files.
    EXPECT_EQ(form->FileListBox1->Mask(), "*.txt");

    // Nothing is selected, typed or ticked yet.
    EXPECT_EQ(form->ListBox1->ItemIndex(), -1);
    // Each combo box, the language box included, starts with no entry chosen and no text.
    for (TComboBox* box : {form->ComboBox1, form->ComboBox2, form->ComboBox3, form->ComboBox4,
                           form->ComboBox5, form->ComboBox6}) {
        EXPECT_EQ(box->ItemIndex(), -1) << box->Name();
        EXPECT_EQ(box->Text(), "") << box->Name();
    }
    for (const TLabeledEdit* editor : form->Editors) EXPECT_EQ(editor->Text(), "") << editor->Name();
    EXPECT_FALSE(form->CheckBox1->Checked());
}

TEST_F(MainWindowDesignTest, EveryEventIsWiredToItsHandler) {
    for (const ControlRow& row : Design) {
        TControl* control = row.member(*form);
        ASSERT_NE(control, nullptr) << row.name;
        // The message names the row and the slot, so a failure points at the one event that is
        // wired wrongly.
        ExpectWiredTo(form, ChangeOrClickEvent(control), row.changeOrClick, std::string(row.name) + " OnChange/OnClick");
        ExpectWiredTo(form, ExitEvent(control), row.exit, std::string(row.name) + " OnExit");
    }
    // The form's own events are checked outside the table, because they belong to no control row.
    EXPECT_TRUE(form->OnCreate == TNotifyEvent(form, &TForm1::FormCreate));
    EXPECT_TRUE(form->OnShow == TNotifyEvent(form, &TForm1::FormShow));
    EXPECT_TRUE(form->OnCloseQuery == TCloseQueryEvent(form, &TForm1::FormCloseQuery));
    EXPECT_TRUE(form->OnClose == TCloseEvent(form, &TForm1::FormClose));

    // The comparison tells handlers apart, so the checks above can fail.
    EXPECT_FALSE(form->LabeledEdit4->OnExit == TNotifyEvent(form, &TForm1::LabeledEdit5Exit));
}

TEST_F(MainWindowDesignTest, WindowHasItsDesignSettings) {
    EXPECT_EQ(form->Name(), "Form1");
    // The same caption as the credits window.
    EXPECT_EQ(form->Caption(), "GTA VC - Wendrix v1.0");
    EXPECT_EQ(form->Left(), 90);
    EXPECT_EQ(form->Top(), 120);
    EXPECT_EQ(form->Width(), 676);
    // 386 from the design, plus 32 for the added row of buttons: its 7-pixel gap and 25-pixel
    // height.
    EXPECT_EQ(form->Height(), 386 + 32) << "the design's, and the row of undo and redo";
    EXPECT_EQ(form->BorderStyle(), TBorderStyle::bsSizeable);
    EXPECT_EQ(form->Font().Name, "MS Sans Serif");
    EXPECT_EQ(form->Font().Height, -11);
    // Filter text and pattern are both gta-vc.exe, so the open dialog offers only that one file
    // name.
    EXPECT_EQ(form->OpenDialog1.Filter, "gta-vc.exe|gta-vc.exe");
    // Holds only because SetUp creates this form first.
    EXPECT_EQ(Application->MainForm(), form);
}

TEST_F(MainWindowDesignTest, MembersHoldTheirInitialValuesAfterFormCreate) {
    // Nothing is loaded yet, so the settings, handling and language lines, the start folder and
    // every message text are empty.
    EXPECT_FALSE(form->HasUnsavedChanges()) << "no record shown, no line changed";
    EXPECT_FALSE(form->Button5->Enabled()) << "nothing copied";
    EXPECT_EQ(form->SettingsLines.Count(), 0);
    EXPECT_EQ(form->HandlingLines.Count(), 0);
    EXPECT_EQ(form->LanguageLines.Count(), 0);
    EXPECT_EQ(form->StartFolder, "");
    for (const std::string& text : form->MessageTexts) EXPECT_EQ(text, "");

    // In the order of the editors' numbers, not of the layout.
    for (std::size_t n = 0; n < form->Editors.size(); ++n) {
        // Editors is indexed by the editor's number, not by layout. LabeledEdit23, for instance,
        // comes right after LabeledEdit19 in the design, yet sits at Editors[22].
        const std::string name = "LabeledEdit" + std::to_string(n + 1);
        ASSERT_NE(form->Editors[n], nullptr) << name;
        EXPECT_EQ(form->Editors[n]->Name(), name) << "Editors[" << n << "]";
        EXPECT_EQ(form->Editors[n], form->FindControl(name)) << "Editors[" << n << "]";
    }
}

TEST_F(MainWindowDesignTest, TabMovesThroughEveryControlInTheDesignedFocusOrder) {
    // Shows the window without its start-up and without the exit checks, so focus moves freely
    // through empty editors.
    ShowWithoutStartUp();
    // A failed ASSERT inside ShowWithoutStartUp returns only from that helper; this check stops
    // the test as well.
    ASSERT_FALSE(HasFatalFailure());
    // Button5 is skipped while it is disabled, FileListBox1 because it is never shown; the flags
    // button follows the copy and paste buttons.
    ExpectTabOrder({form->LabeledEdit1,  form->LabeledEdit2,  form->LabeledEdit3,  form->LabeledEdit4,
                    form->LabeledEdit5,  form->LabeledEdit6,  form->LabeledEdit7,  form->LabeledEdit8,
                    form->LabeledEdit9,  form->LabeledEdit10, form->LabeledEdit11, form->LabeledEdit12,
                    form->LabeledEdit13, form->LabeledEdit14, form->ComboBox2,     form->ComboBox3,
                    form->LabeledEdit15, form->LabeledEdit16, form->CheckBox1,     form->LabeledEdit17,
                    form->LabeledEdit18, form->LabeledEdit19, form->LabeledEdit23, form->LabeledEdit24,
                    form->LabeledEdit25, form->LabeledEdit26, form->LabeledEdit20, form->LabeledEdit21,
                    form->LabeledEdit22, form->ComboBox4,     form->ComboBox5,     form->Button4,
                    form->Button6,       form->Button1,       form->ComboBox6,     form->Button2,
                    form->Button3,       form->ChangesButton, form->ProblemsButton, form->ComboBox1,
                    form->ListBox1,      form->LabeledEdit1});
}

TEST_F(MainWindowDesignTest, EnabledButton5TakesTheFocusAfterButton4) {
    // Enabling the paste button before showing puts it back into the focus order at its tab order
    // 18.
    form->Button5->SetEnabled(true);
    ShowWithoutStartUp();
    ASSERT_FALSE(HasFatalFailure());
    // After the paste button comes the flags button inside the frame. Tab then leaves the frame,
    // tab order 2 on the window, for Button1 at tab order 3.
    ExpectTabOrder({form->Button4, form->Button5, form->Button6, form->Button1});
}

}  // namespace
