// Undo and redo in the main window: the buttons and keys, typing taken back before a step is
// undone, the place of an undone or redone step shown, and the buttons' hints naming the step.
#include "ui/ControlBindings.h"
#include "ui/Unit1.h"

// Typing not yet committed in the focused field is undone first. A stored step is undone only when
// there is no such typing.
void TForm1::UndoButtonClick() {
    if (TakeBackTyping()) return;
    // A null place, when there was nothing to undo, changes no focus.
    ShowStepPlace(Editing.Undo());
}

void TForm1::RedoButtonClick() {
    // Typing not yet left is checked and kept as a step of its own, as leaving the field would;
    // that new step leaves nothing to redo.
    if (!CheckFocusedValue()) return;
    ShowStepPlace(Editing.Redo());
}

// Returns the token and editor of the focused value field. Only the standard editors are searched
// for the standard kind, and only the first kind editors, one per field, for other kinds.
std::optional<std::pair<int, TLabeledEdit*>> TForm1::FocusedValueField() const {
    if (ShownKind == TRecordKind::Standard) {
        for (TLabeledEdit* editor : Editors)
            if (editor->Focused()) return std::pair{FieldShownBy(editor).Token, editor};
        return std::nullopt;
    }
    const std::vector<const TRecordField*> fields = ValueFieldsOf(ShownKind);
    for (std::size_t entry = 0; entry < fields.size(); ++entry)
        if (KindEditors[entry]->Focused()) return std::pair{fields[entry]->Token, KindEditors[entry]};
    return std::nullopt;
}

bool TForm1::TakeBackTyping() {
    const auto field = FocusedValueField();
    if (!field) return false;
    // A null result leaves the field's text alone and lets the caller undo a stored step instead.
    const std::optional<std::string> before = Editing.TextBeforeTyping(field->first, field->second->Text());
    if (!before) return false;
    field->second->SetText(*before);
    // The model is told only after the editor shows the earlier text again.
    Editing.TypingTakenBack();
    return true;
}

void TForm1::ShowStepPlace(const std::optional<TStepPlace>& Place) {
    if (!Place) return;
    ComboBox1->SetItemIndex(Place->Section);
    // A token without a control leaves the focus where it is.
    if (TControl* control = FieldControl(ShownKind, Place->Token)) control->SetFocus();
}

TControl* TForm1::FieldControl(TRecordKind Kind, int Token) const {
    if (Token < 0) return nullptr;
    if (Kind != TRecordKind::Standard) {
        const std::vector<const TRecordField*> fields = ValueFieldsOf(Kind);
        for (std::size_t entry = 0; entry < fields.size(); ++entry)
            if (fields[entry]->Token == Token) return KindEditors[entry];
        return nullptr;
    }
    // The first binding with the token wins.
    for (const TRecordControlBinding& control : RecordControlBindings()) {
        if (control.Token != Token) continue;
        if (control.Editor != nullptr) return this->*control.Editor;
        if (control.Choice != nullptr) return this->*control.Choice;
        // A binding with neither an editor nor a choice is treated as a check box.
        return this->*control.Check;
    }
    return nullptr;
}

void TForm1::HistoryChanged() {
    const TEditHistory& history = Editing.History();
    const std::string& undo = AddedTexts.at(HistoryTextLine::Undo);
    const std::string& redo = AddedTexts.at(HistoryTextLine::Redo);
    UndoButton->SetEnabled(history.CanUndo());
    // NextUndo is dereferenced only when CanUndo holds. The hint reads as the undo text, a colon,
    // and the step's text; it is empty when there is nothing to undo.
    UndoButton->SetHint(history.CanUndo() ? undo + ": " + StepText(*history.NextUndo()) : std::string());
    RedoButton->SetEnabled(history.CanRedo());
    RedoButton->SetHint(history.CanRedo() ? redo + ": " + StepText(*history.NextRedo()) : std::string());
}

std::string TForm1::StepText(const TEditStep& Step) const {
    // A restore of chosen values names only how many there were. For example, a ValueCount of 3
    // fills the text with "3".
    if (Step.Kind == TStepKind::RestoreValues)
        return FilledText(AddedTexts.at(ChangesTextLine::RestoreValuesStep), {std::to_string(Step.ValueCount)});
    // The parts are filled into the step's text by position: the label, the record's identifier,
    // then the values before and after.
    const std::vector<std::string> parts = {
        FieldLabel(Step.RecordKind, Step.Place.Token), Step.Identifier,
        ShownValueText(Step.RecordKind, Step.Place.Token, Step.ValueBefore),
        ShownValueText(Step.RecordKind, Step.Place.Token, Step.ValueAfter)};
    // RestoreAll and RestoreValues fall through to the restore-all text; RestoreValues has already
    // returned above.
    const int line = [&Step] {
        switch (Step.Kind) {
            case TStepKind::Value: return HistoryTextLine::ValueStep;
            case TStepKind::Flags: return HistoryTextLine::FlagsStep;
            case TStepKind::Paste: return HistoryTextLine::PasteStep;
            case TStepKind::RestoreRecord: return HistoryTextLine::RestoreRecordStep;
            case TStepKind::RestoreAll:
            case TStepKind::RestoreValues: break;
        }
        return HistoryTextLine::RestoreAllStep;
    }();
    return FilledText(AddedTexts.at(static_cast<std::size_t>(line)), parts);
}

std::string TForm1::FieldLabel(TRecordKind Kind, int Token) const {
    // A negative token and the flags word have no label, so both give an empty string.
    if (Token < 0 || Token == KeptTokenIndex) return "";
    if (Kind != TRecordKind::Standard) {
        // For other kinds the token indexes the kind's fields directly, and a negative LabelLine
        // means the field has no label.
        const TRecordField& field = KindTable(Kind).Fields[static_cast<std::size_t>(Token)];
        return field.LabelLine >= 0 ? AddedTexts.at(static_cast<std::size_t>(field.LabelLine)) : "";
    }
    const TRecordControlBinding& control = RecordControlOf(Token);
    // A standard value's label is its editor's label, its check box's caption, or the label bound
    // to its choice.
    if (control.Editor != nullptr) return (this->*control.Editor)->EditLabel().Caption();
    if (control.Check != nullptr) return (this->*control.Check)->Caption();
    return (this->*control.ChoiceLabel)->Caption();
}

std::string TForm1::ShownValueText(TRecordKind Kind, int Token, const std::string& Value) const {
    // Only the choices of standard records are translated; every other value is returned as it is.
    if (Kind != TRecordKind::Standard || Token < 0 || Token == KeptTokenIndex) return Value;
    const TRecordControlBinding& control = RecordControlOf(Token);
    if (control.Choice == nullptr) return Value;
    // A choice by the name of its entry, as its box shows it; a light number that names none
    // (or is no number) as it is.
    const int entry = ControlValueOf(RecordFields()[static_cast<std::size_t>(Token)], Value).Entry;
    const TComboBox& box = *(this->*control.Choice);
    return entry >= 0 && entry < box.Items.Count() ? box.Items[entry] : Value;
}
