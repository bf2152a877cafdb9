// The probe window of the event-rule tests on a real widget set: a small window with a control
// of each kind that has events, some of them in a frame, a default and a cancel button, and a
// fixture that shows it with every handler writing into one log.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "tests/support/FormTesting.h"

using Events = std::vector<std::string>;

// The window's controls are all made in the constructor, and each tab order counts within its own
// parent: the form's controls run from 0 for Edit1 to 7 for Cancel, while Edit2 and Check inside
// Frame start again at 0.
class TProbeForm : public TForm {
public:
    TProbeForm() : TForm("ProbeForm") {
        SetBounds(10, 10, 440, 320);
        Edit1 = Make<TLabeledEdit>(this, "Edit1");
        Edit1->SetBounds(8, 24, 80, 21);
        Edit1->SetTabOrder(0);
        Frame = Make<TGroupBox>(this, "Frame");
        Frame->SetBounds(100, 8, 180, 90);
        Frame->SetTabOrder(1);
        Frame->SetCaption("Frame");
        Edit2 = Make<TLabeledEdit>(Frame, "Edit2");
        Edit2->SetBounds(8, 32, 80, 21);
        Edit2->SetTabOrder(0);
        Check = Make<TCheckBox>(Frame, "Check");
        Check->SetBounds(8, 62, 80, 17);
        Check->SetTabOrder(1);
        Check->SetCaption("Check");
        // As csDropDownList, Choice can only show one of its three items; Editable below is
        // csDropDown, so its text can also be typed.
        Choice = Make<TComboBox>(this, "Choice", TComboBoxStyle::csDropDownList);
        Choice->SetBounds(8, 110, 80, 21);
        Choice->SetTabOrder(2);
        for (const char* item : {"F", "R", "4"}) Choice->Items.Add(item);
        List = Make<TListBox>(this, "List");
        List->SetBounds(300, 8, 100, 120);
        List->SetTabOrder(3);
        for (const char* item : {"one", "two", "three"}) List->Items.Add(item);
        Button = Make<TButton>(this, "Button");
        Button->SetBounds(8, 250, 80, 25);
        Button->SetTabOrder(4);
        Button->SetCaption("Button");
        Editable = Make<TComboBox>(this, "Editable", TComboBoxStyle::csDropDown);
        Editable->SetBounds(100, 110, 120, 21);
        Editable->SetTabOrder(5);
        // Assign replaces whatever items Editable held with the two names in one step, where
        // Choice and List add theirs one at a time.
        Editable->Items.Assign(TStringList({"Deutsch.txt", "English.txt"}));
        Ok = Make<TButton>(this, "Ok");
        Ok->SetBounds(240, 250, 80, 25);
        Ok->SetTabOrder(6);
        Ok->SetCaption("OK");
        Ok->SetDefault(true);
        Cancel = Make<TButton>(this, "Cancel");
        Cancel->SetBounds(330, 250, 80, 25);
        Cancel->SetTabOrder(7);
        Cancel->SetCaption("Cancel");
        Cancel->SetCancel(true);
        // Each time the create event fires, one entry is appended, true when a control named
        // "Editable" can be found then; the vector's size therefore also counts how often the
        // event fired.
        OnCreate = [this] { createdWithControls.push_back(FindControl("Editable") != nullptr); };
    }

    TLabeledEdit* Edit1;
    TGroupBox* Frame;
    TLabeledEdit* Edit2;
    TCheckBox* Check;
    TComboBox* Choice;
    TListBox* List;
    TButton* Button;
    TComboBox* Editable;
    TButton* Ok;
    TButton* Cancel;
    std::vector<bool> createdWithControls;
};

// Every test gets a fresh probe form whose handlers each log "Control.Event" into one shared log,
// so a test can check which events came and in what order.
class EventRules : public testing::Test {
protected:
    void SetUp() override {
        // The handlers below dereference form, so this call must leave it pointing at the created
        // window; they are set only after it returns, so events raised inside CreateForm itself
        // reach no Log call.
        Application->CreateForm(form);
        form->Edit1->OnChange = [this] { Log("Edit1.Change"); };
        form->Edit1->OnExit = [this] { Log("Edit1.Exit"); };
        form->Edit2->OnChange = [this] { Log("Edit2.Change"); };
        form->Edit2->OnExit = [this] { Log("Edit2.Exit"); };
        form->Check->OnClick = [this] { Log("Check.Click"); };
        form->Choice->OnChange = [this] { Log("Choice.Change"); };
        form->List->OnClick = [this] { Log("List.Click"); };
        form->Button->OnClick = [this] { Log("Button.Click"); };
        form->Editable->OnChange = [this] { Log("Editable.Change"); };
        form->Ok->OnClick = [this] { Log("Ok.Click"); };
        form->Cancel->OnClick = [this] { Log("Cancel.Click"); };
    }
    void TearDown() override {
        // Pending events are handled after the forms are destroyed and while the fixture still
        // exists, so nothing left queued by one test is handled during the next.
        Application->DestroyForms();
        HandlePendingEvents();
    }

    void Log(const std::string& event) { events.push_back(event); }
    // std::exchange hands back everything logged so far and leaves the log empty, so each Take
    // sees only the events since the previous one.
    Events Take() { return std::exchange(events, {}); }

    // Stays null until SetUp's CreateForm sets it.
    TProbeForm* form = nullptr;
    Events events;
};
