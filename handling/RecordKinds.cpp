/*
 * Builds the field tables of the boat, bike and flying lines and lists them, with the standard
 * table, in one array indexed by kind. A line's kind comes from its first token alone. Splitting
 * takes the standard split and cuts it to the kind's token count, and joining stops at the first
 * empty token after token 0. Control values and tokens are converted field by field through the
 * kind's table, with ControlValueOf and TokenOfControlValue deciding each token.
 */
#include "handling/RecordKinds.h"

#include <array>
#include <cstddef>
#include <vector>

#include "handling/LanguageLineTables.h"

namespace {

constexpr std::array<const char*, 3> NoLetters = {"", "", ""};

// Tokens 0 and 1 of every boat, bike and flying line. Neither has a label or hint line, and
// TokenOfControlValue writes both back as read.
constexpr TRecordField Marker{0, "Marker", TFieldKind::Marker, {}, NoLetters};
constexpr TRecordField Identifier{1, "Identifier", TFieldKind::Identifier, {}, NoLetters};

// Value n (from 0) of a boat, bike or flying line: token n + 2. Its label and hint are a pair of
// language lines, the kind's values one after another from the kind's first line.
constexpr TRecordField Value(int firstLine, int n, const char* name, double lower, double upper, const char* label,
                             const char* hint) {
    return {n + 2, name, TFieldKind::Number, {lower, upper}, NoLetters, firstLine + 2 * n, firstLine + 2 * n + 1,
            label, hint};
}

// The bounds keep the game working: the damping factors (MoveRes, TurnRes) are shares of the
// motion kept per frame, between 0 and 1; the game turns the bike's angles into sines, which
// make sense only within a right angle; every other value may go ten times beyond the largest
// the game's own vehicles use, either way.
constexpr int BoatLines = BoatValueTexts.First;
// Two shared fields and 14 values: tokens 0 to 15 of a boat line.
constexpr std::array<TRecordField, 16> BoatFields = {{
    Marker,
    Identifier,
    Value(BoatLines, 0, "ThrustY", -10, 10, "Propeller length",
          "Propeller position along the length, as a share of the body (-10 to 10)"),
    Value(BoatLines, 1, "ThrustZ", -20, 20, "Propeller height",
          "Propeller position in height, as a share of the body (-20 to 20)"),
    Value(BoatLines, 2, "ThrustAppZ", -20, 20, "Thrust height", "Height at which the thrust pushes (-20 to 20)"),
    Value(BoatLines, 3, "AqPlaneForce", -500, 500, "Planing lift", "Lift when planing on the water (-500 to 500)"),
    Value(BoatLines, 4, "AqPlaneLimit", -10, 10, "Planing limit",
          "Largest planing lift, in multiples of gravity and mass (-10 to 10)"),
    Value(BoatLines, 5, "AqPlaneOffset", -20, 20, "Planing offset",
          "How far forward the planing lift acts (-20 to 20)"),
    Value(BoatLines, 6, "WaveAudioMult", -200, 200, "Splash volume", "Loudness of the splashing (-200 to 200)"),
    Value(BoatLines, 7, "MoveResX", 0, 1, "Move damping X", "Movement kept per frame along X, near 1 (0 to 1)"),
    Value(BoatLines, 8, "MoveResY", 0, 1, "Move damping Y", "Movement kept per frame along Y, near 1 (0 to 1)"),
    Value(BoatLines, 9, "MoveResZ", 0, 1, "Move damping Z", "Movement kept per frame along Z, near 1 (0 to 1)"),
    Value(BoatLines, 10, "TurnResX", 0, 1, "Turn damping X", "Turning kept per frame about X, near 1 (0 to 1)"),
    Value(BoatLines, 11, "TurnResY", 0, 1, "Turn damping Y", "Turning kept per frame about Y, near 1 (0 to 1)"),
    Value(BoatLines, 12, "TurnResZ", 0, 1, "Turn damping Z", "Turning kept per frame about Z, near 1 (0 to 1)"),
    Value(BoatLines, 13, "LookBehindCamHeight", -50, 50, "Look-back camera",
          "Camera height when looking left, right or back (-50 to 50)"),
}};

constexpr int BikeLines = BikeValueTexts.First;
// Two shared fields and 15 values: tokens 0 to 16 of a bike line.
constexpr std::array<TRecordField, 17> BikeFields = {{
    Marker,
    Identifier,
    Value(BikeLines, 0, "LeanFwdCOM", -5, 5, "Lean forward shift",
          "Centre of mass shift when leaning forward, in metres (-5 to 5)"),
    Value(BikeLines, 1, "LeanFwdForce", -5, 5, "Lean forward force", "Force of leaning forward (-5 to 5)"),
    Value(BikeLines, 2, "LeanBackCOM", -5, 5, "Lean back shift",
          "Centre of mass shift when leaning back, in metres (-5 to 5)"),
    Value(BikeLines, 3, "LeanBackForce", -2, 2, "Lean back force", "Force of leaning back (-2 to 2)"),
    Value(BikeLines, 4, "MaxLean", -90, 90, "Largest lean", "Largest lean in a turn, in degrees (-90 to 90)"),
    Value(BikeLines, 5, "FullAnimLean", -90, 90, "Rider's full lean",
          "Lean at which the rider's animation is full, in degrees (-90 to 90)"),
    Value(BikeLines, 6, "DesLean", -10, 10, "Lean settling", "How fast the bike settles to its lean, per frame (-10 to 10)"),
    Value(BikeLines, 7, "SpeedSteer", -20, 20, "Speed steering", "Steering reduction with speed (-20 to 20)"),
    Value(BikeLines, 8, "SlipSteer", -10, 10, "Slide steering", "Steering when sliding (-10 to 10)"),
    Value(BikeLines, 9, "NoPlayerCOMz", -1, 1, "Riderless height",
          "Height of the centre of mass with no rider, in metres (-1 to 1)"),
    Value(BikeLines, 10, "WheelieAng", -90, 90, "Wheelie angle", "Wheelie angle, in degrees (-90 to 90)"),
    Value(BikeLines, 11, "StoppieAng", -90, 90, "Stoppie angle", "Stoppie angle, in degrees, negative (-90 to 90)"),
    Value(BikeLines, 12, "WheelieSteer", -0.1, 0.1, "Wheelie steering", "Steering during a wheelie (-0.1 to 0.1)"),
    Value(BikeLines, 13, "WheelieStabMult", -10, 10, "Wheelie stability", "Stability during a wheelie (-10 to 10)"),
    Value(BikeLines, 14, "StoppieStabMult", -10, 10, "Stoppie stability", "Stability during a stoppie (-10 to 10)"),
}};

constexpr int FlyingLines = FlyingValueTexts.First;
// Two shared fields and 18 values: tokens 0 to 19. This is the longest of the three kinds but
// still shorter than the 33 tokens SplitRecord cuts from.
constexpr std::array<TRecordField, 20> FlyingFields = {{
    Marker,
    Identifier,
    Value(FlyingLines, 0, "Thrust", -10, 10, "Thrust", "Engine thrust (-10 to 10)"),
    Value(FlyingLines, 1, "ThrustFallOff", -20, 20, "Thrust fall-off", "How thrust falls off with speed (-20 to 20)"),
    Value(FlyingLines, 2, "Yaw", -0.05, 0.05, "Yaw", "Turning force about the vertical axis (-0.05 to 0.05)"),
    Value(FlyingLines, 3, "YawStab", -1, 1, "Yaw stability", "Yaw stability (-1 to 1)"),
    Value(FlyingLines, 4, "SideSlip", -2, 2, "Side slip", "Side slip (-2 to 2)"),
    Value(FlyingLines, 5, "Roll", -0.2, 0.2, "Roll", "Rolling force (-0.2 to 0.2)"),
    Value(FlyingLines, 6, "RollStab", -100, 100, "Roll stability", "Roll stability (-100 to 100)"),
    Value(FlyingLines, 7, "Pitch", -0.1, 0.1, "Pitch", "Pitching force (-0.1 to 0.1)"),
    Value(FlyingLines, 8, "PitchStab", -100, 100, "Pitch stability", "Pitch stability (-100 to 100)"),
    Value(FlyingLines, 9, "FormLift", -10, 10, "Form lift", "Lift from the body's form (-10 to 10)"),
    Value(FlyingLines, 10, "AttackLift", -5, 5, "Attack lift", "Lift from the angle of attack (-5 to 5)"),
    Value(FlyingLines, 11, "MoveRes", 0, 1, "Move damping", "Movement kept per frame, near 1 (0 to 1)"),
    Value(FlyingLines, 12, "TurnResX", 0, 1, "Turn damping X", "Turning kept per frame about X, near 1 (0 to 1)"),
    Value(FlyingLines, 13, "TurnResY", 0, 1, "Turn damping Y", "Turning kept per frame about Y, near 1 (0 to 1)"),
    Value(FlyingLines, 14, "TurnResZ", 0, 1, "Turn damping Z", "Turning kept per frame about Z, near 1 (0 to 1)"),
    Value(FlyingLines, 15, "SpeedResX", -5000, 5000, "Speed drag X", "Resistance by speed along X (-5000 to 5000)"),
    Value(FlyingLines, 16, "SpeedResY", -5000, 5000, "Speed drag Y", "Resistance by speed along Y (-5000 to 5000)"),
    Value(FlyingLines, 17, "SpeedResZ", -5000, 5000, "Speed drag Z", "Resistance by speed along Z (-5000 to 5000)"),
}};

// Each value has the label and hint lines of its kind's table, and no more.
static_assert(2 * (BoatFields.size() - 2) == BoatValueTexts.Count);
// The 2 subtracted are the marker and the identifier, which have no lines. A value added without
// growing its table in LanguageLineTables.h stops the build.
static_assert(2 * (BikeFields.size() - 2) == BikeValueTexts.Count);
static_assert(2 * (FlyingFields.size() - 2) == FlyingValueTexts.Count);

// Entries follow the enum's order (Standard, Boat, Bike, Flying) because KindTable indexes this
// array by the enum's value. The spans refer to the namespace-scope tables, so they stay valid for
// the whole run.
const std::array<TRecordKindTable, 4> Kinds = {{
    {TRecordKind::Standard, "", RecordFields()},
    {TRecordKind::Boat, "%", BoatFields},
    {TRecordKind::Bike, "!", BikeFields},
    {TRecordKind::Flying, "$", FlyingFields},
}};

}  // namespace

// The whole token must match a marker exactly: "%" is a boat line, while "%x" or an empty token is
// a standard line.
TRecordKind RecordKindOfMarker(std::string_view token) {
    for (const TRecordKindTable& kind : Kinds)
        if (kind.Kind != TRecordKind::Standard && token == kind.Marker) return kind.Kind;
    return TRecordKind::Standard;
}

// No range check is made; the enum's four values are the array's four indexes.
const TRecordKindTable& KindTable(TRecordKind kind) { return Kinds[static_cast<std::size_t>(kind)]; }

TRecordKind RecordKindOf(const std::string& line) {
    // Asks TokenViews for only the first token; a line with none counts as a standard line.
    const std::vector<std::string_view> first = TokenViews(line, 1);
    return RecordKindOfMarker(first.empty() ? std::string_view() : first[0]);
}

TRecordKind RecordKindOfTokens(const TRecordTokens& tokens) {
    // A token list with no tokens counts as a standard line.
    return tokens.Count() == 0 ? TRecordKind::Standard : RecordKindOfMarker(tokens.Get(0));
}

TRecordTokens SplitRecord(const std::string& line) {
    // The standard split gives more tokens than any other kind has; the rest are dropped.
    const TRecordTokens all = SplitRecordLine(line);
    const TRecordKind kind = RecordKindOfMarker(all.Get(0));
    if (kind == TRecordKind::Standard) return all;
    const std::size_t count = KindTable(kind).Fields.size();
    return TRecordTokens(std::vector<std::string>(all.Lines().begin(), all.Lines().begin() + static_cast<long>(count)));
}

std::string JoinRecord(const TRecordTokens& tokens) {
    TRecordTokens written;
    for (int token = 0; token < tokens.Count(); ++token) {
        // Token 0 is always written, even when empty; from token 1 on, the first empty token ends
        // the line. For example, a bike line whose token 5 is empty is written with tokens 0 to 4
        // only, and an empty identifier leaves just the marker.
        if (token >= 1 && tokens.Get(token).empty()) break;
        written.Add(tokens.Get(token));
    }
    return JoinRecordTokens(written);
}

std::string RecordName(const std::string& line) {
    // Listing a section names every record: only the first two tokens are read.
    const std::vector<std::string_view> first = TokenViews(line, 2);
    // Standard lines are named by GetRecordName. The others take their second token cut to
    // RecordNameLength characters, or nothing when the line holds only its marker.
    if (first.empty() || RecordKindOfMarker(first[0]) == TRecordKind::Standard) return GetRecordName(line);
    return std::string(first.size() > 1 ? first[1].substr(0, RecordNameLength) : std::string_view());
}

std::string IdentifierOf(const TRecordTokens& tokens) {
    return tokens.Get(RecordKindOfTokens(tokens) == TRecordKind::Standard ? 0 : 1);
}

std::vector<const TRecordField*> ValueFieldsOf(TRecordKind kind) {
    // The pointers point into the namespace-scope tables and stay valid for the whole run. Letter
    // choices, the check box, the light boxes, the marker, the identifier and the kept token are
    // all left out.
    std::vector<const TRecordField*> fields;
    for (const TRecordField& field : KindTable(kind).Fields)
        if (field.Kind == TFieldKind::Number) fields.push_back(&field);
    return fields;
}

TRecordControlValues ControlValuesOf(const TRecordTokens& tokens) {
    // Copies the span, not the table. Each token is shown through the field of the same index, so
    // there may be no more tokens than the kind has fields.
    const auto fields = KindTable(RecordKindOfTokens(tokens)).Fields;
    TRecordControlValues values(static_cast<std::size_t>(tokens.Count()));
    for (int token = 0; token < tokens.Count(); ++token)
        values[static_cast<std::size_t>(token)] = ControlValueOf(fields[static_cast<std::size_t>(token)], tokens.Get(token));
    return values;
}

TRecordTokens TokensOfControlValues(const TRecordControlValues& values, const TRecordTokens& shown) {
    const auto fields = KindTable(RecordKindOfTokens(shown)).Fields;
    // The kind is read from the shown record. Starting from a copy of it means that tokens the
    // values do not reach keep their shown text.
    TRecordTokens tokens = shown;
    // Stops at the shorter of the two lists. Each shown token serves as the read token, so a
    // control the user left unchanged gives back that token exactly.
    for (int token = 0; token < shown.Count() && static_cast<std::size_t>(token) < values.size(); ++token)
        tokens.Put(token, TokenOfControlValue(fields[static_cast<std::size_t>(token)],
                                              values[static_cast<std::size_t>(token)], shown.Get(token)));
    return tokens;
}
