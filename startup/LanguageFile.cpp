/*
 * Builds, once, the ordered list of steps that put a language file's lines onto the program's
 * windows, and answers questions from that list. Each step names a line of the file and what to do
 * with it: set a text, empty a choice list, add an item to one, or set a message slot's text. Each
 * carries its English text, from the field table, the window texts below or the program's own
 * texts. ApplyLanguageLines runs the steps in order against ILanguageTargets, and a step marked as
 * not required falls back to its English when the file is too short. The line count and the
 * default and English lookups all scan the same list.
 */
#include "startup/LanguageFile.h"

#include <algorithm>

#include "handling/FileCheck.h"
#include "handling/HandlingFlags.h"
#include "handling/SharedLine.h"
#include "handling/RecordKinds.h"

// The refusal texts fill the lines from FirstRefusal to the one before Clamped, one for each
// refusal up to NotAFlagsWord; the build stops when a refusal is added without room for its text.
static_assert(PasteTextLine::Clamped - PasteTextLine::FirstRefusal == static_cast<int>(TPasteRefusal::NotAFlagsWord) + 1,
              "a message for every refusal");

namespace {

using Kind = TLanguageStep::Kind;

// The main window's own texts in English, for its lines that no value's field names.
struct TWindowText {
    int line;
    const char* english;
};

using namespace WindowTextLine;

// The line of a message slot's text: slots 0 to 9 are lines 80 to 89.
constexpr int MessageLine(int slot) { return FirstMessage + slot; }

// A line listed here that is also a field's label or hint line is never reached, as
// EnglishOfMainWindowLine searches the fields first.
const TWindowText WindowTexts[] = {
    {FirstFrame, "Size"},
    {FirstFrame + 1, "Centre"},
    {FirstFrame + 2, "Traction"},
    {FirstFrame + 3, "Brakes"},
    {FirstFrame + 4, "Suspension"},
    {FirstFrame + 5, "Lights"},
    {DriveTypes, "Front"},
    {DriveTypes + 1, "Rear"},
    {DriveTypes + 2, "4WD"},
    {EngineTypes, "Petrol"},
    {EngineTypes + 1, "Diesel"},
    {EngineTypes + 2, "Electric"},
    {LightKinds, "Long"},
    {LightKinds + 1, "Small"},
    {LightKinds + 2, "Big"},
    {LightKinds + 3, "Tall"},
    {Sections, "All vehicles"},
    {Sections + 1, "Boats"},
    {Sections + 2, "Bikes"},
    {Sections + 3, "Aircraft"},
    {SaveButton, "Save changes"},
    {LanguageCaption, "Language"},
    {MessageLine(MessageSlot::SetupText),
     "Welcome to Wendrix! To find your game's vehicle data, Wendrix needs the game's program: "
     "please choose gta-vc.exe in your GTA Vice City folder. "
     "Wendrix remembers the folder and, the first time, keeps a backup of the data "
     "(handling.cfg.bak in the game's data folder). "
     "If the game moves, Wendrix asks again."},
    {MessageLine(MessageSlot::SetupCaption), "Welcome: please choose gta-vc.exe"},
    {MessageLine(MessageSlot::SaveQuestionText), "Your changes have not been saved yet. Save them to handling.cfg?"},
    {MessageLine(MessageSlot::SaveQuestionCaption), "Save changes?"},
    {MessageLine(MessageSlot::Unused4), "Wendrix"},
    {MessageLine(MessageSlot::Unused5), "Wendrix"},
    {MessageLine(MessageSlot::SaveFailedText),
     "handling.cfg could not be written. Nothing was lost: your changes are still in the editor. "
     "Check the free disk space and that the file is not write-protected, then save again. "
     "If the game is in a system folder such as Program Files, Windows lets only administrators write there: "
     "give your user write permission to the game's folder, start Wendrix as administrator, "
     "or keep the game in a folder of your own."},
    {MessageLine(MessageSlot::SaveFailedCaption), "Saving failed"},
    {MessageLine(MessageSlot::InvalidNumberText),
     "The value you typed is not a number. Please enter a number with \".\" or \",\" as decimal mark."},
    {MessageLine(MessageSlot::InvalidNumberCaption), "Invalid number"},
    {RestoreRecordButton, "Restore vehicle"},
    {RestoreAllButton, "Restore all"},
    {RestoreAllText,
     "Replace all data with the backup made at first setup? "
     "All changes since then are lost from the editor (the file on disk changes only when you save)."},
    {RestoreAllCaption, "Restore all?"},
    {CopyButton, "Copy values"},
    {PasteButton, "Paste values"},
};

// The English text of one of the main window's lines: the field table's label or hint, or the
// window's own text.
const char* EnglishOfMainWindowLine(int line) {
    // The field table is searched before the window texts, and a line found in neither gives an
    // empty English text.
    for (const TRecordField& field : RecordFields()) {
        if (field.LabelLine == line) return field.DefaultLabel;
        if (field.HintLine == line) return field.DefaultHint;
    }
    for (const TWindowText& text : WindowTexts)
        if (text.line == line) return text.english;
    return "";
}

// These steps leave required unset, unlike those MakeSteps adds with false for lines a file may
// lack; Message also keeps the slot that SetMessageText gets.
TLanguageStep Text(int line) { return {Kind::Text, line, {}, 0, EnglishOfMainWindowLine(line)}; }
TLanguageStep Message(int line, int slot) { return {Kind::MessageText, line, {}, slot, EnglishOfMainWindowLine(line)}; }

void AddTexts(std::vector<TLanguageStep>& steps, int firstLine, int lastLine) {
    for (int line = firstLine; line <= lastLine; ++line) steps.push_back(Text(line));
}

void AddItems(std::vector<TLanguageStep>& steps, TChoiceList list, int firstLine, int count) {
    // The clearing step has line -1: Apply returns before reading any line for it, and
    // KnownLanguageLineCount counts it as 0, so it never raises the count.
    steps.push_back({Kind::ClearItems, -1, list, 0});
    for (int line = firstLine; line < firstLine + count; ++line)
        steps.push_back({Kind::AddItem, line, list, 0, EnglishOfMainWindowLine(line)});
}

// The lines in the order they are applied: captions, labels and hints in line order, the
// choice lists each emptied and refilled, and the message texts in their slots.
std::vector<TLanguageStep> MakeSteps() {
    std::vector<TLanguageStep> steps;
    // Each line from 0 up to the one before the drive types is set as a text.
    AddTexts(steps, 0, DriveTypes - 1);
    AddItems(steps, TChoiceList::DriveTypes, DriveTypes, 3);
    AddItems(steps, TChoiceList::EngineTypes, EngineTypes, 3);
    // Both light lists are filled from the same LightEntryCount lines, so those lines appear twice
    // in the steps, with the same English.
    AddItems(steps, TChoiceList::RearLights, LightKinds, LightEntryCount);
    AddItems(steps, TChoiceList::FrontLights, LightKinds, LightEntryCount);  // front and rear lights offer the same entries
    AddItems(steps, TChoiceList::Sections, Sections, 4);
    steps.push_back(Text(SaveButton));
    // Line 52 is not used.
    AddTexts(steps, Unused + 1, LanguageCaption);
    // Slots 0 to InvalidNumberCaption each read line FirstMessage plus the slot, so slot and line
    // stay in step as MessageLine sets them.
    for (int slot = 0; slot <= MessageSlot::InvalidNumberCaption; ++slot)
        steps.push_back(Message(FirstMessage + slot, slot));
    AddTexts(steps, RestoreRecordButton, RestoreAllButton);
    // These two message texts sit outside the block of message lines but still go to their own
    // slots.
    steps.push_back(Message(RestoreAllText, MessageSlot::RestoreAllText));
    steps.push_back(Message(RestoreAllCaption, MessageSlot::RestoreAllCaption));
    AddTexts(steps, CopyButton, PasteButton);
    // The labels and hints of the boat, bike and flying values, which the design's 96 lines
    // lack: a file without them is complete, and the program's own texts stand in.
    for (TRecordKind kind : {TRecordKind::Boat, TRecordKind::Bike, TRecordKind::Flying})
        for (const TRecordField* field : ValueFieldsOf(kind)) {
            // The false marks the line as one a file may lack, so Apply uses DefaultLabel or
            // DefaultHint when the file is shorter.
            steps.push_back({Kind::Text, field->LabelLine, {}, 0, field->DefaultLabel, false});
            steps.push_back({Kind::Text, field->HintLine, {}, 0, field->DefaultHint, false});
        }
    // A line a file may lack, with the program's own text.
    const auto addText = [&steps](int line, const char* text) { steps.push_back({Kind::Text, line, {}, 0, text, false}); };
    // The flags window: its own texts, then a label and a hint for each flag bit.
    addText(FlagsTextLine::WindowCaption, "Handling flags");
    addText(FlagsTextLine::OpenButton, "Flags");
    addText(FlagsTextLine::WordCaption, "Written as:");
    addText(FlagsTextLine::NotAWord, "These flags are no hexadecimal number: they are kept as they are.");
    addText(FlagsTextLine::KindsConflict, "Two or more kind flags: the game takes it for none of them.");
    addText(FlagsTextLine::OK, "OK");
    addText(FlagsTextLine::Cancel, "Cancel");
    // Each flag's label and hint line comes from the flag table, in its order.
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
    // One sentence per problem kind, at FirstSentence plus the kind's number, from 0 to
    // ProblemKindCount - 1.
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
    const bool missing = !step.required && step.line >= lines.Count();
    const std::string text = missing ? std::string(step.english) : lines.Get(step.line);
    switch (step.kind) {
        case Kind::Text: targets.SetText(step.line, text); break;
        case Kind::AddItem: targets.AddItem(step.list, text); break;
        case Kind::MessageText: targets.SetMessageText(step.slot, text); break;
        // Listed only so the switch names every kind; ClearItems has already returned above.
        case Kind::ClearItems: break;
    }
}

}  // namespace

// Built on the first call and kept for the program's run; every function below walks this one
// list.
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
    // Only a line a file may lack has a default; a required line, or one no step reads, gives an
    // empty text. The first matching step answers.
    for (const TLanguageStep& step : LanguageSteps())
        if (step.line == line && !step.required) return step.english;
    return "";
}

std::string EnglishLanguageText(int line) {
    // Any step's English counts here, required or not; the light lines listed twice give the same
    // text either way.
    for (const TLanguageStep& step : LanguageSteps())
        if (step.line == line) return step.english;
    return "";
}

void ApplyLanguageLines(const TStringList& lines, ILanguageTargets& targets) {
    // Steps run in list order, so each choice list is emptied before its items are added.
    for (const TLanguageStep& step : LanguageSteps()) Apply(step, lines, targets);
}

std::string NoLanguageFileMessage() {
    // Written in two languages, as no file is there to choose one.
    return "No language file has been found.\nEs wurde keine Sprachdatei gefunden.";
}

// The file name appears in both sentences.
std::string CorruptedLanguageFileMessage(const std::string& fileName) {
    // "beschädigt" in the code page the messages are shown in.
    return "The language " + fileName + " file is corrupted.\nDie Sprachdatei " + fileName +
           " ist besch\xE4" "digt.";
}
