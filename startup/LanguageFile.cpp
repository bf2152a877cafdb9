#include "startup/LanguageFile.h"

#include <algorithm>

#include "handling/FileCheck.h"
#include "handling/HandlingFlags.h"
#include "handling/SharedLine.h"
#include "handling/RecordKinds.h"

static_assert(PasteTextLine::Clamped - PasteTextLine::FirstRefusal == static_cast<int>(TPasteRefusal::NotAFlagsWord) + 1,
              "a message for every refusal");

namespace {

using Kind = TLanguageStep::Kind;

TLanguageStep Text(int line) { return {Kind::Text, line, {}, 0}; }
TLanguageStep Message(int line, int slot) { return {Kind::MessageText, line, {}, slot}; }

void AddTexts(std::vector<TLanguageStep>& steps, int firstLine, int lastLine) {
    for (int line = firstLine; line <= lastLine; ++line) steps.push_back(Text(line));
}

void AddItems(std::vector<TLanguageStep>& steps, TChoiceList list, int firstLine, int lastLine) {
    steps.push_back({Kind::ClearItems, -1, list, 0});
    for (int line = firstLine; line <= lastLine; ++line) steps.push_back({Kind::AddItem, line, list, 0});
}

// The lines in the order they are applied: captions, labels and hints in line order, the
// choice lists each emptied and refilled, and the message texts in their slots.
std::vector<TLanguageStep> MakeSteps() {
    std::vector<TLanguageStep> steps;
    AddTexts(steps, 0, 36);
    AddItems(steps, TChoiceList::DriveTypes, 37, 39);
    AddItems(steps, TChoiceList::EngineTypes, 40, 42);
    AddItems(steps, TChoiceList::RearLights, 43, 46);
    AddItems(steps, TChoiceList::FrontLights, 43, 46);  // front and rear lights offer the same entries
    AddItems(steps, TChoiceList::Sections, 47, 50);
    steps.push_back(Text(51));
    // Line 52 is not used.
    AddTexts(steps, 53, 79);
    for (int line = 80; line <= 89; ++line) steps.push_back(Message(line, line - 80));
    AddTexts(steps, 90, 91);
    steps.push_back(Message(92, MessageSlot::RestoreAllText));
    steps.push_back(Message(93, MessageSlot::RestoreAllCaption));
    AddTexts(steps, 94, 95);
    // The labels and hints of the boat, bike and flying values, which the design's 96 lines
    // lack: a file without them is complete, and the program's own texts stand in.
    for (TRecordKind kind : {TRecordKind::Boat, TRecordKind::Bike, TRecordKind::Flying})
        for (const TRecordField* field : ValueFieldsOf(kind)) {
            steps.push_back({Kind::Text, field->LabelLine, {}, 0, field->DefaultLabel});
            steps.push_back({Kind::Text, field->HintLine, {}, 0, field->DefaultHint});
        }
    // A line a file may lack, with the program's own text.
    const auto addText = [&steps](int line, const char* text) { steps.push_back({Kind::Text, line, {}, 0, text}); };
    // The flags window: its own texts, then a label and a hint for each flag bit.
    addText(FlagsTextLine::WindowCaption, "Handling flags");
    addText(FlagsTextLine::OpenButton, "Flags");
    addText(FlagsTextLine::WordCaption, "Written as:");
    addText(FlagsTextLine::NotAWord, "These flags are no hexadecimal number: they are kept as they are.");
    addText(FlagsTextLine::KindsConflict, "Two or more kind flags: the game takes it for none of them.");
    addText(FlagsTextLine::OK, "OK");
    addText(FlagsTextLine::Cancel, "Cancel");
    for (const THandlingFlag& flag : HandlingFlags()) {
        addText(flag.LabelLine, flag.DefaultLabel);
        addText(flag.HintLine, flag.DefaultHint);
    }
    // Undo and redo: the buttons, and the texts their hints name a step by.
    addText(HistoryTextLine::Undo, "Undo");
    addText(HistoryTextLine::Redo, "Redo");
    addText(HistoryTextLine::ValueStep, "%1 of %2, %3 to %4");
    addText(HistoryTextLine::FlagsStep, "Flags of %2, %3 to %4");
    addText(HistoryTextLine::PasteStep, "Values pasted onto %2");
    addText(HistoryTextLine::RestoreRecordStep, "%2 restored from the backup");
    addText(HistoryTextLine::RestoreAllStep, "Every vehicle restored from the backup");
    // What differs from the backup: the list of changes, and the marks' hints.
    addText(ChangesTextLine::OpenButton, "Changes");
    addText(ChangesTextLine::OpenButtonHint, "Every value that differs from the backup (Ctrl+D)");
    addText(ChangesTextLine::WindowCaption, "Changes from the backup");
    addText(ChangesTextLine::SectionColumn, "Section");
    addText(ChangesTextLine::VehicleColumn, "Vehicle");
    addText(ChangesTextLine::ValueColumn, "Value");
    addText(ChangesTextLine::BackupColumn, "Backup");
    addText(ChangesTextLine::NowColumn, "Now");
    addText(ChangesTextLine::ShowButton, "Show");
    addText(ChangesTextLine::RestoreButton, "Restore");
    addText(ChangesTextLine::CopyButton, "Copy");
    addText(ChangesTextLine::CloseButton, "Close");
    addText(ChangesTextLine::NoDifference, "No value differs from the backup.");
    addText(ChangesTextLine::NoBackup, "The backup cannot be read, so nothing is compared: %1");
    addText(ChangesTextLine::NewVehicle, "new vehicle");
    addText(ChangesTextLine::FlagOn, "on");
    addText(ChangesTextLine::FlagOff, "off");
    addText(ChangesTextLine::BackupValueHint, "Backup: %1");
    addText(ChangesTextLine::RestoreValuesStep, "%1 values restored from the backup");
    // What the game cannot read: the button, the window and the save's question, then a
    // sentence for each kind of problem.
    addText(ProblemsTextLine::OpenButton, "Problems");
    addText(ProblemsTextLine::OpenButtonHint, "What the game cannot read in handling.cfg (Ctrl+P)");
    addText(ProblemsTextLine::WindowCaption, "Problems in handling.cfg");
    addText(ProblemsTextLine::LineColumn, "Line");
    addText(ProblemsTextLine::VehicleColumn, "Vehicle");
    addText(ProblemsTextLine::ProblemColumn, "Problem");
    addText(ProblemsTextLine::ShowButton, "Show");
    addText(ProblemsTextLine::CloseButton, "Close");
    addText(ProblemsTextLine::NoProblem, "The game can read every line.");
    addText(ProblemsTextLine::LoadNote, "The game cannot read these lines as they are.");
    addText(ProblemsTextLine::SaveQuestion, "The game cannot read handling.cfg saved as it is now.");
    addText(ProblemsTextLine::SaveAnywayButton, "Save anyway");
    addText(ProblemsTextLine::CancelButton, "Cancel");
    for (int kind = 0; kind < ProblemKindCount; ++kind)
        addText(ProblemsTextLine::FirstSentence + kind, EnglishProblemText(static_cast<TProblemKind>(kind)));
    // A paste from the desktop's clipboard: why nothing was pasted, the values set to a bound.
    addText(PasteTextLine::FirstRefusal, "The clipboard holds no line of the shown vehicle's kind, so nothing was pasted.");
    addText(PasteTextLine::FirstRefusal + 1, "The line on the clipboard lacks %1 values, so nothing was pasted.");
    addText(PasteTextLine::FirstRefusal + 2, "%1 is \"%2\" on the clipboard, which is no number, so nothing was pasted.");
    addText(PasteTextLine::FirstRefusal + 3,
            "%1 is \"%2\" on the clipboard, a letter the game does not know, so nothing was pasted.");
    addText(PasteTextLine::FirstRefusal + 4,
            "The flags \"%2\" on the clipboard are no hexadecimal number, so nothing was pasted.");
    addText(PasteTextLine::Clamped, "Pasted. Set to the nearest bound of its range: %1.");
    addText(PasteTextLine::MessageCaption, "Paste values");
    return steps;
}

void Apply(const TLanguageStep& step, const TStringList& lines, ILanguageTargets& targets) {
    if (step.kind == Kind::ClearItems) {
        targets.ClearItems(step.list);
        return;
    }
    const bool missing = step.fallback != nullptr && step.line >= lines.Count();
    const std::string text = missing ? std::string(step.fallback) : lines.Get(step.line);
    switch (step.kind) {
        case Kind::Text: targets.SetText(step.line, text); break;
        case Kind::AddItem: targets.AddItem(step.list, text); break;
        case Kind::MessageText: targets.SetMessageText(step.slot, text); break;
        case Kind::ClearItems: break;
    }
}

}  // namespace

const std::vector<TLanguageStep>& LanguageSteps() {
    static const std::vector<TLanguageStep> steps = MakeSteps();
    return steps;
}

int KnownLanguageLineCount() {
    int count = 0;
    for (const TLanguageStep& step : LanguageSteps()) count = std::max(count, step.line + 1);
    return count;
}

std::string DefaultLanguageText(int line) {
    for (const TLanguageStep& step : LanguageSteps())
        if (step.line == line && step.fallback != nullptr) return step.fallback;
    return "";
}

void ApplyLanguageLines(const TStringList& lines, ILanguageTargets& targets) {
    for (const TLanguageStep& step : LanguageSteps()) Apply(step, lines, targets);
}

std::string NoLanguageFileMessage() {
    return "No language file has been found.\nEs wurde keine Sprachdatei gefunden.";
}

std::string CorruptedLanguageFileMessage(const std::string& fileName) {
    // "beschädigt" in the code page the messages are shown in.
    return "The language " + fileName + " file is corrupted.\nDie Sprachdatei " + fileName +
           " ist besch\xE4" "digt.";
}
