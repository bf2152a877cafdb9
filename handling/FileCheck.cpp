#include "handling/FileCheck.h"

#include <charconv>
#include <map>
#include <string_view>
#include <utility>

#include "handling/HandlingFlags.h"
#include "platform/SysUtils.h"

static_assert(static_cast<int>(TProblemKind::DuplicateIdentifier) + 1 == ProblemKindCount, "a sentence for every kind");

namespace {

constexpr const char* EndLine = ";the end";

bool IsBlankLine(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// A number as the game reads one: an optional sign, digits with at most one decimal point (a
// digit on either side of it at least), an optional exponent; nothing else in the token.
bool IsGameNumber(const std::string& token) {
    std::string_view text = token;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
    if (text.empty() || text[0] == '+' || text[0] == '-') return false;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    return error != std::errc::invalid_argument && end == text.data() + text.size() &&
           text.find_first_of("nNiI") == std::string_view::npos;  // no "nan" or "inf"
}

bool IsKnownLetter(const TRecordField& field, const std::string& token) {
    if (token.empty()) return false;
    for (const char* letter : field.Letters)
        if (letter[0] == token[0]) return true;
    return false;
}

// The number of tokens of a line, blanks and TABs between them.
std::size_t TokenCount(const std::string& line) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < line.size();) {
        at = line.find_first_not_of(" \t", at);
        if (at == std::string::npos) break;
        ++count;
        at = line.find_first_of(" \t", at);
        if (at == std::string::npos) break;
    }
    return count;
}

void CheckValues(const TRecordTokens& tokens, TFileProblem where, std::vector<TFileProblem>& problems) {
    const auto fields = KindTable(where.RecordKind).Fields;
    for (std::size_t token = 0; token < fields.size(); ++token) {
        const TRecordField& field = fields[token];
        const std::string& text = tokens.Get(static_cast<int>(token));
        if (text.empty()) continue;  // a missing value is said once, for the line
        TFileProblem problem = where;
        problem.Token = static_cast<int>(token);
        problem.Text = text;
        switch (field.Kind) {
            case TFieldKind::Number:
            case TFieldKind::Flag:
            case TFieldKind::LightIndex:
                if (IsGameNumber(text)) continue;
                problem.Kind = TProblemKind::NotANumber;
                break;
            case TFieldKind::LetterChoice:
                if (IsKnownLetter(field, text)) continue;
                problem.Kind = TProblemKind::UnknownLetter;
                break;
            case TFieldKind::Kept:
                if (ParseFlagsWord(text)) continue;
                problem.Kind = TProblemKind::NotAFlagsWord;
                break;
            case TFieldKind::Marker:
            case TFieldKind::Identifier:
                continue;
        }
        problems.push_back(std::move(problem));
    }
}

}  // namespace

std::vector<TFileProblem> CheckHandlingFile(const THandlingFile& lines, std::uintmax_t fileBytes) {
    std::vector<TFileProblem> problems;
    // The first line of each kind and identifier.
    std::map<std::pair<TRecordKind, std::string>, int> firstLines;
    bool ended = false;
    for (int index = 0; index < lines.Count() && !ended; ++index) {
        const std::string& line = lines.Get(index);
        const int number = index + 1;
        ended = line == EndLine;
        if (line.size() > LongestGameLine) {
            const bool record = !IsCommentLine(line) && !IsBlankLine(line);
            problems.push_back({TProblemKind::LongLine, number, record ? IdentifierOf(SplitRecord(line)) : std::string(),
                                RecordKindOf(line), -1, {}, line.size()});
        }
        if (ended || IsCommentLine(line)) continue;
        if (IsBlankLine(line)) {
            problems.push_back({TProblemKind::BlankLine, number});
            continue;
        }
        const TRecordTokens tokens = SplitRecord(line);
        TFileProblem where{TProblemKind::MissingValues, number, IdentifierOf(tokens), RecordKindOfTokens(tokens)};
        const std::size_t expected = KindTable(where.RecordKind).Fields.size();
        if (const std::size_t count = TokenCount(line); count < expected) {
            TFileProblem missing = where;
            missing.Count = expected - count;
            missing.Expected = expected - (where.RecordKind == TRecordKind::Standard ? 1 : 2);
            problems.push_back(std::move(missing));
        }
        CheckValues(tokens, where, problems);
        const auto [first, isNew] = firstLines.emplace(std::pair{where.RecordKind, where.Vehicle}, number);
        if (!isNew && !where.Vehicle.empty()) {
            TFileProblem twice = where;
            twice.Kind = TProblemKind::DuplicateIdentifier;
            twice.Count = static_cast<std::uintmax_t>(first->second);
            problems.push_back(std::move(twice));
        }
    }
    if (!ended) problems.push_back({TProblemKind::NoEndLine});
    if (fileBytes > LargestGameFile) {
        TFileProblem large{TProblemKind::LargeFile};
        large.Count = fileBytes;
        problems.push_back(std::move(large));
    }
    return problems;
}

std::uintmax_t WrittenSize(const THandlingFile& lines) {
    std::uintmax_t bytes = 0;
    for (const std::string& line : lines.Lines()) bytes += line.size() + 2;
    return bytes;
}

std::vector<TFileProblem> WrittenLimitProblems(const THandlingFile& lines) {
    std::vector<TFileProblem> limits;
    for (TFileProblem& problem : CheckHandlingFile(lines, WrittenSize(lines)))
        if (problem.Kind == TProblemKind::LongLine || problem.Kind == TProblemKind::LargeFile ||
            problem.Kind == TProblemKind::NoEndLine)
            limits.push_back(std::move(problem));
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
