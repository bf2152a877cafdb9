#include "handling/FileCheck.h"

#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "handling/HandlingFlags.h"
#include "platform/SysUtils.h"

static_assert(static_cast<int>(TProblemKind::DuplicateIdentifier) + 1 == ProblemKindCount, "a sentence for every kind");

namespace {

constexpr const char* EndLine = ";the end";

bool IsBlankLine(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// A number as the game reads one: an optional sign, digits with at most one decimal point (a
// digit on either side of it at least), an optional exponent; nothing else in the token.
bool IsGameNumber(std::string_view token) {
    const auto digits = [&token](std::size_t& at) {
        const std::size_t start = at;
        while (at < token.size() && token[at] >= '0' && token[at] <= '9') ++at;
        return at > start;
    };
    std::size_t at = 0;
    if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
    bool mantissa = digits(at);
    if (at < token.size() && token[at] == '.') {
        ++at;
        mantissa = digits(at) || mantissa;
    }
    if (!mantissa) return false;
    if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
        ++at;
        if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
        if (!digits(at)) return false;
    }
    return at == token.size();
}

// The kind of problem a value of a field gives; none for a value the game reads.
std::optional<TProblemKind> ValueProblem(const TRecordField& field, std::string_view text) {
    switch (field.Kind) {
        case TFieldKind::Number:
        case TFieldKind::Flag:
        case TFieldKind::LightIndex:
            if (!IsGameNumber(text)) return TProblemKind::NotANumber;
            break;
        case TFieldKind::LetterChoice:
            if (LetterChoiceEntry(field, text) < 0) return TProblemKind::UnknownLetter;
            break;
        case TFieldKind::Kept:
            if (!ParseFlagsWord(std::string(text))) return TProblemKind::NotAFlagsWord;
            break;
        case TFieldKind::Marker:
        case TFieldKind::Identifier:
            break;
    }
    return std::nullopt;
}

// The problems of one record line: values missing, values the game cannot read, and an
// identifier given before on a line of the same kind (`firstLines` holds the first of each).
// `tokens` is room for the line's tokens, kept from line to line.
using TFirstLines = std::array<std::unordered_map<std::string_view, int>, 4>;

void CheckRecordLine(const std::string& line, int number, TFirstLines& firstLines, std::vector<std::string_view>& tokens,
                     std::vector<TFileProblem>& problems) {
    // As many tokens as a standard line has, more than any other kind.
    TokenViews(line, RecordTokenCount, tokens);
    const TRecordKind kind = RecordKindOfMarker(tokens.at(0));
    const auto fields = KindTable(kind).Fields;
    const std::size_t identifierToken = kind == TRecordKind::Standard ? 0 : 1;
    const std::string_view identifier = identifierToken < tokens.size() ? tokens[identifierToken] : std::string_view();
    const auto problem = [&](TProblemKind problemKind) {
        return TFileProblem{problemKind, number, std::string(identifier), kind};
    };
    if (tokens.size() < fields.size()) {
        TFileProblem missing = problem(TProblemKind::MissingValues);
        missing.Token = static_cast<int>(tokens.size());
        missing.Count = fields.size() - tokens.size();
        missing.Expected = fields.size() - (kind == TRecordKind::Standard ? 1 : 2);
        problems.push_back(std::move(missing));
    }
    for (std::size_t token = 0; token < fields.size() && token < tokens.size(); ++token) {
        const std::optional<TProblemKind> valueKind = ValueProblem(fields[token], tokens[token]);
        if (!valueKind) continue;
        TFileProblem value = problem(*valueKind);
        value.Token = static_cast<int>(token);
        value.Text = std::string(tokens[token]);
        problems.push_back(std::move(value));
    }
    const auto [first, isNew] = firstLines.at(static_cast<std::size_t>(kind)).emplace(identifier, number);
    if (!isNew && !identifier.empty()) {
        TFileProblem twice = problem(TProblemKind::DuplicateIdentifier);
        twice.Count = static_cast<std::uintmax_t>(first->second);
        problems.push_back(std::move(twice));
    }
}

// The problem of a line the game's buffer cannot hold, if it is one.
std::optional<TFileProblem> LongLineProblem(const std::string& line, int number) {
    if (line.size() <= LongestGameLine) return std::nullopt;
    const bool record = !IsCommentLine(line) && !IsBlankLine(line);
    return TFileProblem{TProblemKind::LongLine, number, record ? IdentifierOf(SplitRecord(line)) : std::string(),
                        RecordKindOf(line), -1, {}, line.size()};
}

// The problems of the whole file: no ";the end" line, more bytes than the game's buffer holds.
void AddFileProblems(bool ended, std::uintmax_t bytes, std::vector<TFileProblem>& problems) {
    if (!ended) problems.push_back({TProblemKind::NoEndLine});
    if (bytes > LargestGameFile) {
        TFileProblem large{TProblemKind::LargeFile};
        large.Count = bytes;
        problems.push_back(std::move(large));
    }
}

}  // namespace

std::vector<TFileProblem> CheckHandlingFile(const THandlingFile& lines, std::uintmax_t fileBytes) {
    std::vector<TFileProblem> problems;
    // The first line of each identifier, for each kind of line; most are standard lines.
    TFirstLines firstLines;
    firstLines[static_cast<std::size_t>(TRecordKind::Standard)].reserve(static_cast<std::size_t>(lines.Count()));
    std::vector<std::string_view> tokens;
    bool ended = false;
    for (int index = 0; index < lines.Count() && !ended; ++index) {
        const std::string& line = lines.Get(index);
        const int number = index + 1;
        ended = line == EndLine;
        if (std::optional<TFileProblem> longLine = LongLineProblem(line, number)) problems.push_back(std::move(*longLine));
        if (ended || IsCommentLine(line)) continue;
        if (IsBlankLine(line)) {
            problems.push_back({TProblemKind::BlankLine, number});
            continue;
        }
        CheckRecordLine(line, number, firstLines, tokens, problems);
    }
    AddFileProblems(ended, fileBytes, problems);
    return problems;
}

std::uintmax_t WrittenSize(const THandlingFile& lines) {
    std::uintmax_t bytes = 0;
    for (const std::string& line : lines.Lines()) bytes += line.size() + 2;
    return bytes;
}

std::vector<TFileProblem> WrittenLimitProblems(const THandlingFile& lines) {
    // The limits alone, without reading a value: a save of a large file is not slowed by them.
    std::vector<TFileProblem> limits;
    bool ended = false;
    for (int index = 0; index < lines.Count() && !ended; ++index) {
        const std::string& line = lines.Get(index);
        ended = line == EndLine;
        if (std::optional<TFileProblem> longLine = LongLineProblem(line, index + 1)) limits.push_back(std::move(*longLine));
    }
    AddFileProblems(ended, WrittenSize(lines), limits);
    return limits;
}

const char* EnglishProblemText(TProblemKind kind) {
    switch (kind) {
        case TProblemKind::MissingValues: return "%1 of its %2 values are missing.";
        case TProblemKind::NotANumber: return "%1 is \"%2\", which is no number.";
        case TProblemKind::NotAFlagsWord: return "The flags \"%2\" are no hexadecimal number.";
        case TProblemKind::UnknownLetter: return "%1 is \"%2\", a letter the game does not know.";
        case TProblemKind::LongLine: return "The line has %1 characters; the game reads fewer than 200.";
        case TProblemKind::LargeFile: return "The file has %1 bytes; the game reads fewer than 55,000.";
        case TProblemKind::NoEndLine: return "There is no \";the end\" line, where the game stops reading.";
        case TProblemKind::BlankLine: return "An empty line before \";the end\" can break the game's reading.";
        case TProblemKind::DuplicateIdentifier: return "The same vehicle is on line %1 already.";
    }
    return "";
}

std::string ProblemSentence(const TFileProblem& problem, const std::string& text, const std::string& valueName) {
    switch (problem.Kind) {
        case TProblemKind::MissingValues:
            return FilledText(text, {std::to_string(problem.Count), std::to_string(problem.Expected)});
        case TProblemKind::NotANumber:
        case TProblemKind::NotAFlagsWord:
        case TProblemKind::UnknownLetter:
            return FilledText(text, {valueName, problem.Text});
        case TProblemKind::LongLine:
        case TProblemKind::LargeFile:
        case TProblemKind::DuplicateIdentifier:
            return FilledText(text, {std::to_string(problem.Count)});
        case TProblemKind::NoEndLine:
        case TProblemKind::BlankLine:
            break;
    }
    return FilledText(text, {});
}

std::string EnglishSentence(const TFileProblem& problem) {
    const auto fields = KindTable(problem.RecordKind).Fields;
    const bool hasValue = problem.Token >= 0 && static_cast<std::size_t>(problem.Token) < fields.size();
    return ProblemSentence(problem, EnglishProblemText(problem.Kind),
                           hasValue ? fields[static_cast<std::size_t>(problem.Token)].Name : "");
}
