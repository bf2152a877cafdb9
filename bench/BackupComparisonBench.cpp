// Timings of the comparison with the backup on a generated file of 100,000 records: every
// difference of the file with 1,000 values changed, and one record compared again after a change.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/GeneratedRecords.h"
#include "handling/BackupComparison.h"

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

}  // namespace
