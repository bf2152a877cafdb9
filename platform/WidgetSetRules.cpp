/*
 * Carries out the click gate's states: a press opens it, an awaited focus move holds a release
 * arriving meanwhile, and a refused move drops the release that follows.
 */
#include "platform/WidgetSetRules.h"

void TClickGate::Pressed() {
    state_ = State::Open;
    releaseHeld_ = false;
}

void TClickGate::MoveAwaited() {
    state_ = State::Awaiting;
    releaseHeld_ = false;
}

bool TClickGate::MoveDecided(bool stood) {
    if (releaseHeld_) {
        // The whole click has come: it acts whole, or not at all.
        releaseHeld_ = false;
        state_ = State::Open;
        return stood;
    }
    state_ = stood ? State::Open : State::Dropping;
    return false;
}

bool TClickGate::ReleaseActs() {
    switch (state_) {
        case State::Awaiting:
            releaseHeld_ = true;
            return false;
        // A dropped click's release is swallowed once; the gate then opens, so the next release
        // acts.
        case State::Dropping:
            state_ = State::Open;
            return false;
        case State::Open:
            break;
    }
    return true;
}
