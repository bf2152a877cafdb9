// Rules that every widget set carries out with its toolkit's calls, kept here once: which of
// its widgets a native window belongs to, and which parts of a click a refused focus move drops.
#pragma once

#include <unordered_map>

// The widgets a widget set made, by their native handles, so that an event on any native
// window finds the widget that shows it or holds it (a list's viewport, a drop-down's text field).
template <typename Handle, typename Widget>
class TWidgetRegistry {
public:
    void Add(Handle handle, Widget* widget) { widgets_[handle] = widget; }
    void Remove(Handle handle) { widgets_.erase(handle); }

    Widget* Find(Handle handle) const {
        const auto found = widgets_.find(handle);
        return found != widgets_.end() ? found->second : nullptr;
    }

    // The widget that is `handle` or holds it; `parentOf` gives a native window's parent, and a
    // null handle past the top.
    template <typename ParentOf>
    Widget* Holding(Handle handle, ParentOf parentOf) const {
        for (; handle != Handle{}; handle = parentOf(handle))
            if (Widget* found = Find(handle)) return found;
        return nullptr;
    }

private:
    std::unordered_map<Handle, Widget*> widgets_;
};

// The click whose press moved the focus out of a control that then took it back is dropped:
// its press, a double click that belongs to it, and its release if that still comes. Any new
// press is another click, so nothing of a dropped click can reach the user's next one, in
// whatever order the press, a message box and the release come.
//
// A widget set that tells the move while the press waits (MoveAwaited) may see the release
// arrive meanwhile, from the message loop of the exit's message box: it is held, and
// MoveDecided says when the control must get it after all.
class TClickGate {
public:
    // A new press of the button, before it moves any focus.
    void Pressed();
    // The press's focus move is being told to the control left; the press waits for the answer.
    void MoveAwaited();
    // The answer: true when a release held meanwhile belongs to a click that now acts, so the
    // control must be given it after the press.
    bool MoveDecided(bool stood);
    // Whether the press, or a double click, acts on the control it reaches.
    bool PressActs() const { return state_ != State::Dropping; }
    // Whether the release acts on the control it reaches.
    bool ReleaseActs();

private:
    enum class State { Open, Awaiting, Dropping };
    State state_ = State::Open;
    bool releaseHeld_ = false;
};
