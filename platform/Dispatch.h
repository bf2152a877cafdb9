// The platform's one way into the program's handlers, and the bookkeeping behind the focus
// rule that every kind of control shares. Private to the platform layer.
#pragma once

#include <functional>

class TForm;

// Runs handler unless form is being torn down; a failure goes to the default error report.
// Returns false when the handler failed.
bool DispatchEvent(const TForm* form, const std::function<void()>& handler);

// Focus moves that are no exits: those the program makes itself (an exit handler giving the
// focus back to the editor it refused, the closing checks moving it from one refused editor
// to the next) and any made while an exit handler runs. Exits are the user's leaving; were
// these exits too, two editors refusing their text would hand the focus to and fro.
class ExitsSuspended {
public:
    ExitsSuspended();
    ~ExitsSuspended();
    static bool Active();
};
