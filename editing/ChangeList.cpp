/*
 * Turns the editing model's differences from the backup into rows of texts and the rows into
 * tab-separated text. ChangeRowsOf takes every differing record from the model, finds the sections
 * of all their lines in one pass through PlacesOfLines, and AddRowsOf expands each record into
 * rows using the texts the caller supplies; ChangeRowsText joins each row's five texts.
 */
#include "editing/ChangeList.h"

#include <algorithm>

#include "handling/BackupComparison.h"
#include "handling/HandlingFlags.h"
#include "handling/RecordKinds.h"

namespace {

// The rows of one record that differs.
void AddRowsOf(const TRecordDifference& difference, const std::string& section, const IChangeTexts& texts,
               std::vector<TChangeRow>& rows) {
    // Every row of the record copies this one: the record's line, with no token and no flag bit
    // (-1, -1).
    const TChangeRow base{{difference.Line, -1, -1}, false, section, difference.Identifier, {}, {}, {}};
    if (difference.New) {
        TChangeRow row = base;
        row.New = true;
        row.Value = texts.NewVehicle();
        rows.push_back(std::move(row));
        return;
    }
    const auto fields = KindTable(difference.Kind).Fields;
    for (const TValueDifference& value : difference.Values) {
        // A field of any kind but Kept gives one row with its backup and current text; a Kept
        // field is taken apart bit by bit below.
        if (fields[static_cast<std::size_t>(value.Token)].Kind != TFieldKind::Kept) {
            TChangeRow row = base;
            row.Place.Token = value.Token;
            row.Value = texts.ValueName(difference.Kind, value.Token);
            row.Backup = texts.ValueText(difference.Kind, value.Token, value.Backup);
            row.Now = texts.ValueText(difference.Kind, value.Token, value.Now);
            rows.push_back(std::move(row));
            continue;
        }
        // An unreadable current word counts as 0, so every switched bit reads as cleared now.
        const std::uint32_t now = ParseFlagsWord(value.Now).value_or(0);
        for (int bit : SwitchedFlagBits(value.Backup, value.Now)) {
            TChangeRow row = base;
            row.Place.Token = value.Token;
            row.Place.FlagBit = bit;
            row.Value = texts.FlagName(bit);
            const bool set = (now >> bit) & 1u;
            // A switched bit differs from the backup, so the backup's state is the opposite of the
            // current one: bit 3 set now reads as cleared in the backup.
            row.Backup = texts.FlagSet(!set);
            row.Now = texts.FlagSet(set);
            rows.push_back(std::move(row));
        }
    }
}

std::string WithoutTabs(std::string text) {
    // A TAB inside a text would move the later texts of its row into the wrong columns.
    std::replace(text.begin(), text.end(), '\t', ' ');
    return text;
}

}  // namespace

std::vector<TChangeRow> ChangeRowsOf(const TEditingModel& model, const IChangeTexts& texts) {
    const std::vector<TRecordDifference> differences = model.AllDifferences();
    std::vector<int> lines;
    lines.reserve(differences.size());
    for (const TRecordDifference& difference : differences) lines.push_back(difference.Line);
    const std::vector<std::optional<TStepPlace>> places = model.PlacesOfLines(lines);
    std::vector<TChangeRow> rows;
    for (std::size_t n = 0; n < differences.size(); ++n)
        AddRowsOf(differences[n], places[n] ? texts.SectionName(places[n]->Section) : std::string(), texts, rows);
    return rows;
}

std::string ChangeRowsText(const std::vector<TChangeRow>& rows) {
    std::string text;
    for (const TChangeRow& row : rows) {
        for (const std::string* cell : {&row.Section, &row.Vehicle, &row.Value, &row.Backup})
            text += WithoutTabs(*cell) + '\t';
        text += WithoutTabs(row.Now) + '\n';
    }
    return text;
}
