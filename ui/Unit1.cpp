// The main window's design, its wiring and FormCreate.
#include "ui/Unit1.h"

#include <array>

#include "platform/Cp1252.h"

namespace {

// Design texts are written in UTF-8 here; the controls take code page 1252.
std::string T(const char* utf8) { return Cp1252FromUtf8(utf8); }

// The 26 value editors in the order of their numbers: the entries of Editors. Every one shows
// its hint and reports its changes to LabeledEdit1Change.
struct TValueEditorDesign {
    // Where MakeValueEditor stores the created editor, and where FormCreate reads it back into
    // Editors.
    TLabeledEdit* TForm1::*Member;
    const char* Name;
    // The frame the editor is made in; it is dereferenced when the editor is made, so that frame
    // must already exist. That is why editors 2 to 7, 9 to 11, 15 and 16, 18 and 19, and 23 to 26
    // are made inside the Design…Frame functions.
    TGroupBox* TForm1::*Parent;
    // Bounds inside the parent frame, in pixels.
    int Left, Top, Width, Height;
    // Focus order among the parent frame's children only.
    int TabOrder;
    const char* Label;  // UTF-8, as the design texts are written here
    const char* Hint;
    // The editor's own exit handler, which passes its zero-based entry to LeaveValueEditor.
    void (TForm1::*Exit)();
};

// EDITOR(7) gives &TForm1::LabeledEdit7, "LabeledEdit" "7"; the two literals join into
// "LabeledEdit7", filling both Member and Name.
#define EDITOR(number) &TForm1::LabeledEdit##number, "LabeledEdit" #number
// EXIT(7) pastes the tokens into &TForm1::LabeledEdit7Exit.
#define EXIT(number) &TForm1::LabeledEdit##number##Exit

// Row n - 1 must describe LabeledEdit n: MakeValueEditor and FormCreate both index by that rule,
// so reordering rows would give editors the wrong frame, label or handler.
const std::array<TValueEditorDesign, ValueEditorCount> ValueEditors = {{
    {EDITOR(1), &TForm1::GroupBox1, 8, 24, 57, 21, 0, "Masse", "1 bis 50000", EXIT(1)},
    {EDITOR(2), &TForm1::GroupBox2, 8, 32, 41, 21, 0, "X-Achse", "", EXIT(2)},
    {EDITOR(3), &TForm1::GroupBox2, 8, 72, 41, 21, 1, "Y-Achse", "", EXIT(3)},
    {EDITOR(4), &TForm1::GroupBox2, 8, 112, 41, 21, 2, "Z-Achse", "Schwerpunkt des Autos in der Z-Achse (-10 bis 10)",
     EXIT(4)},
    {EDITOR(5), &TForm1::GroupBox3, 8, 32, 41, 21, 0, "X-Achse", "", EXIT(5)},
    {EDITOR(6), &TForm1::GroupBox3, 8, 72, 41, 21, 1, "Y-Achse", "", EXIT(6)},
    {EDITOR(7), &TForm1::GroupBox3, 8, 112, 41, 21, 2, "Z-Achse", "", EXIT(7)},
    {EDITOR(8), &TForm1::GroupBox1, 136, 216, 89, 21, 3, "Tiefgang (Wasser)", "", EXIT(8)},
    {EDITOR(9), &TForm1::GroupBox4, 8, 32, 41, 21, 0, "Bodenhafung", "", EXIT(9)},
    {EDITOR(10), &TForm1::GroupBox4, 8, 72, 41, 21, 1, "Verlust", "", EXIT(10)},
    {EDITOR(11), &TForm1::GroupBox4, 8, 112, 41, 21, 2, "Neigung", "", EXIT(11)},
    {EDITOR(12), &TForm1::GroupBox1, 304, 24, 41, 21, 5, "Gänge", "1 bis 5", EXIT(12)},
    {EDITOR(13), &TForm1::GroupBox1, 80, 24, 89, 21, 6, "Höchstgeschw.", "1 bis 999", EXIT(13)},
    {EDITOR(14), &TForm1::GroupBox1, 192, 24, 97, 21, 7, "Beschleunigung", "", EXIT(14)},
    {EDITOR(15), &TForm1::GroupBox5, 8, 36, 41, 21, 0, "Stärke", "", EXIT(15)},
    {EDITOR(16), &TForm1::GroupBox5, 8, 76, 41, 21, 1, "Neigung", "", EXIT(16)},
    {EDITOR(17), &TForm1::GroupBox1, 264, 216, 73, 21, 11, "Lenkung", "", EXIT(17)},
    {EDITOR(18), &TForm1::GroupBox6, 8, 36, 73, 21, 0, "Stärke", "", EXIT(18)},
    {EDITOR(19), &TForm1::GroupBox6, 8, 76, 73, 21, 1, "Dämpfung", "", EXIT(19)},
    {EDITOR(20), &TForm1::GroupBox1, 368, 216, 105, 21, 13, "Türaufmach-Abstand", "", EXIT(20)},
    {EDITOR(21), &TForm1::GroupBox1, 136, 256, 49, 21, 14, "Schaden", "gibt an, wieviel Schaden das Fahrzeug nimmt ()",
     EXIT(21)},
    {EDITOR(22), &TForm1::GroupBox1, 200, 256, 49, 21, 15, "Preis", "", EXIT(22)},
    {EDITOR(23), &TForm1::GroupBox6, 88, 36, 73, 21, 2, "obere Grenze", "", EXIT(23)},
    {EDITOR(24), &TForm1::GroupBox6, 88, 76, 73, 21, 3, "untere Grenze", "", EXIT(24)},
    {EDITOR(25), &TForm1::GroupBox6, 8, 116, 73, 21, 4, "relative Neigung", "", EXIT(25)},
    {EDITOR(26), &TForm1::GroupBox6, 88, 116, 73, 21, 5, "ANTI-DIVE", "", EXIT(26)},
}};

#undef EDITOR
#undef EXIT

}  // namespace

TForm1* Form1 = nullptr;

// DesignWindow sets the window's own bounds, font and handlers; the controls follow, each with an
// explicit tab order, so the list box (order 1) is reached after the section box (order 0) though
// it is made before it.
TForm1::TForm1() : TForm("Form1") {
    DesignWindow();

    Label5 = Make<TLabel>(this, "Label5");
    Label5->SetBounds(552, 304, 40, 13);
    Label5->SetCaption(T("Sprache"));

    ListBox1 = Make<TListBox>(this, "ListBox1");
    ListBox1->SetBounds(8, 32, 129, 313);
    ListBox1->SetTabOrder(1);
    ListBox1->OnClick = TNotifyEvent(this, &TForm1::ListBox1Click);

    // Drop-down list only, with no typing; ChoiceListBox maps the Sections list to this box.
    ComboBox1 = Make<TComboBox>(this, "ComboBox1", TComboBoxStyle::csDropDownList);
    ComboBox1->SetBounds(8, 8, 129, 21);
    ComboBox1->SetTabOrder(0);
    ComboBox1->OnChange = TNotifyEvent(this, &TForm1::ComboBox1Change);

    DesignRecordFrame();

    Button1 = Make<TButton>(this, "Button1");
    Button1->SetBounds(144, 320, 105, 25);
    Button1->SetTabOrder(3);
    Button1->SetCaption(T("Daten ändern"));
    Button1->OnClick = TNotifyEvent(this, &TForm1::Button1Click);

    // csDropDown, unlike the data boxes' csDropDownList, has an editable text field.
    ComboBox6 = Make<TComboBox>(this, "ComboBox6", TComboBoxStyle::csDropDown);
    ComboBox6->SetBounds(552, 320, 105, 21);
    ComboBox6->SetTabOrder(4);
    ComboBox6->OnChange = TNotifyEvent(this, &TForm1::ComboBox6Change);

    // Hidden and placed partly off the window, it lists only .txt files and is not shown.
    FileListBox1 = Make<TFileListBox>(this, "FileListBox1");
    FileListBox1->SetBounds(8, -8, 17, 17);
    FileListBox1->SetTabOrder(5);
    FileListBox1->SetMask("*.txt");
    FileListBox1->SetVisible(false);

    Button2 = Make<TButton>(this, "Button2");
    Button2->SetBounds(408, 320, 137, 25);
    Button2->SetTabOrder(6);
    // A placeholder caption, like Button3's below; the RestoreRecordButton and RestoreAllButton
    // language lines replace both.
    Button2->SetCaption(T("Button2"));
    Button2->OnClick = TNotifyEvent(this, &TForm1::Button2Click);

    Button3 = Make<TButton>(this, "Button3");
    Button3->SetBounds(264, 320, 137, 25);
    Button3->SetTabOrder(7);
    Button3->SetCaption(T("Button2"));
    Button3->OnClick = TNotifyEvent(this, &TForm1::Button3Click);

    // A row below the design's, for the window to grow by rather than move a designed control.
    UndoButton = Make<TButton>(this, "UndoButton");
    // Top 352 is the design's button row at 320, plus its height of 25 and a gap of 7.
    UndoButton->SetBounds(144, 352, 105, 25);
    UndoButton->SetTabOrder(8);
    // Plain ASCII is the same in code page 1252, so T is not needed; the HistoryTextLine::Undo
    // language line replaces it.
    UndoButton->SetCaption("Undo");
    // Disabled until HistoryChanged finds a step in the history.
    UndoButton->SetEnabled(false);
    UndoButton->SetShowHint(true);
    UndoButton->OnClick = TNotifyEvent(this, &TForm1::UndoButtonClick);

    RedoButton = Make<TButton>(this, "RedoButton");
    RedoButton->SetBounds(256, 352, 105, 25);
    RedoButton->SetTabOrder(9);
    RedoButton->SetCaption("Redo");
    RedoButton->SetEnabled(false);
    RedoButton->SetShowHint(true);
    RedoButton->OnClick = TNotifyEvent(this, &TForm1::RedoButtonClick);

    ChangesButton = Make<TButton>(this, "ChangesButton");
    ChangesButton->SetBounds(368, 352, 105, 25);
    ChangesButton->SetTabOrder(10);
    ChangesButton->SetCaption("Changes");
    ChangesButton->SetShowHint(true);
    ChangesButton->OnClick = TNotifyEvent(this, &TForm1::ChangesButtonClick);

    ProblemsButton = Make<TButton>(this, "ProblemsButton");
    ProblemsButton->SetBounds(480, 352, 105, 25);
    ProblemsButton->SetTabOrder(11);
    ProblemsButton->SetCaption("Problems");
    ProblemsButton->SetShowHint(true);
    ProblemsButton->OnClick = TNotifyEvent(this, &TForm1::ProblemsButtonClick);

    // The open dialog offers only the game's executable; the text before the bar is the filter's
    // description, the part after it the pattern.
    OpenDialog1.Filter = "gta-vc.exe|gta-vc.exe";
}

void TForm1::DesignWindow() {
    SetCaption(T("GTA VC - Wendrix v1.0"));
    // The design's 386 pixels, and 32 more for the row of the undo, redo, changes and problems
    // buttons.
    SetBounds(90, 120, 676, 418);
    SetBorderStyle(TBorderStyle::bsSizeable);
    SetFont(TFont{"MS Sans Serif", -11});
    SetIcon(":/icon.png");
    // OnCreate is set before any control exists; FormCreate itself runs only after construction,
    // when every editor it reads exists.
    OnCreate = TNotifyEvent(this, &TForm1::FormCreate);
    OnShow = TNotifyEvent(this, &TForm1::FormShow);
    OnCloseQuery = TCloseQueryEvent(this, &TForm1::FormCloseQuery);
    OnClose = TCloseEvent(this, &TForm1::FormClose);
    OnShortCut = TShortCutEvent(this, &TForm1::FormShortCut);
}

// GroupBox1 holds the controls of the shown record.
void TForm1::DesignRecordFrame() {
    GroupBox1 = Make<TGroupBox>(this, "GroupBox1");
    GroupBox1->SetBounds(144, 8, 513, 289);
    GroupBox1->SetTabOrder(2);

    // The kind editors need GroupBox1, so they follow it at once, before every standard control.
    MakeKindEditors();

    // Label1 and Label2 stand at the left edges of ComboBox2 (352) and ComboBox3 (424), above
    // them.
    Label1 = Make<TLabel>(GroupBox1, "Label1");
    Label1->SetBounds(352, 8, 35, 13);
    Label1->SetCaption(T("Fahrtyp"));

    Label2 = Make<TLabel>(GroupBox1, "Label2");
    Label2->SetBounds(424, 8, 41, 13);
    Label2->SetCaption(T("Motortyp"));

    // Editor 1's frame is GroupBox1, so it can be made here; editors in inner frames wait for
    // their frame's Design function.
    MakeValueEditor(1);

    DesignSizeFrame();
    DesignCentreOfMassFrame();

    MakeValueEditor(8);

    DesignGripFrame();

    MakeValueEditor(12);
    MakeValueEditor(13);
    MakeValueEditor(14);

    // ChoiceListBox maps the DriveTypes list to this box, and RecordControls binds it to token 15
    // with Label1.
    ComboBox2 = Make<TComboBox>(GroupBox1, "ComboBox2", TComboBoxStyle::csDropDownList);
    ComboBox2->SetBounds(352, 24, 65, 21);
    ComboBox2->SetTabOrder(8);
    ComboBox2->Items.Add(T("F"));
    ComboBox2->Items.Add(T("R"));
    ComboBox2->Items.Add(T("4"));
    ComboBox2->SetShowHint(true);
    // All four data choice boxes share one change handler.
    ComboBox2->OnChange = TNotifyEvent(this, &TForm1::ComboBox5Change);

    ComboBox3 = Make<TComboBox>(GroupBox1, "ComboBox3", TComboBoxStyle::csDropDownList);
    ComboBox3->SetBounds(424, 24, 65, 21);
    ComboBox3->SetTabOrder(9);
    ComboBox3->Items.Add(T("P"));
    ComboBox3->Items.Add(T("D"));
    ComboBox3->Items.Add(T("E"));
    ComboBox3->SetShowHint(true);
    ComboBox3->OnChange = TNotifyEvent(this, &TForm1::ComboBox5Change);

    DesignBrakesFrame();

    MakeValueEditor(17);

    DesignSuspensionFrame();

    MakeValueEditor(20);
    MakeValueEditor(21);
    MakeValueEditor(22);

    DesignLightsFrame();

    Button4 = Make<TButton>(GroupBox1, "Button4");
    Button4->SetBounds(264, 256, 89, 25);
    Button4->SetTabOrder(17);
    // A placeholder that the CopyButton language line replaces; PasteButton replaces Button5's.
    Button4->SetCaption(T("Button4"));
    Button4->OnClick = TNotifyEvent(this, &TForm1::Button4Click);

    // Nothing has been copied yet, so there is nothing to paste.
    Button5 = Make<TButton>(GroupBox1, "Button5");
    Button5->SetBounds(368, 256, 89, 25);
    Button5->SetTabOrder(18);
    Button5->SetCaption(T("Button4"));
    Button5->SetEnabled(false);
    Button5->OnClick = TNotifyEvent(this, &TForm1::Button5Click);

    // In the frame's free corner right of the paste button, after it in the focus order.
    Button6 = Make<TButton>(GroupBox1, "Button6");
    // Left 465 is the paste button's 368 + 89 + 8; a width of 40 ends at 505, inside the frame's
    // 513.
    Button6->SetBounds(465, 256, 40, 25);
    Button6->SetTabOrder(19);
    Button6->SetShowHint(true);
    // FlagsTextLine::OpenButton replaces this caption.
    Button6->SetCaption("Flags");
    Button6->OnClick = TNotifyEvent(this, &TForm1::Button6Click);
}

void TForm1::DesignSizeFrame() {
    GroupBox2 = Make<TGroupBox>(GroupBox1, "GroupBox2");
    GroupBox2->SetBounds(8, 48, 65, 145);
    GroupBox2->SetTabOrder(1);
    GroupBox2->SetCaption(T("Größe"));

    MakeValueEditor(2);
    MakeValueEditor(3);
    MakeValueEditor(4);
}

void TForm1::DesignCentreOfMassFrame() {
    GroupBox3 = Make<TGroupBox>(GroupBox1, "GroupBox3");
    GroupBox3->SetBounds(80, 48, 73, 145);
    GroupBox3->SetTabOrder(2);
    GroupBox3->SetCaption(T("Schwerpunkt"));

    MakeValueEditor(5);
    MakeValueEditor(6);
    MakeValueEditor(7);
}

void TForm1::DesignGripFrame() {
    GroupBox4 = Make<TGroupBox>(GroupBox1, "GroupBox4");
    GroupBox4->SetBounds(160, 48, 89, 145);
    GroupBox4->SetTabOrder(4);
    GroupBox4->SetCaption(T("Bodenhaftung"));

    MakeValueEditor(9);
    MakeValueEditor(10);
    MakeValueEditor(11);
}

void TForm1::DesignBrakesFrame() {
    GroupBox5 = Make<TGroupBox>(GroupBox1, "GroupBox5");
    GroupBox5->SetBounds(256, 48, 57, 145);
    GroupBox5->SetTabOrder(10);
    GroupBox5->SetCaption(T("Bremsen"));

    MakeValueEditor(15);
    MakeValueEditor(16);

    // Below editors 15 and 16, which stand at tops 36 and 76, in the same column.
    CheckBox1 = Make<TCheckBox>(GroupBox5, "CheckBox1");
    CheckBox1->SetBounds(8, 112, 41, 17);
    CheckBox1->SetTabOrder(2);
    CheckBox1->SetCaption(T("ABS"));
    CheckBox1->SetShowHint(true);
    CheckBox1->OnClick = TNotifyEvent(this, &TForm1::CheckBox1Click);
}

void TForm1::DesignSuspensionFrame() {
    GroupBox6 = Make<TGroupBox>(GroupBox1, "GroupBox6");
    GroupBox6->SetBounds(320, 48, 169, 145);
    GroupBox6->SetTabOrder(12);
    GroupBox6->SetCaption(T("Aufhängung"));

    MakeValueEditor(18);
    MakeValueEditor(19);
    MakeValueEditor(23);
    MakeValueEditor(24);
    MakeValueEditor(25);
    MakeValueEditor(26);
}

// ComboBox5 holds the front lights and ComboBox4 the rear ones, each below its label.
void TForm1::DesignLightsFrame() {
    GroupBox7 = Make<TGroupBox>(GroupBox1, "GroupBox7");
    GroupBox7->SetBounds(8, 200, 121, 73);
    GroupBox7->SetTabOrder(16);
    GroupBox7->SetCaption(T("Licht"));

    Label3 = Make<TLabel>(GroupBox7, "Label3");
    Label3->SetBounds(62, 16, 29, 13);
    Label3->SetCaption(T("hinten"));

    Label4 = Make<TLabel>(GroupBox7, "Label4");
    Label4->SetBounds(8, 16, 27, 13);
    Label4->SetCaption(T("vorne"));

    ComboBox4 = Make<TComboBox>(GroupBox7, "ComboBox4", TComboBoxStyle::csDropDownList);
    ComboBox4->SetBounds(64, 32, 49, 21);
    ComboBox4->SetTabOrder(0);
    ComboBox4->Items.Add(T("lang"));
    ComboBox4->Items.Add(T("klein"));
    ComboBox4->Items.Add(T("groß"));
    ComboBox4->Items.Add(T("breit"));
    ComboBox4->SetShowHint(true);
    ComboBox4->OnChange = TNotifyEvent(this, &TForm1::ComboBox5Change);

    ComboBox5 = Make<TComboBox>(GroupBox7, "ComboBox5", TComboBoxStyle::csDropDownList);
    ComboBox5->SetBounds(8, 32, 49, 21);
    ComboBox5->SetTabOrder(1);
    ComboBox5->SetShowHint(true);
    ComboBox5->OnChange = TNotifyEvent(this, &TForm1::ComboBox5Change);
}

TMsgAnswer TForm1::MessageBoxOfSlots(int TextSlot, TMsgButtons Buttons, TMsgIcon Icon) const {
    // The caption comes from the slot after TextSlot, so TextSlot must be at most
    // MessageSlot::Count - 2; slot 4, for example, shows MessageTexts[4] captioned
    // MessageTexts[5].
    return Application->MessageBox(MessageTexts[TextSlot], MessageTexts[TextSlot + 1], Buttons, Icon);
}

void TForm1::MakeValueEditor(int Number) {
    // Number runs from 1 to 26; Number 4 reads row 3 and makes LabeledEdit4 in GroupBox2 at 8,
    // 112.
    const TValueEditorDesign& design = ValueEditors[Number - 1];
    TLabeledEdit* editor = Make<TLabeledEdit>(this->*design.Parent, design.Name);
    editor->SetBounds(design.Left, design.Top, design.Width, design.Height);
    editor->SetTabOrder(design.TabOrder);
    editor->EditLabel().SetCaption(T(design.Label));
    editor->SetHint(T(design.Hint));
    editor->SetShowHint(true);
    // Every value editor shares one change handler but has its own exit handler.
    editor->OnChange = TNotifyEvent(this, &TForm1::LabeledEdit1Change);
    editor->OnExit = TNotifyEvent(this, design.Exit);
    // The member is set last, once the editor is fully set up.
    this->*design.Member = editor;
}

// The kind editors stand where the standard controls stand, which are hidden while they show:
// four to a row, each with its label above it, the rows as far apart as the design's. Made before
// the standard controls with the first place in the frame's focus order, they come first after
// the record list.
void TForm1::MakeKindEditors() {
    // Entry e goes to column e % 4 and row e / 4, so entry 5 sits at 8 + 128 = 136, 24 + 40 = 64.
    // The 18 entries fill rows 0 to 4, and the last row holds entries 16 and 17 at top 184. Column
    // 3 ends at 392 + 105 = 497, inside the frame's width of 513.
    constexpr int Columns = 4, Left = 8, Top = 24, ColumnStep = 128, RowStep = 40, Width = 105, Height = 21;
    for (int entry = 0; entry < KindEditorCount; ++entry) {
        // Names continue the value editors' numbering: entry 0 is LabeledEdit27 and entry 17 is
        // LabeledEdit44.
        TLabeledEdit* editor = Make<TLabeledEdit>(GroupBox1, "LabeledEdit" + std::to_string(ValueEditorCount + 1 + entry));
        editor->SetBounds(Left + (entry % Columns) * ColumnStep, Top + (entry / Columns) * RowStep, Width, Height);
        editor->SetTabOrder(0);
        editor->SetShowHint(true);
        // Hidden until ShowControlsOfKind shows a boat, bike or flying line.
        editor->SetVisible(false);
        editor->OnChange = TNotifyEvent(this, &TForm1::LabeledEdit1Change);
        // entry is captured by value, so each editor reports its own index to LeaveKindEditor.
        editor->OnExit = [this, entry] { LeaveKindEditor(entry); };
        KindEditors[static_cast<std::size_t>(entry)] = editor;
    }
}

// The editing model starts with no lines, no record shown and nothing copied.
void TForm1::FormCreate() {
    SettingsLines.Clear();
    LanguageLines.Clear();
    AddedTexts.clear();
    // Entry n holds the default text of language line n, for every known line.
    for (int line = 0; line < KnownLanguageLineCount(); ++line) AddedTexts.push_back(DefaultLanguageText(line));
    // Reads back the pointers MakeValueEditor stored, so entry n is LabeledEdit n + 1; this needs
    // the constructor to have run.
    for (int entry = 0; entry < ValueEditorCount; ++entry) Editors[entry] = this->*ValueEditors[entry].Member;
    // The handler is hooked first and then called once, so Paste reflects whatever the clipboard
    // holds at start.
    Application->OnClipboardChange = [this] { ClipboardChanged(); };
    ClipboardChanged();
}

TForm1::~TForm1() {
    // The handler captures this, so it is cleared before the form goes; the check skips this when
    // no application object remains.
    if (Application != nullptr) Application->OnClipboardChange = nullptr;
}
