/*
 * Finds, in text pasted from outside, the record line of a given kind, and checks each of its
 * values as its field checks it when left. SharedLineFor takes the line from ChosenLine, which
 * filters with RecordLineOfKind. It refuses a line that has empty tokens, then runs every token
 * through CheckedValue. CheckedValue switches on the field's kind and throws EPasteRefused, naming
 * the token and text, at the first value it cannot read. HoldsSharedLine uses the same line test
 * without checking values, and SharedLineText only joins tokens back into a line.
 */
#include "handling/SharedLine.h"

#include <optional>
#include <utility>

#include "handling/HandlingFlags.h"
#include "handling/NumberEntry.h"

EPasteRefused::EPasteRefused(TPasteRefusal refusal, int token, std::string text, int count)
    : Exception("nothing to paste"), Refusal(refusal), Token(token), Text(std::move(text)), Count(count) {}

namespace {

std::string WithoutLeadingBlanks(const std::string& line) {
    // Only blanks and TABs count as leading; a line made of nothing else yields an empty string,
    // which RecordLineOfKind then passes over.
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : line.substr(first);
}

bool StartsLikeANumber(const std::string& token) {
    // A first-character test only: "-0.5", ",5" and "3" pass, a word such as "Handling" fails, and
    // an empty token fails.
    return !token.empty() && (token[0] == '-' || token[0] == '+' || token[0] == '.' || token[0] == ',' ||
                              (token[0] >= '0' && token[0] <= '9'));
}

// A line of the text that is a record line of `kind`, as it stands after its leading blanks.
std::optional<std::string> RecordLineOfKind(const std::string& textLine, TRecordKind kind) {
    const std::string line = WithoutLeadingBlanks(textLine);
    // Comments and empty lines are dropped before the kind is asked, so RecordKindOf only sees a
    // line with something on it.
    if (line.empty() || IsCommentLine(line) || RecordKindOf(line) != kind) return std::nullopt;
    // Token 1 is the first value after the identifier; a sentence whose second word is not
    // number-like is skipped this way.
    if (kind == TRecordKind::Standard && !StartsLikeANumber(SplitRecordLine(line).Get(1))) return std::nullopt;
    return line;
}

std::string ChosenLine(const std::string& text, TRecordKind kind, const std::string& identifier) {
    std::optional<std::string> first;
    for (const std::string& textLine : TStringList::SplitText(text)) {
        std::optional<std::string> line = RecordLineOfKind(textLine, kind);
        if (!line) continue;
        // The first line whose identifier matches wins at once; otherwise the first line of the
        // kind is kept. With lines A, B and C and identifier B the result is B; with identifier Z
        // it is A.
        if (IdentifierOf(SplitRecord(*line)) == identifier) return *line;
        if (!first) first = std::move(line);
    }
    // No line of the kind at all: refused with no token (-1), no text and a count of 0.
    if (!first) throw EPasteRefused(TPasteRefusal::NoLineOfKind, -1, {}, 0);
    return *first;
}

// A number field's value as leaving its field leaves it; true in `clamped` when it was out of its
// bounds.
std::string CheckedNumber(const TRecordField& field, const std::string& text, int token, bool& clamped) {
    double value = 0;
    try {
        value = ParseFieldNumber(text);
    } catch (const EConvertError&) {
        throw EPasteRefused(TPasteRefusal::NotANumber, token, text, 0);
    }
    // Whether the value was clamped is decided on the parsed value, while the returned text comes
    // from CheckedFieldText on the original text and the same bounds.
    clamped = value < field.Bounds.Lower || value > field.Bounds.Upper;
    return CheckedFieldText(text, field.Bounds);
}

std::string CheckedLight(const std::string& text, int token, bool& clamped) {
    const std::optional<int> entry = TryStrToInt(text);
    if (!entry) throw EPasteRefused(TPasteRefusal::NotANumber, token, text, 0);
    clamped = *entry < 0 || *entry >= LightEntryCount;
    // Below 0 becomes "0" and at or above the count becomes the last entry: with a count of 8, an
    // entry of 12 becomes "7" and -3 becomes "0".
    return clamped ? IntToStr(*entry < 0 ? 0 : LightEntryCount - 1) : text;
}

// A value as its field's check leaves it.
std::string CheckedValue(const TRecordField& field, const std::string& text, int token, bool& clamped) {
    // Cleared first, so the kinds that never clamp (flag, letter, flags word, marker, identifier)
    // report false.
    clamped = false;
    switch (field.Kind) {
        case TFieldKind::Number:
            return CheckedNumber(field, text, token, clamped);
        case TFieldKind::LightIndex:
            return CheckedLight(text, token, clamped);
        case TFieldKind::Flag:
            // A flag only has to read as an integer; its text is returned unchanged.
            if (!TryStrToInt(text)) throw EPasteRefused(TPasteRefusal::NotANumber, token, text, 0);
            break;
        case TFieldKind::LetterChoice:
            // A negative entry means the letter is not among the field's choices.
            if (LetterChoiceEntry(field, text) < 0) throw EPasteRefused(TPasteRefusal::UnknownLetter, token, text, 0);
            break;
        case TFieldKind::Kept:
            if (!ParseFlagsWord(text)) throw EPasteRefused(TPasteRefusal::NotAFlagsWord, token, text, 0);
            break;
        case TFieldKind::Marker:
        case TFieldKind::Identifier:
            break;
    }
    return text;
}

}  // namespace

std::string SharedLineText(const TRecordTokens& tokens) { return JoinRecord(tokens); }

bool HoldsSharedLine(const std::string& text, TRecordKind kind) {
    // Stops at the first line that passes the same test SharedLineFor uses; no value is checked.
    for (const std::string& textLine : TStringList::SplitText(text))
        if (RecordLineOfKind(textLine, kind)) return true;
    return false;
}

TSharedLine SharedLineFor(const std::string& text, TRecordKind kind, const std::string& identifier) {
    TSharedLine shared{SplitRecord(ChosenLine(text, kind, identifier)), {}};
    const auto fields = KindTable(kind).Fields;
    int missing = 0;
    // Every empty token is counted before any is checked, so the refusal reports how many are
    // missing, not just the first.
    for (int token = 0; token < shared.Tokens.Count(); ++token)
        if (shared.Tokens.Get(token).empty()) ++missing;
    if (missing > 0) throw EPasteRefused(TPasteRefusal::MissingValues, -1, {}, missing);
    for (int token = 0; token < shared.Tokens.Count(); ++token) {
        bool clamped = false;
        // Token i is checked against field i of the kind's table, and the checked text replaces
        // the token in place.
        shared.Tokens.Put(token, CheckedValue(fields[static_cast<std::size_t>(token)], shared.Tokens.Get(token), token, clamped));
        // Indices are recorded in token order, so Clamped comes out ascending.
        if (clamped) shared.Clamped.push_back(token);
    }
    return shared;
}
