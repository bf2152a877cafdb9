// What differs from the backup, in the main window: the labels of the shown record's values that
// differ drawn bold, with the backup's value in their hints; the vehicles that differ bold in the
// record list; and the list of changes, which restores values and shows the one chosen.
#include <algorithm>

#include "handling/HandlingFlags.h"
#include "handling/HandlingFile.h"
#include "ui/ControlBindings.h"
#include "ui/Unit1.h"

// The list's texts in the shown language, as the main window's controls name values.
class TWindowChangeTexts : public IChangeTexts {
public:
    // The form is held by reference, so an instance must not outlive the window; ChangesSource
    // makes a new one each time rows are built.
    explicit TWindowChangeTexts(const TForm1& form) : form_(form) {}
    std::string SectionName(int section) const override {
        // A section index past the section box's entries gives an empty name rather than reading
        // outside the list.
        return section < form_.ComboBox1->Items.Count() ? form_.ComboBox1->Items[section] : std::string();
    }
    std::string ValueName(TRecordKind kind, int token) const override { return form_.FieldLabel(kind, token); }
    std::string ValueText(TRecordKind kind, int token, const std::string& value) const override {
        return form_.ShownValueText(kind, token, value);
    }
    std::string FlagName(int bit) const override {
        const std::vector<THandlingFlag>& flags = HandlingFlags();
        // Bits below the count of the game's flags take their label from the added texts. A higher
        // bit, for example 20, is shown as "0x" followed by FormatFlagsWord(1u << 20).
        if (bit < static_cast<int>(flags.size())) return Text(flags[static_cast<std::size_t>(bit)].LabelLine);
        // A bit above the game's flags, by its value.
        return "0x" + FormatFlagsWord(1u << bit);
    }
    std::string NewVehicle() const override { return Text(ChangesTextLine::NewVehicle); }
    std::string FlagSet(bool set) const override { return Text(set ? ChangesTextLine::FlagOn : ChangesTextLine::FlagOff); }

private:
    // at() throws std::out_of_range when a text line index lies beyond the added texts.
    const std::string& Text(int line) const { return form_.AddedTexts.at(static_cast<std::size_t>(line)); }
    const TForm1& form_;
};

// The backup's path is derived from the first settings line, the same way the restore buttons
// derive it.
void TForm1::LoadBackup() { Editing.LoadBackup(HandlingBackupPath(SettingsLines.Get(0))); }

// A null list means every listed record is marked anew; otherwise only the records on the given
// file lines are.
void TForm1::DifferencesChanged(const std::optional<std::vector<int>>& Lines) {
    MarkShownValues();
    MarkListedRecords(Lines);
}

void TForm1::MarkShownValues() {
    // The difference is read once, and every mark below reads that same copy.
    const TRecordDifference difference = Editing.ShownRecordDifference();
    const TRecordKind shown = ShownKind;
    // The backup's value of a token of the shown record that differs; null for none.
    const auto backupOf = [&](TRecordKind kind, int token) -> const std::string* {
        // Null unless a record is shown and the asked kind is both the shown kind and the kind the
        // difference was taken for, so a difference of another kind never marks a control.
        if (!Editing.RecordShown() || kind != shown || kind != difference.Kind) return nullptr;
        const TValueDifference* value = difference.ValueOf(token);
        return value != nullptr ? &value->Backup : nullptr;
    };
    const auto mark = [&](TRecordKind kind, int token, TControl& control, TLabel* label, TCheckBox* check) {
        const std::string* backup = backupOf(kind, token);
        // The note is reset to empty for a value that matches the backup, so an earlier mark does
        // not stay on the control.
        control.SetHintNote(backup != nullptr ? BackupValueNote(kind, token, *backup) : std::string());
        if (label != nullptr) label->SetBold(backup != nullptr);
        if (check != nullptr) check->SetBold(backup != nullptr);
    };
    const TRecordKind standard = TRecordKind::Standard;
    // An editor bolds its own label, a choice bolds the separate label bound to it, and a check
    // box bolds itself.
    for (const TRecordControlBinding& control : RecordControlBindings()) {
        if (control.Editor != nullptr)
            mark(standard, control.Token, *(this->*control.Editor), &(this->*control.Editor)->EditLabel(), nullptr);
        else if (control.Choice != nullptr)
            mark(standard, control.Token, *(this->*control.Choice), this->*control.ChoiceLabel, nullptr);
        else
            mark(standard, control.Token, *(this->*control.Check), nullptr, this->*control.Check);
    }
    // The flags word has no label: the hint of its button names the backup's word.
    mark(standard, KeptTokenIndex, *Button6, nullptr, nullptr);
    // For the standard kind no fields are taken, so every kind editor gets token -1; for other
    // kinds, editors past the kind's fields get -1 as well.
    const std::vector<const TRecordField*> fields = shown == standard ? std::vector<const TRecordField*>{} : ValueFieldsOf(shown);
    // Every kind editor is visited, not only the shown ones, so a hidden editor also loses any
    // earlier bold and hint.
    for (std::size_t entry = 0; entry < KindEditors.size(); ++entry) {
        TLabeledEdit& editor = *KindEditors[entry];
        mark(shown, entry < fields.size() ? fields[entry]->Token : -1, editor, &editor.EditLabel(), nullptr);
    }
}

std::string TForm1::BackupValueNote(TRecordKind Kind, int Token, const std::string& Value) const {
    // The backup's value goes through ShownValueText, so a choice's backup appears by the name of
    // its entry.
    return FilledText(AddedTexts.at(ChangesTextLine::BackupValueHint), {ShownValueText(Kind, Token, Value)});
}

void TForm1::MarkListedRecords(const std::optional<std::vector<int>>& Lines) {
    if (!Lines) {
        // binary_search needs the differing records sorted ascending. They are compared with list
        // entry indexes, so record numbers count from 0 within the listed section.
        const std::vector<std::int32_t> differing = Editing.DifferingRecords();
        for (int entry = 0; entry < ListBox1->Items.Count(); ++entry)
            ListBox1->SetItemBold(entry, std::binary_search(differing.begin(), differing.end(), entry));
        return;
    }
    for (int line : *Lines) {
        const int entry = line - Editing.SectionStart();
        if (entry >= 0 && entry < ListBox1->Items.Count()) ListBox1->SetItemBold(entry, Editing.RecordDiffers(entry));
    }
}

void TForm1::ChangesButtonClick() {
    // Typing still in the focused field is checked and committed first, so the list includes it; a
    // rejected value opens nothing.
    if (!CheckFocusedValue()) return;
    const std::optional<TChangeRow> chosen = Form4->ListChanges(ChangesSource(), AddedTexts);
    if (chosen) ShowValuePlace(chosen->Place.Line, chosen->Place.Token);
}

TForm4::TSource TForm1::ChangesSource() {
    const std::string& problem = Editing.BackupProblem();
    // The rows come from a function, not a fixed list, so each call reads the model's differences
    // as they are at that moment, including after a restore.
    const auto rows = [this] { return ChangeRowsOf(Editing, TWindowChangeTexts(*this)); };
    const auto restore = [this](const std::vector<TValuePlace>& places) { Editing.RestoreBackupValues(places); };
    // An empty BackupProblem means the backup was read and nothing differs; otherwise the
    // no-backup text is filled with the problem.
    return {rows, restore,
            problem.empty() ? AddedTexts.at(ChangesTextLine::NoDifference)
                            : FilledText(AddedTexts.at(ChangesTextLine::NoBackup), {problem})};
}

void TForm1::ShowValuePlace(int Line, int Token) {
    // A line that lies in no section shows nothing.
    const std::optional<TStepPlace> place = Editing.PlaceOfLine(Line);
    if (!place) return;
    // The section box is set to the place's section before the model shows the record there.
    ComboBox1->SetItemIndex(place->Section);
    Editing.ShowPlace(*place);
    // The flags word of a standard record has no editor, so its button takes the focus. When no
    // control is found for the token, the record list takes it.
    TControl* control = Token == KeptTokenIndex && ShownKind == TRecordKind::Standard ? Button6 : FieldControl(ShownKind, Token);
    (control != nullptr ? control : ListBox1)->SetFocus();
}
