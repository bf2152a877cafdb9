#include "editing/EditingModel.h"

#include "handling/RecordKinds.h"

void TEditingModel::LoadHandlingFile(const std::string& path) {
    handlingLines_.LoadFromFile(path);
    savedHandlingLines_.Assign(handlingLines_);
}

void TEditingModel::ListSection(std::int32_t section) {
    const int first = FindSectionStart(handlingLines_, section);
    // The record shown so far goes into its own line while SectionStart still names its section.
    CommitShownRecord();
    recordShown_ = false;
    sectionStart_ = first;
    std::vector<std::string> names;
    try {
        WalkSectionLines(handlingLines_, first, [&names](const std::string& line) { names.push_back(RecordName(line)); });
    } catch (...) {
        // The lines end before a comment closes the section: its names are listed all the same,
        // and the failure is reported with no record shown.
        view_.ListRecordNames(names);
        throw;
    }
    view_.ListRecordNames(names);
    view_.SelectRecordName(0);
    ShowRecord(0);
}

void TEditingModel::ShowRecord(std::int32_t index) {
    if (index < 0) return;
    if (index == shownIndex_ && recordShown_) return;
    CommitShownRecord();
    // Until the fill has succeeded no record counts as shown, so that controls filled only in
    // part are never committed into any line.
    recordShown_ = false;
    shownTokens_.Assign(SplitRecord(handlingLines_.Get(sectionStart_ + index)));
    view_.FillRecordControls(shownTokens_);
    editsClean_ = true;
    shownIndex_ = index;
    recordShown_ = true;
}

void TEditingModel::CommitShownRecord() {
    if (!recordShown_) return;
    handlingLines_.Put(sectionStart_ + shownIndex_, JoinRecord(view_.TokensFromRecordControls(shownTokens_)));
}

void TEditingModel::SetFlagsToken(const std::string& token) {
    if (!recordShown_ || RecordKindOfTokens(shownTokens_) != TRecordKind::Standard) return;
    shownTokens_.Put(KeptTokenIndex, token);
    editsClean_ = false;
}

void TEditingModel::SaveHandlingFile(const TStringList& settingsLines) {
    CommitShownRecord();
    SaveHandlingLines(handlingLines_, settingsLines);
    savedHandlingLines_.Assign(handlingLines_);
    editsClean_ = true;
}

bool TEditingModel::HasUnsavedChanges() const {
    // Controls bound to no line hold nothing a save would write.
    const bool controlsChanged = recordShown_ && !editsClean_;
    // Browsing rebuilds every line it leaves with single spaces; only a changed value counts.
    return controlsChanged || !SameWordsInEveryLine(handlingLines_, savedHandlingLines_);
}

void TEditingModel::RestoreRecord(std::int32_t index, const std::string& backupPath) {
    if (index < 0) return;
    TStringList backup;
    backup.LoadFromFile(backupPath);
    const int line = sectionStart_ + index;
    handlingLines_.Put(line, backup.Get(line));
    recordShown_ = false;
    ShowRecord(index);
}

void TEditingModel::RestoreAll(const std::string& backupPath, std::int32_t section) {
    handlingLines_.LoadFromFile(backupPath);
    recordShown_ = false;
    ListSection(section);
    editsClean_ = true;
}

void TEditingModel::CopyValues() { copiedTokens_.Assign(shownTokens_); }

bool TEditingModel::CanPasteOnto(const TRecordTokens& shown) const {
    return copiedTokens_.Count() > 0 && RecordKindOfTokens(copiedTokens_) == RecordKindOfTokens(shown);
}

void TEditingModel::PasteValues() {
    // Values of one kind of line mean nothing in another's places.
    if (copiedTokens_.Count() > 0 && !CanPasteOnto(shownTokens_)) return;
    const auto fields = KindTable(RecordKindOfTokens(shownTokens_)).Fields;
    for (int token = 1; token < shownTokens_.Count(); ++token)
        if (IsValueField(fields[static_cast<std::size_t>(token)])) shownTokens_.Put(token, copiedTokens_.Get(token));
    view_.FillRecordControls(shownTokens_);
    CommitShownRecord();
    editsClean_ = false;
}
