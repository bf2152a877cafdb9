// Timings of the edit history on a generated file of 100,000 records (about 14 MB): a value left
// (one step), an undo and a redo, each on a section of 25,000 records; and the memory that
// 10,000 value steps take.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchView.h"
#include "bench/GeneratedRecords.h"
#include "editing/EditingModel.h"
#include "platform/SysUtils.h"

namespace {

constexpr int SectionCount = 4;
constexpr int RecordsPerSection = 25000;

std::string MakeHandlingFile() {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "wendrix-history-bench.cfg";
    std::ofstream file(path, std::ios::binary);
    file << "; generated handling file\r\n";
    for (int section = 0; section < SectionCount; ++section) {
        file << "; section " << section << "\r\n";
        for (int record = 0; record < RecordsPerSection; ++record) {
            file << GeneratedRecordLine(section * RecordsPerSection + record) << "\r\n";
        }
    }
    file << ";the end\r\n";
    return path.string();
}

const std::string& HandlingPath() {
    static const std::string path = MakeHandlingFile();
    return path;
}

// The model on the big file, its last section listed and a record in its middle shown.
struct Editor {
    Editor() {
        model.LoadHandlingFile(HandlingPath());
        model.ListSection(SectionCount - 1);
        model.ShowRecord(RecordsPerSection / 2);
    }
    // The user types a mass and leaves the field: one step.
    void LeaveMass(int n) {
        view.controls[1].Text = IntToStr(1000 + n % 1000);
        model.RecordControlsChanged();
        model.CommitEdit();
    }
    BenchView view;
    TEditingModel model{view};
};

void BM_ValueStep(benchmark::State& state) {
    Editor editor;
    int n = 0;
    for (auto _ : state) editor.LeaveMass(++n);
}
BENCHMARK(BM_ValueStep)->Unit(benchmark::kMicrosecond);

void BM_Undo(benchmark::State& state) {
    Editor editor;
    int n = 0;
    for (auto _ : state) {
        if (!editor.model.History().CanUndo()) {
            state.PauseTiming();
            for (int step = 0; step < 1000; ++step) editor.LeaveMass(++n);
            state.ResumeTiming();
        }
        editor.model.Undo();
    }
}
BENCHMARK(BM_Undo)->Unit(benchmark::kMicrosecond);

void BM_Redo(benchmark::State& state) {
    Editor editor;
    int n = 0;
    for (auto _ : state) {
        if (!editor.model.History().CanRedo()) {
            state.PauseTiming();
            for (int step = 0; step < 1000; ++step) editor.LeaveMass(++n);
            while (editor.model.History().CanUndo()) editor.model.Undo();
            state.ResumeTiming();
        }
        editor.model.Redo();
    }
}
BENCHMARK(BM_Redo)->Unit(benchmark::kMicrosecond);

// The heap that 10,000 value steps take, as the history keeps them.
void BM_MemoryOf10000ValueSteps(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Editor editor;
        const std::size_t before = mallinfo2().uordblks;
        state.ResumeTiming();
        for (int step = 0; step < 10000; ++step) editor.LeaveMass(step);
        state.PauseTiming();
        state.counters["MiB"] = static_cast<double>(mallinfo2().uordblks - before) / (1024.0 * 1024.0);
        state.counters["steps"] = static_cast<double>(editor.model.History().Count());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MemoryOf10000ValueSteps)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
