// Checking the number in a value editor against its field's range when the user leaves it.
#include "handling/NumberEntry.h"
#include "handling/RecordFields.h"
#include "platform/SysUtils.h"
#include "ui/Unit1.h"

bool TForm1::CheckFieldRange(double Lower, double Upper, TLabeledEdit* Editor) {
    std::string checked;
    try {
        checked = CheckedFieldText(Editor->Text(), {Lower, Upper});
    } catch (const EConvertError&) {
        MessageBoxOfSlots(MessageSlot::InvalidNumberText, TMsgButtons::OK, TMsgIcon::Error);
        Editor->SetFocus();
        return false;
    }
    // A text that needs no change is not written, so the record stays unmodified.
    if (checked != Editor->Text()) Editor->SetText(checked);
    return true;
}

bool TForm1::CheckValueEditor(int Entry) {
    const TFieldBounds& bounds = FieldOfEditor(Entry).Bounds;
    return CheckFieldRange(bounds.Lower, bounds.Upper, Editors[Entry]);
}
