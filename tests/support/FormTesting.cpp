#include "tests/support/FormTesting.h"

#include "platform/Application.h"

std::string FocusedControlName() {
    const TForm* form = Application->MainForm();
    if (form == nullptr) return {};
    std::string name;
    // A control comes after the one holding it, so the last one found is the deepest.
    for (const TControl* control : form->AllControls())
        if (control->Focused()) name = control->Name();
    return name;
}
