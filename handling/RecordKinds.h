// The kinds of record line the game reads: the standard line of 33 tokens, and the boat, bike
// and flying lines, which begin with a marker token of their own ("%", "!", "$") followed by the
// vehicle's identifier and their values. Each kind has one field table; splitting, joining and
// naming a record line go by its kind. A whole standard line is read and written exactly as
// the design's own functions (HandlingFile.h) do.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "handling/HandlingFile.h"
#include "handling/RecordFields.h"

enum class TRecordKind { Standard, Boat, Bike, Flying };

struct TRecordKindTable {
    TRecordKind Kind;
    const char* Marker;                  // the first token; "" for the standard line
    std::span<const TRecordField> Fields;  // indexed by token; the line's tokens are as many
};

const TRecordKindTable& KindTable(TRecordKind kind);

// The kind of a line whose first token is `token`: a boat, bike or flying line by its marker, any
// other (none included) a standard line.
TRecordKind RecordKindOfMarker(std::string_view token);
// The kind of a line by its first token; any other first token (none included) is a standard line.
TRecordKind RecordKindOf(const std::string& line);
// The kind of a line's tokens, by token 0.
TRecordKind RecordKindOfTokens(const TRecordTokens& tokens);

// The line's tokens, as many as its kind has: runs of blanks separate, missing ones are empty,
// what follows the last is dropped.
TRecordTokens SplitRecord(const std::string& line);

// The line rebuilt from its tokens, one blank between each, as far as its values go: from the
// first empty value on nothing more is written, so no value ever moves into another's place
// when the line is read again. A whole line is written whole.
std::string JoinRecord(const TRecordTokens& tokens);

// The name the record list shows: the identifier's first 14 characters, the identifier being
// the second token of a boat, bike or flying line.
std::string RecordName(const std::string& line);

// The vehicle's identifier among a line's tokens: the first of a standard line, the second of
// a boat, bike or flying line.
std::string IdentifierOf(const TRecordTokens& tokens);

// The number fields of a kind, in token order: what its value editors show.
std::vector<const TRecordField*> ValueFieldsOf(TRecordKind kind);

// The control values of a record, indexed by token, as many as its kind has tokens.
using TRecordControlValues = std::vector<TControlValue>;

// What the record controls show for a line's tokens, every one of them: empty where the line
// has no value, and as ControlValueOf shows a token no control can show.
TRecordControlValues ControlValuesOf(const TRecordTokens& tokens);

// The tokens the record controls stand for, with the shown record's own where no control shows
// one (marker, identifier, kept token) and as TokenOfControlValue reads the rest.
TRecordTokens TokensOfControlValues(const TRecordControlValues& values, const TRecordTokens& shown);
