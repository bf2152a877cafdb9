// A language file's 96 lines and where each goes: labels, captions, hints, choice items and
// message texts of the main window, applied in a fixed order, each line fetched just before
// it is applied. The line's number is its only key.
#pragma once

#include <string>
#include <vector>

#include "handling/FileCheck.h"
#include "handling/LanguageLineTables.h"
#include "platform/SysUtils.h"
#include "platform/TextList.h"

// The lines every language file must have: a file with fewer is broken.
inline constexpr int LanguageLineCount = MainWindowTexts.Count;

// The main window's lines that no value's field names: the labels of the values and the
// captions above their boxes are lines 0 to 30, and their hints 53 to 78, of the field table
// (handling/RecordFields.h).
namespace WindowTextLine {
enum : int {
    FirstFrame = 31,       // the frames GroupBox2 to GroupBox7, in that order
    DriveTypes = 37,       // the drive box's three items, in the order of their letters
    EngineTypes = 40,      // the engine box's three items
    LightKinds = 43,       // the four items of the front and of the rear lights' box
    Sections = 47,         // the section box's four items
    SaveButton = 51,
    Unused = 52,           // read by nothing: the shipped files name their language there
    LanguageCaption = 79,  // above the language box
    FirstMessage = 80,     // message slots 0 to 9
    RestoreRecordButton = 90,
    RestoreAllButton,
    RestoreAllText,        // message slots 10 and 11
    RestoreAllCaption,
    CopyButton,
    PasteButton,
    End
};
}  // namespace WindowTextLine
static_assert(WindowTextLine::End == MainWindowTexts.End());

// The slots of the main window's message texts, filled from lines 80 to 89 (slots 0 to 9) and
// 92, 93 (slots 10, 11). Each box takes its text from one slot and its caption from the next.
namespace MessageSlot {
enum : int {
    SetupText,             // before the open dialog asks for the game's executable
    SetupCaption,
    SaveQuestionText,      // closing with unsaved changes: save them?
    SaveQuestionCaption,
    Unused4,               // shown by no message
    Unused5,
    SaveFailedText,        // the handling file could not be written
    SaveFailedCaption,
    InvalidNumberText,     // an editor's text is no number
    InvalidNumberCaption,
    RestoreAllText,        // restore the whole file from the backup?
    RestoreAllCaption,
    Count
};
}  // namespace MessageSlot

// The five choice lists a language file fills, each emptied first and then filled with its
// lines in order; the item's position stands for a code of the handling file, so only the
// texts are the file's to choose.
enum class TChoiceList { DriveTypes, EngineTypes, RearLights, FrontLights, Sections };

// What the lines are applied to; the main window provides it.
class ILanguageTargets {
public:
    virtual ~ILanguageTargets() = default;
    // The caption, label or hint that line `line` names.
    virtual void SetText(int line, const std::string& text) = 0;
    virtual void ClearItems(TChoiceList list) = 0;
    virtual void AddItem(TChoiceList list, const std::string& text) = 0;
    virtual void SetMessageText(int slot, const std::string& text) = 0;
};

struct TLanguageStep {
    enum class Kind { Text, ClearItems, AddItem, MessageText };
    Kind kind;
    int line;          // the language file's line; -1 for ClearItems, which reads none
    TChoiceList list;  // ClearItems, AddItem
    int slot;          // MessageText
    // The program's own English text of the line, as English.txt holds it.
    const char* english = "";
    // One of the main window's 96 lines, which every file has; the English text stands in for
    // any later line a file lacks.
    bool required = true;
};

// The lines of the flags window's texts and of the main window's button that opens it; the
// labels and hints of the flag bits follow them (handling/HandlingFlags.h).
namespace FlagsTextLine {
enum : int {
    WindowCaption = FlagsWindowTexts.First,
    OpenButton,       // the main window's button that opens the flags window
    WordCaption,      // before the word as it will be written
    NotAWord,         // the token is no hexadecimal word, and is kept as it is
    KindsConflict,    // two or more of the kind bits are set
    OK,
    Cancel,
    End
};
}  // namespace FlagsTextLine
static_assert(FlagsTextLine::End == FlagsWindowTexts.End());

// The lines of the undo and redo buttons and of the texts their hints name a step by, after the
// flags' last line. In a step's text, %1 stands for the value's label, %2 for the vehicle, %3 and
// %4 for the value before and after.
namespace HistoryTextLine {
enum : int {
    Undo = HistoryTexts.First,  // the undo button's caption, and its hint's word before the step
    Redo,               // the same for redo
    ValueStep,          // "%1 of %2, %3 to %4"
    FlagsStep,          // the flags word of %2, %3 to %4
    PasteStep,          // values pasted onto %2
    RestoreRecordStep,  // %2 restored from the backup
    RestoreAllStep,     // every vehicle restored from the backup
    End
};
}  // namespace HistoryTextLine
static_assert(HistoryTextLine::End == HistoryTexts.End());

// The lines of what differs from the backup, after undo and redo's: the list of changes and its
// window, the mark in a value's hint, and the step that restores values from the list.
namespace ChangesTextLine {
enum : int {
    OpenButton = ChangesTexts.First,  // the main window's button that opens the list
    OpenButtonHint,     // its hint, which names Ctrl+D
    WindowCaption,      // the list's window
    SectionColumn,      // the columns: the section, the vehicle, the value, the backup's, now
    VehicleColumn,
    ValueColumn,
    BackupColumn,
    NowColumn,
    ShowButton,         // closes the window and shows the value of the current row
    RestoreButton,      // puts the selected rows' backup values back
    CopyButton,         // copies every row as text
    CloseButton,
    NoDifference,       // the list's note when nothing differs
    NoBackup,           // its note when the backup cannot be read: %1 is why
    NewVehicle,         // the value column of a record the backup does not have
    FlagOn,             // a flag set, and a flag clear, in the backup and now columns
    FlagOff,
    BackupValueHint,    // the hint's line of a value that differs: %1 is the backup's value
    RestoreValuesStep,  // the step of a restore from the list: %1 is how many values
    End
};
}  // namespace ChangesTextLine
static_assert(ChangesTextLine::End == ChangesTexts.End());

// The lines of what the game cannot read in the handling file, after the changes': the main
// window's button, the problems window, the question before a save that breaks the game's
// limits, and a sentence for each kind of problem (TProblemKind's order), whose %1 and %2 are
// the problem's parts (handling/FileCheck.h).
namespace ProblemsTextLine {
enum : int {
    OpenButton = ProblemsTexts.First,  // the main window's button that opens the window
    OpenButtonHint,     // its hint, which names Ctrl+P
    WindowCaption,      // "Problems in handling.cfg"
    LineColumn,         // the columns: the line, the vehicle, the problem
    VehicleColumn,
    ProblemColumn,
    ShowButton,         // closes the window and shows the record of the current row
    CloseButton,
    NoProblem,          // the window's note when the game can read the whole file
    LoadNote,           // its note above the problems found
    SaveQuestion,       // the note when a save would break the game's limits
    SaveAnywayButton,
    CancelButton,
    FirstSentence,      // the sentence of each kind of problem, ProblemKindCount lines
    End = FirstSentence + ProblemKindCount
};
}  // namespace ProblemsTextLine
static_assert(ProblemsTextLine::End == ProblemsTexts.End());

// The lines of the messages of a paste from the desktop's clipboard, after the problems': why a
// text pastes nothing (TPasteRefusal's order, handling/SharedLine.h; %1 a value's label, %2 its
// text, or %1 how many values are missing), the values set to their nearest bound (%1 their
// labels), and the boxes' caption.
namespace PasteTextLine {
enum : int {
    FirstRefusal = PasteTexts.First,
    Clamped = FirstRefusal + 5,
    MessageCaption,
    End
};
}  // namespace PasteTextLine
static_assert(PasteTextLine::End == PasteTexts.End());

// Every step, in the order they are applied: the 96 lines every file has, then the lines a file
// may lack.
const std::vector<TLanguageStep>& LanguageSteps();

// One more than the last line a language file is read for.
int KnownLanguageLineCount();
// The program's own (English) text of a line a language file may lack; "" for any other line.
std::string DefaultLanguageText(int line);
// The program's own English text of any line the program reads: English.txt's line.
std::string EnglishLanguageText(int line);

// Applies the lines step by step. One of the 96 lines every file has that is not there fails
// with the text list's index error; what was applied before it stays. A later line that is not
// there gives the program's own text.
void ApplyLanguageLines(const TStringList& lines, ILanguageTargets& targets);

// The two fatal messages, an English and a German sentence joined by one line feed.
inline constexpr const char* FatalErrorCaption = "Fatal Error || Fataler Fehler";
std::string NoLanguageFileMessage();
std::string CorruptedLanguageFileMessage(const std::string& fileName);
