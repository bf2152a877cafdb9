/*
 * Keeps a changed line as its old text plus only its changed middle, and keeps the steps in a
 * deque with done_ dividing the steps done, before it, from those undone, after it.
 */
#include "editing/EditHistory.h"

#include <stdexcept>
#include <utility>

TLineChange::TLineChange(int index, const std::string& before, const std::string& after)
    : index_(index), before_(before) {
    // For before "a 10 b" and after "a 12 b": prefix 3 ("a 1"), suffix 2 (" b"), middle "2"; After
    // then rebuilds "a 1" + "2" + " b".
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
    std::size_t suffix = 0;
    // Bounding the suffix by what the prefix left keeps the two from overlapping: "aa" to "aaa"
    // gives prefix 2, suffix 0 and middle "a".
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    prefix_ = static_cast<std::uint32_t>(prefix);
    suffix_ = static_cast<std::uint32_t>(suffix);
    middle_ = after.substr(prefix, after.size() - prefix - suffix);
}

std::string TLineChange::After() const {
    return before_.substr(0, prefix_) + middle_ + before_.substr(before_.size() - suffix_);
}

void TEditHistory::Add(TEditStep step) {
    // Undone steps after done_ are dropped before the new step goes in; past Capacity the oldest
    // goes, and all kept steps then count as done.
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    steps_.push_back(std::move(step));
    if (steps_.size() > Capacity) steps_.pop_front();
    done_ = steps_.size();
}

const TEditStep& TEditHistory::StepBack() {
    if (!CanUndo()) throw std::logic_error("no step to undo");
    // Undo moves done_ down first and returns the step it now points at; redo returns the step at
    // done_ and moves past it.
    return steps_[--done_];
}

const TEditStep& TEditHistory::StepForward() {
    if (!CanRedo()) throw std::logic_error("no step to redo");
    return steps_[done_++];
}
