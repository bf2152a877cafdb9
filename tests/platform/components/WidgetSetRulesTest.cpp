// The rules every widget set carries out with its own toolkit's calls: which parts of a click a
// refused focus move drops, and which widget a native window belongs to.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/WidgetSetRules.h"
#include "tests/support/NamedRows.h"

namespace {

// What reaches the gate, one letter each: P a new press, A its focus move told while the press
// waits, + or - the move stood or was refused, p the press (or a double click) reaching the
// control, r the release reaching it. Each of + - p r answers 1 (acts, or a held release is
// due) or 0, in order.
struct ClickRow {
    const char* name;
    const char* events;
    const char* answers;
};

void PrintTo(const ClickRow& row, std::ostream* out) { *out << row.name << " (" << row.events << ")"; }

std::string Answers(const char* events) {
    TClickGate gate;
    std::string answers;
    auto answer = [&answers](bool acts) { answers += acts ? '1' : '0'; };
    for (const char* event = events; *event != '\0'; ++event) {
        switch (*event) {
            case 'P': gate.Pressed(); break;
            case 'A': gate.MoveAwaited(); break;
            case '+': answer(gate.MoveDecided(true)); break;
            case '-': answer(gate.MoveDecided(false)); break;
            case 'p': answer(gate.PressActs()); break;
            case 'r': answer(gate.ReleaseActs()); break;
            default: ADD_FAILURE() << "no event " << *event;
        }
    }
    return answers;
}

class ClickGate : public testing::TestWithParam<ClickRow> {};

TEST_P(ClickGate, DropsOnlyTheClickOfARefusedMove) {
    EXPECT_EQ(Answers(GetParam().events), GetParam().answers);
}

// Qt tells the move while the press is on its way (P, then + or -, then p); Windows holds the
// press while it tells it (P A, then + or -), and the release may come in between.
INSTANTIATE_TEST_SUITE_P(Clicks, ClickGate, testing::Values(
    ClickRow{"AClickThatMovesNoFocusActsWhole", "Ppr", "11"},
    ClickRow{"AMoveThatStandsLetsTheClickAct", "P+pr", "011"},
    ClickRow{"ARefusedMoveDropsThePressADoubleClickAndTheRelease", "P-ppr", "0000"},
    ClickRow{"OnlyOneReleaseIsDropped", "P-rr", "001"},
    ClickRow{"TheNextPressIsAnotherClick", "P-rPpr", "0011"},
    ClickRow{"AReleaseThatNeverCameIsAwaitedNoLonger", "P-Ppr", "011"},
    ClickRow{"AReleaseWhileTheMoveIsToldIsHeldThenDueWhenItStood", "PAr+r", "011"},
    ClickRow{"AReleaseWhileTheMoveIsToldIsDroppedWhenRefused", "PAr-r", "001"},
    ClickRow{"WithoutAReleaseMeanwhileAStandingMoveLetsItAct", "PA+pr", "011"},
    ClickRow{"WithoutAReleaseMeanwhileARefusedMoveDropsIt", "PA-pr", "000"},
    ClickRow{"AReleaseAfterANewPressIsThatPresssOwn", "PAPr", "1"}),
    RowName());

// Native windows as a toolkit has them: a list (1) holding its viewport (2) and a drop-down (3)
// holding its text field (4), in a window (5) that is no registered widget.
int ParentOf(int window) {
    switch (window) {
        case 2: return 1;
        case 4: return 3;
        case 1:
        case 3: return 5;
        default: return 0;
    }
}

TEST(WidgetRegistry, FindsTheWidgetThatIsOrHoldsANativeWindow) {
    TWidgetRegistry<int, const char> registry;
    registry.Add(1, "list");
    registry.Add(3, "drop-down");
    EXPECT_STREQ(registry.Holding(2, ParentOf), "list");
    EXPECT_STREQ(registry.Holding(4, ParentOf), "drop-down");
    EXPECT_STREQ(registry.Holding(3, ParentOf), "drop-down");
    EXPECT_EQ(registry.Holding(5, ParentOf), nullptr) << "the window itself is no widget";
    registry.Remove(3);
    EXPECT_EQ(registry.Holding(4, ParentOf), nullptr) << "a removed widget is found no more";
    EXPECT_EQ(registry.Find(3), nullptr);
}

}  // namespace
