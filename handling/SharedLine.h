// A handling line as modders share it as text (a forum post, a mod's read-me, the clipboard): the
// shown record's line written out for a copy, and, from any text, the line to paste onto the shown
// record with every value checked as its field checks it when left.
#pragma once

#include <string>
#include <vector>

#include "handling/HandlingFile.h"
#include "handling/RecordKinds.h"
#include "platform/SysUtils.h"

// A record's line as the file holds it: marker (of a boat, bike or flying line), identifier and
// values, one blank between each, with no line end.
std::string SharedLineText(const TRecordTokens& tokens);

// Why a text gives nothing to paste.
enum class TPasteRefusal {
    NoLineOfKind,   // no line of the shown record's kind
    MissingValues,  // the line lacks Count values
    NotANumber,     // the value of Token is Text, which is no number
    UnknownLetter,  // the letter of Token is Text, which the game does not know
    NotAFlagsWord,  // the flags word Text is no hexadecimal word
};

class EPasteRefused : public Exception {
public:
    EPasteRefused(TPasteRefusal refusal, int token, std::string text, int count);
    TPasteRefusal Refusal;
    int Token;
    std::string Text;
    int Count;
};

struct TSharedLine {
    // The line's tokens, as many as its kind has, each value as its field's check leaves it.
    TRecordTokens Tokens;
    // The tokens whose numbers lay outside their bounds and were set to the nearest one.
    std::vector<int> Clamped;
};

// The line of `text` to paste onto a record of `kind` named `identifier`: the first record line of
// that kind whose identifier is `identifier`, else the first of that kind. Lines end with CR LF or
// LF; comments, empty lines and lines of other kinds are passed over; blanks and TABs separate
// tokens. A standard line's first value must be a number, so that a sentence around the line is
// passed over too. EPasteRefused when there is no such line, or its values fall short or are not
// what the game reads; a number out of its bounds is set to the bound and named in Clamped.
TSharedLine SharedLineFor(const std::string& text, TRecordKind kind, const std::string& identifier);
// The text holds a record line of `kind`, as SharedLineFor looks for one (its values unchecked).
bool HoldsSharedLine(const std::string& text, TRecordKind kind);
