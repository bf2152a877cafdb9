// The flags window as the user meets it from the main window: opened for the shown record, its
// boxes switched, applied with OK or Return, left with Cancel, Escape or the close button, and
// what reaches the record's line and the file.
#include <functional>
#include <string>
#include <vector>

#include "tests/support/HandlingFixtures.h"
#include "tests/support/NamedRows.h"
#include "tests/support/app/StartedEditor.h"
#include "ui/Unit3.h"

namespace {

class FlagsWindow : public StartedEditor {
protected:
    // The editor on two cars, the first with this flags word.
    void StartWithFlags(const std::string& token) {
        StartWith({"; cars", RecordLine("CARA", {{1, "1000"}, {30, token}}), RecordLine("CARB"), ";the end"});
    }

    // Clicks the flags button and runs `act` once the window is open; the window must be closed
    // by `act`. False when it was still open after a safety wait and the test closed it.
    bool OpenFlagsAnd(const std::function<void()>& act) {
        return OpenModalAnd(*Form3, [this] { ClickButton(*form->Button6); }, act);
    }

    static TCheckBox& Box(int bit) { return *Form3->CheckBoxes[static_cast<std::size_t>(bit)]; }

    // The word the window says it will write.
    std::string ShownWord() const {
        const std::string caption = Form3->Label1->Caption();
        return caption.substr(caption.rfind(' ') + 1);
    }
    std::string FlagsOfLine(int index) const { return SplitRecordLine(Line(index)).Get(30); }

};

TEST_F(FlagsWindow, SwitchingABoxAndOkWritesTheNewWordIntoTheRecord) {
    StartWithFlags("4004");
    EXPECT_TRUE(OpenFlagsAnd([this] {
        EXPECT_EQ(Form3->Caption(), "Handling flags");
        EXPECT_TRUE(Box(2).Checked());
        EXPECT_TRUE(Box(14).Checked());
        EXPECT_FALSE(Box(0).Checked());
        EXPECT_EQ(ShownWord(), "4004");
        ClickInto(Box(0));
        EXPECT_TRUE(Box(0).Checked());
        EXPECT_EQ(ShownWord(), "4005") << "the word as it will be written";
        ClickButton(*Form3->Button1);
    }));
    EXPECT_TRUE(form->HasUnsavedChanges()) << "an applied change is an edit of the record";
    ClickListEntry(*form->ListBox1, 1);
    EXPECT_EQ(FlagsOfLine(1), "4005");
}

// Each way out but OK leaves the token and the record as they were.
struct LeaveRow {
    const char* name;
    void (*leave)();
};
void PrintTo(const LeaveRow& row, std::ostream* out) { *out << row.name; }

class LeavingWithoutOk : public FlagsWindow, public testing::WithParamInterface<LeaveRow> {};

TEST_P(LeavingWithoutOk, ChangesNothing) {
    StartWithFlags("4004");
    EXPECT_TRUE(OpenFlagsAnd([this] {
        ClickInto(Box(0));
        ClickInto(Box(8));
        GetParam().leave();
    }));
    EXPECT_FALSE(form->HasUnsavedChanges());
    ClickListEntry(*form->ListBox1, 1);
    EXPECT_EQ(FlagsOfLine(1), "4004");

    // Opened again, the window shows the word as it is.
    EXPECT_TRUE(OpenFlagsAnd([this] {
        EXPECT_FALSE(Box(0).Checked());
        EXPECT_EQ(ShownWord(), "4004");
        ClickButton(*Form3->Button2);
    }));
}

INSTANTIATE_TEST_SUITE_P(
    Flags, LeavingWithoutOk,
    testing::Values(LeaveRow{"Cancel", [] { ClickButton(*Form3->Button2); }},
                    LeaveRow{"Escape",
                             [] {
                                 ASSERT_TRUE(HoldsTheKeyboard(*Form3));
                                 PressKey(Key::Escape);
                             }},
                    LeaveRow{"TheCloseButton", [] { RequestClose(*Form3); }}),
    RowName());

TEST_F(FlagsWindow, ReturnAppliesAsOkDoes) {
    StartWithFlags("0");
    EXPECT_TRUE(OpenFlagsAnd([] {
        ClickInto(Box(27));
        ASSERT_TRUE(HoldsTheKeyboard(*Form3));
        PressKey(Key::Return);
    }));
    ClickButton(*form->Button1);
    EXPECT_EQ(SplitRecordLine(TStringList(TStringList::SplitText(ReadFile(HandlingPath()))).Get(1)).Get(30), "8000000");
}

// A token keeps its spelling until its value changes, and bits the window does not show are kept.
struct TokenRow {
    const char* name;
    const char* read;
    std::vector<int> switched;  // the bits clicked, in order
    const char* written;
};
void PrintTo(const TokenRow& row, std::ostream* out) { *out << row.name; }

class WrittenTokens : public FlagsWindow, public testing::WithParamInterface<TokenRow> {};

TEST_P(WrittenTokens, AsTheGamesFileWritesThem) {
    StartWithFlags(GetParam().read);
    EXPECT_TRUE(OpenFlagsAnd([this] {
        for (int bit : GetParam().switched) ClickInto(Box(bit));
        ClickButton(*Form3->Button1);
    }));
    ClickButton(*form->Button1);
    const TStringList onDisk(TStringList::SplitText(ReadFile(HandlingPath())));
    EXPECT_EQ(SplitRecordLine(onDisk.Get(1)).Get(30), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, WrittenTokens,
    testing::Values(TokenRow{"UnchangedKeepsItsPrefixAndZeros", "0x00C00B", {}, "0x00C00B"},
                    TokenRow{"SwitchedBackKeepsItsSpelling", "c00b", {0, 0}, "c00b"},
                    TokenRow{"ChangedIsUpperCaseWithoutPrefix", "0x00c00b", {2}, "C00F"},
                    TokenRow{"EveryBitOffIsZero", "3", {0, 1}, "0"},
                    TokenRow{"BitsAboveTheShownAreKept", "30000001", {0}, "30000000"}),
    RowName());

TEST_F(FlagsWindow, ATokenThatIsNoWordIsSaidSoAndKept) {
    StartWithFlags("xyz");
    EXPECT_TRUE(OpenFlagsAnd([this] {
        EXPECT_TRUE(Form3->Label3->Visible());
        EXPECT_EQ(Form3->Label3->Caption(), "These flags are no hexadecimal number: they are kept as they are.");
        for (const TCheckBox* box : Form3->CheckBoxes) EXPECT_FALSE(box->Visible());
        ClickButton(*Form3->Button1);
    }));
    EXPECT_FALSE(form->HasUnsavedChanges());
    ClickListEntry(*form->ListBox1, 1);
    EXPECT_EQ(FlagsOfLine(1), "xyz");
}

TEST_F(FlagsWindow, TwoKindBitsBringTheNote) {
    StartWithFlags("10000");  // a bike
    EXPECT_TRUE(OpenFlagsAnd([this] {
        EXPECT_FALSE(Form3->Label2->Visible());
        ClickInto(Box(19));  // and a boat
        EXPECT_TRUE(Form3->Label2->Visible());
        ClickInto(Box(16));  // only a boat
        EXPECT_FALSE(Form3->Label2->Visible());
        ClickButton(*Form3->Button2);
    }));
}

TEST_F(FlagsWindow, AnAppliedChangeBringsTheQuestionAtClosing) {
    StartWithFlags("4004");
    EXPECT_TRUE(OpenFlagsAnd([this] {
        ClickInto(Box(8));
        ClickButton(*Form3->Button1);
    }));
    dialogs->ExpectMessageBox(TMsgAnswer::Yes);
    EXPECT_TRUE(CloseMainWindow());
    ASSERT_EQ(dialogs->Boxes().size(), 1u);
    EXPECT_EQ(dialogs->Boxes()[0].text, Slot(MessageSlot::SaveQuestionText));
    EXPECT_NE(ReadFile(HandlingPath()).find(RecordLine("CARA", {{1, "1000"}, {30, "4104"}})), std::string::npos);
}

TEST_F(FlagsWindow, FocusStartsOnTheFirstBoxAndTabRunsThroughThemInBitOrder) {
    StartWithFlags("0");
    EXPECT_TRUE(OpenFlagsAnd([] {
        EXPECT_TRUE(Box(0).Focused());
        ASSERT_TRUE(HoldsTheKeyboard(*Form3));
        for (int bit = 1; bit < TForm3::FlagCount; ++bit) {
            PressTab();
            EXPECT_TRUE(Box(bit).Focused()) << bit;
        }
        PressTab();
        EXPECT_TRUE(Form3->Button1->Focused());
        PressTab();
        EXPECT_TRUE(Form3->Button2->Focused());
        ClickButton(*Form3->Button2);
    }));
    // The next time it opens, the focus is on the first box again. (Qt's offscreen platform
    // never activates a window shown a second time, so no key is sent to it here.)
    EXPECT_TRUE(OpenFlagsAnd([this] {
        EXPECT_TRUE(Box(0).Focused());
        ClickButton(*Form3->Button2);
    }));
}

TEST_F(FlagsWindow, BoatBikeAndFlyingLinesHaveNoFlagsButton) {
    StartWith(GameShaped);
    EXPECT_TRUE(form->Button6->Visible());
    for (int section = 1; section <= 3; ++section) {
        ChooseEntry(*form->ComboBox1, section);
        EXPECT_FALSE(form->Button6->Visible()) << section;
    }
    ChooseEntry(*form->ComboBox1, 0);
    EXPECT_TRUE(form->Button6->Visible());
}

TEST_F(FlagsWindow, TheTextsComeFromTheLanguageFile) {
    PrepareLanguage("German.txt");
    StartWithFlags("1");
    EXPECT_EQ(form->Button6->Caption(), "Flags");
    EXPECT_TRUE(OpenFlagsAnd([this] {
        EXPECT_EQ(Form3->Caption(), "Handling-Flags");
        EXPECT_EQ(Box(0).Caption(), "Schub im 1. Gang");
        EXPECT_EQ(Form3->Button2->Caption(), "Abbrechen");
        EXPECT_EQ(ShownWord(), "1");
        ASSERT_TRUE(HoldsTheKeyboard(*Form3));
        PressKey(Key::Escape);
    }));
}

}  // namespace
