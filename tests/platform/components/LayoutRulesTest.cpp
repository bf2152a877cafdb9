// What the components tell their widgets on their own: labels sized to their captions, an
// editor's label above it, hints only when asked, the window's focus chain, and the picture.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/FileSystem.h"
#include "platform/Image.h"
#include "platform/SysUtils.h"
#include "tests/support/FakeWidgetSet.h"
#include "tests/support/NamedRows.h"

namespace {

// A window whose controls the layout tests share: a label with fixed bounds, an editor whose
// bounds each test sets itself, a group box holding a second editor one level down, and a picture
// that counts its clicks.
class TLayoutForm : public TForm {
public:
    TLayoutForm() : TForm("LayoutForm") {
        SetBounds(10, 10, 400, 300);
        Caption = Make<TLabel>(this, "Caption");
        // The width 40 is what a caption replaces: the caption tests expect left 16, top 40 and
        // height 13 to stay while the width becomes the caption's drawn width.
        Caption->SetBounds(16, 40, 40, 13);
        Edit = Make<TLabeledEdit>(this, "Edit");
        Frame = Make<TGroupBox>(this, "Frame");
        Frame->SetBounds(8, 100, 200, 100);
        // Framed is made inside Frame, so its label sits in the group box; the font and scale
        // tests check that a label one level down is refitted too.
        Framed = Make<TLabeledEdit>(Frame, "Framed");
        Framed->SetBounds(8, 40, 60, 21);
        Picture = Make<TImage>(this, "Picture");
        Picture->SetBounds(250, 10, 40, 30);
        // Each OnClick adds one, so two clicks must leave PictureClicks at 2.
        Picture->OnClick = [this] { ++PictureClicks; };
    }

    TLabel* Caption;
    TLabeledEdit* Edit;
    TGroupBox* Frame;
    TLabeledEdit* Framed;
    TImage* Picture;
    int PictureClicks = 0;
};

class Layout : public testing::Test {
public:
    // form starts as nullptr and CreateForm makes it point at the window; program is constructed
    // before this body runs, since members are built first, so the fake widget set already exists
    // when the window is made.
    Layout() { Application->CreateForm(form); }

    // The width the label's widget draws a text in, in the window's current font.
    int DrawnWidth(const TLabel& label, const std::string& text) { return FakeAs<FakeLabel>(label).TextWidth(text); }
    // The label's place and size, as the component and as its widget have them.
    static FakeBounds BoundsOf(const TControl& control) {
        // These are the component's own values, so comparing them with FakeOf(...).Bounds() checks
        // that the component and its widget agree on place and size.
        return {control.Left(), control.Top(), control.Width(), control.Height()};
    }

    // Declared before form, so the fake widget set is in place for the whole life of the window.
    FakeProgram program;
    FakeUser user;
    TLayoutForm* form = nullptr;
};

TEST_F(Layout, ALabelIsAsWideAsItsCaptionIsDrawn) {
    form->Caption->SetCaption("Sprache");
    EXPECT_EQ(FakeAs<FakeLabel>(*form->Caption).Caption(), "Sprache");
    // Only the width follows the caption; left, top and height are the ones SetBounds gave.
    const FakeBounds expected{16, 40, DrawnWidth(*form->Caption, "Sprache"), 13};
    EXPECT_EQ(BoundsOf(*form->Caption), expected);
    EXPECT_EQ(FakeOf(*form->Caption).Bounds(), expected);

    form->Caption->SetCaption("Ja");
    EXPECT_EQ(form->Caption->Width(), DrawnWidth(*form->Caption, "Ja"));
    // "Ja" draws narrower than "Sprache", so the fit also shrinks a label and is not just a
    // minimum width.
    EXPECT_LT(form->Caption->Width(), expected.width);
}

TEST_F(Layout, AfterAFontChangeALabelFitsItsCaptionAgain) {
    form->Caption->SetCaption("Sprache");
    const int before = form->Caption->Width();
    form->SetFont(TFont{"MS Sans Serif", -22});
    // An ASSERT, since with an unchanged drawn width the next check would pass even if no refit
    // happened.
    ASSERT_NE(DrawnWidth(*form->Caption, "Sprache"), before) << "the larger font draws wider";
    EXPECT_EQ(form->Caption->Width(), DrawnWidth(*form->Caption, "Sprache"));
    EXPECT_EQ(FakeOf(*form->Caption).Bounds(), BoundsOf(*form->Caption));
}

// The labels of the editors are labels too.
TEST_F(Layout, AfterAFontChangeTheEditorsLabelsFitTheirCaptionsAgain) {
    form->Edit->EditLabel().SetCaption("Masse");
    form->Framed->EditLabel().SetCaption("Tiefgang (Wasser)");
    form->SetFont(TFont{"MS Sans Serif", -22});
    // The editor outside the frame and the one inside it, so both nesting levels are covered.
    for (const TLabel* label : {&form->Edit->EditLabel(), &form->Framed->EditLabel()}) {
        SCOPED_TRACE(label->Name());
        EXPECT_EQ(label->Width(), DrawnWidth(*label, label->Caption()));
        EXPECT_EQ(FakeOf(*label).Bounds(), BoundsOf(*label));
    }
}

// On a monitor of another DPI the window's texts take other widths: every label fits again.
TEST_F(Layout, AfterAScaleChangeEveryLabelFitsItsCaptionAgain) {
    form->Caption->SetCaption("Sprache");
    form->Edit->EditLabel().SetCaption("Masse");
    form->Framed->EditLabel().SetCaption("Tiefgang (Wasser)");
    const int before = form->Caption->Width();
    // Only the fake window's scale changes here, not the font, so the refit must come from the
    // scale change alone.
    FakeAs<FakeForm>(*form).ChangeScale(150);
    ASSERT_NE(DrawnWidth(*form->Caption, "Sprache"), before) << "the new scale draws wider";
    // Caption is a pointer while EditLabel returns a reference, hence the & on the two editor
    // labels only.
    for (const TLabel* label : {form->Caption, &form->Edit->EditLabel(), &form->Framed->EditLabel()}) {
        SCOPED_TRACE(label->Name());
        EXPECT_EQ(label->Width(), DrawnWidth(*label, label->Caption()));
        EXPECT_EQ(FakeOf(*label).Bounds(), BoundsOf(*label));
    }
}

// Each row reaches the same final editor by a different order of calls, so the label's place must
// not depend on that order.
struct LabelRow {
    const char* name;
    void (*design)(TLabeledEdit&);  // ends with the editor at 100, 60, 80 x 21 captioned "Masse"
};
void PrintTo(const LabelRow& row, std::ostream* out) { *out << row.name; }

class EditorLabel : public Layout, public testing::WithParamInterface<LabelRow> {};

TEST_P(EditorLabel, SitsAboveTheEditorLeftAlignedThreePixelsAway) {
    GetParam().design(*form->Edit);
    const TLabel& label = form->Edit->EditLabel();
    // Worked numbers: the label's left is the editor's 100 and its top is 60 - 3 - 13 = 44, the
    // editor's top less a 3 pixel gap less the label's height of 13.
    const FakeBounds expected{100, 60 - 3 - 13, DrawnWidth(label, "Masse"), 13};
    EXPECT_EQ(BoundsOf(label), expected);
    EXPECT_EQ(FakeOf(label).Bounds(), expected);
    EXPECT_EQ(FakeOf(*form->Edit).Bounds(), (FakeBounds{100, 60, 80, 21}));
}

INSTANTIATE_TEST_SUITE_P(Orders, EditorLabel,
                         testing::Values(LabelRow{"CaptionBeforeBounds",
                                                  [](TLabeledEdit& edit) {
                                                      edit.EditLabel().SetCaption("Masse");
                                                      edit.SetBounds(100, 60, 80, 21);
                                                  }},
                                         LabelRow{"BoundsBeforeCaption",
                                                  [](TLabeledEdit& edit) {
                                                      edit.SetBounds(100, 60, 80, 21);
                                                      edit.EditLabel().SetCaption("Masse");
                                                  }},
                                         LabelRow{"MovedAndResizedAfterwards",
                                                  [](TLabeledEdit& edit) {
                                                      // The editor starts elsewhere and narrower; the
                                                      // later move to 100, 60 and the SetWidth alone must
                                                      // each carry the label along.
                                                      edit.SetBounds(8, 24, 57, 21);
                                                      edit.EditLabel().SetCaption("Masse");
                                                      edit.SetBounds(100, 60, 57, 21);
                                                      edit.SetWidth(80);
                                                  }}),
                         RowName());

// The label is a widget of its own, so hiding the editor has to reach it as well.
TEST_F(Layout, HidingAnEditorHidesItsLabel) {
    form->Edit->SetVisible(false);
    EXPECT_FALSE(FakeOf(*form->Edit).IsVisible());
    EXPECT_FALSE(FakeOf(form->Edit->EditLabel()).IsVisible());
    form->Edit->SetVisible(true);
    EXPECT_TRUE(FakeOf(form->Edit->EditLabel()).IsVisible());
}

// While ShowHint is off the widget's hint stays empty; switching it on passes the stored hint, a
// change while on passes at once, and switching off clears only the widget's copy.
TEST_F(Layout, AHintReachesTheWidgetOnlyWhileShowHintIsOn) {
    const FakeWidget& widget = FakeOf(*form->Edit);
    form->Edit->SetHint("1 bis 50000");
    EXPECT_EQ(widget.Hint(), "");
    form->Edit->SetShowHint(true);
    EXPECT_EQ(widget.Hint(), "1 bis 50000");
    form->Edit->SetHint("1 bis 5");
    EXPECT_EQ(widget.Hint(), "1 bis 5") << "a new hint while it shows";
    form->Edit->SetShowHint(false);
    EXPECT_EQ(widget.Hint(), "");
    EXPECT_EQ(form->Edit->Hint(), "1 bis 5") << "the control keeps its hint";
}

// ---------------------------------------------------------------- the focus chain

class TNestedForm : public TForm {
public:
    // The controls are made out of tab order, and some never join the chain, so the chain has to
    // come from tab order and nesting rather than from the order of creation.
    TNestedForm() : TForm("Nested") {
        SetBounds(10, 10, 400, 300);
        Last = Make<TButton>(this, "Last");
        Last->SetTabOrder(2);
        Frame = Make<TGroupBox>(this, "Frame");
        Frame->SetTabOrder(1);
        Inner2 = Make<TLabeledEdit>(Frame, "Inner2");
        Inner2->SetTabOrder(1);
        Inner1 = Make<TLabeledEdit>(Frame, "Inner1");
        Inner1->SetTabOrder(0);
        Disabled = Make<TButton>(Frame, "Disabled");
        Disabled->SetTabOrder(2);
        Disabled->SetEnabled(false);
        Deep = Make<TGroupBox>(Frame, "Deep");
        Deep->SetTabOrder(3);
        DeepEdit = Make<TLabeledEdit>(Deep, "DeepEdit");
        DeepEdit->SetTabOrder(0);
        First = Make<TComboBox>(this, "First", TComboBoxStyle::csDropDownList);
        First->SetTabOrder(0);
        Files = Make<TFileListBox>(this, "Files");
        Files->SetTabOrder(3);
        Heading = Make<TLabel>(this, "Heading");
        Unordered = Make<TButton>(this, "Unordered");
        Picture = Make<TImage>(this, "Picture");
    }
    TButton* Last;
    TGroupBox* Frame;
    TLabeledEdit* Inner2;
    TLabeledEdit* Inner1;
    TButton* Disabled;
    TGroupBox* Deep;
    TLabeledEdit* DeepEdit;
    TComboBox* First;
    TFileListBox* Files;
    TLabel* Heading;
    TButton* Unordered;
    TImage* Picture;
};

// Depth first into frames, each level in tab order; no label, no frame itself, nothing without
// a tab order and nothing without a widget. A disabled control stays in the chain: Tab passes
// it by only while it is disabled.
TEST(FocusChain, FollowsTabOrderDepthFirstIntoFramesAndHoldsOnlyWhatTakesTheFocus) {
    FakeProgram program;
    TNestedForm* form = nullptr;
    Application->CreateForm(form);
    EXPECT_EQ(FakeAs<FakeForm>(*form).FocusChainNames(),
              (std::vector<std::string>{"First", "Inner1", "Inner2", "Disabled", "DeepEdit", "Last"}));

    form->Show();
    // Tab starts from First, the chain's first entry, so the first press goes to Inner1.
    form->First->SetFocus();
    FakeUser user;
    std::vector<std::string> visited;
    // Six presses from First give Inner1, Inner2, DeepEdit past the disabled button, Last, then
    // wrap to First and Inner1, showing both the skip and the wrap.
    for (int press = 0; press < 6; ++press) {
        user.PressTab(*form);
        const FakeWidget* focus = FakeAs<FakeForm>(*form).Focus();
        // A missing focus is written as "(none)", so losing the focus shows up in the compared
        // vector rather than dereferencing null.
        visited.push_back(focus != nullptr ? focus->Name() : "(none)");
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"Inner1", "Inner2", "DeepEdit", "Last", "First", "Inner1"}));
}

// ---------------------------------------------------------------- the picture

// Read from its file: the tests run in the source tree's root.
const char* const CreditsPicture = "resources/credits.jpg";

TEST_F(Layout, APictureReportsItsSizeAndTheControlKeepsItsOwn) {
    // Before any load the picture reports a width of 0.
    EXPECT_EQ(form->Picture->PictureWidth(), 0);
    form->Picture->LoadJpeg(ReadFileBytes(CreditsPicture));
    EXPECT_EQ(form->Picture->PictureWidth(), 492);
    EXPECT_EQ(form->Picture->PictureHeight(), 383);
    const auto& widget = FakeAs<FakeImage>(*form->Picture);
    EXPECT_EQ(widget.PictureWidth(), 492);
    EXPECT_EQ(widget.PictureHeight(), 383);
    // The widget keeps the 40 x 30 bounds TLayoutForm gave the control, not the picture's 492 x
    // 383.
    EXPECT_EQ(widget.Bounds(), (FakeBounds{250, 10, 40, 30}));

    // A failed load throws EConvertError and keeps the earlier picture; PicturesSet staying at 1
    // shows the widget was handed nothing on the failure.
    EXPECT_THROW(form->Picture->LoadJpeg("not a picture"), EConvertError);
    EXPECT_EQ(form->Picture->PictureWidth(), 492) << "the old picture stays";
    EXPECT_EQ(widget.PicturesSet(), 1);
}

TEST_F(Layout, AClickOnThePictureClicksEveryTime) {
    form->Picture->LoadJpeg(ReadFileBytes(CreditsPicture));
    // The window is shown first, so the clicks reach a visible picture.
    form->Show();
    user.Click(*form->Picture);
    user.Click(*form->Picture);
    EXPECT_EQ(form->PictureClicks, 2);
}

}  // namespace
