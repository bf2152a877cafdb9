// Copying and pasting values: within the editor, and through the desktop's clipboard as the line
// modders share (a forum post, a mod's read-me, the other program).
#include <string>

#include "handling/SharedLine.h"
#include "ui/Unit1.h"

// The copy is the editor's own, and the shown record's line on the clipboard.
void TForm1::Button4Click() {
    Editing.CopyValues();
    if (Editing.ShownTokens().Count() > 0) {
        OwnCopyText = SharedLineText(Editing.ShownTokens());
        Application->SetClipboardText(OwnCopyText);
    }
    UpdatePasteButton(Editing.ShownTokens());
}

// The clipboard's text when another program put it there, the editor's own copy otherwise.
void TForm1::Button5Click() {
    const std::string text = Application->ClipboardText();
    if (text.empty() || text == OwnCopyText)
        Editing.PasteValues();
    else
        PasteClipboardLine(text);
}

void TForm1::PasteClipboardLine(const std::string& Text) {
    if (!Editing.RecordShown()) return;
    const std::string& caption = AddedTexts.at(PasteTextLine::MessageCaption);
    TSharedLine shared;
    try {
        shared = SharedLineFor(Text, ShownKind, IdentifierOf(Editing.ShownTokens()));
    } catch (const EPasteRefused& refused) {
        const int line = PasteTextLine::FirstRefusal + static_cast<int>(refused.Refusal);
        const std::string value = refused.Token >= 0 ? FieldLabel(ShownKind, refused.Token) : std::to_string(refused.Count);
        Application->MessageBox(FilledText(AddedTexts.at(static_cast<std::size_t>(line)), {value, refused.Text}), caption,
                                TMsgButtons::OK, TMsgIcon::Error);
        return;
    }
    Editing.PasteSharedLine(shared);
    if (shared.Clamped.empty()) return;
    std::string labels;
    for (int token : shared.Clamped) labels += (labels.empty() ? "" : ", ") + FieldLabel(ShownKind, token);
    Application->MessageBox(FilledText(AddedTexts.at(PasteTextLine::Clamped), {labels}), caption, TMsgButtons::OK,
                            TMsgIcon::None);
}

// The clipboard is read only when it changes, and which kinds of line it holds said once.
void TForm1::ClipboardChanged() {
    const std::string text = Application->ClipboardText();
    for (TRecordKind kind : {TRecordKind::Standard, TRecordKind::Boat, TRecordKind::Bike, TRecordKind::Flying})
        ClipboardHoldsKind[static_cast<std::size_t>(kind)] = text != OwnCopyText && HoldsSharedLine(text, kind);
    UpdatePasteButton(Editing.ShownTokens());
}

// Paste is offered while it would paste something: the editor's own copy of the shown kind, or a
// line of that kind that another program put on the clipboard.
void TForm1::UpdatePasteButton(const TRecordTokens& Shown) {
    const bool clipboardLine = Shown.Count() > 0 && ClipboardHoldsKind[static_cast<std::size_t>(RecordKindOfTokens(Shown))];
    Button5->SetEnabled(Editing.CanPasteOnto(Shown) || clipboardLine);
}

bool TForm1::TextFieldFocused() const {
    for (const TLabeledEdit* editor : Editors)
        if (editor->Focused()) return true;
    for (const TLabeledEdit* editor : KindEditors)
        if (editor->Focused()) return true;
    return ComboBox6->Focused();
}
