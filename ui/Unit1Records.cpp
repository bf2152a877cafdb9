// The handlers of the shown record: choosing a section and a record, tracking edits, checking a
// value when its editor is left, saving, restoring from the backup, copying and pasting values;
// and the record list and record controls as the editing model sees them.
#include "handling/NumberEntry.h"
#include "platform/SysUtils.h"
#include "ui/ControlBindings.h"
#include "ui/Unit1.h"

void TForm1::ListSection(std::int32_t Section) { Editing.ListSection(Section); }

void TForm1::ShowRecord() { Editing.ShowRecord(ListBox1->ItemIndex()); }

void TForm1::CommitShownRecord() { Editing.CommitShownRecord(); }

void TForm1::ComboBox1Change() { ListSection(ComboBox1->ItemIndex()); }

void TForm1::ListBox1Click() { ShowRecord(); }

void TForm1::LabeledEdit1Change() { Editing.RecordControlsChanged(); }

void TForm1::CheckBox1Click() { Editing.RecordControlsChanged(); }

void TForm1::ComboBox5Change() { Editing.RecordControlsChanged(); }

void TForm1::Button1Click() { SaveHandlingFile(); }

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
    Button5->SetEnabled(true);
}

void TForm1::Button5Click() { Editing.PasteValues(); }

void TForm1::ListRecordNames(const std::vector<std::string>& Names) {
    ListBox1->SetItemIndex(-1);
    ListBox1->Items.Assign(TStringList(Names));
}

void TForm1::SelectRecordName(int Index) { ListBox1->SetItemIndex(Index); }

void TForm1::FillRecordControls(const TRecordTokens& Tokens) {
    for (int token : FillOrder()) SetRecordControl(RecordControlOf(token), Tokens.Get(token));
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
        case TFieldKind::Identifier:
        case TFieldKind::Kept:
            break;
    }
    return Shown.Get(Control.Token);
}

TRecordTokens TForm1::TokensFromRecordControls(const TRecordTokens& Shown) const {
    TRecordTokens tokens = Shown;
    for (const TRecordControlBinding& control : RecordControlBindings())
        tokens.Put(control.Token, RecordControlToken(control, Shown));
    return tokens;
}
