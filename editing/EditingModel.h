// The editing model beneath the main window: the handling file's lines, the section listed,
// the shown record and the copied values, and the rules that move them (listing a section,
// showing and committing a record, checking a value, saving, restoring from the backup, copy and
// paste, every change as a step of one history with undo and redo, and whether a save would
// change the file). It knows no control and no toolkit; it sees the window only as an
// IEditingView, so its rules are tested without one.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <string>
#include <vector>

#include "editing/EditHistory.h"
#include "handling/BackupComparison.h"
#include "handling/FileCheck.h"
#include "handling/HandlingFile.h"
#include "handling/RecordKinds.h"
#include "handling/SharedLine.h"
#include "platform/TextList.h"

// What the model needs of the window: the record list and the record controls.
class IEditingView {
public:
    virtual ~IEditingView() = default;
    // The record list shows these names, in this order, with no entry selected.
    virtual void ListRecordNames(const std::vector<std::string>& names) = 0;
    // Selects an entry of the record list, as the program does: no event follows.
    virtual void SelectRecordName(int index) = 0;
    // Shows these values in the record controls of the kind: a control of each value field, in
    // the field table's order.
    virtual void FillRecordControls(TRecordKind kind, const TRecordControlValues& values) = 0;
    // What the record controls of the kind show now, indexed by token (the marker, identifier
    // and kept token hold nothing).
    virtual TRecordControlValues ReadRecordControls(TRecordKind kind) const = 0;
    // A step was added, undone or redone: what can be undone and redone changed.
    virtual void HistoryChanged() = 0;
    // What differs from the backup may have changed: in the lines of these indexes and the shown
    // record (another record shown, or its line changed); with none, in any line (the record
    // list was filled, the whole file changed, the backup was read).
    virtual void DifferencesChanged(const std::optional<std::vector<int>>& lines) = 0;
};

// A value of a record line that differs from the backup, as the list of changes names it: its
// token, and for the flags word the bit (0 for 0x1); a new record is named by its line alone.
struct TValuePlace {
    int Line = 0;
    int Token = -1;
    int FlagBit = -1;
    bool operator==(const TValuePlace&) const = default;
};

class TEditingModel {
public:
    explicit TEditingModel(IEditingView& view) : view_(view) {}
    TEditingModel(const TEditingModel&) = delete;
    TEditingModel& operator=(const TEditingModel&) = delete;

    // Every line of the handling file as held, edited in place.
    const THandlingFile& HandlingLines() const { return handlingLines_; }
    // Line index of the first record line of the listed section.
    std::int32_t SectionStart() const { return sectionStart_; }
    // Position within the listed section of the shown record.
    std::int32_t ShownIndex() const { return shownIndex_; }
    // The shown record's tokens as read from its line (or as the last paste left them); the
    // record controls may be ahead of them.
    const TRecordTokens& ShownTokens() const { return shownTokens_; }
    // The record controls hold line SectionStart + ShownIndex. False before the first record is
    // shown, after a listing that failed, and while a restore refills the controls:
    // controls bound to no line are never committed.
    bool RecordShown() const { return recordShown_; }
    // The record controls hold no change since they were last filled from a line or saved.
    bool EditsClean() const { return editsClean_; }
    const TRecordTokens& CopiedTokens() const { return copiedTokens_; }

    // Replaces every line with the file's, which is then also the file as last saved.
    // EFileError when it cannot be read; the lines are then as they were.
    void LoadHandlingFile(const std::string& path);

    // What the game cannot read in the lines as held, with the size of the file last loaded,
    // restored or saved: the problems of a load, listed line by line.
    std::vector<TFileProblem> FileProblems() const;
    // The game's limits that the file, saved now, would break: the shown record's controls in
    // its line, every line followed by CR LF.
    std::vector<TFileProblem> SaveLimitProblems() const;

    // Lists section `section`: commits the shown record into its own line, lists the names of
    // the section's records and shows the first. A section the lines do not hold fails before
    // anything changes; a last section that no comment line closes runs to the last line.
    void ListSection(std::int32_t section);
    // Shows entry `index` of the listed section: commits the record shown so far, then fills
    // the record controls from the entry's line. Nothing happens when that record is shown
    // already, or for no entry (-1).
    void ShowRecord(std::int32_t index);
    // Rebuilds the shown record's line from the record controls; nothing while none is shown.
    void CommitShownRecord();
    // The user changed a record control (or a field check rewrote one).
    void RecordControlsChanged() { editsClean_ = false; }
    // The text a value field of the shown record should show once its check has run as the user
    // leaves it: the number normalised and clamped to the field's bounds; none when the text
    // needs no change (so the field is not rewritten), among them an empty text where the shown
    // line has no such value (a short line). Fails with the conversion error when the text is no
    // number.
    std::optional<std::string> CheckedValueText(int token, const std::string& text) const;
    // The value field of `token` holds typing not yet left: the text the shown record has there,
    // which taking the typing back shows again; none when `text` is that text already.
    std::optional<std::string> TextBeforeTyping(int token, const std::string& text) const;
    // The typing has been taken back: the controls show the record as its line has it.
    void TypingTakenBack() { editsClean_ = true; }
    // The user finished a change of the record controls: left a value field, made a choice,
    // switched ABS. Commits the shown record; when that changed a value of its line, the change
    // is one step of the history. Nothing while no record is shown.
    void CommitEdit();
    // The shown standard record takes another flags word (token 30), committed at once: a step
    // when the word changed. Nothing while no standard record is shown.
    void SetFlagsToken(const std::string& token);

    // Commits the shown record and writes every line to the handling file of the game folder
    // named by line 0 of `settingsLines`. On failure (EStringListError, EFileError) the commit
    // stays in the lines, the file on disk is as it was and EditsClean keeps its value.
    void SaveHandlingFile(const TStringList& settingsLines);
    // Saving now would change a value in the file on disk: the record controls of a shown
    // record hold a change, or some line holds other words than the file as last loaded or
    // saved. A line only re-spaced by a commit does not count.
    bool HasUnsavedChanges() const;

    // Puts line SectionStart + `index` back as the backup file has it and shows that record
    // from it; the controls' old contents are not committed. Nothing for no entry (-1). A
    // backup that cannot be read, or lacks the line, fails before anything changes. A step.
    void RestoreRecord(std::int32_t index, const std::string& backupPath);
    // Replaces every line with the backup's and lists section `section` again from them.
    // A backup that cannot be read fails before anything changes. One step for the whole file.
    void RestoreAll(const std::string& backupPath, std::int32_t section);

    // Reads the game's own file kept as the backup, which the lines are compared with. A backup
    // that cannot be read leaves nothing to compare with: no record differs, and BackupProblem
    // says why, once, rather than a message per record.
    void LoadBackup(const std::string& path);
    const std::string& BackupProblem() const { return backupProblem_; }
    // The shown record's values that differ from the backup, as its line now holds them; nothing
    // while no record is shown or there is no backup.
    TRecordDifference ShownRecordDifference() const;
    // Record `index` of the listed section differs from the backup.
    bool RecordDiffers(std::int32_t index) const;
    // Every record of the file that differs from the backup, in file order.
    std::vector<TRecordDifference> AllDifferences() const;
    // The records of the listed section that differ from the backup, by their position in it.
    std::vector<std::int32_t> DifferingRecords() const;
    // Puts these values back as the backup has them, each flag bit by itself: one step. A place
    // of a new record, or of a value the backup lacks, is passed over. The shown record is
    // committed first and shown again from its line.
    void RestoreBackupValues(const std::vector<TValuePlace>& places);

    // Where a line is listed: its section and its position there; none for a line before the
    // first section.
    std::optional<TStepPlace> PlaceOfLine(int line) const;
    // The places of lines given in ascending order, in one pass over the file.
    std::vector<std::optional<TStepPlace>> PlacesOfLines(const std::vector<int>& lines) const;
    // Lists the place's section (when another is listed) and shows its record, as a choice of
    // the user's would: the record shown so far is committed.
    void ShowPlace(const TStepPlace& place);

    // The steps done and undone.
    const TEditHistory& History() const { return history_; }
    // Puts the lines back as they were before the newest step done, and shows where it happened:
    // its section listed, its record selected and shown. The place; none when there was no step.
    // The record controls' contents are not committed.
    std::optional<TStepPlace> Undo();
    // Does the next undone step again, shown the same way.
    std::optional<TStepPlace> Redo();
    // The section listed last.
    std::int32_t ListedSection() const { return listedSection_; }

    // Copies the shown record's tokens as they were read (typed changes are not part of them).
    void CopyValues();
    // Values have been copied from a record of the same kind as one with these tokens.
    bool CanPasteOnto(const TRecordTokens& shown) const;
    // Puts the copied values into the shown record, keeping its marker, identifier and kept
    // token, fills the controls from them and commits: an unsaved change, and a step. Nothing
    // happens when the copy comes from another kind of line.
    void PasteValues();
    // Puts a line shared as text (its values checked) into the shown record, its flags word
    // included; the record keeps its marker and identifier. A step, as a paste of copied values
    // is. Nothing while no record is shown or the line is of another kind.
    void PasteSharedLine(const TSharedLine& shared);

private:
    // The tokens the record controls stand for, of the shown record's kind.
    TRecordTokens TokensFromRecordControls() const;
    void FillRecordControls();
    void FillRecordControls(const TRecordControlValues& values);
    // Lists the names of a section's records, with none selected: the record list's part of
    // listing a section.
    void ListRecordNames(std::int32_t section);
    // Commits the shown record; its line before the commit.
    std::string CommitAndKeepBefore();
    // Puts the value tokens of `source` (and its flags word, `withFlags`) into the shown record,
    // fills the controls from them and commits: an unsaved change, and a step.
    void PasteTokens(const TRecordTokens& source, bool withFlags);
    // Changes one line, or every line, keeping what is on disk for HasUnsavedChanges.
    void PutLine(int line, std::string text);
    void ReplaceLines(THandlingFile lines);
    // The lines now are what is on disk.
    void LinesSaved();
    // Records a step of one record line changed from `before` to its line now.
    void AddLineStep(TStepKind kind, int line, const std::string& before, int token = -1);
    // Applies a step's lines (`back`: as they were before it) and shows its place.
    TStepPlace ApplyStep(const TEditStep& step, bool back);
    // The record line at `line` with the backup's value of one place put in; the line as it is
    // when the backup has none.
    std::string WithBackupValue(const std::string& line, const TValuePlace& place) const;

    IEditingView& view_;
    THandlingFile handlingLines_;
    // The lines as last loaded or saved, what is on disk, as far as they differ from
    // handlingLines_: a line's text on disk is kept when the line is first changed, and the whole
    // file only once a step replaces every line. A large file is not held twice.
    std::unordered_map<int, std::string> savedLines_;
    std::optional<THandlingFile> savedFile_;
    // The size of the file as last loaded, restored or saved.
    std::uintmax_t fileBytes_ = 0;
    std::int32_t sectionStart_ = 0;
    std::int32_t shownIndex_ = 0;
    TRecordTokens shownTokens_;
    bool recordShown_ = false;
    bool filling_ = false;
    bool editsClean_ = true;
    TRecordTokens copiedTokens_;
    std::int32_t listedSection_ = 0;
    TEditHistory history_;
    std::optional<TBackupComparison> backup_;
    std::string backupProblem_;
};
