// The window's focus order. The Tab key, like a dialog's, follows each level's stacking order,
// which is the order the windows were made in unless they are moved: each control of the focus
// chain, and each frame before the first control in it, comes below the controls outside the
// chain, in the order of the chain. Every control has a rank in that order; its window is
// made when first needed (most of them all at once, just before the window first shows, each
// level in rank order), and only a window made out of turn is moved into its place.
#include <algorithm>
#include <numeric>
#include <set>

#include "platform/win32/Win32Private.h"

namespace win32 {

namespace {

std::vector<ControlWindow*> ByRank(std::vector<ControlWindow*> controls) {
    std::stable_sort(controls.begin(), controls.end(),
                     [](const ControlWindow* a, const ControlWindow* b) { return a->Rank() < b->Rank(); });
    return controls;
}

// The longest run of siblings, in their stacking order, whose ranks rise: those keep their
// places, and every other one moves.
std::vector<bool> InPlace(const std::vector<ControlWindow*>& siblings) {
    const std::size_t count = siblings.size();
    std::vector<std::size_t> length(count, 1);
    std::vector<std::size_t> before(count, count);
    std::size_t last = 0;
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = 0; j < i; ++j)
            if (siblings[j]->Rank() < siblings[i]->Rank() && length[j] + 1 > length[i]) {
                length[i] = length[j] + 1;
                before[i] = j;
            }
        if (length[i] > length[last]) last = i;
    }
    std::vector<bool> stays(count, false);
    for (std::size_t i = last; count > 0 && i < count; i = before[i]) stays[i] = true;
    return stays;
}

// Holds the stacking of windows back while a batch of them is made.
class StackingHeld {
public:
    explicit StackingHeld(bool& held) : held_(held), was_(held) { held_ = true; }
    ~StackingHeld() { held_ = was_; }
    StackingHeld(const StackingHeld&) = delete;
    StackingHeld& operator=(const StackingHeld&) = delete;

private:
    bool& held_;
    bool was_;
};

}  // namespace

void Win32Form::Adopt(ControlWindow& control) {
    control.SetRank(nextRank_++);
    controls_.push_back(&control);
}

void Win32Form::Release(ControlWindow& control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), &control), controls_.end());
    stacked_.erase(std::remove(stacked_.begin(), stacked_.end(), &control), stacked_.end());
}

// A new window lies below its siblings.
void Win32Form::Stack(ControlWindow& control) {
    stacked_.push_back(&control);
    if (!stackingHeld_) Restack(control.Container());
}

// Moves the windows of a level that are out of rank order into their places, as few as can be.
void Win32Form::Restack(const ControlWindow* parent) {
    std::vector<ControlWindow*> siblings;
    for (ControlWindow* control : stacked_)
        if (control->Container() == parent) siblings.push_back(control);
    const std::vector<bool> stays = InPlace(siblings);
    std::vector<std::size_t> byRank(siblings.size());
    std::iota(byRank.begin(), byRank.end(), std::size_t{0});
    std::stable_sort(byRank.begin(), byRank.end(),
                     [&siblings](std::size_t a, std::size_t b) { return siblings[a]->Rank() < siblings[b]->Rank(); });
    ControlWindow* above = nullptr;
    for (std::size_t index : byRank) {
        ControlWindow* control = siblings[index];
        if (!stays[index]) {
            SetWindowPos(control->WindowIfMade(), above != nullptr ? above->WindowIfMade() : HWND_TOP, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            stacked_.erase(std::find(stacked_.begin(), stacked_.end(), control));
            const auto next = above != nullptr ? std::find(stacked_.begin(), stacked_.end(), above) + 1
                                               : std::find_if(stacked_.begin(), stacked_.end(),
                                                              [parent](const ControlWindow* other) {
                                                                  return other->Container() == parent;
                                                              });
            stacked_.insert(next, control);
        }
        above = control;
    }
}

void Win32Form::RestackAll() {
    std::set<const ControlWindow*> parents{nullptr};
    for (const ControlWindow* control : stacked_) parents.insert(control->Container());
    for (const ControlWindow* parent : parents) Restack(parent);
}

void Win32Form::SetFocusChain(const std::vector<IWidget*>& chain) {
    std::vector<ControlWindow*> chained;
    std::set<const ControlWindow*> placed;
    for (IWidget* widget : chain) {
        std::vector<ControlWindow*> path;
        for (auto* level = dynamic_cast<ControlWindow*>(widget); level != nullptr; level = level->Container())
            path.push_back(level);
        for (auto level = path.rbegin(); level != path.rend(); ++level)
            if (placed.insert(*level).second) chained.push_back(*level);
    }
    std::vector<ControlWindow*> order;
    for (ControlWindow* control : ByRank(controls_))
        if (placed.count(control) == 0) order.push_back(control);
    order.insert(order.end(), chained.begin(), chained.end());
    for (std::size_t rank = 0; rank < order.size(); ++rank) order[rank]->SetRank(static_cast<int>(rank));
    nextRank_ = static_cast<int>(order.size());
    RestackAll();
}

// Level by level from the top, each level's windows made in rank order below those already
// made, which are then put into their places.
void Win32Form::MakeShownWindows(ControlWindow* root) {
    for (const ControlWindow* level = root; level != nullptr; level = level->Container())
        if (!level->ShownByItself() || (level != root && !level->Made())) return;
    const std::vector<ControlWindow*> byRank = ByRank(controls_);
    StackingHeld held(stackingHeld_);
    std::vector<const ControlWindow*> containers{root};
    std::vector<const ControlWindow*> levelsMade;
    if (root != nullptr && !root->Made()) {
        root->MakeWindow();
        levelsMade.push_back(root->Container());
    }
    for (std::size_t next = 0; next < containers.size(); ++next) {
        const ControlWindow* container = containers[next];
        bool made = false;
        for (ControlWindow* control : byRank) {
            if (control->Container() != container || !control->ShownByItself()) continue;
            if (!control->Made()) {
                control->MakeWindow();
                made = true;
            }
            containers.push_back(control);
        }
        if (made) levelsMade.push_back(container);
    }
    for (const ControlWindow* level : levelsMade) Restack(level);
}

}  // namespace win32
