// The list of changes: every value of the handling file that differs from the backup, a row of
// texts each, in file order, as a window lists them and as they are copied for a spreadsheet or a
// mod's readme. A flags word that differs gives a row per switched flag; a record the backup does
// not have, one row that says so.
#pragma once

#include <string>
#include <vector>

#include "editing/EditingModel.h"

// A row: what it names (the place that Restore puts back and Show goes to) and its texts.
struct TChangeRow {
    TValuePlace Place;
    bool New = false;
    std::string Section;
    std::string Vehicle;
    std::string Value;
    std::string Backup;
    std::string Now;
};

// The texts a row is written in, in the language shown.
class IChangeTexts {
public:
    virtual std::string SectionName(int section) const = 0;
    // A value's label, and a value as its control shows it (a choice by its entry's name).
    virtual std::string ValueName(TRecordKind kind, int token) const = 0;
    virtual std::string ValueText(TRecordKind kind, int token, const std::string& value) const = 0;
    // A flag's label, by its bit (0 for 0x1).
    virtual std::string FlagName(int bit) const = 0;
    virtual std::string NewVehicle() const = 0;
    virtual std::string FlagSet(bool set) const = 0;

protected:
    ~IChangeTexts() = default;
};

// Every difference of the model's lines from its backup, as rows.
std::vector<TChangeRow> ChangeRowsOf(const TEditingModel& model, const IChangeTexts& texts);

// The rows as plain text: a row a line, each ended by a line feed, its five texts separated by
// TABs (a TAB inside a text becomes a blank).
std::string ChangeRowsText(const std::vector<TChangeRow>& rows);
