// The edit history: one step per user action that changed what a save would write, each holding
// only what it changed (the lines before and after; the whole file for a restore of all), and the
// place to show when it is undone or redone. Undone steps wait for a redo until a new step drops
// them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "handling/RecordKinds.h"

enum class TStepKind {
    Value,          // a value left changed, a choice made, ABS switched
    Flags,          // the flags window's OK changed the word
    Paste,          // values pasted onto a record
    RestoreRecord,  // one record put back from the backup
    RestoreAll,     // the whole file put back from the backup
    RestoreValues,  // values chosen in the list of changes put back from the backup
};

// Where a step happened: the section listed, the record shown in it, and for a step of one value
// its token (-1 for none).
struct TStepPlace {
    std::int32_t Section = 0;
    std::int32_t Record = 0;
    int Token = -1;
    bool operator==(const TStepPlace&) const = default;
};

// One line a step changed: the line before, and only what the step put in place of its middle
// (a value step changes a few characters of a long line, and a history keeps thousands).
class TLineChange {
public:
    TLineChange(int index, const std::string& before, const std::string& after);
    int Index() const { return index_; }
    const std::string& Before() const { return before_; }
    std::string After() const;

private:
    int index_;
    std::string before_;
    // After is before's first prefix_ characters, then middle_, then before's last suffix_.
    std::uint32_t prefix_;
    std::uint32_t suffix_;
    std::string middle_;
};

// The whole file before and after a restore of all.
struct TWholeFile {
    std::vector<std::string> Before;
    std::vector<std::string> After;
};

struct TEditStep {
    TStepKind Kind = TStepKind::Value;
    TStepPlace Place;
    // The vehicle's identifier and its kind of line; for a value or the flags word, its text
    // before and after.
    std::string Identifier;
    TRecordKind RecordKind = TRecordKind::Standard;
    std::string ValueBefore;
    std::string ValueAfter;
    // For a restore of values: how many.
    std::size_t ValueCount = 0;
    // The lines the step changed (one but for a restore of values); for RestoreAll, the whole
    // file instead.
    std::vector<TLineChange> Lines;
    std::unique_ptr<TWholeFile> File;
};

class TEditHistory {
public:
    // How many steps are kept; the oldest go first.
    static constexpr std::size_t Capacity = 10000;

    // A new step: the steps undone are dropped.
    void Add(TEditStep step);
    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The step an undo or a redo would take; null for none.
    const TEditStep* NextUndo() const { return CanUndo() ? &steps_[done_ - 1] : nullptr; }
    const TEditStep* NextRedo() const { return CanRedo() ? &steps_[done_] : nullptr; }
    // Moves back over the newest step done, or forward over the next undone; the step moved over.
    const TEditStep& StepBack();
    const TEditStep& StepForward();
    std::size_t Count() const { return steps_.size(); }

private:
    std::deque<TEditStep> steps_;
    std::size_t done_ = 0;
};
