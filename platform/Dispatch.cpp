// The dispatch point into the program's handlers, and the suspended exits.
#include "platform/Dispatch.h"

#include <exception>

#include "platform/Application.h"
#include "platform/Forms.h"

namespace {
// The count of live ExitsSuspended objects, so suspensions may nest; Active holds until the last
// one is destroyed.
int exitsSuspended = 0;
}  // namespace

bool DispatchEvent(const TForm* form, const std::function<void()>& handler) {
    // Skipping the handler for a form being destroyed still counts as success.
    if (form != nullptr && form->Destroying()) return true;
    try {
        handler();
        return true;
    } catch (...) {
        // The exception is passed on to the application's report instead of escaping the dispatch.
        Application->HandleException(std::current_exception());
        return false;
    }
}

ExitsSuspended::ExitsSuspended() { ++exitsSuspended; }
ExitsSuspended::~ExitsSuspended() { --exitsSuspended; }
bool ExitsSuspended::Active() { return exitsSuspended > 0; }
