// The problems window's design, its wiring and its handlers.
#include "ui/Unit5.h"

#include "startup/LanguageFile.h"

TForm5* Form5 = nullptr;

namespace {

// Wide enough for "Save anyway" in every language, as the main window's restore buttons are.
constexpr int Margin = 8, ButtonWidth = 137, ButtonHeight = 25;

const std::string& TextOf(const std::vector<std::string>& texts, int line) { return texts.at(static_cast<std::size_t>(line)); }

// The cells follow the three columns: line, vehicle, problem.
std::vector<std::vector<std::string>> CellsOf(const std::vector<TForm5::TRow>& rows) {
    std::vector<std::vector<std::string>> cells;
    cells.reserve(rows.size());
    for (const TForm5::TRow& row : rows) cells.push_back({row.Line, row.Vehicle, row.Text});
    return cells;
}

}  // namespace

TForm5::TForm5() : TForm("Form5") {
    SetCaption("Problems in handling.cfg");
    SetBorderStyle(TBorderStyle::bsSingle);
    SetBounds(160, 150, 560, 330);
    SetClientWidth(560);
    SetClientHeight(330);
    SetFont(TFont{"MS Sans Serif", -11});
    SetIcon(":/icon.png");

    Label1 = Make<TLabel>(this, "Label1");
    Label1->SetBounds(Margin, Margin, 544, 13);

    ListView1 = Make<TListView>(this, "ListView1");
    ListView1->SetBounds(Margin, 26, 544, 263);
    ListView1->SetTabOrder(0);
    ListView1->OnDblClick = TNotifyEvent(this, &TForm5::ListView1DblClick);

    Button1 = Make<TButton>(this, "Button1");
    Button1->SetBounds(Margin, 297, ButtonWidth, ButtonHeight);
    Button1->SetTabOrder(1);
    Button1->SetCaption("Show");
    Button1->SetDefault(true);
    Button1->OnClick = TNotifyEvent(this, &TForm5::Button1Click);

    Button2 = Make<TButton>(this, "Button2");
    // Close is aligned to the right edge: x = 560 - 8 - 137 = 415.
    Button2->SetBounds(560 - Margin - ButtonWidth, 297, ButtonWidth, ButtonHeight);
    Button2->SetTabOrder(2);
    Button2->SetCaption("Close");
    Button2->SetCancel(true);
    Button2->OnClick = TNotifyEvent(this, &TForm5::Button2Click);
}

std::optional<TForm5::TRow> TForm5::ListProblems(const std::vector<TRow>& rows, const std::vector<std::string>& texts) {
    // Open already: the window is the user's until it closes.
    if (ModalShowing()) return std::nullopt;
    PrepareProblems(rows, texts);
    ShowModal();
    // chosen_ is set only by Show in load mode, so Close returns nothing.
    return chosen_;
}

bool TForm5::AskSaveAnyway(const std::vector<TRow>& rows, const std::vector<std::string>& texts) {
    // When the window is already open, the answer is no, so nothing is saved.
    if (ModalShowing()) return false;
    PrepareSaveQuestion(rows, texts);
    ShowModal();
    return saveAnyway_;
}

void TForm5::PrepareProblems(const std::vector<TRow>& rows, const std::vector<std::string>& texts) {
    Prepare(TMode::Load, rows, texts);
}

void TForm5::PrepareSaveQuestion(const std::vector<TRow>& rows, const std::vector<std::string>& texts) {
    Prepare(TMode::Save, rows, texts);
}

void TForm5::Prepare(TMode mode, const std::vector<TRow>& rows, const std::vector<std::string>& texts) {
    mode_ = mode;
    rows_ = rows;
    chosen_.reset();
    // Both results are reset on each opening, so an earlier answer or choice is never returned
    // again.
    saveAnyway_ = false;
    const bool load = mode == TMode::Load;
    SetCaption(TextOf(texts, ProblemsTextLine::WindowCaption));
    ListView1->SetColumns({{TextOf(texts, ProblemsTextLine::LineColumn), 48},
                           {TextOf(texts, ProblemsTextLine::VehicleColumn), 96},
                           {TextOf(texts, ProblemsTextLine::ProblemColumn), 380}});
    ListView1->SetRows(CellsOf(rows_));
    // Save mode always asks its question; load mode says there is no problem when the list is
    // empty, and otherwise gives its note.
    const int note = !load ? ProblemsTextLine::SaveQuestion
                     : rows_.empty() ? ProblemsTextLine::NoProblem
                                     : ProblemsTextLine::LoadNote;
    Label1->SetCaption(TextOf(texts, note));
    Button1->SetCaption(TextOf(texts, load ? ProblemsTextLine::ShowButton : ProblemsTextLine::SaveAnywayButton));
    Button2->SetCaption(TextOf(texts, load ? ProblemsTextLine::CloseButton : ProblemsTextLine::CancelButton));
    // Return shows a row, but never saves a file the game cannot read: that takes the button.
    Button1->SetDefault(load);
    // In save mode Return presses Cancel.
    Button2->SetDefault(!load);
    // Show is disabled on an empty problem list, while Save anyway stays enabled in save mode even
    // without rows.
    Button1->SetEnabled(!load || !rows_.empty());
    if (rows_.empty()) {
        Button2->SetFocus();
        return;
    }
    // The first row is made current, so Return or Show at once picks it.
    ListView1->SelectRows({0}, 0);
    ListView1->SetFocus();
}

void TForm5::ListView1DblClick() {
    // In save mode a double click does nothing, since saving takes the button.
    if (mode_ == TMode::Load) Button1Click();
}

void TForm5::Button1Click() {
    if (mode_ == TMode::Save) {
        // Only this path sets saveAnyway_, so closing in any other way answers no.
        saveAnyway_ = true;
        Close();
        return;
    }
    const int row = ListView1->CurrentRow();
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    chosen_ = rows_[static_cast<std::size_t>(row)];
    Close();
}

// Closing leaves chosen_ empty and saveAnyway_ false, whichever mode the window is in.
void TForm5::Button2Click() { Close(); }
