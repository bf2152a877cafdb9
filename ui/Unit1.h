// The main window: every control of its design, the program's lists and texts, and the handlers
// of its events. The editing rules are the editing model's (editing/EditingModel.h): the
// handlers pass it the user's choices and show what it gives back. The 26 exit handlers, each
// one line, are defined here; the design in Unit1.cpp, the handlers of the shown record,
// restore and copy in Unit1Records.cpp, the start-up and the languages in Unit1StartUp.cpp,
// closing in Unit1Closing.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editing/ChangeList.h"
#include "editing/EditingModel.h"
#include "handling/HandlingFile.h"
#include "handling/RecordFields.h"
#include "handling/RecordKinds.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/TextList.h"
#include "startup/LanguageFile.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"

struct TRecordControlBinding;

// The value editors LabeledEdit1 to LabeledEdit26.
inline constexpr int ValueEditorCount = 26;
// The value editors of a boat, bike or flying line, LabeledEdit27 to LabeledEdit44: as many as
// the kind with the most values has.
inline constexpr int KindEditorCount = 18;

class TForm1 : public TForm, private IEditingView {
    // Names the values of the list of changes as the window's controls name them.
    friend class TWindowChangeTexts;

public:
    // Builds the window and its controls as designed; FormCreate runs once the application
    // has finished the construction.
    TForm1();
    ~TForm1() override;

    // The components, in the order of the design's declarations. The form owns the controls.
    TOpenDialog OpenDialog1;
    TComboBox* ComboBox1 = nullptr;
    TListBox* ListBox1 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TLabeledEdit* LabeledEdit1 = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TLabeledEdit* LabeledEdit2 = nullptr;
    TLabeledEdit* LabeledEdit3 = nullptr;
    TLabeledEdit* LabeledEdit4 = nullptr;
    TGroupBox* GroupBox3 = nullptr;
    TLabeledEdit* LabeledEdit5 = nullptr;
    TLabeledEdit* LabeledEdit6 = nullptr;
    TLabeledEdit* LabeledEdit7 = nullptr;
    TLabeledEdit* LabeledEdit8 = nullptr;
    TGroupBox* GroupBox4 = nullptr;
    TLabeledEdit* LabeledEdit9 = nullptr;
    TLabeledEdit* LabeledEdit10 = nullptr;
    TLabeledEdit* LabeledEdit11 = nullptr;
    TLabeledEdit* LabeledEdit12 = nullptr;
    TLabeledEdit* LabeledEdit13 = nullptr;
    TLabeledEdit* LabeledEdit14 = nullptr;
    TComboBox* ComboBox2 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TComboBox* ComboBox3 = nullptr;
    TGroupBox* GroupBox5 = nullptr;
    TLabeledEdit* LabeledEdit15 = nullptr;
    TLabeledEdit* LabeledEdit16 = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TLabeledEdit* LabeledEdit17 = nullptr;
    TGroupBox* GroupBox6 = nullptr;
    TLabeledEdit* LabeledEdit18 = nullptr;
    TLabeledEdit* LabeledEdit19 = nullptr;
    TLabeledEdit* LabeledEdit20 = nullptr;
    TLabeledEdit* LabeledEdit21 = nullptr;
    TLabeledEdit* LabeledEdit22 = nullptr;
    TLabeledEdit* LabeledEdit23 = nullptr;
    TLabeledEdit* LabeledEdit24 = nullptr;
    TLabeledEdit* LabeledEdit25 = nullptr;
    TLabeledEdit* LabeledEdit26 = nullptr;
    TGroupBox* GroupBox7 = nullptr;
    TLabel* Label3 = nullptr;
    TComboBox* ComboBox4 = nullptr;
    TLabel* Label4 = nullptr;
    TComboBox* ComboBox5 = nullptr;
    TButton* Button1 = nullptr;
    TComboBox* ComboBox6 = nullptr;
    TLabel* Label5 = nullptr;
    TFileListBox* FileListBox1 = nullptr;
    TButton* Button2 = nullptr;
    TButton* Button3 = nullptr;
    TButton* Button4 = nullptr;
    TButton* Button5 = nullptr;
    // Opens the flags window for the shown standard record.
    TButton* Button6 = nullptr;
    // Undo and redo the steps of the edit history, in a row of their own below the design's.
    TButton* UndoButton = nullptr;
    TButton* RedoButton = nullptr;
    // Opens the list of every value that differs from the backup, beside undo and redo.
    TButton* ChangesButton = nullptr;
    // Opens the list of what the game cannot read in the file, beside the changes.
    TButton* ProblemsButton = nullptr;

    // The program's own lists and texts, kept as long as the window lives.
    TStringList SettingsLines;                  // prop.dat; line 0 is the game folder
    // The handling file's lines, the listed section, the shown record and the copied values,
    // with the rules that move them.
    TEditingModel Editing{*this};
    const THandlingFile& HandlingLines = Editing.HandlingLines();  // every line of the handling file
    std::array<TLabeledEdit*, ValueEditorCount> Editors{};  // entry n is LabeledEdit n + 1
    // In place of the standard record controls while a boat, bike or flying line is shown:
    // entry n shows the kind's value n, and is hidden beyond the kind's values.
    std::array<TLabeledEdit*, KindEditorCount> KindEditors{};
    TStringList LanguageLines;                  // the applied language file
    std::string StartFolder;                    // the current folder at start
    // Message box texts by MessageSlot, each box's text followed by its caption.
    std::array<std::string, MessageSlot::Count> MessageTexts;
    // The texts of the language lines after the design's (from 96 on), by line: the labels and
    // hints of the boat, bike and flying values, and the flags window's.
    std::vector<std::string> AddedTexts;

    // Construction: the lists start empty and Editors is filled.
    void FormCreate();

    // The start-up sequence: start folder, language file, game folder, first record.
    void FormShow();
    // Applies the language file chosen in the language box; false, with the window closing
    // quietly, when the file lacks lines.
    bool LoadLanguage();
    // The user chose another language file from the language box.
    void ComboBox6Change();

    // Ctrl+S saves, as the save button does; Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo; Ctrl+D
    // lists the changes, Ctrl+P the problems.
    void FormShortCut(TShortCut Key, bool& Handled);

    // Closing: the field checks, the offer to save and the credits window.
    void FormCloseQuery(bool& CanClose);
    void FormClose(TCloseAction& Action);

    // The shown record: listing a section, showing the record selected in the list and
    // committing the shown one, as the editing model does them.
    void ListSection(std::int32_t Section);
    void ShowRecord();
    void CommitShownRecord();
    // Saving now would change a value in the file on disk (TEditingModel::HasUnsavedChanges).
    bool HasUnsavedChanges() const { return Editing.HasUnsavedChanges(); }
    // Tests, normalises and clamps one value editor's number, that of the shown record's token,
    // as the editing model checks it. False, after the invalid-number message and with the focus
    // given back to the editor, when its text is no number.
    bool CheckFieldRange(int Token, TLabeledEdit* Editor);

    // Handlers of the shown record: choosing section and record, tracking edits, saving.
    void ComboBox1Change();
    void ListBox1Click();
    // Serves OnChange of all 26 value editors.
    void LabeledEdit1Change();
    void CheckBox1Click();
    // Serves OnChange of the four data choice boxes ComboBox2 to ComboBox5.
    void ComboBox5Change();
    void Button1Click();

    // Each value editor's check when the user leaves it, with its own field's bounds; a value
    // the check let stand is committed, a step when it changed.
    void LabeledEdit1Exit() { LeaveValueEditor(0); }
    void LabeledEdit2Exit() { LeaveValueEditor(1); }
    void LabeledEdit3Exit() { LeaveValueEditor(2); }
    void LabeledEdit4Exit() { LeaveValueEditor(3); }
    void LabeledEdit5Exit() { LeaveValueEditor(4); }
    void LabeledEdit6Exit() { LeaveValueEditor(5); }
    void LabeledEdit7Exit() { LeaveValueEditor(6); }
    void LabeledEdit8Exit() { LeaveValueEditor(7); }
    void LabeledEdit9Exit() { LeaveValueEditor(8); }
    void LabeledEdit10Exit() { LeaveValueEditor(9); }
    void LabeledEdit11Exit() { LeaveValueEditor(10); }
    void LabeledEdit12Exit() { LeaveValueEditor(11); }
    void LabeledEdit13Exit() { LeaveValueEditor(12); }
    void LabeledEdit14Exit() { LeaveValueEditor(13); }
    void LabeledEdit15Exit() { LeaveValueEditor(14); }
    void LabeledEdit16Exit() { LeaveValueEditor(15); }
    void LabeledEdit17Exit() { LeaveValueEditor(16); }
    void LabeledEdit18Exit() { LeaveValueEditor(17); }
    void LabeledEdit19Exit() { LeaveValueEditor(18); }
    void LabeledEdit20Exit() { LeaveValueEditor(19); }
    void LabeledEdit21Exit() { LeaveValueEditor(20); }
    void LabeledEdit22Exit() { LeaveValueEditor(21); }
    void LabeledEdit23Exit() { LeaveValueEditor(22); }
    void LabeledEdit24Exit() { LeaveValueEditor(23); }
    void LabeledEdit25Exit() { LeaveValueEditor(24); }
    void LabeledEdit26Exit() { LeaveValueEditor(25); }

    // Restoring from the backup (Button2: the shown record, Button3: the whole file) and
    // copying values (Button4: copy, Button5: paste; Unit1Clipboard.cpp). The copy also puts the
    // shown record's line on the desktop's clipboard; a paste takes a line another program put
    // there, else the editor's own copy.
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    // The shown record's handling flags, switched in the flags window.
    void Button6Click();
    // Undo: typing not yet left in the focused field is taken back first; otherwise the newest
    // step is undone and shown where it happened. Redo does the next undone step again.
    void UndoButtonClick();
    void RedoButtonClick();
    // The list of changes: the value left is checked first, as leaving it would; a row chosen with
    // Show is shown once the list has closed.
    void ChangesButtonClick();
    // What the list of changes lists and restores, in the shown language.
    TForm4::TSource ChangesSource();
    // The problems window with what the game cannot read in the lines as they are (the value left
    // is checked first); a row chosen with Show is shown once the window has closed.
    void ProblemsButtonClick();
    // The problems, as the problems window lists them in the shown language.
    std::vector<TForm5::TRow> ProblemRows(const std::vector<TFileProblem>& Problems) const;

private:
    // The window's own state; the editing state is the model's.
    TRecordKind ShownKind = TRecordKind::Standard;  // whose controls the record frame shows
    bool QuietClose = false;                    // close without checks, question or credits
    std::string OwnCopyText;                    // the line the editor's last copy put on the clipboard
    std::array<bool, 4> ClipboardHoldsKind{};   // by kind: another program's line of it is there
    bool FieldsValid = false;                   // no editor was rejected by the closing checks
    int AppliedLanguageEntry = -1;              // the language box's entry in force

    // A message box whose text is MessageTexts[TextSlot] and whose caption the next slot.
    TMsgAnswer MessageBoxOfSlots(int TextSlot, TMsgButtons Buttons, TMsgIcon Icon) const;

    // The record list and the record controls as the editing model sees them.
    void ListRecordNames(const std::vector<std::string>& Names) override;
    void SelectRecordName(int Index) override;
    // Sets the record controls of a kind from the model's values, in the fill order of the field
    // table.
    void FillRecordControls(TRecordKind Kind, const TRecordControlValues& Values) override;
    // What the record controls of a kind show.
    TRecordControlValues ReadRecordControls(TRecordKind Kind) const override;
    // The undo and redo buttons follow the history: enabled when there is a step, hints naming it.
    void HistoryChanged() override;
    // Marks what differs from the backup (Unit1Changes.cpp): the labels of the shown record's
    // values, and the record list's entries of the lines named (all for none).
    void DifferencesChanged(const std::optional<std::vector<int>>& Lines) override;
    void SetRecordControl(const TRecordControlBinding& Control, const TControlValue& Value);
    TControlValue RecordControlValue(const TRecordControlBinding& Control) const;
    // The number field a value editor shows.
    const TRecordField& FieldShownBy(const TLabeledEdit* Editor) const;
    // Commits the shown record and writes the file; false, after its message, when it failed.
    bool SaveHandlingFile();
    // Asks whether to save unsaved changes before closing; Cancel or a failed save keep the
    // window open.
    void OfferToSave(bool& CanClose);
    // Checks value editor entry n with its field's bounds; false when its text is no number.
    bool CheckValueEditor(int Entry);
    // The same for entry n of the kind editors, with the shown kind's bounds.
    bool CheckKindEditor(int Entry);
    // Leaving value editor or kind editor entry n: its check, then the commit of a value it let
    // stand; false when it was rejected.
    bool LeaveValueEditor(int Entry);
    bool LeaveKindEditor(int Entry);
    // Checks the value editor that has the focus, as leaving it would; false when it was
    // rejected.
    bool CheckFocusedValue();
    // Checks every value editor of the shown kind, in order, each rejected one with its own
    // message; false when any was rejected.
    bool CheckShownValues();

    // The record frame shows the controls of a kind of line: the standard record controls, or
    // the kind editors labelled for the kind's values.
    void ShowControlsOfKind(TRecordKind Kind);
    void LabelKindEditors();
    // A kind editor or its label.
    bool IsKindEditorPart(const TControl* Control) const;
    // Paste is offered while the copied values fit the shown record's kind, or the clipboard
    // holds a line of that kind that another program put there.
    void UpdatePasteButton(const TRecordTokens& Shown);
    // The clipboard's contents changed: read anew, and Paste offered accordingly.
    void ClipboardChanged();
    // Pastes the line of the clipboard's text onto the shown record, checked as its fields check
    // values, and says which values were set to a bound; or says why nothing was pasted.
    void PasteClipboardLine(const std::string& Text);
    // The focus is in a value field or the language box, where Ctrl+C and Ctrl+V act on text.
    bool TextFieldFocused() const;

    // Undo and redo (Unit1History.cpp).
    // The token and editor of the value field that has the focus; none when no value field has.
    std::optional<std::pair<int, TLabeledEdit*>> FocusedValueField() const;
    // Puts back what the focused field showed before typing that was not left yet; false when
    // there was none.
    bool TakeBackTyping();
    // Shows where an undone or redone step happened: its section chosen, the record selected
    // and shown (by the model), the focus in its field.
    void ShowStepPlace(const std::optional<TStepPlace>& Place);
    // The control that shows a field of the shown kind; null for a field no control shows.
    TControl* FieldControl(TRecordKind Kind, int Token) const;
    // The hint text of a step, in the language's words.
    std::string StepText(const TEditStep& Step) const;
    // A field's label, and a value as its control shows it (a choice by its entry's name).
    std::string FieldLabel(TRecordKind Kind, int Token) const;
    std::string ShownValueText(TRecordKind Kind, int Token, const std::string& Value) const;

    // What differs from the backup (Unit1Changes.cpp). A value of the shown record that differs
    // has its label (the check box: its caption) drawn bold and the backup's value in a line of
    // its control's hint.
    void MarkShownValues();
    void MarkListedRecords(const std::optional<std::vector<int>>& Lines);
    // A value as the hint's line of the backup names it.
    std::string BackupValueNote(TRecordKind Kind, int Token, const std::string& Value) const;
    // Shows a value of a line, as a row of the list of changes or of the problems names it: its
    // section listed, its vehicle shown, the focus in the control of its value (for no value, in
    // the record list).
    void ShowValuePlace(int Line, int Token);
    // Reads the game's own file kept as the backup, which every value is compared with.
    void LoadBackup();

    // What the game cannot read (Unit1Problems.cpp). After a load, the problems window when the
    // file has any.
    void ShowLoadProblems();
    void ShowProblems(const std::vector<TFileProblem>& Problems);
    // Before a save: true when the file saved now keeps the game's limits, or the user chose to
    // save it anyway.
    bool SaveKeepsLimitsOrUserAgrees();

    // Language files: listing and applying the first at start-up, switching later.
    bool RunLanguageSteps();
    // Loads the chosen file into LanguageLines and applies it; false, after the corruption
    // message, when it lacks lines. A file that cannot be read fails with its error.
    bool LoadAndApplyChosenLanguage();
    bool ApplyLanguageLinesOrReport();
    std::string LanguageFilePath() const;
    // The language box's entry to apply at start: the file prop.dat remembers, or else the
    // shipped file of the desktop's language.
    int StartLanguageEntry() const;
    // Keeps the language the start applied in prop.dat when prop.dat names none.
    void RememberStartLanguage();
    // Puts the chosen language file's name into the settings, after the game folder.
    void RememberChosenLanguage();
    void CloseQuietly();

    // Start-up steps: loading what prop.dat names, or the first setup that asks for the game's
    // executable (false when the user cancels and the window is closing).
    bool LoadSettingsAndHandling();
    bool RunFirstSetup();
    // Loads the handling file of the game folder, made writable first.
    void LoadHandlingFile(const std::string& GameFolder);

    // The design, one part per frame, called in the order the controls are created.
    void DesignWindow();
    void DesignRecordFrame();
    void DesignSizeFrame();
    void DesignCentreOfMassFrame();
    void DesignGripFrame();
    void DesignBrakesFrame();
    void DesignSuspensionFrame();
    void DesignLightsFrame();
    // Creates value editor number n (1 to 26) from the design's table of editors.
    void MakeValueEditor(int Number);
    // Creates the kind editors, laid out in rows of four across the record frame.
    void MakeKindEditors();
};

extern TForm1* Form1;
