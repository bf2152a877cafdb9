// What the game cannot read in the handling file, in the main window: the problems window after a
// load and from its button, going to the record of a row, and the question before a save that
// would break the game's limits.
#include <string>

#include "platform/StartTrace.h"
#include "ui/Unit1.h"

std::vector<TForm5::TRow> TForm1::ProblemRows(const std::vector<TFileProblem>& Problems) const {
    std::vector<TForm5::TRow> rows;
    rows.reserve(Problems.size());
    for (const TFileProblem& problem : Problems) {
        const std::string& text = AddedTexts.at(static_cast<std::size_t>(ProblemsTextLine::FirstSentence + static_cast<int>(problem.Kind)));
        const std::string value = problem.Token >= 0 ? FieldLabel(problem.RecordKind, problem.Token) : std::string();
        rows.push_back({problem, problem.Line > 0 ? std::to_string(problem.Line) : std::string(), problem.Vehicle,
                        ProblemSentence(problem, text, value)});
    }
    return rows;
}

void TForm1::ShowLoadProblems() {
    const std::vector<TFileProblem> problems = Editing.FileProblems();
    TraceStartPhase("file checked");
    if (!problems.empty()) ShowProblems(problems);
}

void TForm1::ProblemsButtonClick() {
    if (!CheckFocusedValue()) return;
    ShowProblems(Editing.FileProblems());
}

void TForm1::ShowProblems(const std::vector<TFileProblem>& Problems) {
    const std::optional<TForm5::TRow> chosen = Form5->ListProblems(ProblemRows(Problems), AddedTexts);
    // A problem of the whole file has no record to show.
    if (chosen && chosen->Problem.Line > 0) ShowValuePlace(chosen->Problem.Line - 1, chosen->Problem.Token);
}

bool TForm1::SaveKeepsLimitsOrUserAgrees() {
    const std::vector<TFileProblem> limits = Editing.SaveLimitProblems();
    return limits.empty() || Form5->AskSaveAnyway(ProblemRows(limits), AddedTexts);
}
