// What the game cannot read in a handling file, line by line: record lines with too few values,
// values that are no number (a flags word that is no hexadecimal word), drive and engine letters
// the game does not know, lines too long and files too large for its buffers, a missing ";the end"
// line, an empty line before it, and an identifier given twice within one kind of line. Lines after
// ";the end" are not read by the game and not checked.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "handling/HandlingFile.h"
#include "handling/RecordKinds.h"

// The game's limits: a line is read into a buffer of 200 characters, the file into one of 55,000
// bytes.
inline constexpr std::size_t LongestGameLine = 199;
inline constexpr std::uintmax_t LargestGameFile = 54999;

enum class TProblemKind {
    MissingValues,        // Count values of Expected missing, from Token on
    NotANumber,           // Token's Text is no number
    NotAFlagsWord,        // the flags word Text is no hexadecimal word
    UnknownLetter,        // Token's letter Text is none of the field's letters
    LongLine,             // the line has Count characters
    LargeFile,            // the file has Count bytes
    NoEndLine,            // no ";the end" line
    BlankLine,            // an empty or blank line before ";the end"
    DuplicateIdentifier,  // the vehicle's line of this kind is also on line Count
};

struct TFileProblem {
    TProblemKind Kind;
    // Counted from 1, as text editors count; 0 for the whole file.
    int Line = 0;
    // The identifier of the line's vehicle; empty for a line with none.
    std::string Vehicle;
    TRecordKind RecordKind = TRecordKind::Standard;
    int Token = -1;
    std::string Text;
    std::uintmax_t Count = 0;
    std::uintmax_t Expected = 0;
    bool operator==(const TFileProblem&) const = default;
};

// Every problem of the lines, in line order, those of the whole file last. `fileBytes` is the
// file's size as the game reads it.
std::vector<TFileProblem> CheckHandlingFile(const THandlingFile& lines, std::uintmax_t fileBytes);

// The size of the lines as they are written: each followed by CR LF.
std::uintmax_t WrittenSize(const THandlingFile& lines);

// The problems of the game's limits alone (a line too long, a file too large, no ";the end"
// line) in the lines as they would be written, each followed by CR LF.
std::vector<TFileProblem> WrittenLimitProblems(const THandlingFile& lines);

// The kinds of problem, in the order of TProblemKind.
inline constexpr int ProblemKindCount = 9;

// The English sentence of a kind of problem, with %1 and %2 where ProblemSentence puts in its
// parts: what a language file's sentence of that kind is made from.
const char* EnglishProblemText(TProblemKind kind);
// A problem as a sentence of `text` (a sentence of its kind, as EnglishProblemText has it),
// with `valueName` naming the value of the problem's token.
std::string ProblemSentence(const TFileProblem& problem, const std::string& text, const std::string& valueName);
// A problem as a plain English sentence, without its line or vehicle; values by their names.
std::string EnglishSentence(const TFileProblem& problem);
