// The 33 tokens of a record line: what each means, how it is shown (a number, a letter choice,
// the flag, a light index, or not at all), the bounds of every number and the letters of the
// letter choices. The fill, the commit and the value checks all read this one table; which
// control shows which field is the window's to say.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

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
    // The program's own English label and hint: what English.txt holds in those lines, and what
    // stands in for them in a language file that stops before them (only the lines after the
    // main window's 96 may be missing).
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

// Entry of a letter choice for a token text: the game reads only the first character, so the
// entry whose letter it is (case-sensitive); -1, no entry, for an empty token or a letter the
// game does not know.
int LetterChoiceEntry(const TRecordField& field, std::string_view token);

// Token text for a letter choice's selected entry: the first or second letter, and the third
// for any other state (no entry selected included).
std::string LetterChoiceToken(const TRecordField& field, int entry);

// What the record control of a field shows: a value editor its text, a choice box its selected
// entry (-1 for none), the check box its tick. The window sets and reads only these; which text
// each stands for is the field's rule.
struct TControlValue {
    std::string Text;
    int Entry = -1;
    bool Checked = false;
    bool operator==(const TControlValue&) const = default;

    static TControlValue OfText(std::string text) { return {std::move(text), -1, false}; }
    static TControlValue OfEntry(int entry) { return {std::string(), entry, false}; }
    static TControlValue OfTick(bool checked) { return {std::string(), -1, checked}; }
};

// The light boxes' entries: the light indexes 0 to 3.
inline constexpr int LightEntryCount = 4;

// The control value that shows a field's token; every token has one. A token no control can show
// (a missing one, an ABS that is no integer, a light that names no entry, a letter the game does
// not know) shows as no entry, or as the cleared check box.
TControlValue ControlValueOf(const TRecordField& field, const std::string& token);

// The token a field's control value stands for. A control left as the read token filled it gives
// back that token as it was read ("5" for a ticked ABS, "x" for a cleared one, "FR" for front
// drive), so a line is never rewritten where the user set nothing; so do the fields no control
// shows.
std::string TokenOfControlValue(const TRecordField& field, const TControlValue& value, const std::string& readToken);
