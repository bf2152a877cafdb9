/*
 * Each of the three box entry points builds a RecordedBox and hands it to Next. Next records the
 * box along with the name of the focused control, then takes the front scripted answer if its kind
 * matches the box. A box the script did not expect fails the test and is answered with Cancel, and
 * the script is left untouched. ScriptedDialogsScope swaps a fresh instance into the application
 * and checks for unused answers before putting the previous one back.
 */
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <utility>

namespace {
// A function-local static, so the source is shared by every instance and can be set before any
// exists; it stays empty until SetFocusNameSource is called.
std::function<std::string()>& FocusNameSource() {
    static std::function<std::string()> source;
    return source;
}

// The "?" after the switch is reached only for a value outside the three enumerators.
const char* KindName(RecordedBox::Kind kind) {
    switch (kind) {
        case RecordedBox::Kind::MessageBox: return "message box";
        case RecordedBox::Kind::OpenDialog: return "open dialog";
        case RecordedBox::Kind::ErrorReport: return "error report";
    }
    return "?";
}
}  // namespace

void ScriptedDialogs::SetFocusNameSource(std::function<std::string()> source) {
    FocusNameSource() = std::move(source);
}

ScriptedDialogs::Answer ScriptedDialogs::Next(RecordedBox::Kind kind, const RecordedBox& box) {
    boxes_.push_back(box);
    // The box is pushed before the script is checked, so even an unexpected box shows up in
    // Boxes().
    if (FocusNameSource()) boxes_.back().focus = FocusNameSource()();
    // A mismatch does not pop the queue, so the queued answers keep their order: with [OpenDialog]
    // queued and a message box arriving, the test fails, Cancel is returned, and the OpenDialog
    // answer still waits for the next box.
    if (answers_.empty() || answers_.front().kind != kind) {
        ADD_FAILURE() << "unexpected " << KindName(kind) << ": \"" << box.text << "\" / \""
                      << box.caption << "\"";
        // The file is empty, so an unexpected open dialog also reads as cancelled in OpenFile.
        return {kind, TMsgAnswer::Cancel, {}};
    }
    Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

TMsgAnswer ScriptedDialogs::MessageBox(const TMessageBoxRequest& request) {
    RecordedBox box{RecordedBox::Kind::MessageBox, request.Text, request.Caption, request.Buttons,
                    request.Icon, {}};
    return Next(box.kind, box).answer;
}

bool ScriptedDialogs::OpenFile(const TOpenDialogRequest& request, std::string& fileName) {
    RecordedBox box{RecordedBox::Kind::OpenDialog, request.Filter, {}, TMsgButtons::OK, TMsgIcon::None, {}};
    Answer answer = Next(box.kind, box);
    // An empty scripted file means cancel, and fileName is then left as it was.
    if (answer.file.empty()) return false;
    fileName = answer.file;
    return true;
}

void ScriptedDialogs::ErrorReport(const std::string& title, const std::string& message) {
    RecordedBox box{RecordedBox::Kind::ErrorReport, message, title, TMsgButtons::OK, TMsgIcon::Error, {}};
    Next(box.kind, box);
}

// Adds one failure for each answer still queued.
void ScriptedDialogs::VerifyAllAnswered() const {
    for (const Answer& answer : answers_) ADD_FAILURE() << "expected " << KindName(answer.kind) << " did not come";
}

ScriptedDialogsScope::ScriptedDialogsScope() {
    auto dialogs = std::make_unique<ScriptedDialogs>();
    // The raw pointer is taken before the move, because `dialogs` is empty afterwards.
    dialogs_ = dialogs.get();
    previous_ = Application->SetDialogs(std::move(dialogs));
}

ScriptedDialogsScope::~ScriptedDialogsScope() {
    // The script is checked before the previous dialogs are put back.
    dialogs_->VerifyAllAnswered();
    Application->SetDialogs(std::move(previous_));
}
