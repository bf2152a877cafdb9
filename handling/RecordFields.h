// The 33 tokens of a record line: what each means, how it is shown (a number, a letter choice,
// the flag, a light index, or not at all), the bounds of every number and the letters of the
// letter choices. The fill, the commit and the value checks all read this one table; which
// control shows which field is the window's to say.
#pragma once

#include <array>
#include <string>

enum class TFieldKind {
    Marker,        // token 0 of a boat, bike or flying line ("%", "!", "$"): written back as read
    Identifier,    // the vehicle's identifier: never shown, written back as read
    Number,        // free text in a value editor, checked against its bounds on leaving
    LetterChoice,  // a pick-only list of three entries standing for three fixed letters
    Flag,          // the check box: "1" ticked, "0" cleared
    LightIndex,    // a pick-only list of four entries; the token is the entry's index
    Kept,          // token 30: not interpreted, written back as read
};

struct TFieldBounds {
    double Lower = 0;
    double Upper = 0;
};

struct TRecordField {
    int Token;
    const char* Name;     // "Mass", "DriveType", ...
    TFieldKind Kind;
    TFieldBounds Bounds;  // numbers only
    // Letter choices: the token text that entries 0, 1 and 2 stand for.
    std::array<const char*, 3> Letters;
    // The language file's lines of the field's label and hint, -1 for none.
    int LabelLine = -1;
    int HintLine = -1;
    // The label and hint a language file without those lines leaves; the window's design gives
    // those of the standard line's fields.
    const char* DefaultLabel = "";
    const char* DefaultHint = "";
};

// True for the fields the user sees and a paste takes from another record: all but the marker,
// the identifier and the kept token.
bool IsValueField(const TRecordField& field);

// Token 30: not interpreted, and like the identifier (token 0) never taken from another record.
inline constexpr int KeptTokenIndex = 30;

// Indexed by token, 0 to 32.
const std::array<TRecordField, 33>& RecordFields();

// The tokens in the order the record controls are filled from them: the value editors and
// choice boxes in token order, then the rear lights before the front lights.
const std::array<int, 31>& FillOrder();

// Entry of a letter choice for a token text: an exact, case-sensitive match of the first or
// second letter, and the third entry for any other text.
int LetterChoiceEntry(const TRecordField& field, const std::string& token);

// Token text for a letter choice's selected entry: the first or second letter, and the third
// for any other state (no entry selected included).
std::string LetterChoiceToken(const TRecordField& field, int entry);
