// Values through the desktop's clipboard, as the user meets them in the main window: a copy puts
// the shown record's line there, a line another program put there pastes onto the shown record
// (one step, its values checked, a message for values set to a bound or for a line that pastes
// nothing), Paste is offered as the clipboard changes, and Ctrl+C and Ctrl+V act outside the
// text fields.
#include <string>
#include <vector>

#include "handling/SharedLine.h"
#include "tests/support/HandlingFixtures.h"
#include "tests/support/app/StartedEditor.h"

namespace {

const std::vector<std::string> Cars = {
    "; cars", RecordLine("CARA", {{1, "1000"}}), RecordLine("CARB", {{1, "2000"}}), "; boats", BoatLine("BOATA"), ";the end",
};

class Clipboard : public StartedEditor {
protected:
    // Another program puts text on the clipboard.
    static void OtherProgramCopies(const std::string& text) { Application->SetClipboardText(text); }
    bool PasteOffered() const {
        return Eventually([this] { return form->Button5->Enabled(); });
    }
    bool PasteNotOffered() const {
        return Eventually([this] { return !form->Button5->Enabled(); });
    }
};

TEST_F(Clipboard, CopyPutsTheShownLineOnTheClipboard) {
    StartWith(Cars);
    ClickButton(*form->Button4);
    EXPECT_EQ(Application->ClipboardText(), RecordLine("CARA", {{1, "1000"}}));
    ChooseEntry(*form->ComboBox1, 1);
    ClickButton(*form->Button4);
    EXPECT_EQ(Application->ClipboardText(), BoatLine("BOATA"));
}

TEST_F(Clipboard, ALineAnotherProgramCopiedPastesAsOneStep) {
    StartWith(Cars);
    EXPECT_FALSE(form->Button5->Enabled());
    OtherProgramCopies("my tuned car:\r\n" + RecordLine("TUNED", {{1, "1750"}, {30, "c00b"}}) + "\r\n");
    ASSERT_TRUE(PasteOffered());
    ClickButton(*form->Button5);
    EXPECT_EQ(Line(1), RecordLine("CARA", {{1, "1750"}, {30, "c00b"}})) << "the shown vehicle keeps its name";
    EXPECT_EQ(form->LabeledEdit1->Text(), "1750");
    EXPECT_TRUE(dialogs->Boxes().empty());
    EXPECT_TRUE(form->HasUnsavedChanges());
    PressControlKey('Z');
    EXPECT_EQ(Line(1), Cars[1]) << "one undo takes the whole paste back";
}

TEST_F(Clipboard, PasteIsOfferedForALineOfTheShownKindOnly) {
    StartWith(Cars);
    OtherProgramCopies(BoatLine("BOATB"));
    EXPECT_TRUE(PasteNotOffered()) << "a car is shown";
    ChooseEntry(*form->ComboBox1, 1);
    EXPECT_TRUE(PasteOffered()) << "a boat is shown";
    OtherProgramCopies("just words");
    EXPECT_TRUE(PasteNotOffered());
}

TEST_F(Clipboard, ValuesOutOfRangeAreSetToTheBoundAndNamed) {
    StartWith(Cars);
    OtherProgramCopies(RecordLine("TUNED", {{1, "90000"}, {13, "5000"}}));
    ASSERT_TRUE(PasteOffered());
    dialogs->ExpectMessageBox(TMsgAnswer::OK);
    ClickButton(*form->Button5);
    EXPECT_EQ(Line(1), RecordLine("CARA", {{1, "50000"}, {13, "999"}}));
    ASSERT_EQ(dialogs->Boxes().size(), 1u);
    EXPECT_NE(dialogs->Boxes()[0].text.find(form->LabeledEdit1->EditLabel().Caption()), std::string::npos);
    EXPECT_NE(dialogs->Boxes()[0].text.find("Top speed"), std::string::npos);
    EXPECT_EQ(dialogs->Boxes()[0].caption, "Paste values");
}

TEST_F(Clipboard, ALineThatPastesNothingSaysWhy) {
    StartWith(Cars);
    const struct {
        std::string text;
        std::string said;
    } cases[] = {
        {RecordLine("TUNED", {{13, "fast"}}), "is \"fast\" on the clipboard, which is no number"},
        {FirstTokens(RecordLine("TUNED"), 20), "lacks 13 values"},
    };
    for (const auto& c : cases) {
        OtherProgramCopies(c.text);
        ASSERT_TRUE(PasteOffered());
        dialogs->ExpectMessageBox(TMsgAnswer::OK);
        ClickButton(*form->Button5);
        ASSERT_FALSE(dialogs->Boxes().empty());
        EXPECT_NE(dialogs->Boxes().back().text.find(c.said), std::string::npos) << dialogs->Boxes().back().text;
        EXPECT_EQ(dialogs->Boxes().back().icon, TMsgIcon::Error);
        EXPECT_EQ(Line(1), Cars[1]);
    }
    EXPECT_FALSE(form->HasUnsavedChanges());
}

// The editor's own copy is offered while the clipboard holds other text; Paste then takes the
// clipboard's, which here holds no line.
TEST_F(Clipboard, TextWithoutALineOfTheKindPastesNothing) {
    StartWith(Cars);
    ClickButton(*form->Button4);
    OtherProgramCopies("hello");
    EXPECT_TRUE(form->Button5->Enabled());
    dialogs->ExpectMessageBox(TMsgAnswer::OK);
    ClickButton(*form->Button5);
    ASSERT_EQ(dialogs->Boxes().size(), 1u);
    EXPECT_NE(dialogs->Boxes()[0].text.find("no line"), std::string::npos);
    EXPECT_EQ(Line(1), Cars[1]);
}

// Ctrl+C and Ctrl+V copy and paste values from the record list; in a value field they act on its
// text.
TEST_F(Clipboard, CtrlCAndCtrlVOutsideTheTextFields) {
    StartWith(Cars);
    ClickListEntry(*form->ListBox1, 1);
    PressControlKey('C');
    EXPECT_EQ(Application->ClipboardText(), RecordLine("CARB", {{1, "2000"}}));
    ClickListEntry(*form->ListBox1, 0);
    PressControlKey('V');
    EXPECT_EQ(Line(1), RecordLine("CARA", {{1, "2000"}}));

    OtherProgramCopies("unchanged");
    ClickInto(*form->LabeledEdit2);
    SelectFocusedText();
    PressControlKey('C');
    EXPECT_EQ(Application->ClipboardText(), form->LabeledEdit2->Text()) << "the field's own copy";
}

}  // namespace
