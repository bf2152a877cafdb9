// Closing the main window: the field checks, the offer to save and the credits window.
#include <exception>

#include "platform/Application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

void TForm1::FormCloseQuery(bool& CanClose) {
    if (QuietClose) return;
    std::exception_ptr failure;
    // Without a shown record the editors are bound to no line: checking them could only
    // refuse the close for ever.
    if (Editing.RecordShown()) {
        // Every editor of the shown kind is checked, in order, each rejected one with its own
        // message.
        FieldsValid = true;
        try {
            FieldsValid = CheckShownValues();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (Editing.RecordShown() && !FieldsValid)
        CanClose = false;
    else
        OfferToSave(CanClose);
    if (failure) {
        // A text that is no number is the checks' own to report; any other failure keeps the
        // window open and reaches the default error report.
        CanClose = false;
        Application->HandleException(failure);
    }
}

void TForm1::OfferToSave(bool& CanClose) {
    if (!HasUnsavedChanges()) return;
    switch (MessageBoxOfSlots(MessageSlot::SaveQuestionText, TMsgButtons::YesNoCancel, TMsgIcon::Question)) {
        case TMsgAnswer::Yes:
            // A failed save keeps the window open with everything as it was.
            if (!SaveHandlingFile()) CanClose = false;
            break;
        case TMsgAnswer::No:
            break;
        default:
            CanClose = false;
            break;
    }
}

void TForm1::FormClose(TCloseAction& /*Action*/) {
    if (QuietClose) return;
    Hide();
    Form2->ShowModal();
}
