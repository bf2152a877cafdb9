#include "editing/EditHistory.h"

#include <stdexcept>
#include <utility>

void TEditHistory::Add(TEditStep step) {
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    steps_.push_back(std::move(step));
    if (steps_.size() > Capacity) steps_.pop_front();
    done_ = steps_.size();
}

const TEditStep& TEditHistory::StepBack() {
    if (!CanUndo()) throw std::logic_error("no step to undo");
    return steps_[--done_];
}

const TEditStep& TEditHistory::StepForward() {
    if (!CanRedo()) throw std::logic_error("no step to redo");
    return steps_[done_++];
}
