/*
 * The fixture runs each test inside a fresh temporary start folder, then restores the previous
 * current folder on destruction. PrepareGame and PrepareLanguage lay out the game and language
 * files; Start creates the five forms and shows the main window inside DuringLoad. Two
 * RepeatedCheck watchers close the credits window and the load problems window whenever they show,
 * recording what they saw. StartAndShowLook puts the editor into one of the fourteen look states,
 * and the shown-control queries walk a window's visible controls.
 */
#include "tests/support/app/StartedEditor.h"

#include <chrono>
#include <cstdlib>

#include "tests/support/HandlingFixtures.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"

// previousFolder_ captures the folder the tests started in, before the body changes it; RepoPath
// depends on that.
StartedEditor::StartedEditor() : previousFolder_(std::filesystem::current_path()) {
    std::filesystem::current_path(start_.Path());
    // The return value is ignored; on Windows the call only reports whether "C" was asked for.
    SystemLocaleIs("C");
}

bool StartedEditor::SystemLocaleIs(const char* locale) {
#ifdef _WIN32
    return std::string(locale) == "C";
#else
    setenv("LC_ALL", locale, 1);
    return true;
#endif
}

StartedEditor::~StartedEditor() {
    // The watchers go first, so none of their callbacks touches Form2 or Form5 while DestroyForms
    // removes them.
    creditsCloser_.reset();
    loadProblemsWatch_.reset();
    Application->DestroyForms();
    HandlePendingEvents();
    // The folder is restored in the body, before the members are destroyed, so the current folder
    // is no longer inside start_ when TempFolder removes it.
    std::filesystem::current_path(previousFolder_);
}

void StartedEditor::PrepareGame(const std::string& handlingBytes) {
    // WriteFile creates no folders, so data must exist before handling.cfg is written.
    MakeFolder(GamePath() + "/data");
    WriteFile(GamePath() + "/gta-vc.exe", "");
    WriteFile(HandlingPath(), handlingBytes);
    // prop.dat holds the game path followed by CR LF.
    WriteSettings(GamePath() + "\r\n");
}

void StartedEditor::PrepareLanguage(const std::string& fileName) {
    MakeFolder(LanguagesPath());
    // Copies from the repository's languages folder, found through the folder captured at
    // construction.
    WriteFile(LanguagesPath() + "/" + fileName, ReadFile(RepoPath() + "/languages/" + fileName));
}

void StartedEditor::Start() {
    // Skipped when a languages folder already exists, so a test that prepared another language
    // keeps it.
    if (useDefaultLanguage && !std::filesystem::exists(LanguagesPath())) PrepareLanguage();
    Application->CreateForm(form);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    Application->CreateForm(Form4);
    Application->CreateForm(Form5);
    WatchForCredits();
    // Showing the main window runs the start-up load, so it happens under the problems watch.
    DuringLoad([this] { form->Show(); });
}

void StartedEditor::DuringLoad(const std::function<void()>& load) {
    // The watch is created once and reused for every later load.
    if (!loadProblemsWatch_)
        loadProblemsWatch_ = std::make_unique<RepeatedCheck>([this] {
            // Clearing the flag while the window is not showing lets its next appearance count
            // again.
            if (Form5 == nullptr || !Form5->ModalShowing()) {
                loadProblemsHandled_ = false;
                return;
            }
            // Outside a load, or once this showing has been handled, the callback does nothing.
            if (!watchingLoad_ || loadProblemsHandled_) return;
            loadProblemsHandled_ = true;
            loadProblems.push_back(Form5->Rows());
            // When set, onLoadProblems has to close the window itself.
            if (onLoadProblems)
                onLoadProblems();
            else
                Form5->Close();
        });
    // One window at most comes of a load; the watch may not have seen the last one close.
    loadProblemsHandled_ = false;
    watchingLoad_ = true;
    load();
    watchingLoad_ = false;
}

std::vector<std::string> StartedEditor::LastLoadProblems() const {
    std::vector<std::string> said;
    // The result is empty when no load has brought the problems window.
    if (loadProblems.empty()) return said;
    for (const TForm5::TRow& row : loadProblems.back()) {
        // A row with Line "12", Vehicle "CARA" and Text "x" becomes "12: CARA: x"; with an empty
        // Line it becomes "CARA: x".
        std::string line = row.Line.empty() ? std::string() : row.Line + ": ";
        if (!row.Vehicle.empty()) line += row.Vehicle + ": ";
        said.push_back(line + row.Text);
    }
    return said;
}

void StartedEditor::WatchForCredits() {
    creditsShown_ = false;
    // Replaces any earlier closer and starts the flag afresh.
    creditsCloser_ = std::make_unique<RepeatedCheck>([this] {
        if (Form2 == nullptr || !Form2->ModalShowing()) return;
        creditsShown_ = true;
        Form2->Close();
    });
}

void StartedEditor::StartWith(const std::vector<std::string>& lines) {
    PrepareGame(HandlingText(lines));
    Start();
    // ASSERT_TRUE returns from this function on failure, so the message slots are then left
    // unnamed.
    ASSERT_TRUE(ShowActive(*form));
    NameMessageSlots();
}

void StartedEditor::StartWith(const std::vector<std::string>& lines, const std::vector<std::string>& backupLines) {
    PrepareGame(HandlingText(lines));
    // The backup is written before Start, so the start-up already finds it.
    WriteFile(BackupPath(), HandlingText(backupLines));
    Start();
    ASSERT_TRUE(ShowActive(*form));
    NameMessageSlots();
}

bool HoldsTheKeyboard(const TForm& window) {
    // Succeeds once any control of the window holds the keyboard focus, using Eventually's
    // repeated checks.
    return Eventually([&window] {
        for (const TControl* control : window.AllControls())
            if (HoldsKeyboardFocus(*control)) return true;
        return false;
    });
}

bool StartedEditor::OpenModalAnd(TForm& window, const std::function<void()>& open, const std::function<void()>& act) {
    const auto safetyEnd = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool acted = false;
    bool closedByTest = false;
    RepeatedCheck modalLoop([&] {
        // Nothing happens until the window is shown modally.
        if (!window.ModalShowing()) return;
        // act runs only once, the first time the window is seen showing.
        if (!acted) {
            acted = true;
            act();
        } else if (std::chrono::steady_clock::now() > safetyEnd && !closedByTest) {
            closedByTest = true;
            window.Close();
        }
    });
    open();
    // Fails when the window never showed modally, since act never ran.
    EXPECT_TRUE(acted) << window.Name() << " opened";
    return !closedByTest;
}

bool StartedEditor::OpenWithTheKeyboardAnd(TForm& window, const std::function<void()>& open,
                                           const std::function<void()>& act) {
    const bool closedByAct = OpenModalAnd(window, open, [&] {
        EXPECT_TRUE(HoldsTheKeyboard(window));
        act();
    });
    EXPECT_FALSE(window.ModalShowing());
    return closedByAct;
}

TForm* StartedEditor::StartAndShowLook(int look) {
    // Looks 6 to 9, 12 and 13 get a backup of all sevens, so every value differs from it.
    const bool marked = (look >= 6 && look <= 9) || look >= 12;
    if (marked)
        StartWith(GameShaped, AllValuesSeven(GameShaped));
    else
        StartWith(GameShaped);
    // Looks 1 to 3 pick the entry of the same number in ComboBox1; look 7 picks entry 1 (boats),
    // and looks 12 and 13 pick entries 2 and 3.
    if (look >= 1 && look <= 3) ChooseEntry(*form->ComboBox1, look);
    if (look == 7) ChooseEntry(*form->ComboBox1, 1);
    if (look == 12 || look == 13) ChooseEntry(*form->ComboBox1, look - 10);
    if (look == 6) EXPECT_TRUE(form->LabeledEdit1->EditLabel().Bold()) << "every value is marked";
    if (look >= 12) EXPECT_TRUE(form->KindEditors[0]->EditLabel().Bold()) << "every value is marked";
    // Look 4 passes "30004", look 5 passes "xyz" (a token that is no word), and look 8 passes its
    // own flags text with an extra third argument.
    if (look == 4 || look == 5 || look == 8) {
        if (look == 8)
            Form3->PrepareFlags("FFFFFFF", form->AddedTexts, "0");
        else
            Form3->PrepareFlags(look == 4 ? "30004" : "xyz", form->AddedTexts);
        return Form3;
    }
    if (look == 9) {
        Form4->PrepareChanges(form->ChangesSource(), form->AddedTexts);
        EXPECT_TRUE(ShowActive(*Form4));
        return Form4;
    }
    if (look == 10 || look == 11) {
        // Every kind of problem, each sentence with its parts.
        std::vector<TFileProblem> problems;
        for (int kind = 0; kind < ProblemKindCount; ++kind) {
            TFileProblem problem{static_cast<TProblemKind>(kind), 100 + kind, "STATIONWAGONDE", TRecordKind::Standard, 1, "heavy", 54999, 32};
            // Token 15 is the first letter token of a RecordLine ("R").
            if (problem.Kind == TProblemKind::UnknownLetter) problem.Token = 15;
            problems.push_back(problem);
        }
        if (look == 10)
            Form5->PrepareProblems(form->ProblemRows(problems), form->AddedTexts);
        else
            Form5->PrepareSaveQuestion(form->ProblemRows(problems), form->AddedTexts);
        EXPECT_TRUE(ShowActive(*Form5));
        return Form5;
    }
    return form;
}

void StartedEditor::NameMessageSlots() {
    // Covers all MessageSlot::Count slots.
    for (int slot = 0; slot < MessageSlot::Count; ++slot) form->MessageTexts[slot] = Slot(slot);
}

bool StartedEditor::CloseMainWindow() {
    // Reset first, so only a credits window shown during this close counts.
    creditsShown_ = false;
    RequestClose(*form);
    return creditsShown_;
}

namespace {

// A control shows when it and every frame it sits in are visible.
bool Shows(const TControl& control) {
    // The walk stops at the owning form or at a null parent, so the form's own visibility is not
    // part of the test.
    for (const TControl* at = &control; at != nullptr && at != at->OwnerForm(); at = at->Parent())
        if (!at->Visible()) return false;
    return true;
}

}  // namespace

std::vector<TControl*> StartedEditor::ShownControls() const { return ShownControlsOf(*form); }

std::vector<TComboBox*> StartedEditor::ShownChoicesOf(const TForm& window) const {
    std::vector<TComboBox*> boxes;
    for (TControl* control : ShownControlsOf(window))
        if (auto* box = dynamic_cast<TComboBox*>(control)) boxes.push_back(box);
    return boxes;
}

std::vector<TControl*> StartedEditor::ShownControlsOf(const TForm& window) const {
    std::vector<TControl*> controls;
    for (TControl* control : window.AllControls()) {
        // Controls without a widget, such as the file list, are skipped.
        if (control->Widget() == nullptr || !Shows(*control)) continue;
        controls.push_back(control);
        // Each editor's label is placed right after the editor itself.
        if (auto* editor = dynamic_cast<TLabeledEdit*>(control)) controls.push_back(&editor->EditLabel());
    }
    return controls;
}
