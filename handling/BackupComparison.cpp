#include "handling/BackupComparison.h"

#include <charconv>
#include <cstdint>
#include <string_view>

namespace {

// The kind and identifier that pair a line with a backup line; empty for a line with no
// identifier.
std::string KeyOf(const std::string& line) {
    const std::vector<std::string_view> tokens = TokenViews(line, 2);
    if (tokens.empty()) return {};
    const TRecordKind kind = RecordKindOfMarker(tokens[0]);
    // A standard line's key is "=" and its identifier; another's, its marker and identifier.
    std::string key(kind == TRecordKind::Standard ? std::string_view("=") : tokens[0]);
    if (kind != TRecordKind::Standard && tokens.size() < 2) return {};
    key.append(kind == TRecordKind::Standard ? tokens[0] : tokens[1]);
    return key;
}

// A number as the game's reading of text takes it: the longest number the text begins with, and
// 0 when it begins with none.
double GameNumber(const std::string& text) {
    double value = 0;
    const char* begin = text.data();
    if (!text.empty() && text[0] == '+') ++begin;
    std::from_chars(begin, text.data() + text.size(), value);
    return value;
}

// The flags word read as hexadecimal, with an optional 0x; 0 when it begins with no digit.
std::uint32_t GameFlags(const std::string& text) {
    std::string_view digits = text;
    if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) digits.remove_prefix(2);
    std::uint32_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return value;
}

}  // namespace

bool SameGameValue(const TRecordField& field, const std::string& a, const std::string& b) {
    if (a == b) return true;
    switch (field.Kind) {
        case TFieldKind::Number:
        case TFieldKind::Flag:
        case TFieldKind::LightIndex:
            return GameNumber(a) == GameNumber(b);
        case TFieldKind::LetterChoice:
            // The game looks at the first character only.
            return (a.empty() ? '\0' : a[0]) == (b.empty() ? '\0' : b[0]);
        case TFieldKind::Kept:
            return GameFlags(a) == GameFlags(b);
        case TFieldKind::Marker:
        case TFieldKind::Identifier:
            break;
    }
    return true;
}

std::vector<int> SwitchedFlagBits(const std::string& backupWord, const std::string& word) {
    const std::uint32_t switched = GameFlags(backupWord) ^ GameFlags(word);
    std::vector<int> bits;
    for (int bit = 0; bit < 32; ++bit)
        if ((switched >> bit) & 1u) bits.push_back(bit);
    return bits;
}

TBackupComparison::TBackupComparison(const THandlingFile& backup) : backup_(backup) {
    for (int line = 0; line < backup_.Count(); ++line) {
        const std::string& text = backup_.Get(line);
        if (IsCommentLine(text)) continue;
        const std::string key = KeyOf(text);
        if (!key.empty()) firstLineOf_.emplace(key, line);
    }
}

int TBackupComparison::MatchOf(int line, const std::string& recordLine) const {
    const std::string key = KeyOf(recordLine);
    if (key.empty()) return -1;
    if (line >= 0 && line < backup_.Count() && !IsCommentLine(backup_.Get(line)) && KeyOf(backup_.Get(line)) == key)
        return line;
    const auto first = firstLineOf_.find(key);
    return first == firstLineOf_.end() ? -1 : first->second;
}

TRecordDifference TBackupComparison::Compare(int line, const std::string& recordLine) const {
    const TRecordTokens tokens = SplitRecord(recordLine);
    const TRecordKind kind = RecordKindOfTokens(tokens);
    TRecordDifference difference{line, kind, IdentifierOf(tokens)};
    const int match = MatchOf(line, recordLine);
    if (match < 0) {
        difference.New = true;
        return difference;
    }
    const std::string& backupLine = backup_.Get(match);
    if (backupLine == recordLine) return difference;
    const TRecordTokens backup = SplitRecord(backupLine);
    const auto fields = KindTable(kind).Fields;
    for (int token = 0; token < tokens.Count(); ++token) {
        const TRecordField& field = fields[static_cast<std::size_t>(token)];
        if (field.Kind == TFieldKind::Marker || field.Kind == TFieldKind::Identifier) continue;
        if (!SameGameValue(field, backup.Get(token), tokens.Get(token)))
            difference.Values.push_back({token, backup.Get(token), tokens.Get(token)});
    }
    return difference;
}

bool TBackupComparison::Differs(int line, const std::string& recordLine) const {
    // Most lines are as the backup has them at the same index: no need to split them.
    if (line >= 0 && line < backup_.Count() && backup_.Get(line) == recordLine) return false;
    return Compare(line, recordLine).Differs();
}

std::vector<TRecordDifference> TBackupComparison::CompareAll(const THandlingFile& lines) const {
    std::vector<TRecordDifference> differences;
    for (int line = 0; line < lines.Count(); ++line) {
        const std::string& text = lines.Get(line);
        if (IsCommentLine(text) || KeyOf(text).empty()) continue;
        if (line < backup_.Count() && backup_.Get(line) == text) continue;
        TRecordDifference difference = Compare(line, text);
        if (difference.Differs()) differences.push_back(std::move(difference));
    }
    return differences;
}
