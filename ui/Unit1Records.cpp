// The handlers of the shown record: choosing a section and a record, tracking edits, checking a
// value when its editor is left, saving, restoring from the backup, copying and pasting values;
// and the record list and record controls as the editing model sees them.
#include <optional>

#include "handling/NumberEntry.h"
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

void TForm1::CheckBox1Click() { Editing.RecordControlsChanged(); }

void TForm1::ComboBox5Change() { Editing.RecordControlsChanged(); }

void TForm1::Button1Click() { SaveHandlingFile(); }

// The keyboard's save: the focus stays in the field, so its value is checked as a click on the
// save button would check it on the way out, and a rejected value saves nothing.
void TForm1::FormShortCut(char Key, bool& Handled) {
    if (Key != 'S') return;
    Handled = true;
    if (CheckFocusedValue()) Button1Click();
}

bool TForm1::CheckFocusedValue() {
    for (int entry = 0; entry < ValueEditorCount; ++entry)
        if (Editors[entry]->Focused()) return CheckValueEditor(entry);
    for (int entry = 0; entry < KindEditorCount; ++entry)
        if (KindEditors[static_cast<std::size_t>(entry)]->Focused()) return CheckKindEditor(entry);
    return true;
}

bool TForm1::SaveHandlingFile() {
    try {
        Editing.SaveHandlingFile(SettingsLines);
        return true;
    } catch (...) {
        // The lines in memory and the file on disk are both intact; the user can save again.
        MessageBoxOfSlots(MessageSlot::SaveFailedText, TMsgButtons::OK, TMsgIcon::Error);
        return false;
    }
}

bool TForm1::CheckFieldRange(double Lower, double Upper, TLabeledEdit* Editor) {
    std::string checked;
    try {
        checked = CheckedFieldText(Editor->Text(), {Lower, Upper});
    } catch (const EConvertError&) {
        MessageBoxOfSlots(MessageSlot::InvalidNumberText, TMsgButtons::OK, TMsgIcon::Error);
        Editor->SetFocus();
        return false;
    }
    // A text that needs no change is not written, so the record stays unmodified.
    if (checked != Editor->Text()) Editor->SetText(checked);
    return true;
}

bool TForm1::CheckValueEditor(int Entry) {
    const TFieldBounds& bounds = FieldShownBy(Editors[Entry]).Bounds;
    return CheckFieldRange(bounds.Lower, bounds.Upper, Editors[Entry]);
}

bool TForm1::CheckKindEditor(int Entry) {
    const std::vector<const TRecordField*> fields = ValueFieldsOf(ShownKind);
    // An editor beyond the shown kind's values is hidden and holds nothing.
    if (ShownKind == TRecordKind::Standard || Entry >= static_cast<int>(fields.size())) return true;
    const TRecordField& field = *fields[static_cast<std::size_t>(Entry)];
    TLabeledEdit* editor = KindEditors[static_cast<std::size_t>(Entry)];
    // A value the line does not have may stay empty; it is not written.
    if (editor->Text().empty() && Editing.ShownTokens().Get(field.Token).empty()) return true;
    return CheckFieldRange(field.Bounds.Lower, field.Bounds.Upper, editor);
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

// The record selected in the list is the shown one; after a fill that failed it is the record
// whose line could not be shown, which its backup can mend.
void TForm1::Button2Click() { Editing.RestoreRecord(ListBox1->ItemIndex(), HandlingBackupPath(SettingsLines.Get(0))); }

void TForm1::Button3Click() {
    if (MessageBoxOfSlots(MessageSlot::RestoreAllText, TMsgButtons::YesNo, TMsgIcon::Question) != TMsgAnswer::Yes)
        return;
    Editing.RestoreAll(HandlingBackupPath(SettingsLines.Get(0)), ComboBox1->ItemIndex());
}

void TForm1::Button4Click() {
    Editing.CopyValues();
    UpdatePasteButton(Editing.ShownTokens());
}

void TForm1::UpdatePasteButton(const TRecordTokens& Shown) { Button5->SetEnabled(Editing.CanPasteOnto(Shown)); }

void TForm1::Button5Click() { Editing.PasteValues(); }

void TForm1::Button6Click() {
    if (!Editing.RecordShown()) return;
    const std::optional<std::string> token = Form3->EditFlags(Editing.ShownTokens().Get(KeptTokenIndex), AddedTexts);
    if (token) Editing.SetFlagsToken(*token);
}

void TForm1::ListRecordNames(const std::vector<std::string>& Names) {
    ListBox1->SetItemIndex(-1);
    ListBox1->Items.Assign(TStringList(Names));
}

void TForm1::SelectRecordName(int Index) { ListBox1->SetItemIndex(Index); }

void TForm1::FillRecordControls(const TRecordTokens& Tokens) {
    const TRecordKind kind = RecordKindOfTokens(Tokens);
    ShowControlsOfKind(kind);
    UpdatePasteButton(Tokens);
    if (kind == TRecordKind::Standard) {
        for (int token : FillOrder()) SetRecordControl(RecordControlOf(token), Tokens.Get(token));
        return;
    }
    const std::vector<const TRecordField*> fields = ValueFieldsOf(kind);
    for (std::size_t entry = 0; entry < fields.size(); ++entry) KindEditors[entry]->SetText(Tokens.Get(fields[entry]->Token));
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

void TForm1::SetRecordControl(const TRecordControlBinding& Control, const std::string& Token) {
    const TRecordField& field = RecordFields()[Control.Token];
    switch (field.Kind) {
        case TFieldKind::Number:
            (this->*Control.Editor)->SetText(Token);
            break;
        case TFieldKind::LetterChoice:
            (this->*Control.Choice)->SetItemIndex(LetterChoiceEntry(field, Token));
            break;
        case TFieldKind::Flag:
            (this->*Control.Check)->SetChecked(StrToBool(Token));
            break;
        case TFieldKind::LightIndex:
            (this->*Control.Choice)->SetItemIndex(StrToInt(Token));
            break;
        case TFieldKind::Marker:
        case TFieldKind::Identifier:
        case TFieldKind::Kept:
            break;
    }
}

std::string TForm1::RecordControlToken(const TRecordControlBinding& Control, const TRecordTokens& Shown) const {
    const TRecordField& field = RecordFields()[Control.Token];
    switch (field.Kind) {
        case TFieldKind::Number:
            return (this->*Control.Editor)->Text();
        case TFieldKind::LetterChoice:
            return LetterChoiceToken(field, (this->*Control.Choice)->ItemIndex());
        case TFieldKind::Flag:
            return (this->*Control.Check)->Checked() ? "1" : "0";
        case TFieldKind::LightIndex: {
            // A light number that names none of the box's entries leaves it without a
            // selection; the user cannot clear one, so the number goes back as it was read.
            const int entry = (this->*Control.Choice)->ItemIndex();
            return entry >= 0 ? IntToStr(entry) : Shown.Get(Control.Token);
        }
        case TFieldKind::Marker:
        case TFieldKind::Identifier:
        case TFieldKind::Kept:
            break;
    }
    return Shown.Get(Control.Token);
}

TRecordTokens TForm1::TokensFromRecordControls(const TRecordTokens& Shown) const {
    TRecordTokens tokens = Shown;
    if (RecordKindOfTokens(Shown) != TRecordKind::Standard) {
        const std::vector<const TRecordField*> fields = ValueFieldsOf(RecordKindOfTokens(Shown));
        for (std::size_t entry = 0; entry < fields.size(); ++entry)
            tokens.Put(fields[entry]->Token, KindEditors[entry]->Text());
        return tokens;
    }
    for (const TRecordControlBinding& control : RecordControlBindings())
        tokens.Put(control.Token, RecordControlToken(control, Shown));
    return tokens;
}
