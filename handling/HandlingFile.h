// The handling file as lines: comment lines, sections, record names, and a record line's
// 33 tokens, split and joined. Nothing here parses the file as a whole.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TextList.h"

// Every line of the handling file, in file order; lines are replaced in place, never
// inserted or removed.
using THandlingFile = TStringList;

// The 33 texts of one record line, indexed 0 to 32.
using TRecordTokens = TStringList;

inline constexpr int RecordTokenCount = 33;
// A record name has at most this many characters.
inline constexpr std::size_t RecordNameLength = 14;

// Only the very first character counts: " ;" starts a record line.
bool IsCommentLine(const std::string& line);

// Line index of the first line of section `section` (0 = after the first comment block).
// EStringListError when the scan runs past the last line.
int FindSectionStart(const THandlingFile& lines, int section);

// Hands every line from `first` up to the next comment line to `take`, in order; a last section
// that no comment line closes (a file without its ";the end") runs to the last line.
void WalkSectionLines(const THandlingFile& lines, int first,
                      const std::function<void(const std::string&)>& take);

// The text before the first blank (space or TAB) within the first 14 characters;
// otherwise the first 14 characters.
std::string GetRecordName(const std::string& line);

// Always exactly 33 tokens: runs of blanks separate, missing tokens are empty, and what
// follows the 33rd token is dropped.
TRecordTokens SplitRecordLine(const std::string& line);

// Views of a line's first `count` tokens (runs of blanks and TABs between them), without
// splitting the rest of it; fewer when the line has fewer.
std::vector<std::string_view> TokenViews(std::string_view line, std::size_t count);
// The same into `tokens`, whose room is kept from line to line.
void TokenViews(std::string_view line, std::size_t count, std::vector<std::string_view>& tokens);

// The tokens joined by one space each, unchanged.
std::string JoinRecordTokens(const TRecordTokens& tokens);

// True when both lines hold the same words, runs of spaces and TABs separating them: a line
// that was only re-spaced, as a rebuild re-spaces it, still holds the same values.
bool SameWords(const std::string& a, const std::string& b);
// True when both have as many lines and each line the same words as its counterpart.
bool SameWordsInEveryLine(const THandlingFile& a, const THandlingFile& b);

std::string HandlingFilePath(const std::string& gameFolder);
std::string HandlingBackupPath(const std::string& gameFolder);

// Writes the lines to the handling file of the game folder in line 0 of settingsLines.
// EStringListError without that line, EFileError when the file cannot be written; the file
// on disk is then as it was.
void SaveHandlingLines(const THandlingFile& lines, const TStringList& settingsLines);
