// The boat, bike and flying lines of a file of the game's own shape, driven as a user does: the
// names listed, the values shown in the kind's editors, checked and committed, copy and paste
// within a kind, restore, closing and the keyboard.
#include <string>
#include <vector>

#include "tests/support/HandlingFixtures.h"
#include "tests/support/app/StartedEditor.h"

namespace {

class OtherKinds : public StartedEditor {
protected:
    void ChooseSection(int section) { ChooseEntry(*form->ComboBox1, section); }
    TLabeledEdit& KindEditor(int entry) { return *form->KindEditors[static_cast<std::size_t>(entry)]; }
    // The texts of the kind editors that are shown, in order.
    std::vector<std::string> ShownValues() const {
        std::vector<std::string> values;
        for (const TLabeledEdit* editor : form->KindEditors)
            if (editor->Visible()) values.push_back(editor->Text());
        return values;
    }
    // The file with every line complete: no value missing, none past the last.
    static std::vector<std::string> CompleteLines() {
        std::vector<std::string> lines = GameShaped;
        lines[6] = BoatLine("BOATB");
        lines[9] = BikeLine("BIKEB");
        return lines;
    }
};

TEST_F(OtherKinds, EachSectionListsItsVehiclesAndShowsTheFirstInTheKindsEditors) {
    StartWith(GameShaped);
    const struct {
        int section;
        std::vector<std::string> names;
        std::vector<std::string> values;
        std::string firstLabel;
    } cases[] = {
        {1, {"BOATA", "BOATB"}, BoatValues, "Propeller length"},
        {2, {"BIKEA", "BIKEB"}, BikeValues, "Lean forward shift"},
        {3, {"PLANEA", "HELIB"}, FlyingValues, "Thrust"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        ChooseSection(c.section);
        EXPECT_EQ(form->ListBox1->Items.Lines().Lines(), c.names);
        EXPECT_EQ(ShownValues(), c.values);
        EXPECT_EQ(KindEditor(0).EditLabel().Caption(), c.firstLabel);
        EXPECT_FALSE(form->LabeledEdit1->Visible());
        EXPECT_FALSE(form->ComboBox2->Visible());
        EXPECT_FALSE(form->GroupBox6->Visible());
        EXPECT_TRUE(form->Button4->Visible()) << "copy stays";
        EXPECT_FALSE(form->HasUnsavedChanges());
    }
    // Back on the standard lines, their controls come back and the kind's go.
    ChooseSection(0);
    EXPECT_TRUE(form->LabeledEdit1->Visible());
    EXPECT_EQ(form->LabeledEdit1->Text(), "1000");
    EXPECT_TRUE(ShownValues().empty());
}

TEST_F(OtherKinds, LeavingAValueChecksItWithItsKindsBounds) {
    StartWith(GameShaped);
    ChooseSection(2);
    const struct {
        int entry;
        std::string typed, shown;
    } cases[] = {
        {4, "120", "90"},         // the largest lean, an angle
        {11, "-95,5", "-90"},     // the stoppie angle
        {12, "0,05", "0.05"},     // wheelie steering, a decimal comma
        {0, "7", "5"},            // lean forward shift
    };
    for (const auto& c : cases) {
        TypeInto(KindEditor(c.entry), c.typed);
        PressTab();
        EXPECT_EQ(KindEditor(c.entry).Text(), c.shown) << c.entry;
    }
    ChooseSection(3);
    TypeInto(KindEditor(11), "1.2");  // the movement damping, a share of at most 1
    PressTab();
    EXPECT_EQ(KindEditor(11).Text(), "1");

    dialogs->ExpectMessageBox(TMsgAnswer::OK);
    TypeInto(KindEditor(3), "steady");
    PressTab();
    ASSERT_EQ(dialogs->Boxes().size(), 1u);
    EXPECT_EQ(dialogs->Boxes()[0].text, Slot(MessageSlot::InvalidNumberText));
    EXPECT_TRUE(KindEditor(3).Focused());

    // The click that follows a rejected value is dropped, as for any value.
    dialogs->ExpectMessageBox(TMsgAnswer::OK);
    ClickListEntry(*form->ListBox1, 1);
    EXPECT_EQ(form->ListBox1->ItemIndex(), 0);
    // The damping clamped and left is in the line; the refused value is not.
    std::string damped = GameShaped[11];
    damped.replace(damped.find(" 0.995 "), 7, " 1 ");
    EXPECT_EQ(Line(11), damped);
}

TEST_F(OtherKinds, TheCommitWritesMarkerIdentifierAndValuesInTheirPlaces) {
    StartWith(GameShaped);
    ChooseSection(1);
    TypeInto(KindEditor(0), "0.65");
    TypeInto(KindEditor(13), "4.5");
    ClickListEntry(*form->ListBox1, 1);
    EXPECT_EQ(Line(5), BoatLine("BOATA", {{2, "0.65"}, {15, "4.5"}}));

    // The short line shows its missing values empty and is written back with those it has.
    EXPECT_EQ(KindEditor(9).Text(), "0.95");
    EXPECT_EQ(KindEditor(10).Text(), "");
    EXPECT_TRUE(KindEditor(13).Visible());
    ClickListEntry(*form->ListBox1, 0);
    EXPECT_EQ(Line(6), "% BOATB 0.5 0.7 0.3 10 0.4 -0.5 5 0.8 0.9 0.95");

    // Values past a line's last are dropped, and that is a change the file would take.
    ChooseSection(2);
    ClickListEntry(*form->ListBox1, 1);
    ClickListEntry(*form->ListBox1, 0);
    EXPECT_EQ(Line(9), BikeLine("BIKEB", {{2, "0.3"}}));
    ClickButton(*form->Button1);
    EXPECT_EQ(ReadFile(HandlingPath()), HandlingText(form->HandlingLines.Lines()));
}

TEST_F(OtherKinds, BrowsingEveryRecordOfAFileWithCompleteLinesAsksNothingAtClosing) {
    StartWith(CompleteLines());
    for (int section = 0; section <= 3; ++section) {
        ChooseSection(section);
        for (int entry = form->ListBox1->Items.Count() - 1; entry >= 0; --entry) ClickListEntry(*form->ListBox1, entry);
    }
    ChooseSection(2);
    EXPECT_TRUE(CloseMainWindow());
    EXPECT_TRUE(dialogs->Boxes().empty());
    EXPECT_EQ(ReadFile(HandlingPath()), HandlingText(CompleteLines()));
}

// The values a short line lacks may stay empty, on leaving them and at closing: they are not
// written. One the line has may not.
TEST_F(OtherKinds, TheValuesAShortLineLacksMayStayEmpty) {
    StartWith(GameShaped);
    ChooseSection(1);
    ClickListEntry(*form->ListBox1, 1);
    ClickInto(KindEditor(10));
    PressTab();
    EXPECT_TRUE(KindEditor(11).Focused());
    EXPECT_TRUE(dialogs->Boxes().empty());

    dialogs->ExpectMessageBox(TMsgAnswer::OK);
    TypeInto(KindEditor(9), "");
    PressTab();
    ASSERT_EQ(dialogs->Boxes().size(), 1u);
    EXPECT_TRUE(KindEditor(9).Focused());
    TypeInto(KindEditor(9), "0.95");

    // The close checks pass over the empty values; the typing brings the save question.
    dialogs->ExpectMessageBox(TMsgAnswer::No);
    EXPECT_TRUE(CloseMainWindow());
    ASSERT_EQ(dialogs->Boxes().size(), 2u);
    EXPECT_EQ(dialogs->Boxes()[1].text, Slot(MessageSlot::SaveQuestionText));
}

// The closing checks run over the values of the kind shown: a boat value that is no number
// keeps the window open, with its message.
TEST_F(OtherKinds, ABoatValueThatIsNoNumberKeepsTheWindowOpen) {
    StartWith(CompleteLines());
    ChooseSection(1);
    dialogs->ExpectMessageBox(TMsgAnswer::OK);
    KindEditor(5).SetText("splashy");
    EXPECT_FALSE(CloseMainWindow());
    ASSERT_EQ(dialogs->Boxes().size(), 1u);
    EXPECT_EQ(dialogs->Boxes()[0].text, Slot(MessageSlot::InvalidNumberText));
    EXPECT_TRUE(ShownOnScreen(*form));
    EXPECT_TRUE(KindEditor(5).Focused());
}

TEST_F(OtherKinds, AnEditedBoatBringsTheQuestionAtClosing) {
    StartWith(CompleteLines());
    ChooseSection(1);
    TypeInto(KindEditor(6), "8");
    dialogs->ExpectMessageBox(TMsgAnswer::Yes);
    EXPECT_TRUE(CloseMainWindow());
    ASSERT_EQ(dialogs->Boxes().size(), 1u);
    EXPECT_EQ(dialogs->Boxes()[0].text, Slot(MessageSlot::SaveQuestionText));
    EXPECT_NE(ReadFile(HandlingPath()).find(BoatLine("BOATA", {{8, "8"}})), std::string::npos);
}

TEST_F(OtherKinds, CopyAndPasteWorkWithinAKindAndAreRefusedAcrossKinds) {
    StartWith(GameShaped);
    ChooseSection(3);
    ClickButton(*form->Button4);
    EXPECT_TRUE(form->Button5->Enabled());
    ClickListEntry(*form->ListBox1, 1);
    ClickButton(*form->Button5);
    EXPECT_EQ(Line(12), FlyingLine("HELIB"));
    EXPECT_EQ(form->ListBox1->Items.Get(1), "HELIB");
    EXPECT_TRUE(form->HasUnsavedChanges());

    // Flying values mean nothing in a boat's or a car's places.
    ChooseSection(1);
    EXPECT_FALSE(form->Button5->Enabled());
    ChooseSection(0);
    EXPECT_FALSE(form->Button5->Enabled());
    ChooseSection(3);
    EXPECT_TRUE(form->Button5->Enabled());
}

TEST_F(OtherKinds, RestoreVehicleOnABoatTakesItsBackupLine) {
    StartWith(GameShaped);
    std::vector<std::string> backup = GameShaped;
    backup[6] = BoatLine("BOATB", {{4, "0.45"}});
    WriteFile(BackupPath(), HandlingText(backup));
    ChooseSection(1);
    ClickListEntry(*form->ListBox1, 1);
    TypeInto(KindEditor(0), "0.1");
    ClickButton(*form->Button2);
    EXPECT_EQ(Line(6), backup[6]);
    EXPECT_EQ(KindEditor(2).Text(), "0.45");
    EXPECT_EQ(KindEditor(0).Text(), "0.6");
}

TEST_F(OtherKinds, TabGoesFromTheListThroughTheValuesInOrderThenOn) {
    StartWith(GameShaped);
    ChooseSection(1);
    ClickListEntry(*form->ListBox1, 0);
    for (int entry = 0; entry < 14; ++entry) {
        PressTab();
        EXPECT_TRUE(KindEditor(entry).Focused()) << entry;
    }
    PressTab();
    EXPECT_TRUE(form->Button4->Focused()) << "then the design's order goes on";
}

// A language file of the design's 96 lines has no texts for these values: the program's own
// English ones stand in.
TEST_F(OtherKinds, ALanguageFileOfTheDesignsLinesLabelsTheValuesInEnglish) {
    PrepareGame(HandlingText(GameShaped));
    MakeFolder(LanguagesPath());
    const TStringList german(TStringList::SplitText(ReadFile(Joined(Joined(RepoPath(), "languages"), "German.txt"))));
    std::string designLines;
    for (int line = 0; line < LanguageLineCount; ++line) designLines += german.Get(line) + "\r\n";
    WriteFile(Joined(LanguagesPath(), "Deutsch.txt"), designLines);
    Start();
    ASSERT_TRUE(dialogs->Boxes().empty());
    ChooseSection(3);
    EXPECT_EQ(form->LabeledEdit1->EditLabel().Caption(), "Masse");
    EXPECT_EQ(KindEditor(0).EditLabel().Caption(), "Thrust");
    EXPECT_EQ(KindEditor(17).Hint(), "Resistance by speed along Z (-5000 to 5000)");
}

}  // namespace
