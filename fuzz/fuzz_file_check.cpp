// Fuzzes the check of a handling file made from the bytes: it never fails, every problem names a
// line inside the file (or none, for the whole file), a line that names a vehicle is a record
// line, and every problem has its sentence.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzProperties.h"
#include "handling/FileCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const THandlingFile lines(TStringList::SplitText(bytes));
    try {
        for (const TFileProblem& problem : CheckHandlingFile(lines, size)) {
            Require(problem.Line >= 0 && problem.Line <= lines.Count(), "a problem's line is inside the file");
            const bool wholeFile = problem.Kind == TProblemKind::NoEndLine || problem.Kind == TProblemKind::LargeFile;
            Require(wholeFile == (problem.Line == 0), "only the whole file's problems name no line");
            if (!problem.Vehicle.empty())
                Require(!IsCommentLine(lines.Get(problem.Line - 1)), "a problem with a vehicle is on a record line");
            Require(!EnglishSentence(problem).empty(), "every problem has its sentence");
        }
    } catch (...) {
        StopOnUnexpectedFailure("the file check");
    }
    return 0;
}
