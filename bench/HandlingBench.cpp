// Timings of the handling file's hot paths on a generated file far larger than a real one:
// splitting its bytes, loading it and listing every section's names, the check of what the game
// cannot read (run at every load and before every save), one record line's tokens, number
// entry, saving, and applying a language file.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/GeneratedRecords.h"
#include "handling/FileCheck.h"
#include "handling/HandlingFile.h"
#include "handling/NumberEntry.h"
#include "handling/RecordFields.h"
#include "platform/SysUtils.h"
#include "platform/TextList.h"
#include "startup/LanguageFile.h"

namespace {

// Four sections of 2,000 records make 8,000 records, the count that ListSectionNames reserves and
// that the item rates below report.
constexpr int SectionCount = 4;
constexpr int RecordsPerSection = 2000;
constexpr int RecordCount = SectionCount * RecordsPerSection;

// Every fifth record is separated by tabs, as hand-edited files often are.
std::string MakeRecordLine(int record) { return GeneratedRecordLine(record, record % 5 == 0 ? '\t' : ' '); }

// Section 0 follows the three heading comments directly, and each later section opens with its own
// comment line. That makes 3 + 8,000 + 3 + 1 = 8,007 lines, each ended by CRLF.
std::string MakeHandlingText() {
    std::string text = "; generated handling file\r\n; 33 columns per record\r\n;\r\n";
    for (int section = 0; section < SectionCount; ++section) {
        if (section > 0) text += "; --- section " + std::to_string(section) + " ---\r\n";
        for (int record = 0; record < RecordsPerSection; ++record)
            text += MakeRecordLine(section * RecordsPerSection + record) + "\r\n";
    }
    return text + "; end of file\r\n";
}

// Built on first use and kept for the whole run, so generating the text is never inside a timed
// loop.
const std::string& HandlingText() {
    static const std::string text = MakeHandlingText();
    return text;
}

// Split once from the shared text; every benchmark that only reads lines uses this one copy.
const THandlingFile& HandlingLines() {
    static const THandlingFile lines(TStringList::SplitText(HandlingText()));
    return lines;
}

// A fresh folder under the system's temporary folder, removed with everything in it.
class TTempFolder {
public:
    // The non-error_code create_directory returns false when the name already exists and throws on
    // other failures, so the loop only retries on a name clash.
    TTempFolder() {
        std::random_device random;
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        do {
            // A random number in the name keeps two runs from sharing a folder.
            path_ = base / ("wendrix-bench-" + std::to_string(random()));
        } while (!std::filesystem::create_directory(path_));
    }
    // The error_code overload keeps the destructor from throwing; anything left behind is simply
    // not removed.
    ~TTempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Copies are forbidden so that only one object ever removes the folder.
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Binary mode writes the CRLF line ends byte for byte. A failed open or write leaves the stream
// failed, and that surfaces as EFileError.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw EFileError("cannot write " + path);
}

// For each section index, this collects GetRecordName of every line that WalkSectionLines passes
// on from FindSectionStart's result. Reserving RecordCount names keeps vector regrowth out of the
// timing.
std::vector<std::string> ListSectionNames(const THandlingFile& lines) {
    std::vector<std::string> names;
    names.reserve(RecordCount);
    for (int section = 0; section < SectionCount; ++section)
        WalkSectionLines(lines, FindSectionStart(lines, section),
                         [&names](const std::string& line) { names.push_back(GetRecordName(line)); });
    return names;
}

// The per-iteration counts are multiplied by the iteration count, so the report shows items and
// bytes per second. For example, 8,000 records over 50 iterations gives 400,000 items.
void CountProcessed(benchmark::State& state, std::int64_t items, std::int64_t bytes) {
    state.SetItemsProcessed(state.iterations() * items);
    state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_SplitText(benchmark::State& state) {
    const std::string& text = HandlingText();
    // Holds the line count of the last split, which is the same on every iteration, for the rate
    // after the loop.
    std::size_t lineCount = 0;
    for (auto _ : state) {
        const std::vector<std::string> lines = TStringList::SplitText(text);
        lineCount = lines.size();
        // Passing the data pointer keeps the split from being optimised away as unused.
        benchmark::DoNotOptimize(lines.data());
    }
    CountProcessed(state, static_cast<std::int64_t>(lineCount), static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_SplitText)->Unit(benchmark::kMillisecond);

void BM_ListSectionNames(benchmark::State& state) {
    const THandlingFile& lines = HandlingLines();
    for (auto _ : state) {
        const std::vector<std::string> names = ListSectionNames(lines);
        benchmark::DoNotOptimize(names.data());
    }
    // Only the names are read, so bytes per second would flatter it.
    state.SetItemsProcessed(state.iterations() * RecordCount);
}
BENCHMARK(BM_ListSectionNames)->Unit(benchmark::kMillisecond);

// What opening a game folder costs: read the file, then list the names of every section.
void BM_LoadAndListSections(benchmark::State& state) {
    // The folder outlives the loop, and the file is written once before timing starts. Each
    // iteration loads into a fresh THandlingFile, so no state carries over between loads.
    const TTempFolder folder;
    const std::string path = folder.File("handling.cfg");
    WriteBytes(path, HandlingText());
    for (auto _ : state) {
        THandlingFile lines;
        lines.LoadFromFile(path);
        const std::vector<std::string> names = ListSectionNames(lines);
        benchmark::DoNotOptimize(names.data());
    }
    // Items are the 8,000 records listed, and bytes are the whole file read.
    CountProcessed(state, RecordCount, static_cast<std::int64_t>(HandlingText().size()));
}
BENCHMARK(BM_LoadAndListSections)->Unit(benchmark::kMillisecond);

// The check that every load runs, and the one of the game's limits before a save.
void BM_CheckHandlingFile(benchmark::State& state) {
    const THandlingFile& lines = HandlingLines();
    for (auto _ : state) {
        // The size passed is that of the generated text, which matches the file these lines were
        // split from.
        const std::vector<TFileProblem> problems = CheckHandlingFile(lines, HandlingText().size());
        benchmark::DoNotOptimize(problems.data());
    }
    CountProcessed(state, RecordCount, static_cast<std::int64_t>(HandlingText().size()));
}
BENCHMARK(BM_CheckHandlingFile)->Unit(benchmark::kMillisecond);

void BM_WrittenLimitProblems(benchmark::State& state) {
    const THandlingFile& lines = HandlingLines();
    for (auto _ : state) {
        const std::vector<TFileProblem> problems = WrittenLimitProblems(lines);
        benchmark::DoNotOptimize(problems.data());
    }
    CountProcessed(state, RecordCount, static_cast<std::int64_t>(HandlingText().size()));
}
BENCHMARK(BM_WrittenLimitProblems)->Unit(benchmark::kMillisecond);

// The line is bound per benchmark by BENCHMARK_CAPTURE, so one body times both separators.
void BM_SplitRecordLine(benchmark::State& state, const std::string& line) {
    for (auto _ : state) {
        const TRecordTokens tokens = SplitRecordLine(line);
        benchmark::DoNotOptimize(tokens.Lines().data());
    }
    // Each split yields RecordTokenCount tokens; bytes are the input line's length.
    CountProcessed(state, RecordTokenCount, static_cast<std::int64_t>(line.size()));
}
BENCHMARK_CAPTURE(BM_SplitRecordLine, spaces, MakeRecordLine(1));
// Record 0 is tab-separated because 0 % 5 == 0, and record 1 uses spaces.
BENCHMARK_CAPTURE(BM_SplitRecordLine, tabs, MakeRecordLine(0));

void BM_JoinRecordTokens(benchmark::State& state) {
    // Split once outside the loop, so only the join is timed.
    const TRecordTokens tokens = SplitRecordLine(MakeRecordLine(1));
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string line = JoinRecordTokens(tokens);
        size = line.size();
        benchmark::DoNotOptimize(line.data());
    }
    // The byte rate uses the joined line's size from the last iteration.
    CountProcessed(state, RecordTokenCount, static_cast<std::int64_t>(size));
}
BENCHMARK(BM_JoinRecordTokens);

// The 26 number tokens of a record with their fields' bounds, as the commit checks them.
struct TCheckedText {
    std::string Text;
    TFieldBounds Bounds;
};

// Takes record 1's token text for every field whose kind is Number, paired with that field's
// bounds, in RecordFields' order.
std::vector<TCheckedText> RecordNumbers() {
    const TRecordTokens tokens = SplitRecordLine(MakeRecordLine(1));
    std::vector<TCheckedText> numbers;
    for (const TRecordField& field : RecordFields())
        if (field.Kind == TFieldKind::Number) numbers.push_back({tokens.Get(field.Token), field.Bounds});
    return numbers;
}

void BM_ParseFieldNumber(benchmark::State& state) {
    const std::vector<TCheckedText> numbers = RecordNumbers();
    for (auto _ : state) {
        for (const TCheckedText& number : numbers) benchmark::DoNotOptimize(ParseFieldNumber(number.Text));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(numbers.size()));
}
BENCHMARK(BM_ParseFieldNumber);

void BM_CheckedFieldText(benchmark::State& state) {
    // As typed: a decimal comma, values beyond a bound and long digit strings too.
    std::vector<TCheckedText> numbers = RecordNumbers();
    numbers.push_back({"0,85", {0, 1}});
    numbers.push_back({"75000", {1, 50000}});
    numbers.push_back({"-12.5", {-10, 10}});
    numbers.push_back({"3.14159265358979323846", {0, 20}});
    // Every text is checked once per iteration, so the items are the record's numbers plus the
    // four typed ones.
    for (auto _ : state) {
        for (const TCheckedText& number : numbers) {
            const std::string checked = CheckedFieldText(number.Text, number.Bounds);
            benchmark::DoNotOptimize(checked.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(numbers.size()));
}
BENCHMARK(BM_CheckedFieldText);

void BM_FormatFieldNumber(benchmark::State& state) {
    // 0.1 + 0.2 is 0.30000000000000004 as a double, so the formatter meets a value whose exact
    // digits run long.
    const std::array<double, 6> values = {1200.0, -0.15, 0.85, 22000, 0.1 + 0.2, 99999};
    for (auto _ : state) {
        for (const double value : values) {
            const std::string text = FormatFieldNumber(value);
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_FormatFieldNumber);

// The save replaces the file atomically and syncs it, so the disk's flush dominates.
void BM_SaveToFile(benchmark::State& state) {
    const TTempFolder folder;
    const std::string path = folder.File("handling.cfg");
    const THandlingFile& lines = HandlingLines();
    // Each iteration saves the same unchanged lines over the file written by the previous one.
    for (auto _ : state) lines.SaveToFile(path);
    CountProcessed(state, lines.Count(), static_cast<std::int64_t>(HandlingText().size()));
}
// Real time is used because CPU time would leave out the wait for the disk.
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// A language target that does no work beyond counting, so the benchmark times applying the lines
// and not any widget.
class TCountingTargets : public ILanguageTargets {
public:
    // Each text is counted by calls and bytes so the calls have a result the optimiser must keep.
    void SetText(int, const std::string& text) override { Take(text); }
    // Clearing counts as a call but has no text to add.
    void ClearItems(TChoiceList) override { ++calls_; }
    void AddItem(TChoiceList, const std::string& text) override { Take(text); }
    void SetMessageText(int, const std::string& text) override { Take(text); }
    std::size_t Bytes() const { return bytes_; }

private:
    void Take(const std::string& text) {
        ++calls_;
        bytes_ += text.size();
    }
    std::size_t calls_ = 0;
    std::size_t bytes_ = 0;
};

void BM_ApplyLanguageLines(benchmark::State& state) {
    TStringList lines;
    // One plain line for each of the LanguageLineCount lines that ApplyLanguageLines reads.
    for (int line = 0; line < LanguageLineCount; ++line) lines.Add("Language line " + std::to_string(line));
    TCountingTargets targets;
    for (auto _ : state) ApplyLanguageLines(lines, targets);
    // The byte total grows across all iterations; reading it after the loop keeps the calls from
    // being dropped.
    benchmark::DoNotOptimize(targets.Bytes());
    // Items per second count the steps of LanguageSteps that one apply runs through.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(LanguageSteps().size()));
}
BENCHMARK(BM_ApplyLanguageLines);

}  // namespace
