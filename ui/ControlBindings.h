// Which control of the main window shows each field of a record, and which caption, label, hint
// or choice box each line of a language file goes to: the one place that ties the handling
// file's fields and the language file's lines to the window's controls. The member pointers
// let the compiler check every control named here.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "startup/LanguageFile.h"
#include "ui/Unit1.h"

// A shown field of the record and its control: a value editor for a number, a choice box for a
// letter choice or a light index, the check box for the flag. Exactly one of the three is set; a
// choice box has the label above it that names its field.
struct TRecordControlBinding {
    int Token;
    TLabeledEdit* TForm1::*Editor = nullptr;
    TComboBox* TForm1::*Choice = nullptr;
    TCheckBox* TForm1::*Check = nullptr;
    TLabel* TForm1::*ChoiceLabel = nullptr;
};

inline constexpr int RecordControlCount = 31;

// Every shown field, in token order.
const std::array<TRecordControlBinding, RecordControlCount>& RecordControlBindings();
// The control of a shown field; std::out_of_range for a token no control shows.
const TRecordControlBinding& RecordControlOf(int token);

// A language line and the caption, label or hint it sets.
struct TTextBinding {
    int Line;
    std::function<void(TForm1& form, const std::string& text)> Apply;
};

// Every line that sets a caption, label or hint, in line order.
const std::vector<TTextBinding>& TextBindings();
// The line sets a caption, label or hint of the main window.
bool HasTextBinding(int line);
// The binding of a line; std::out_of_range for a line that sets no caption, label or hint.
const TTextBinding& TextBindingOf(int line);

// The choice box a choice list of the language file fills.
TComboBox* TForm1::*ChoiceListBox(TChoiceList list);
