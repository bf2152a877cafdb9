// The handlers of the shown record: choosing a section and a record, tracking edits, checking a
// value when its editor is left, saving, restoring from the backup, copying and pasting values;
// and the record list and record controls as the editing model sees them.
#include <optional>

#include "platform/SysUtils.h"
#include "ui/ControlBindings.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"

void TForm1::ListSection(std::int32_t Section) { Editing.ListSection(Section); }

void TForm1::ShowRecord() { Editing.ShowRecord(ListBox1->ItemIndex()); }

void TForm1::CommitShownRecord() { Editing.CommitShownRecord(); }

void TForm1::ComboBox1Change() { ListSection(ComboBox1->ItemIndex()); }

void TForm1::ListBox1Click() { ShowRecord(); }

void TForm1::LabeledEdit1Change() { Editing.RecordControlsChanged(); }

// The program's own ticking (a fill) raises this too; the model commits only a shown record.
void TForm1::CheckBox1Click() {
    Editing.RecordControlsChanged();
    Editing.CommitEdit();
}

void TForm1::ComboBox5Change() {
    Editing.RecordControlsChanged();
    Editing.CommitEdit();
}

void TForm1::Button1Click() { SaveHandlingFile(); }

// The keyboard's save: the focus stays in the field, so its value is checked as a click on the
// save button would check it on the way out, and a rejected value saves nothing. Ctrl+Z undoes,
// Ctrl+Y and Ctrl+Shift+Z redo, Ctrl+D lists the changes and Ctrl+P the problems, from anywhere
// in the window; Ctrl+C and Ctrl+V copy and paste values outside the text fields.
void TForm1::FormShortCut(TShortCut Key, bool& Handled) {
    if (Key == TShortCut{'S'}) {
        Handled = true;
        if (CheckFocusedValue()) Button1Click();
    } else if (Key == TShortCut{'Z'}) {
        Handled = true;
        UndoButtonClick();
    } else if (Key == TShortCut{'Y'} || Key == TShortCut{'Z', true}) {
        Handled = true;
        RedoButtonClick();
    } else if (Key == TShortCut{'D'}) {
        Handled = true;
        ChangesButtonClick();
    } else if (Key == TShortCut{'P'}) {
        Handled = true;
        ProblemsButtonClick();
    } else if ((Key == TShortCut{'C'} || Key == TShortCut{'V'}) && !TextFieldFocused()) {
        // In a text field they copy and paste its text.
        Handled = true;
        if (Key == TShortCut{'C'})
            Button4Click();
        else if (Button5->Enabled())
            Button5Click();
    }
}

bool TForm1::CheckFocusedValue() {
    for (int entry = 0; entry < ValueEditorCount; ++entry)
        if (Editors[entry]->Focused()) return LeaveValueEditor(entry);
    for (int entry = 0; entry < KindEditorCount; ++entry)
        if (KindEditors[static_cast<std::size_t>(entry)]->Focused()) return LeaveKindEditor(entry);
    return true;
}

bool TForm1::SaveHandlingFile() {
    if (!SaveKeepsLimitsOrUserAgrees()) return false;
    try {
        Editing.SaveHandlingFile(SettingsLines);
        return true;
    } catch (...) {
        // The lines in memory and the file on disk are both intact; the user can save again.
        MessageBoxOfSlots(MessageSlot::SaveFailedText, TMsgButtons::OK, TMsgIcon::Error);
        return false;
    }
}

bool TForm1::CheckFieldRange(int Token, TLabeledEdit* Editor) {
    std::optional<std::string> checked;
    try {
        checked = Editing.CheckedValueText(Token, Editor->Text());
    } catch (const EConvertError&) {
        MessageBoxOfSlots(MessageSlot::InvalidNumberText, TMsgButtons::OK, TMsgIcon::Error);
        Editor->SetFocus();
        return false;
    }
    if (checked) Editor->SetText(*checked);
    return true;
}

bool TForm1::CheckValueEditor(int Entry) { return CheckFieldRange(FieldShownBy(Editors[Entry]).Token, Editors[Entry]); }

bool TForm1::CheckKindEditor(int Entry) {
    const std::vector<const TRecordField*> fields = ValueFieldsOf(ShownKind);
    // An editor beyond the shown kind's values is hidden and holds nothing.
    if (ShownKind == TRecordKind::Standard || Entry >= static_cast<int>(fields.size())) return true;
    return CheckFieldRange(fields[static_cast<std::size_t>(Entry)]->Token, KindEditors[static_cast<std::size_t>(Entry)]);
}

bool TForm1::LeaveValueEditor(int Entry) {
    if (!CheckValueEditor(Entry)) return false;
    Editing.CommitEdit();
    return true;
}

bool TForm1::LeaveKindEditor(int Entry) {
    if (!CheckKindEditor(Entry)) return false;
    Editing.CommitEdit();
    return true;
}

bool TForm1::CheckShownValues() {
    bool valid = true;
    if (ShownKind == TRecordKind::Standard) {
        for (int entry = 0; entry < ValueEditorCount; ++entry)
            if (!CheckValueEditor(entry)) valid = false;
    } else {
        for (int entry = 0; entry < KindEditorCount; ++entry)
            if (!CheckKindEditor(entry)) valid = false;
    }
    return valid;
}

const TRecordField& TForm1::FieldShownBy(const TLabeledEdit* Editor) const {
    for (const TRecordControlBinding& control : RecordControlBindings())
        if (control.Editor != nullptr && this->*control.Editor == Editor) return RecordFields()[control.Token];
    throw std::out_of_range("no field is shown by " + Editor->Name());
}

// The record selected in the list is the shown one.
void TForm1::Button2Click() { Editing.RestoreRecord(ListBox1->ItemIndex(), HandlingBackupPath(SettingsLines.Get(0))); }

void TForm1::Button3Click() {
    if (MessageBoxOfSlots(MessageSlot::RestoreAllText, TMsgButtons::YesNo, TMsgIcon::Question) != TMsgAnswer::Yes)
        return;
    Editing.RestoreAll(HandlingBackupPath(SettingsLines.Get(0)), ComboBox1->ItemIndex());
    ShowLoadProblems();
}

void TForm1::Button6Click() {
    if (!Editing.RecordShown()) return;
    std::optional<std::string> backup;
    const TRecordDifference difference = Editing.ShownRecordDifference();
    if (const TValueDifference* flags = difference.ValueOf(KeptTokenIndex)) backup = flags->Backup;
    const std::optional<std::string> token =
        Form3->EditFlags(Editing.ShownTokens().Get(KeptTokenIndex), AddedTexts, backup);
    if (token) Editing.SetFlagsToken(*token);
}

void TForm1::ListRecordNames(const std::vector<std::string>& Names) {
    ListBox1->SetItemIndex(-1);
    ListBox1->Items.Assign(TStringList(Names));
}

void TForm1::SelectRecordName(int Index) { ListBox1->SetItemIndex(Index); }

void TForm1::FillRecordControls(TRecordKind Kind, const TRecordControlValues& Values) {
    ShowControlsOfKind(Kind);
    UpdatePasteButton(Editing.ShownTokens());
    if (Kind == TRecordKind::Standard) {
        for (int token : FillOrder()) SetRecordControl(RecordControlOf(token), Values[static_cast<std::size_t>(token)]);
        return;
    }
    const std::vector<const TRecordField*> fields = ValueFieldsOf(Kind);
    for (std::size_t entry = 0; entry < fields.size(); ++entry)
        KindEditors[entry]->SetText(Values[static_cast<std::size_t>(fields[entry]->Token)].Text);
}

void TForm1::ShowControlsOfKind(TRecordKind Kind) {
    if (Kind == ShownKind) return;
    ShownKind = Kind;
    const bool standard = Kind == TRecordKind::Standard;
    // The copy and paste buttons serve every kind and stay.
    for (TControl* control : GroupBox1->Controls())
        if (control != Button4 && control != Button5 && !IsKindEditorPart(control)) control->SetVisible(standard);
    if (standard)
        for (TLabeledEdit* editor : KindEditors) editor->SetVisible(false);
    LabelKindEditors();
}

bool TForm1::IsKindEditorPart(const TControl* Control) const {
    for (const TLabeledEdit* editor : KindEditors)
        if (Control == editor || Control == &editor->EditLabel()) return true;
    return false;
}

void TForm1::LabelKindEditors() {
    if (ShownKind == TRecordKind::Standard) return;
    const std::vector<const TRecordField*> fields = ValueFieldsOf(ShownKind);
    for (std::size_t entry = 0; entry < KindEditors.size(); ++entry) {
        TLabeledEdit* editor = KindEditors[entry];
        // Relabelled while hidden, so that a label that changes its width is drawn anew whole.
        editor->SetVisible(false);
        if (entry >= fields.size()) {
            editor->SetText("");
            continue;
        }
        editor->EditLabel().SetCaption(AddedTexts.at(static_cast<std::size_t>(fields[entry]->LabelLine)));
        editor->SetHint(AddedTexts.at(static_cast<std::size_t>(fields[entry]->HintLine)));
        editor->SetVisible(true);
    }
}

void TForm1::SetRecordControl(const TRecordControlBinding& Control, const TControlValue& Value) {
    if (Control.Editor != nullptr) (this->*Control.Editor)->SetText(Value.Text);
    if (Control.Choice != nullptr) (this->*Control.Choice)->SetItemIndex(Value.Entry);
    if (Control.Check != nullptr) (this->*Control.Check)->SetChecked(Value.Checked);
}

TControlValue TForm1::RecordControlValue(const TRecordControlBinding& Control) const {
    if (Control.Editor != nullptr) return TControlValue::OfText((this->*Control.Editor)->Text());
    if (Control.Choice != nullptr) return TControlValue::OfEntry((this->*Control.Choice)->ItemIndex());
    return TControlValue::OfTick((this->*Control.Check)->Checked());
}

TRecordControlValues TForm1::ReadRecordControls(TRecordKind Kind) const {
    TRecordControlValues values(KindTable(Kind).Fields.size());
    if (Kind != TRecordKind::Standard) {
        const std::vector<const TRecordField*> fields = ValueFieldsOf(Kind);
        for (std::size_t entry = 0; entry < fields.size(); ++entry)
            values[static_cast<std::size_t>(fields[entry]->Token)].Text = KindEditors[entry]->Text();
        return values;
    }
    for (const TRecordControlBinding& control : RecordControlBindings())
        values[static_cast<std::size_t>(control.Token)] = RecordControlValue(control);
    return values;
}
