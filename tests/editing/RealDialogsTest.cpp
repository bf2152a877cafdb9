// The rejected-value path with the desktop's own message box instead of the scripted one: the
// box is a real modal window that takes the focus while the click that caused it is still
// under way.
#include <functional>
#include <memory>
#include <utility>

#include "tests/support/HandlingFixtures.h"
#include "tests/support/NamedRows.h"
#include "tests/support/app/StartedEditor.h"

namespace {

// Puts the program's own dialogs in place for one test, and closes every box that comes.
class RealDialogsScope {
public:
    RealDialogsScope()
        : scripted_(Application->SetDialogs(CreateDesktopDialogs())), closer_([this] {
              const std::string text = OpenMessageBoxText();
              if (text.empty() || closing_) return;
              // What the test does while the box is open may run this check again.
              closing_ = true;
              texts.push_back(text);
              if (whileOpen) std::exchange(whileOpen, nullptr)();
              CloseOpenMessageBox();
              closing_ = false;
          }) {}
    ~RealDialogsScope() { Application->SetDialogs(std::move(scripted_)); }
    std::vector<std::string> texts;
    // Runs once while the next box is open, before it is closed.
    std::function<void()> whileOpen;

private:
    std::unique_ptr<IModalDialogs> scripted_;
    bool closing_ = false;
    RepeatedCheck closer_;
};

using RealDialogs = StartedEditor;

TEST_F(RealDialogs, ARejectedValueStopsTheClickThatLeftItsEditor) {
    StartWith({"; cars", RecordLine("CARA", {{1, "1000"}}), RecordLine("CARB"), "; end"});
    const std::string onDisk = ReadFile(HandlingPath());
    RealDialogsScope real;
    TypeInto(*form->LabeledEdit1, "heavy");
    ClickButton(*form->Button1);
    EXPECT_EQ(ReadFile(HandlingPath()), onDisk);
    EXPECT_TRUE(form->LabeledEdit1->Focused());

    // Back in the window, as the desktop makes it after the box: a click on the list.
    ASSERT_TRUE(ShowActive(*form));
    ClickListEntry(*form->ListBox1, 1);
    EXPECT_EQ(real.texts, (std::vector<std::string>{"slot 8", "slot 8"}));
    EXPECT_EQ(form->ListBox1->ItemIndex(), 0);
    EXPECT_EQ(form->LabeledEdit1->Text(), "heavy");
    EXPECT_EQ(form->HandlingLines.Get(1), RecordLine("CARA", {{1, "1000"}}));
    EXPECT_TRUE(form->LabeledEdit1->Focused());
}

// A real click is a press and a release sent to the window. The press that leaves an editor
// holding no number brings the box while the click is under way; its release comes while the
// box is open (and the blocked window never gets it) or after the box has closed. Either way
// that click is dropped, and only that one: the next click acts.
struct ReleaseOrder {
    const char* name;
    bool whileTheBoxIsOpen;
};

void PrintTo(const ReleaseOrder& row, std::ostream* out) { *out << row.name; }

class RealClicks : public StartedEditor, public testing::WithParamInterface<ReleaseOrder> {};

TEST_P(RealClicks, OnlyTheClickThatLeftARejectedValueIsDropped) {
    const std::vector<std::string> lines = {"; cars", RecordLine("CARA"), RecordLine("CARB"), "; end"};
    StartWith(lines);
    TypeInto(*form->LabeledEdit13, "fast");
    {
        RealDialogsScope real;
        if (GetParam().whileTheBoxIsOpen)
            real.whileOpen = [this] { ReleaseMouseOver(*form->Button1); };
        PressMouseOver(*form->Button1);
        if (!GetParam().whileTheBoxIsOpen) ReleaseMouseOver(*form->Button1);
        EXPECT_EQ(real.texts, std::vector<std::string>{"slot 8"});
    }
    EXPECT_EQ(ReadFile(HandlingPath()), HandlingText(lines));

    ASSERT_TRUE(ShowActive(*form));
    ASSERT_TRUE(form->LabeledEdit13->Focused());
    TypeInto(*form->LabeledEdit13, "200");
    PressMouseOver(*form->Button1);
    ReleaseMouseOver(*form->Button1);
    EXPECT_TRUE(dialogs->Boxes().empty());
    EXPECT_EQ(ReadFile(HandlingPath()),
              HandlingText({lines[0], RecordLine("CARA", {{13, "200"}}), lines[2], lines[3]}))
        << "the first click after the corrected value saves";
}

INSTANTIATE_TEST_SUITE_P(Orders, RealClicks,
                         testing::Values(ReleaseOrder{"ReleaseWhileTheBoxIsOpen", true},
                                         ReleaseOrder{"ReleaseAfterTheBoxHasClosed", false}),
                         RowName());

}  // namespace
