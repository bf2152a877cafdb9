// Timings of the comparison with the backup on a generated file of 100,000 records: every
// difference of the file with 1,000 values changed, and one record compared again after a change.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "handling/BackupComparison.h"

namespace {

constexpr int RecordCount = 100000;
constexpr int ChangedCount = 1000;

constexpr std::array<const char*, 32> CarValues = {
    "1200.0", "2.0",  "4.3",  "1.3",  "0.0",   "0.0",  "-0.15", "75",   "0.85", "0.80", "0.50",
    "5",      "190.0", "30.0", "R",    "P",     "9.0",  "0.50",  "0",    "35.0", "1.20", "0.12",
    "0.25",   "0.70", "22000", "0.28", "-0.14", "0.50", "0.30",  "2000", "1",    "1"};

std::string RecordLine(int record, const char* mass) {
    std::string line = "VEHICLE" + std::to_string(record) + " " + mass;
    for (std::size_t value = 1; value < CarValues.size(); ++value) line += std::string(" ") + CarValues[value];
    return line;
}

const THandlingFile& Backup() {
    static const THandlingFile lines = [] {
        std::vector<std::string> text = {"; generated handling file"};
        for (int record = 0; record < RecordCount; ++record) text.push_back(RecordLine(record, CarValues[0]));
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
            edited.Put(1 + record, RecordLine(record, "1400"));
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
    const std::string line = RecordLine(RecordCount / 2, "1400");
    for (auto _ : state) benchmark::DoNotOptimize(comparison.Compare(1 + RecordCount / 2, line));
}
BENCHMARK(BM_OneRecordAgain)->Unit(benchmark::kMicrosecond);

void BM_ReadingTheBackup(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(TBackupComparison(Backup()));
}
BENCHMARK(BM_ReadingTheBackup)->Unit(benchmark::kMillisecond);

}  // namespace
