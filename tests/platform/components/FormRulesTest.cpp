// The form's life-cycle rules on the fake widget set: OnCreate, OnShow, the close with
// OnCloseQuery and OnClose, the modal showing, the message loop, and failing form handlers.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/SysUtils.h"
#include "tests/support/FakeWidgetSet.h"
#include "tests/support/NamedRows.h"

namespace {

using Events = std::vector<std::string>;

// One log for every probe window of a test.
Events* eventLog = nullptr;
void Log(const std::string& event) {
    if (eventLog != nullptr) eventLog->push_back(event);
}

// A window with an editor and a button, whose handlers all write into the log. Its OnCreate
// notes whether its last control existed by then.
class TProbeWindow : public TForm {
public:
    explicit TProbeWindow(const std::string& name) : TForm(name) {
        SetBounds(10, 10, 300, 200);
        Edit = Make<TLabeledEdit>(this, name + ".Edit");
        Edit->SetBounds(8, 24, 80, 21);
        Edit->SetTabOrder(0);
        Ok = Make<TButton>(this, name + ".Ok");
        Ok->SetBounds(8, 60, 75, 25);
        Ok->SetTabOrder(1);
        OnCreate = [this] { Log(Name() + ".Create " + (FindControl(Name() + ".Ok") ? "complete" : "incomplete")); };
        OnShow = [this] { Log(Name() + ".Show " + (FakeAs<FakeForm>(*this).IsVisible() ? "visible" : "hidden")); };
        OnCloseQuery = [this](bool& canClose) {
            Log(Name() + ".CloseQuery");
            canClose = AllowClose;
        };
        OnClose = [this](TCloseAction& action) {
            Log(Name() + ".Close");
            action = CloseAction;
        };
        Ok->OnClick = [this] {
            Log(Name() + ".Ok");
            Close();
        };
    }

    TLabeledEdit* Edit;
    TButton* Ok;
    bool AllowClose = true;
    TCloseAction CloseAction = TCloseAction::caHide;
};

class TMainProbe : public TProbeWindow {
public:
    TMainProbe() : TProbeWindow("Main") {}
};

class TDialogProbe : public TProbeWindow {
public:
    TDialogProbe() : TProbeWindow("Dialog") {}
};

// A main window and a dialog window, made in that order.
class FormRules : public testing::Test {
public:
    FormRules() {
        eventLog = &events;
        Application->CreateForm(main);
        Application->CreateForm(dialog);
    }
    ~FormRules() override { eventLog = nullptr; }

    Events Take() { return std::exchange(events, {}); }
    FakeForm& Window(const TForm& form) { return FakeAs<FakeForm>(form); }

    Events events;
    FakeProgram program;
    FakeUser user;
    TMainProbe* main = nullptr;
    TDialogProbe* dialog = nullptr;
};

TEST_F(FormRules, CreateRunsOnceForEachWindowAfterAllItsControlsExist) {
    EXPECT_EQ(Take(), (Events{"Main.Create complete", "Dialog.Create complete"}));
    main->Show();
    main->Hide();
    main->Show();
    EXPECT_EQ(Take(), Events{"Main.Show hidden"});
}

// Ctrl with a letter goes to the window's OnShortCut, which says whether it acted; a window
// without one, or one that leaves the letter, lets it go on to the control.
TEST_F(FormRules, ControlWithALetterReachesTheWindowsShortCutHandler) {
    main->Show();
    EXPECT_FALSE(user.PressShortCut(*main, 'S')) << "no handler";
    std::string letters;
    main->OnShortCut = [&letters](TShortCut key, bool& handled) {
        letters += key.Shift ? std::string("Shift+") + key.Letter : std::string(1, key.Letter);
        handled = key.Letter == 'S';
    };
    EXPECT_TRUE(user.PressShortCut(*main, 'S'));
    EXPECT_FALSE(user.PressShortCut(*main, 'A'));
    EXPECT_FALSE(user.PressShortCut(*main, 'Z', true));
    EXPECT_EQ(letters, "SAShift+Z");
    main->OnShortCut = [](TShortCut, bool&) { throw std::runtime_error("failed"); };
    program.Dialogs().ExpectErrorReport();
    EXPECT_FALSE(user.PressShortCut(*main, 'S')) << "a handler that fails acted on nothing";
}

// ---------------------------------------------------------------- showing

// The ways a window first comes up: shown, shown modally, or run as the main window.
struct ShowWay {
    const char* name;
    bool mainWindow;  // the way shows the main window, else the dialog
    void (*show)(TProbeWindow&);
};
void PrintTo(const ShowWay& row, std::ostream* out) { *out << row.name; }

class ShowingAWindow : public FormRules, public testing::WithParamInterface<ShowWay> {
public:
    // The window each way shows.
    TProbeWindow& Shown() { return GetParam().mainWindow ? static_cast<TProbeWindow&>(*main) : *dialog; }
};

TEST_P(ShowingAWindow, RaisesShowOnceJustBeforeItFirstAppears) {
    TProbeWindow& window = Shown();
    Take();
    GetParam().show(window);
    EXPECT_EQ(Take(), Events{window.Name() + ".Show hidden"});
    EXPECT_EQ(Window(window).TimesShown(), 1);
    window.Hide();
    GetParam().show(window);
    EXPECT_EQ(Take(), Events{}) << "showing it again is no first showing";
    EXPECT_EQ(Window(window).TimesShown(), 2);
}

TEST_P(ShowingAWindow, AWindowClosedWhileItIsShownNeverAppears) {
    TProbeWindow& window = Shown();
    window.OnShow = [&window] { window.Close(); };
    Take();
    GetParam().show(window);
    EXPECT_EQ(Take(), (Events{window.Name() + ".CloseQuery", window.Name() + ".Close"}));
    EXPECT_EQ(Window(window).TimesShown(), 0);
    EXPECT_TRUE(window.Closed());
    EXPECT_EQ(Window(window).ModalRuns(), 0) << "no modal loop for a window that never came";
    EXPECT_EQ(program.Widgets().LoopRuns(), 0) << "no message loop once the main window is gone";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ShowingAWindow,
    testing::Values(ShowWay{"Show", false, [](TProbeWindow& window) { window.Show(); }},
                    ShowWay{"ShowModal", false, [](TProbeWindow& window) { window.ShowModal(); }},
                    ShowWay{"RunAsTheMainWindow", true, [](TProbeWindow&) { Application->Run(); }}),
    RowName());

// ---------------------------------------------------------------- closing

// The ways a close is asked for: by the program, or by the window system (the title bar).
struct CloseWay {
    const char* name;
    void (*close)(FormRules&, TForm&);
};
void PrintTo(const CloseWay& row, std::ostream* out) { *out << row.name; }

class ClosingAWindow : public FormRules, public testing::WithParamInterface<CloseWay> {
public:
    void Close(TForm& window) { GetParam().close(*this, window); }
};

TEST_P(ClosingAWindow, CloseQueryMayRefuseAndCloseFollowsOnlyAnAcceptedClose) {
    main->Show();
    main->AllowClose = false;
    Take();
    Close(*main);
    EXPECT_EQ(Take(), Events{"Main.CloseQuery"});
    EXPECT_TRUE(Window(*main).IsVisible());
    EXPECT_FALSE(main->Closed());
    EXPECT_FALSE(Application->Terminated());

    main->AllowClose = true;
    Close(*main);
    EXPECT_EQ(Take(), (Events{"Main.CloseQuery", "Main.Close"}));
    EXPECT_FALSE(Window(*main).IsVisible());
    EXPECT_TRUE(main->Closed());
}

TEST_P(ClosingAWindow, CloseMayKeepTheWindowOpen) {
    main->Show();
    main->CloseAction = TCloseAction::caNone;
    Take();
    Close(*main);
    EXPECT_EQ(Take(), (Events{"Main.CloseQuery", "Main.Close"}));
    EXPECT_TRUE(Window(*main).IsVisible());
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(program.Widgets().Quits(), 0);
}

TEST_P(ClosingAWindow, ClosingTheMainWindowEndsTheProgramAndNoOtherDoes) {
    main->Show();
    dialog->Show();
    Close(*dialog);
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(program.Widgets().Quits(), 0);
    Close(*main);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(program.Widgets().Quits(), 1);
}

// Run shows the main window and runs the message loop, which the main window's close ends.
TEST_P(ClosingAWindow, EndsTheMessageLoopWhenTheMainWindowCloses) {
    program.Widgets().LoopSession = [this] {
        EXPECT_TRUE(Window(*main).IsVisible());
        main->AllowClose = false;
        Close(*main);
        EXPECT_EQ(program.Widgets().Quits(), 0) << "a refused close leaves the loop running";
        main->AllowClose = true;
        Close(*main);
    };
    Application->Run();
    EXPECT_EQ(program.Widgets().LoopRuns(), 1);
    EXPECT_EQ(program.Widgets().LoopsLeftRunning(), 0);
    EXPECT_TRUE(Application->Terminated());
}

TEST_P(ClosingAWindow, AnAcceptedCloseEndsTheModalShowing) {
    main->Show();
    program.Widgets().ModalSession = [this](FakeForm& window) {
        EXPECT_EQ(&window, &Window(*dialog));
        EXPECT_TRUE(dialog->ModalShowing());
        Close(*dialog);
    };
    dialog->ShowModal();
    EXPECT_EQ(Window(*dialog).EndModals(), 1);
    EXPECT_EQ(Window(*dialog).ModalsLeftRunning(), 0);
    EXPECT_FALSE(dialog->ModalShowing());
    EXPECT_FALSE(Window(*dialog).IsVisible());
    EXPECT_FALSE(Application->Terminated()) << "the dialog is not the main window";
}

TEST_P(ClosingAWindow, ARefusedCloseKeepsTheModalShowing) {
    main->Show();
    dialog->AllowClose = false;
    program.Widgets().ModalSession = [this](FakeForm&) { Close(*dialog); };
    dialog->ShowModal();
    EXPECT_EQ(Window(*dialog).EndModals(), 0);
    EXPECT_EQ(Window(*dialog).ModalsLeftRunning(), 1) << "its modal loop would still run";
    EXPECT_TRUE(Window(*dialog).IsVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ClosingAWindow,
    testing::Values(CloseWay{"ByTheProgram", [](FormRules&, TForm& window) { window.Close(); }},
                    CloseWay{"ByTheWindowSystem", [](FormRules& t, TForm& window) { t.user.RequestClose(window); }}),
    RowName());

// ---------------------------------------------------------------- modal showing

// A handler shows the dialog modally: the main window is out of the user's reach until the
// dialog closes, and the handler goes on only then.
TEST_F(FormRules, ShowModalFromAHandlerReturnsOnceTheWindowHasClosed) {
    main->Show();
    main->Ok->OnClick = [this] {
        Log("Main.Ok");
        dialog->ShowModal();
        Log("Main.Ok returns");
    };
    program.Widgets().ModalSession = [this](FakeForm&) {
        Log("modal");
        EXPECT_FALSE(FakeUser::CanReach(*main->Ok)) << "the main window is behind the modal one";
        EXPECT_TRUE(FakeUser::CanReach(*dialog->Ok));
        user.Click(*dialog->Ok);
    };
    Take();
    user.Click(*main->Ok);
    EXPECT_EQ(Take(), (Events{"Main.Ok", "Dialog.Show hidden", "modal", "Dialog.Ok", "Dialog.CloseQuery",
                              "Dialog.Close", "Main.Ok returns"}));
    EXPECT_EQ(Window(*dialog).EndModals(), 1);
    EXPECT_TRUE(FakeUser::CanReach(*main->Ok));
    EXPECT_FALSE(Application->Terminated());

    // A second modal showing runs its loop again, without another OnShow.
    user.Click(*main->Ok);
    EXPECT_EQ(Take(), (Events{"Main.Ok", "modal", "Dialog.Ok", "Dialog.CloseQuery", "Dialog.Close",
                              "Main.Ok returns"}));
    EXPECT_EQ(Window(*dialog).ModalRuns(), 2);
    EXPECT_EQ(Window(*dialog).EndModals(), 2);
}

// ---------------------------------------------------------------- failing form handlers

struct FailureRow {
    const char* name;
    void (*arm)(TProbeWindow&);  // makes one of its handlers throw
    void (*act)(FormRules&);
    bool visibleAfterwards;
};
void PrintTo(const FailureRow& row, std::ostream* out) { *out << row.name; }

class FailingFormHandler : public FormRules, public testing::WithParamInterface<FailureRow> {};

// The failure is reported and the program goes on; a close whose handler failed does not
// happen.
TEST_P(FailingFormHandler, IsReportedAndTheProgramGoesOn) {
    Application->SetTitle("Probe");
    GetParam().arm(*main);
    program.Dialogs().ExpectErrorReport();
    GetParam().act(*this);
    ASSERT_EQ(program.Dialogs().Boxes().size(), 1u);
    EXPECT_EQ(program.Dialogs().Boxes()[0].text, "broken");
    EXPECT_EQ(program.Dialogs().Boxes()[0].caption, "Probe");
    EXPECT_EQ(Window(*main).IsVisible(), GetParam().visibleAfterwards);
    EXPECT_FALSE(Application->Terminated());

    Take();
    main->Edit->OnChange = [] { Log("Main.Edit.Change"); };
    main->Edit->SetText("after");
    EXPECT_EQ(Take(), Events{"Main.Edit.Change"});
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, FailingFormHandler,
    testing::Values(
        FailureRow{"Show", [](TProbeWindow& w) { w.OnShow = [] { throw EConvertError("broken"); }; },
                   [](FormRules& t) { t.main->Show(); }, true},
        FailureRow{"CloseQuery", [](TProbeWindow& w) { w.OnCloseQuery = [](bool&) { throw EFileError("broken"); }; },
                   [](FormRules& t) {
                       t.main->Show();
                       t.user.RequestClose(*t.main);
                   },
                   true},
        FailureRow{"Close",
                   [](TProbeWindow& w) { w.OnClose = [](TCloseAction&) { throw std::runtime_error("broken"); }; },
                   [](FormRules& t) {
                       t.main->Show();
                       t.main->Close();
                   },
                   true}),
    RowName());

}  // namespace
