// The handling file as lines: finding sections, naming records and splitting record lines.
#include "handling/HandlingFile.h"

#include <cstddef>

#include "platform/SysUtils.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Index of the first character at or after `at` that is no space or TAB; the line's size when only
// blanks remain.
std::size_t SkipBlanks(const std::string& line, std::size_t at) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    return at;
}

std::size_t SkipToken(const std::string& line, std::size_t at) {
    while (at < line.size() && !IsBlank(line[at])) ++at;
    return at;
}

}  // namespace

bool IsCommentLine(const std::string& line) { return !line.empty() && line.front() == ';'; }

// Every line is read through Get, so running off the end raises the list's own error
// instead of being treated as an empty section.
int FindSectionStart(const THandlingFile& lines, int section) {
    int index = 0;
    // Each pass skips the record lines before a comment block, then the block itself. Example: for
    // ";a", "x", ";b", "y", section 0 skips nothing, then ";a", giving 1; section 1 goes on past
    // "x" and ";b", giving 3.
    for (int block = 0; block <= section; ++block) {
        while (!IsCommentLine(lines.Get(index))) ++index;
        while (IsCommentLine(lines.Get(index))) ++index;
    }
    return index;
}

void WalkSectionLines(const THandlingFile& lines, int first,
                      const std::function<void(const std::string&)>& take) {
    // The loop stops at the first comment line, so the next section's header or the ";the end"
    // line closes a section without being handed to `take`.
    for (int index = first; index < lines.Count() && !IsCommentLine(lines.Get(index)); ++index) take(lines.Get(index));
}

std::string GetRecordName(const std::string& line) {
    const std::size_t limit = line.size() < RecordNameLength ? line.size() : RecordNameLength;
    std::size_t end = 0;
    while (end < limit && !IsBlank(line[end])) ++end;
    return line.substr(0, end);
}

TRecordTokens SplitRecordLine(const std::string& line) {
    TRecordTokens tokens;
    std::size_t at = 0;
    // The loop runs all 33 times: once the line is used up, SkipBlanks and SkipToken both return
    // its size, and each token after that is an empty substring.
    for (int count = 0; count < RecordTokenCount; ++count) {
        const std::size_t start = SkipBlanks(line, at);
        at = SkipToken(line, start);
        tokens.Add(line.substr(start, at - start));
    }
    return tokens;
}

std::vector<std::string_view> TokenViews(std::string_view line, std::size_t count) {
    std::vector<std::string_view> tokens;
    TokenViews(line, count, tokens);
    return tokens;
}

void TokenViews(std::string_view line, std::size_t count, std::vector<std::string_view>& tokens) {
    tokens.clear();
    tokens.reserve(count);
    std::size_t at = 0;
    while (tokens.size() < count) {
        while (at < line.size() && IsBlank(line[at])) ++at;
        // Unlike SplitRecordLine, the list stops at the line's end, so trailing blanks add no
        // empty view and a short line gives fewer than `count`.
        if (at == line.size()) break;
        const std::size_t start = at;
        while (at < line.size() && !IsBlank(line[at])) ++at;
        tokens.push_back(line.substr(start, at - start));
    }
}

std::string JoinRecordTokens(const TRecordTokens& tokens) {
    std::string joined;
    for (int index = 0; index < tokens.Count(); ++index) {
        if (index > 0) joined += ' ';
        joined += tokens.Get(index);
    }
    return joined;
}

bool SameWords(const std::string& a, const std::string& b) {
    std::size_t atA = SkipBlanks(a, 0);
    std::size_t atB = SkipBlanks(b, 0);
    while (atA < a.size() && atB < b.size()) {
        const std::size_t endA = SkipToken(a, atA);
        const std::size_t endB = SkipToken(b, atB);
        // Tokens must match character for character, case included. Example: " a\tb " and "a  b"
        // give the same two tokens and compare equal.
        if (a.compare(atA, endA - atA, b, atB, endB - atB) != 0) return false;
        atA = SkipBlanks(a, endA);
        atB = SkipBlanks(b, endB);
    }
    // Both lines must be used up: "a b" against "a b c" ends with "c" left over in the second and
    // gives false.
    return atA == a.size() && atB == b.size();
}

bool SameWordsInEveryLine(const THandlingFile& a, const THandlingFile& b) {
    if (a.Count() != b.Count()) return false;
    for (int index = 0; index < a.Count(); ++index)
        if (!SameWords(a.Get(index), b.Get(index))) return false;
    return true;
}

std::string HandlingFilePath(const std::string& gameFolder) {
    return gameFolder + PathDelim + "data" + PathDelim + "handling.cfg";
}

std::string HandlingBackupPath(const std::string& gameFolder) {
    return HandlingFilePath(gameFolder) + ".bak";
}

void SaveHandlingLines(const THandlingFile& lines, const TStringList& settingsLines) {
    lines.SaveToFile(HandlingFilePath(settingsLines.Get(0)));
}
