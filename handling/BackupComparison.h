// The handling file's records against the game's own file kept as the backup: which backup line a
// record is compared with, and which of its values differ as the game reads them (numbers as
// numbers, drive and engine type by their letter, the flags word as a hexadecimal number, with the
// flags switched bit by bit).
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "handling/HandlingFile.h"
#include "handling/RecordKinds.h"

// The two texts of a field's value read the same by the game.
bool SameGameValue(const TRecordField& field, const std::string& a, const std::string& b);

// The flag bits (0 for 0x1 to 31) in which two flags words differ as the game reads them.
std::vector<int> SwitchedFlagBits(const std::string& backupWord, const std::string& word);

// A value of a record that differs from the backup's: its token, the backup's text and the text
// now.
struct TValueDifference {
    int Token;
    std::string Backup;
    std::string Now;
    bool operator==(const TValueDifference&) const = default;
};

// A record line against its backup line: the values that differ, in token order, or New when the
// backup has no line of its kind and identifier.
struct TRecordDifference {
    int Line;
    TRecordKind Kind;
    std::string Identifier;
    bool New = false;
    std::vector<TValueDifference> Values;
    bool Differs() const { return New || !Values.empty(); }
    // The difference of a token's value; null when that value is as the backup has it.
    const TValueDifference* ValueOf(int token) const {
        for (const TValueDifference& value : Values)
            if (value.Token == token) return &value;
        return nullptr;
    }
};

class TBackupComparison {
public:
    explicit TBackupComparison(const THandlingFile& backup);

    // The backup line a record line at index `line` is compared with: the backup's line at the
    // same index when it has the same kind and identifier (as restoring the record reads it),
    // else the backup's first line of that kind and identifier; -1 for none.
    int MatchOf(int line, const std::string& recordLine) const;
    // The backup's line at index `match` (as MatchOf gives it).
    const std::string& BackupLine(int match) const { return backup_.Get(match); }
    // The record line at index `line` against its match.
    TRecordDifference Compare(int line, const std::string& recordLine) const;
    // The same, only whether it differs; quick for a line as the backup has it at its index.
    bool Differs(int line, const std::string& recordLine) const;
    // Every record line of the file that differs from the backup, in file order. Comment lines
    // and lines without an identifier are no records.
    std::vector<TRecordDifference> CompareAll(const THandlingFile& lines) const;

private:
    THandlingFile backup_;
    // The first backup line of each kind and identifier.
    std::unordered_map<std::string, int> firstLineOf_;
};
