/*
 * Ties each record token to the form control that shows it, and each language-file line to a
 * function that writes that line's text into a caption, label or hint. Controls are named by
 * pointers to TForm1 members, so the tables are built once without any form and applied to
 * whichever form is passed in. The text table is assembled from the record-control table plus the
 * window's own captions and hints, then sorted by line. Lookups by token or line scan these tables
 * and throw std::out_of_range on a miss.
 */
#include "ui/ControlBindings.h"

#include <algorithm>
#include <stdexcept>

#include "handling/RecordFields.h"

namespace {

// Four initialisers leave ChoiceLabel at its default null, as Check's do; only Choice fills all
// five members, so only choice boxes get a label.
constexpr TRecordControlBinding Edit(int token, TLabeledEdit* TForm1::*editor) { return {token, editor, nullptr, nullptr}; }
constexpr TRecordControlBinding Choice(int token, TComboBox* TForm1::*box, TLabel* TForm1::*label) {
    return {token, nullptr, box, nullptr, label};
}
constexpr TRecordControlBinding Check(int token, TCheckBox* TForm1::*box) { return {token, nullptr, nullptr, box}; }

// The front lights sit in ComboBox5 and the rear lights in ComboBox4: the window's design
// numbers the boxes the other way round from the tokens.
const std::array<TRecordControlBinding, RecordControlCount> RecordControls = {{
    Edit(1, &TForm1::LabeledEdit1),   Edit(2, &TForm1::LabeledEdit2),   Edit(3, &TForm1::LabeledEdit3),
    Edit(4, &TForm1::LabeledEdit4),   Edit(5, &TForm1::LabeledEdit5),   Edit(6, &TForm1::LabeledEdit6),
    Edit(7, &TForm1::LabeledEdit7),   Edit(8, &TForm1::LabeledEdit8),   Edit(9, &TForm1::LabeledEdit9),
    Edit(10, &TForm1::LabeledEdit10), Edit(11, &TForm1::LabeledEdit11), Edit(12, &TForm1::LabeledEdit12),
    Edit(13, &TForm1::LabeledEdit13), Edit(14, &TForm1::LabeledEdit14), Choice(15, &TForm1::ComboBox2, &TForm1::Label1),
    Choice(16, &TForm1::ComboBox3, &TForm1::Label2),   Edit(17, &TForm1::LabeledEdit15), Edit(18, &TForm1::LabeledEdit16),
    Check(19, &TForm1::CheckBox1),    Edit(20, &TForm1::LabeledEdit17), Edit(21, &TForm1::LabeledEdit18),
    Edit(22, &TForm1::LabeledEdit19), Edit(23, &TForm1::LabeledEdit20), Edit(24, &TForm1::LabeledEdit21),
    Edit(25, &TForm1::LabeledEdit22), Edit(26, &TForm1::LabeledEdit23), Edit(27, &TForm1::LabeledEdit24),
    Edit(28, &TForm1::LabeledEdit25), Edit(29, &TForm1::LabeledEdit26), Choice(31, &TForm1::ComboBox5, &TForm1::Label4),
    Choice(32, &TForm1::ComboBox4, &TForm1::Label3),
}};

// The member pointer is a template argument, so each instantiation is a plain function that fits
// TTextBinding::Apply without any capture.
template <auto Control>
void CaptionOf(TForm1& form, const std::string& text) {
    (form.*Control)->SetCaption(text);
}

template <auto Control>
void HintOf(TForm1& form, const std::string& text) {
    (form.*Control)->SetHint(text);
}

// The label and hint lines of each shown value, as its field names them: an editor's label and
// hint, the caption above a choice box, the check box's caption.
void AddValueTexts(std::vector<TTextBinding>& texts) {
    for (const TRecordControlBinding& control : RecordControls) {
        // RecordFields() is indexed by the token itself, so every token in RecordControls must be
        // a valid index there.
        const TRecordField& field = RecordFields()[static_cast<std::size_t>(control.Token)];
        // Editors give two bindings each (label and hint), choice boxes and the check box one
        // each: 26 × 2 + 4 + 1 = 57 value texts.
        if (control.Editor != nullptr) {
            // The member pointer is captured by value, so the lambda does not depend on the loop's
            // reference to control.
            texts.push_back({field.LabelLine, [editor = control.Editor](TForm1& form, const std::string& text) {
                                 (form.*editor)->EditLabel().SetCaption(text);
                             }});
            texts.push_back({field.HintLine, [editor = control.Editor](TForm1& form, const std::string& text) {
                                 (form.*editor)->SetHint(text);
                             }});
        } else if (control.Choice != nullptr) {
            // A choice box's label line goes to its separate TLabel, not to the box.
            texts.push_back({field.LabelLine, [label = control.ChoiceLabel](TForm1& form, const std::string& text) {
                                 (form.*label)->SetCaption(text);
                             }});
        } else {
            texts.push_back({field.LabelLine, [check = control.Check](TForm1& form, const std::string& text) {
                                 (form.*check)->SetCaption(text);
                             }});
        }
    }
}

// The choice boxes' items and the message texts are no caption, label or hint: none of them
// is here.
std::vector<TTextBinding> MakeTexts() {
    std::vector<TTextBinding> texts;
    AddValueTexts(texts);
    using namespace WindowTextLine;
    const std::vector<TTextBinding> window = {
        {FirstFrame, CaptionOf<&TForm1::GroupBox2>},  // size
        {FirstFrame + 1, CaptionOf<&TForm1::GroupBox3>},  // centre of mass
        {FirstFrame + 2, CaptionOf<&TForm1::GroupBox4>},  // traction
        {FirstFrame + 3, CaptionOf<&TForm1::GroupBox5>},  // brakes
        {FirstFrame + 4, CaptionOf<&TForm1::GroupBox6>},  // suspension
        {FirstFrame + 5, CaptionOf<&TForm1::GroupBox7>},  // lights
        {SaveButton, CaptionOf<&TForm1::Button1>},
        {LanguageCaption, CaptionOf<&TForm1::Label5>},
        {RestoreRecordButton, CaptionOf<&TForm1::Button2>},
        {RestoreAllButton, CaptionOf<&TForm1::Button3>},
        {CopyButton, CaptionOf<&TForm1::Button4>},
        {PasteButton, CaptionOf<&TForm1::Button5>},
        {FlagsTextLine::OpenButton, CaptionOf<&TForm1::Button6>},
        {HistoryTextLine::Undo, CaptionOf<&TForm1::UndoButton>},
        {HistoryTextLine::Redo, CaptionOf<&TForm1::RedoButton>},
        {ChangesTextLine::OpenButton, CaptionOf<&TForm1::ChangesButton>},
        {ChangesTextLine::OpenButtonHint, HintOf<&TForm1::ChangesButton>},
        {ProblemsTextLine::OpenButton, CaptionOf<&TForm1::ProblemsButton>},
        {ProblemsTextLine::OpenButtonHint, HintOf<&TForm1::ProblemsButton>},
    };
    texts.insert(texts.end(), window.begin(), window.end());
    // Sorting by Line gives the promised line order once field texts and window texts are merged;
    // only Line is compared, so lookups return the first binding found for a line.
    std::ranges::sort(texts, {}, &TTextBinding::Line);
    return texts;
}

// Built during static initialisation; RecordControls is defined earlier in this file, so it is
// ready when MakeTexts reads it.
const std::vector<TTextBinding> Texts = MakeTexts();

struct TChoiceListBinding {
    TChoiceList List;
    TComboBox* TForm1::*Box;
};

// The sections list fills ComboBox1, the section chooser; the other four fill the data choice
// boxes, rear and front lights crossed as in RecordControls.
const std::array<TChoiceListBinding, 5> ChoiceLists = {{
    {TChoiceList::DriveTypes, &TForm1::ComboBox2},
    {TChoiceList::EngineTypes, &TForm1::ComboBox3},
    {TChoiceList::RearLights, &TForm1::ComboBox4},
    {TChoiceList::FrontLights, &TForm1::ComboBox5},
    {TChoiceList::Sections, &TForm1::ComboBox1},
}};

}  // namespace

const std::array<TRecordControlBinding, RecordControlCount>& RecordControlBindings() { return RecordControls; }

// A linear scan of the 31 bindings; tokens run 1 to 29 and then 31 and 32, so token 30, like 0,
// throws.
const TRecordControlBinding& RecordControlOf(int token) {
    const auto found = std::ranges::find(RecordControls, token, &TRecordControlBinding::Token);
    if (found == RecordControls.end()) throw std::out_of_range("no control shows token " + std::to_string(token));
    return *found;
}

const std::vector<TTextBinding>& TextBindings() { return Texts; }

// HasTextBinding lets a caller test a line first, since TextBindingOf throws for a line with no
// binding.
bool HasTextBinding(int line) { return std::ranges::find(Texts, line, &TTextBinding::Line) != Texts.end(); }

const TTextBinding& TextBindingOf(int line) {
    const auto found = std::ranges::find(Texts, line, &TTextBinding::Line);
    if (found == Texts.end()) throw std::out_of_range("no caption, label or hint takes line " + std::to_string(line));
    return *found;
}

// Returns a member pointer, to be applied to a form as form.*ChoiceListBox(list).
TComboBox* TForm1::*ChoiceListBox(TChoiceList list) {
    return std::ranges::find(ChoiceLists, list, &TChoiceListBinding::List)->Box;
}
