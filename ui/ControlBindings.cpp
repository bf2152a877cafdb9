#include "ui/ControlBindings.h"

#include <algorithm>
#include <stdexcept>

namespace {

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

template <auto Editor>
void LabelOf(TForm1& form, const std::string& text) {
    (form.*Editor)->EditLabel().SetCaption(text);
}

template <auto Editor>
void HintOf(TForm1& form, const std::string& text) {
    (form.*Editor)->SetHint(text);
}

template <auto Control>
void CaptionOf(TForm1& form, const std::string& text) {
    (form.*Control)->SetCaption(text);
}

// Lines 37 to 50 fill the choice boxes, 52 is not used, and 80 to 89, 92 and 93 are message
// texts: none of them is here.
const std::vector<TTextBinding> Texts = {
    {0, LabelOf<&TForm1::LabeledEdit1>},
    {1, LabelOf<&TForm1::LabeledEdit2>},
    {2, LabelOf<&TForm1::LabeledEdit3>},
    {3, LabelOf<&TForm1::LabeledEdit4>},
    {4, LabelOf<&TForm1::LabeledEdit5>},
    {5, LabelOf<&TForm1::LabeledEdit6>},
    {6, LabelOf<&TForm1::LabeledEdit7>},
    {7, LabelOf<&TForm1::LabeledEdit8>},
    {8, LabelOf<&TForm1::LabeledEdit9>},
    {9, LabelOf<&TForm1::LabeledEdit10>},
    {10, LabelOf<&TForm1::LabeledEdit11>},
    {11, LabelOf<&TForm1::LabeledEdit12>},
    {12, LabelOf<&TForm1::LabeledEdit13>},
    {13, LabelOf<&TForm1::LabeledEdit14>},
    {14, CaptionOf<&TForm1::Label1>},  // above the drive types
    {15, CaptionOf<&TForm1::Label2>},  // above the engine types
    {16, LabelOf<&TForm1::LabeledEdit15>},
    {17, LabelOf<&TForm1::LabeledEdit16>},
    {18, CaptionOf<&TForm1::CheckBox1>},
    {19, LabelOf<&TForm1::LabeledEdit17>},
    {20, LabelOf<&TForm1::LabeledEdit18>},
    {21, LabelOf<&TForm1::LabeledEdit19>},
    {22, LabelOf<&TForm1::LabeledEdit20>},
    {23, LabelOf<&TForm1::LabeledEdit21>},
    {24, LabelOf<&TForm1::LabeledEdit22>},
    {25, LabelOf<&TForm1::LabeledEdit23>},
    {26, LabelOf<&TForm1::LabeledEdit24>},
    {27, LabelOf<&TForm1::LabeledEdit25>},
    {28, LabelOf<&TForm1::LabeledEdit26>},
    {29, CaptionOf<&TForm1::Label4>},  // above the front lights
    {30, CaptionOf<&TForm1::Label3>},  // above the rear lights
    {31, CaptionOf<&TForm1::GroupBox2>},
    {32, CaptionOf<&TForm1::GroupBox3>},
    {33, CaptionOf<&TForm1::GroupBox4>},
    {34, CaptionOf<&TForm1::GroupBox5>},
    {35, CaptionOf<&TForm1::GroupBox6>},
    {36, CaptionOf<&TForm1::GroupBox7>},
    {51, CaptionOf<&TForm1::Button1>},
    {53, HintOf<&TForm1::LabeledEdit1>},
    {54, HintOf<&TForm1::LabeledEdit2>},
    {55, HintOf<&TForm1::LabeledEdit3>},
    {56, HintOf<&TForm1::LabeledEdit4>},
    {57, HintOf<&TForm1::LabeledEdit5>},
    {58, HintOf<&TForm1::LabeledEdit6>},
    {59, HintOf<&TForm1::LabeledEdit7>},
    {60, HintOf<&TForm1::LabeledEdit8>},
    {61, HintOf<&TForm1::LabeledEdit9>},
    {62, HintOf<&TForm1::LabeledEdit10>},
    {63, HintOf<&TForm1::LabeledEdit11>},
    {64, HintOf<&TForm1::LabeledEdit12>},
    {65, HintOf<&TForm1::LabeledEdit13>},
    {66, HintOf<&TForm1::LabeledEdit14>},
    {67, HintOf<&TForm1::LabeledEdit15>},
    {68, HintOf<&TForm1::LabeledEdit16>},
    {69, HintOf<&TForm1::LabeledEdit17>},
    {70, HintOf<&TForm1::LabeledEdit18>},
    {71, HintOf<&TForm1::LabeledEdit19>},
    {72, HintOf<&TForm1::LabeledEdit20>},
    {73, HintOf<&TForm1::LabeledEdit21>},
    {74, HintOf<&TForm1::LabeledEdit22>},
    {75, HintOf<&TForm1::LabeledEdit23>},
    {76, HintOf<&TForm1::LabeledEdit24>},
    {77, HintOf<&TForm1::LabeledEdit25>},
    {78, HintOf<&TForm1::LabeledEdit26>},
    {79, CaptionOf<&TForm1::Label5>},   // above the language box
    {90, CaptionOf<&TForm1::Button2>},  // restore the shown record
    {91, CaptionOf<&TForm1::Button3>},  // restore the whole file
    {94, CaptionOf<&TForm1::Button4>},  // copy values
    {95, CaptionOf<&TForm1::Button5>},  // paste values
    {FlagsTextLine::OpenButton, CaptionOf<&TForm1::Button6>},
    {HistoryTextLine::Undo, CaptionOf<&TForm1::UndoButton>},
    {HistoryTextLine::Redo, CaptionOf<&TForm1::RedoButton>},
    {ChangesTextLine::OpenButton, CaptionOf<&TForm1::ChangesButton>},
    {ChangesTextLine::OpenButtonHint, HintOf<&TForm1::ChangesButton>},
    {ProblemsTextLine::OpenButton, CaptionOf<&TForm1::ProblemsButton>},
    {ProblemsTextLine::OpenButtonHint, HintOf<&TForm1::ProblemsButton>},
};

struct TChoiceListBinding {
    TChoiceList List;
    TComboBox* TForm1::*Box;
};

const std::array<TChoiceListBinding, 5> ChoiceLists = {{
    {TChoiceList::DriveTypes, &TForm1::ComboBox2},
    {TChoiceList::EngineTypes, &TForm1::ComboBox3},
    {TChoiceList::RearLights, &TForm1::ComboBox4},
    {TChoiceList::FrontLights, &TForm1::ComboBox5},
    {TChoiceList::Sections, &TForm1::ComboBox1},
}};

}  // namespace

const std::array<TRecordControlBinding, RecordControlCount>& RecordControlBindings() { return RecordControls; }

const TRecordControlBinding& RecordControlOf(int token) {
    const auto found = std::ranges::find(RecordControls, token, &TRecordControlBinding::Token);
    if (found == RecordControls.end()) throw std::out_of_range("no control shows token " + std::to_string(token));
    return *found;
}

const std::vector<TTextBinding>& TextBindings() { return Texts; }

bool HasTextBinding(int line) { return std::ranges::find(Texts, line, &TTextBinding::Line) != Texts.end(); }

const TTextBinding& TextBindingOf(int line) {
    const auto found = std::ranges::find(Texts, line, &TTextBinding::Line);
    if (found == Texts.end()) throw std::out_of_range("no caption, label or hint takes line " + std::to_string(line));
    return *found;
}

TComboBox* TForm1::*ChoiceListBox(TChoiceList list) {
    return std::ranges::find(ChoiceLists, list, &TChoiceListBinding::List)->Box;
}
