// Timings of the comparison with the backup on a generated file of 100,000 records: every
// difference of the file with 1,000 values changed, and one record compared again after a change;
// then the same as the window meets them, through the editing model: the rows of the list of
// changes, and a value left changed with the marks of its record made anew.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <filesystem>
#include <fstream>

#include "bench/BenchView.h"
#include "bench/GeneratedRecords.h"
#include "editing/ChangeList.h"
#include "editing/EditingModel.h"
#include "handling/BackupComparison.h"
#include "platform/SysUtils.h"

namespace {

constexpr int RecordCount = 100000;
constexpr int ChangedCount = 1000;

const THandlingFile& Backup() {
    static const THandlingFile lines = [] {
        std::vector<std::string> text = {"; generated handling file"};
        for (int record = 0; record < RecordCount; ++record) text.push_back(GeneratedRecordLine(record));
        text.push_back(";the end");
        return THandlingFile(text);
    }();
    return lines;
}

// The backup with the mass of every hundredth record changed.
const THandlingFile& Edited() {
    static const THandlingFile lines = [] {
        THandlingFile edited = Backup();
        for (int changed = 0; changed < ChangedCount; ++changed) {
            const int record = changed * (RecordCount / ChangedCount);
            edited.Put(1 + record, GeneratedRecordLine(record, ' ', "1400"));
        }
        return edited;
    }();
    return lines;
}

void BM_EveryDifference(benchmark::State& state) {
    const TBackupComparison comparison(Backup());
    for (auto _ : state) {
        const std::vector<TRecordDifference> differences = comparison.CompareAll(Edited());
        if (differences.size() != ChangedCount) state.SkipWithError("not every change was found");
        benchmark::DoNotOptimize(differences);
    }
}
BENCHMARK(BM_EveryDifference)->Unit(benchmark::kMillisecond);

void BM_OneRecordAgain(benchmark::State& state) {
    const TBackupComparison comparison(Backup());
    const std::string line = GeneratedRecordLine(RecordCount / 2, ' ', "1400");
    for (auto _ : state) benchmark::DoNotOptimize(comparison.Compare(1 + RecordCount / 2, line));
}
BENCHMARK(BM_OneRecordAgain)->Unit(benchmark::kMicrosecond);

void BM_ReadingTheBackup(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(TBackupComparison(Backup()));
}
BENCHMARK(BM_ReadingTheBackup)->Unit(benchmark::kMillisecond);

// The lines as a file on disk, written once.
std::string WrittenFile(const char* name, const THandlingFile& lines) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
    std::ofstream file(path, std::ios::binary);
    for (int line = 0; line < lines.Count(); ++line) file << lines.Get(line) << "\r\n";
    return path.string();
}

// Texts as short as the window's, with nothing to look up.
class BenchTexts : public IChangeTexts {
public:
    std::string SectionName(int) const override { return "All vehicles"; }
    std::string ValueName(TRecordKind, int) const override { return "Mass"; }
    std::string ValueText(TRecordKind, int, const std::string& value) const override { return value; }
    std::string FlagName(int) const override { return "flag"; }
    std::string NewVehicle() const override { return "new vehicle"; }
    std::string FlagSet(bool set) const override { return set ? "on" : "off"; }
};

// The record controls and the marks as the window keeps them, with nothing drawn: after a change
// the shown record's values and the changed lines' list entries are compared anew.
class MarkingView : public BenchView {
public:
    void DifferencesChanged(const std::optional<std::vector<int>>& lines) override {
        if (model == nullptr || !lines) return;
        shownDiffers = model->ShownRecordDifference().Differs();
        for (int line : *lines) marked = model->RecordDiffers(line - model->SectionStart());
    }
    const TEditingModel* model = nullptr;
    bool shownDiffers = false;
    bool marked = false;
};

// The model on the edited file against its backup, a record in the middle shown.
struct MarkingEditor {
    MarkingEditor() {
        static const std::string handling = WrittenFile("wendrix-comparison-bench.cfg", Edited());
        static const std::string backup = WrittenFile("wendrix-comparison-bench.cfg.bak", Backup());
        model.LoadHandlingFile(handling);
        model.LoadBackup(backup);
        model.ListSection(0);
        model.ShowRecord(RecordCount / 2 + 1);
        view.model = &model;
    }
    MarkingView view;
    TEditingModel model{view};
};

void BM_RowsOfTheListOfChanges(benchmark::State& state) {
    MarkingEditor editor;
    const BenchTexts texts;
    for (auto _ : state) {
        const std::vector<TChangeRow> rows = ChangeRowsOf(editor.model, texts);
        if (rows.size() != ChangedCount) state.SkipWithError("not every change was listed");
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_RowsOfTheListOfChanges)->Unit(benchmark::kMillisecond);

// A mass left changed: the commit, its step, and the marks of the record made anew.
void BM_ValueLeftAndMarkedAgain(benchmark::State& state) {
    MarkingEditor editor;
    int n = 0;
    for (auto _ : state) {
        editor.view.controls[1].Text = IntToStr(1000 + ++n % 1000);
        editor.model.RecordControlsChanged();
        editor.model.CommitEdit();
    }
    if (!editor.view.marked) state.SkipWithError("the changed record was not marked");
}
BENCHMARK(BM_ValueLeftAndMarkedAgain)->Unit(benchmark::kMicrosecond);

}  // namespace
