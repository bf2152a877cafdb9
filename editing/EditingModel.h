// The editing model beneath the main window: the handling file's lines, the section listed,
// the shown record and the copied values, and the rules that move them (listing a section,
// showing and committing a record, saving, restoring from the backup, copy and paste, and
// whether a save would change the file). It knows no control and no toolkit; it sees the window
// only as an IEditingView, so its rules are tested without one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "handling/HandlingFile.h"
#include "platform/TextList.h"

// What the model needs of the window: the record list and the record controls.
class IEditingView {
public:
    virtual ~IEditingView() = default;
    // The record list shows these names, in this order, with no entry selected.
    virtual void ListRecordNames(const std::vector<std::string>& names) = 0;
    // Selects an entry of the record list, as the program does: no event follows.
    virtual void SelectRecordName(int index) = 0;
    // Sets the record controls from a record's tokens, as many as its kind of line has (33 for a
    // standard line). A token its control cannot show fails with the conversion error; the
    // controls set before it keep their new state.
    virtual void FillRecordControls(const TRecordTokens& tokens) = 0;
    // The token texts the record controls stand for, as many as `shown` has; `shown`, the
    // tokens of the shown record, gives those that no control holds.
    virtual TRecordTokens TokensFromRecordControls(const TRecordTokens& shown) const = 0;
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
    // shown, after a listing or a fill that failed, and while a restore refills the controls:
    // controls bound to no line are never committed.
    bool RecordShown() const { return recordShown_; }
    // The record controls hold no change since they were last filled from a line or saved.
    bool EditsClean() const { return editsClean_; }
    const TRecordTokens& CopiedTokens() const { return copiedTokens_; }

    // Replaces every line with the file's, which is then also the file as last saved.
    // EFileError when it cannot be read; the lines are then as they were.
    void LoadHandlingFile(const std::string& path);

    // Lists section `section`: commits the shown record into its own line, lists the names of
    // the section's records and shows the first. A section the lines do not hold fails before
    // anything changes; a last section that no comment line closes lists the names found and
    // then fails, leaving no record shown.
    void ListSection(std::int32_t section);
    // Shows entry `index` of the listed section: commits the record shown so far, then fills
    // the record controls from the entry's line. Nothing happens when that record is shown
    // already, or for no entry (-1).
    void ShowRecord(std::int32_t index);
    // Rebuilds the shown record's line from the record controls; nothing while none is shown.
    void CommitShownRecord();
    // The user changed a record control (or a field check rewrote one).
    void RecordControlsChanged() { editsClean_ = false; }
    // The shown standard record takes another flags word (token 30): a change of the record,
    // like a changed value, which its next commit writes. Nothing while no standard record is
    // shown.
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
    // backup that cannot be read, or lacks the line, fails before anything changes.
    void RestoreRecord(std::int32_t index, const std::string& backupPath);
    // Replaces every line with the backup's and lists section `section` again from them.
    // A backup that cannot be read fails before anything changes.
    void RestoreAll(const std::string& backupPath, std::int32_t section);

    // Copies the shown record's tokens as they were read (typed changes are not part of them).
    void CopyValues();
    // Values have been copied from a record of the same kind as one with these tokens.
    bool CanPasteOnto(const TRecordTokens& shown) const;
    // Puts the copied values into the shown record, keeping its marker, identifier and kept
    // token, fills the controls from them and commits: an unsaved change. Nothing happens when
    // the copy comes from another kind of line.
    void PasteValues();

private:
    IEditingView& view_;
    THandlingFile handlingLines_;
    // The lines as last loaded or saved: what is on disk.
    THandlingFile savedHandlingLines_;
    std::int32_t sectionStart_ = 0;
    std::int32_t shownIndex_ = 0;
    TRecordTokens shownTokens_;
    bool recordShown_ = false;
    bool editsClean_ = true;
    TRecordTokens copiedTokens_;
};
