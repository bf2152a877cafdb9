/*
 * Holds the handling file's lines and one record shown in the view's controls, and records each
 * user change as a step of the edit history. The shown record's line is sectionStart_ +
 * shownIndex_; while recordShown_ is set the controls belong to that line, and CommitShownRecord
 * writes them back before the record, section or file changes, so each path that replaces lines
 * under the controls clears recordShown_ first. PutLine and ReplaceLines keep the text as last
 * saved, line by line or as a whole file, for HasUnsavedChanges. Comparisons with the backup go
 * through backup_ once LoadBackup has read one.
 */
#include "editing/EditingModel.h"

#include <algorithm>
#include <utility>

#include "handling/HandlingFlags.h"
#include "handling/NumberEntry.h"
#include "handling/RecordKinds.h"
#include "platform/FileSystem.h"
#include "platform/SysUtils.h"

namespace {

// The lines of a file, with its size.
std::pair<THandlingFile, std::uintmax_t> ReadHandlingLines(const std::string& path) {
    const std::string bytes = ReadFileBytes(path);
    return {THandlingFile(TStringList::SplitText(bytes)), bytes.size()};
}

}  // namespace

void TEditingModel::LoadHandlingFile(const std::string& path) {
    auto [lines, bytes] = ReadHandlingLines(path);
    handlingLines_ = std::move(lines);
    fileBytes_ = bytes;
    // The loaded lines become the text as saved.
    LinesSaved();
}

void TEditingModel::PutLine(int line, std::string text) {
    // Only the first text since the last save is kept for a line, as try_emplace leaves an entry
    // in place; once the whole file is kept, no line needs one.
    if (!savedFile_) savedLines_.try_emplace(line, handlingLines_.Get(line));
    handlingLines_.Put(line, std::move(text));
}

void TEditingModel::ReplaceLines(THandlingFile lines) {
    if (!savedFile_) {
        THandlingFile saved = handlingLines_;
        for (const auto& [line, text] : savedLines_) saved.Put(line, text);
        savedFile_ = std::move(saved);
        savedLines_.clear();
    }
    handlingLines_ = std::move(lines);
}

void TEditingModel::LinesSaved() {
    savedLines_.clear();
    savedFile_.reset();
}

std::vector<TFileProblem> TEditingModel::FileProblems() const { return CheckHandlingFile(handlingLines_, fileBytes_); }

std::vector<TFileProblem> TEditingModel::SaveLimitProblems() const {
    // The controls may hold edits not yet in the line, so a copy with them joined in is checked;
    // the lines themselves stay as they are.
    if (!recordShown_) return WrittenLimitProblems(handlingLines_);
    THandlingFile written = handlingLines_;
    written.Put(sectionStart_ + shownIndex_, JoinRecord(TokensFromRecordControls()));
    return WrittenLimitProblems(written);
}

void TEditingModel::ListSection(std::int32_t section) {
    // Fails before anything changes when the lines hold no such section.
    FindSectionStart(handlingLines_, section);
    // The record shown so far goes into its own line while SectionStart still names its section.
    CommitShownRecord();
    ListRecordNames(section);
    view_.SelectRecordName(0);
    ShowRecord(0);
}

void TEditingModel::ListRecordNames(std::int32_t section) {
    const int first = FindSectionStart(handlingLines_, section);
    // Cleared first, so no commit writes the old record's controls into the new section.
    recordShown_ = false;
    sectionStart_ = first;
    listedSection_ = section;
    std::vector<std::string> names;
    WalkSectionLines(handlingLines_, first, [&names](const std::string& line) { names.push_back(RecordName(line)); });
    view_.ListRecordNames(names);
    view_.DifferencesChanged(std::nullopt);
}

void TEditingModel::ShowRecord(std::int32_t index) {
    if (index < 0) return;
    // A negative index means no selection; the record already shown keeps its controls as they
    // are.
    if (index == shownIndex_ && recordShown_) return;
    CommitShownRecord();
    // Until the fill has succeeded no record counts as shown, so that the controls of another
    // record are never committed into this one's line.
    recordShown_ = false;
    shownTokens_.Assign(SplitRecord(handlingLines_.Get(sectionStart_ + index)));
    FillRecordControls();
    editsClean_ = true;
    shownIndex_ = index;
    recordShown_ = true;
    view_.DifferencesChanged(std::vector<int>{});
}

void TEditingModel::FillRecordControls() {
    // A token no control can show fails here, before any control is set.
    FillRecordControls(ControlValuesOf(shownTokens_));
}

void TEditingModel::FillRecordControls(const TRecordControlValues& values) {
    // Controls that tell of the program's changes as of the user's (the check box) reach
    // CommitEdit while they are filled: no edit of the user's, and no step.
    struct Filling {
        // Sets filling_ for the fill and clears it on leaving, also when the view throws;
        // CommitEdit returns early while it is set.
        explicit Filling(bool& flag) : flag_(flag) { flag_ = true; }
        ~Filling() { flag_ = false; }
        bool& flag_;
    } filling(filling_);
    view_.FillRecordControls(RecordKindOfTokens(shownTokens_), values);
}

TRecordTokens TEditingModel::TokensFromRecordControls() const {
    // Tokens no control shows are taken from shownTokens_, the second argument.
    return TokensOfControlValues(view_.ReadRecordControls(RecordKindOfTokens(shownTokens_)), shownTokens_);
}

void TEditingModel::CommitShownRecord() {
    if (!recordShown_) return;
    PutLine(sectionStart_ + shownIndex_, JoinRecord(TokensFromRecordControls()));
}

std::optional<std::string> TEditingModel::CheckedValueText(int token, const std::string& text) const {
    // The field is looked up by the kind of the shown record's line.
    const TRecordField& field = KindTable(RecordKindOfTokens(shownTokens_)).Fields[static_cast<std::size_t>(token)];
    // A value the shown line does not have may stay empty; it is not written.
    if (text.empty() && recordShown_ && token < shownTokens_.Count() && shownTokens_.Get(token).empty())
        return std::nullopt;
    std::string checked = CheckedFieldText(text, field.Bounds);
    // A text that needs no change is not written back, so the record stays unmodified.
    if (checked == text) return std::nullopt;
    return checked;
}

std::optional<std::string> TEditingModel::TextBeforeTyping(int token, const std::string& text) const {
    // Nothing when no record is shown, the token is outside the shown line, or its text is
    // unchanged; otherwise the line's text from before the typing.
    if (!recordShown_ || token < 0 || token >= shownTokens_.Count() || shownTokens_.Get(token) == text)
        return std::nullopt;
    return shownTokens_.Get(token);
}

std::string TEditingModel::CommitAndKeepBefore() {
    const int line = sectionStart_ + shownIndex_;
    std::string before = handlingLines_.Get(line);
    const TRecordTokens tokens = TokensFromRecordControls();
    PutLine(line, JoinRecord(tokens));
    // Later comparisons are made against what was just committed.
    shownTokens_.Assign(tokens);
    editsClean_ = true;
    return before;
}

void TEditingModel::CommitEdit() {
    if (!recordShown_ || filling_) return;
    const int line = sectionStart_ + shownIndex_;
    const std::string before = CommitAndKeepBefore();
    // A line that differs only in spacing makes no step.
    if (SameWords(before, handlingLines_.Get(line))) return;
    // The value the user changed: the first whose text differs from the line before.
    const TRecordTokens old = SplitRecord(before);
    int token = -1;
    // Before "A 1 2" and now "A 1 3" give token 2; a line that only gained tokens gives the first
    // index past the old count.
    for (int index = 0; index < shownTokens_.Count() && token < 0; ++index)
        if (index >= old.Count() || old.Get(index) != shownTokens_.Get(index)) token = index;
    AddLineStep(TStepKind::Value, line, before, token);
}

void TEditingModel::SetFlagsToken(const std::string& token) {
    // Only a Standard line has the flags word at KeptTokenIndex.
    if (!recordShown_ || RecordKindOfTokens(shownTokens_) != TRecordKind::Standard) return;
    const int line = sectionStart_ + shownIndex_;
    const std::string word = shownTokens_.Get(KeptTokenIndex);
    // The word goes into shownTokens_ before the commit, which builds the line from the controls
    // and shownTokens_; the line is committed even when the word is unchanged, but then no step is
    // added.
    shownTokens_.Put(KeptTokenIndex, token);
    const std::string before = CommitAndKeepBefore();
    if (token == word) return;
    AddLineStep(TStepKind::Flags, line, before, KeptTokenIndex);
}

void TEditingModel::AddLineStep(TStepKind kind, int line, const std::string& before, int token) {
    TEditStep step;
    step.Kind = kind;
    // The record is counted from the section's start; value texts are kept only when a token is
    // named.
    step.Place = {listedSection_, line - sectionStart_, token};
    const std::string& after = handlingLines_.Get(line);
    const TRecordTokens afterTokens = SplitRecord(after);
    step.Identifier = IdentifierOf(afterTokens);
    if (token >= 0) {
        const TRecordTokens beforeTokens = SplitRecord(before);
        step.ValueBefore = token < beforeTokens.Count() ? beforeTokens.Get(token) : std::string();
        step.ValueAfter = token < afterTokens.Count() ? afterTokens.Get(token) : std::string();
    }
    step.Lines.emplace_back(line, before, after);
    step.RecordKind = RecordKindOfTokens(afterTokens);
    history_.Add(std::move(step));
    view_.HistoryChanged();
    view_.DifferencesChanged(std::vector<int>{line});
}

void TEditingModel::SaveHandlingFile(const TStringList& settingsLines) {
    // Edits still in the controls are written; then the written lines become the text as saved.
    CommitShownRecord();
    SaveHandlingLines(handlingLines_, settingsLines);
    LinesSaved();
    fileBytes_ = WrittenSize(handlingLines_);
    editsClean_ = true;
}

bool TEditingModel::HasUnsavedChanges() const {
    // Controls bound to no line hold nothing a save would write.
    const bool controlsChanged = recordShown_ && !editsClean_;
    if (controlsChanged) return true;
    // Browsing rebuilds every line it leaves with single spaces; only a changed value counts.
    if (savedFile_) return !SameWordsInEveryLine(handlingLines_, *savedFile_);
    return std::any_of(savedLines_.begin(), savedLines_.end(),
                       [this](const auto& saved) { return !SameWords(handlingLines_.Get(saved.first), saved.second); });
}

void TEditingModel::RestoreRecord(std::int32_t index, const std::string& backupPath) {
    if (index < 0) return;
    TStringList backup;
    // The backup file is read anew for each restore, and its line of the same index is taken.
    backup.LoadFromFile(backupPath);
    const int line = sectionStart_ + index;
    const std::string restored = backup.Get(line);
    const std::string before = handlingLines_.Get(line);
    PutLine(line, restored);
    // Cleared so that ShowRecord neither commits the controls over the restored line nor skips the
    // same index.
    recordShown_ = false;
    if (before != restored) AddLineStep(TStepKind::RestoreRecord, line, before);
    ShowRecord(index);
}

void TEditingModel::RestoreAll(const std::string& backupPath, std::int32_t section) {
    TEditStep step;
    step.Kind = TStepKind::RestoreAll;
    step.Place = {section, 0, -1};
    // Before is taken ahead of the replacement; a backup equal to the lines adds no step.
    step.File = std::make_unique<TWholeFile>();
    step.File->Before = handlingLines_.Lines();
    auto [lines, bytes] = ReadHandlingLines(backupPath);
    ReplaceLines(std::move(lines));
    fileBytes_ = bytes;
    step.File->After = handlingLines_.Lines();
    if (step.File->After != step.File->Before) {
        history_.Add(std::move(step));
        view_.HistoryChanged();
    }
    // Cleared before ListSection, whose commit would otherwise write the old controls into the
    // replaced lines.
    recordShown_ = false;
    ListSection(section);
    editsClean_ = true;
}

std::optional<TStepPlace> TEditingModel::Undo() {
    if (!history_.CanUndo()) return std::nullopt;
    return ApplyStep(history_.StepBack(), true);
}

std::optional<TStepPlace> TEditingModel::Redo() {
    if (!history_.CanRedo()) return std::nullopt;
    return ApplyStep(history_.StepForward(), false);
}

TStepPlace TEditingModel::ApplyStep(const TEditStep& step, bool back) {
    // What the controls hold belongs to the lines before the step moves them.
    recordShown_ = false;
    if (step.File) ReplaceLines(THandlingFile(back ? step.File->Before : step.File->After));
    std::vector<int> lines;
    for (const TLineChange& change : step.Lines) {
        PutLine(change.Index(), back ? change.Before() : change.After());
        lines.push_back(change.Index());
    }
    view_.HistoryChanged();
    // A step of values keeps every name of the section; the list is made anew only for another
    // section or a restore of records, which may bring other identifiers.
    const bool namesKept = step.Place.Section == listedSection_ &&
                           (step.Kind == TStepKind::Value || step.Kind == TStepKind::Flags ||
                            step.Kind == TStepKind::Paste || step.Kind == TStepKind::RestoreValues);
    // The record is selected and shown anew; recordShown_ was cleared above, so ShowRecord refills
    // the controls even for the same index.
    if (!namesKept) ListRecordNames(step.Place.Section);
    view_.SelectRecordName(step.Place.Record);
    ShowRecord(step.Place.Record);
    // A whole-file step reaches ListRecordNames above, since its kind is not among those keeping
    // names, and that call has already told the view.
    if (!step.File) view_.DifferencesChanged(lines);
    return step.Place;
}

// The copy holds shownTokens_, as last filled or committed.
void TEditingModel::CopyValues() { copiedTokens_.Assign(shownTokens_); }

bool TEditingModel::CanPasteOnto(const TRecordTokens& shown) const {
    // Something must have been copied, and of the same kind of line as the one pasted onto.
    return copiedTokens_.Count() > 0 && RecordKindOfTokens(copiedTokens_) == RecordKindOfTokens(shown);
}

void TEditingModel::PasteValues() {
    // Values of one kind of line mean nothing in another's places.
    if (copiedTokens_.Count() > 0 && !CanPasteOnto(shownTokens_)) return;
    // Before any record has been shown there is nothing to paste onto.
    if (shownTokens_.Count() == 0) return;
    PasteTokens(copiedTokens_, false);
}

void TEditingModel::PasteSharedLine(const TSharedLine& shared) {
    if (!recordShown_ || RecordKindOfTokens(shared.Tokens) != RecordKindOfTokens(shownTokens_)) return;
    PasteTokens(shared.Tokens, true);
}

void TEditingModel::PasteTokens(const TRecordTokens& source, bool withFlags) {
    const int line = sectionStart_ + shownIndex_;
    const std::string before = handlingLines_.Get(line);
    TRecordTokens pasted = shownTokens_;
    const auto fields = KindTable(RecordKindOfTokens(pasted)).Fields;
    // Token 0 is never replaced, so the record keeps its identifier; only value fields, and with
    // withFlags the Kept field, come from the source.
    for (int token = 1; token < pasted.Count(); ++token) {
        const TRecordField& field = fields[static_cast<std::size_t>(token)];
        if (IsValueField(field) || (withFlags && field.Kind == TFieldKind::Kept)) pasted.Put(token, source.Get(token));
    }
    const TRecordControlValues values = ControlValuesOf(pasted);
    shownTokens_.Assign(pasted);
    // The controls are filled first and the line is committed from them, so the line holds the
    // controls' reading of the pasted values.
    FillRecordControls(values);
    CommitShownRecord();
    editsClean_ = false;
    if (recordShown_ && !SameWords(before, handlingLines_.Get(line))) AddLineStep(TStepKind::Paste, line, before);
}

void TEditingModel::LoadBackup(const std::string& path) {
    // Cleared first, so a backup that fails to load leaves no earlier backup's marks behind.
    backup_.reset();
    backupProblem_.clear();
    TStringList backup;
    try {
        backup.LoadFromFile(path);
    } catch (const EFileError& error) {
        // Said once, where the differences are listed; the editing goes on without marks.
        backupProblem_ = error.what();
        view_.DifferencesChanged(std::nullopt);
        return;
    }
    backup_.emplace(backup);
    view_.DifferencesChanged(std::nullopt);
}

TRecordDifference TEditingModel::ShownRecordDifference() const {
    const int line = sectionStart_ + shownIndex_;
    // Without a backup or a shown record, a difference with no values for the shown line.
    if (!backup_ || !recordShown_) return {line, RecordKindOfTokens(shownTokens_), {}};
    return backup_->Compare(line, handlingLines_.Get(line));
}

bool TEditingModel::RecordDiffers(std::int32_t index) const {
    if (!backup_) return false;
    const int line = sectionStart_ + index;
    return backup_->Differs(line, handlingLines_.Get(line));
}

std::vector<std::int32_t> TEditingModel::DifferingRecords() const {
    std::vector<std::int32_t> records;
    if (!backup_) return records;
    // The walk runs from the section's start to its first comment line or the file's end; indices
    // are counted from the start.
    for (int line = sectionStart_; line < handlingLines_.Count() && !IsCommentLine(handlingLines_.Get(line)); ++line)
        if (backup_->Differs(line, handlingLines_.Get(line))) records.push_back(line - sectionStart_);
    return records;
}

std::string TEditingModel::WithBackupValue(const std::string& line, const TValuePlace& place) const {
    const int match = backup_->MatchOf(place.Line, line);
    // The line stays as it is when it has no match in the backup, the place names no token, or
    // either line lacks the token.
    if (match < 0 || place.Token < 0) return line;
    TRecordTokens tokens = SplitRecord(line);
    const TRecordTokens backup = SplitRecord(backup_->BackupLine(match));
    if (place.Token >= tokens.Count() || place.Token >= backup.Count()) return line;
    if (place.FlagBit < 0) {
        // A value the game reads as the backup's keeps its text.
        const TRecordField& field = KindTable(RecordKindOfTokens(tokens)).Fields[static_cast<std::size_t>(place.Token)];
        if (SameGameValue(field, backup.Get(place.Token), tokens.Get(place.Token))) return line;
        tokens.Put(place.Token, backup.Get(place.Token));
        return JoinRecord(tokens);
    }
    // One flag as the backup has it, the others as they are now.
    const std::optional<std::uint32_t> word = ParseFlagsWord(tokens.Get(place.Token));
    const std::optional<std::uint32_t> backupWord = ParseFlagsWord(backup.Get(place.Token));
    if (!word || !backupWord) return line;
    const std::uint32_t bit = 1u << place.FlagBit;
    // Word 1010, backup 0110 and bit 2 (0100) give (1010 & ~0100) | (0110 & 0100) = 1110.
    const std::uint32_t next = (*word & ~bit) | (*backupWord & bit);
    // The bits above those the flags window shows are no flags of the game's: written as a word.
    const std::optional<std::string> restored =
        (bit & ShownFlagBits) != 0 ? FlagsTokenWith(tokens.Get(place.Token), next & ShownFlagBits) : FormatFlagsWord(next);
    if (!restored) return line;
    tokens.Put(place.Token, *restored);
    return JoinRecord(tokens);
}

void TEditingModel::RestoreBackupValues(const std::vector<TValuePlace>& places) {
    if (!backup_) return;
    CommitShownRecord();
    TEditStep step;
    step.Kind = TStepKind::RestoreValues;
    // Each line changed, with its text before the first of its places.
    std::vector<std::pair<int, std::string>> changed;
    for (const TValuePlace& place : places) {
        if (place.Line < 0 || place.Line >= handlingLines_.Count()) continue;
        const std::string before = handlingLines_.Get(place.Line);
        const std::string after = WithBackupValue(before, place);
        if (SameWords(before, after)) continue;
        // The first value changed sets the step's place, identifier and kind; ValueCount counts
        // the places that changed the words of their line.
        if (step.ValueCount++ == 0) {
            step.Place = PlaceOfLine(place.Line).value_or(TStepPlace{listedSection_, 0, -1});
            step.Place.Token = place.Token;
            const TRecordTokens tokens = SplitRecord(after);
            step.Identifier = IdentifierOf(tokens);
            step.RecordKind = RecordKindOfTokens(tokens);
        }
        // Only a line's text before its first place is kept, so a line with several places gives
        // one change from its first text to its last.
        const bool first = std::none_of(changed.begin(), changed.end(), [&place](const auto& line) { return line.first == place.Line; });
        if (first) changed.emplace_back(place.Line, before);
        PutLine(place.Line, after);
    }
    // Nothing changed: no step and no notice.
    if (step.ValueCount == 0) return;
    std::vector<int> lines;
    for (const auto& [line, before] : changed) {
        step.Lines.emplace_back(line, before, handlingLines_.Get(line));
        lines.push_back(line);
    }
    history_.Add(std::move(step));
    view_.HistoryChanged();
    // The shown record's controls show its line anew.
    if (recordShown_) {
        recordShown_ = false;
        ShowRecord(shownIndex_);
    }
    view_.DifferencesChanged(lines);
}

std::optional<TStepPlace> TEditingModel::PlaceOfLine(int line) const { return PlacesOfLines({line}).front(); }

std::vector<std::optional<TStepPlace>> TEditingModel::PlacesOfLines(const std::vector<int>& lines) const {
    std::vector<std::optional<TStepPlace>> places;
    places.reserve(lines.size());
    // A section starts after each run of comment lines.
    int section = -1;
    int start = 0;
    int index = 0;
    for (int line : lines) {
        for (; index <= line && index < handlingLines_.Count(); ++index) {
            if (!IsCommentLine(handlingLines_.Get(index))) continue;
            if (index == 0 || !IsCommentLine(handlingLines_.Get(index - 1))) ++section;
            start = index + 1;
        }
        const bool listed = section >= 0 && start <= line && line < handlingLines_.Count();
        places.push_back(listed ? std::optional<TStepPlace>(TStepPlace{section, line - start, -1}) : std::nullopt);
    }
    return places;
}

void TEditingModel::ShowPlace(const TStepPlace& place) {
    // The section is listed anew only when it is another or no record is shown.
    if (place.Section != listedSection_ || !recordShown_) ListSection(place.Section);
    view_.SelectRecordName(place.Record);
    ShowRecord(place.Record);
}

std::vector<TRecordDifference> TEditingModel::AllDifferences() const {
    // Without a backup there are no differences.
    if (!backup_) return {};
    return backup_->CompareAll(handlingLines_);
}
