// The list of changes' design, its wiring and its handlers.
#include "ui/Unit4.h"

#include <algorithm>

#include "platform/Application.h"
#include "startup/LanguageFile.h"

TForm4* Form4 = nullptr;

namespace {

// ButtonStep is a button's width plus an 8-pixel gap between buttons.
constexpr int Margin = 8, ButtonWidth = 105, ButtonHeight = 25, ButtonStep = 113;

const std::string& TextOf(const std::vector<std::string>& texts, int line) { return texts.at(static_cast<std::size_t>(line)); }

std::vector<std::vector<std::string>> CellsOf(const std::vector<TChangeRow>& rows) {
    std::vector<std::vector<std::string>> cells;
    cells.reserve(rows.size());
    // The cell order matches the five columns that ApplyTexts sets.
    for (const TChangeRow& row : rows) cells.push_back({row.Section, row.Vehicle, row.Value, row.Backup, row.Now});
    return cells;
}

}  // namespace

TForm4::TForm4() : TForm("Form4") {
    SetCaption("Changes from the backup");
    SetBorderStyle(TBorderStyle::bsSingle);
    SetBounds(150, 140, 560, 330);
    SetClientWidth(560);
    SetClientHeight(330);
    SetFont(TFont{"MS Sans Serif", -11});
    SetIcon(":/icon.png");
    // Keys reach FormShortCut, which takes the copy shortcut before the controls do.
    OnShortCut = TShortCutEvent(this, &TForm4::FormShortCut);

    ListView1 = Make<TListView>(this, "ListView1");
    ListView1->SetBounds(Margin, Margin, 544, 265);
    ListView1->SetTabOrder(0);
    ListView1->OnDblClick = TNotifyEvent(this, &TForm4::ListView1DblClick);

    Label1 = Make<TLabel>(this, "Label1");
    Label1->SetBounds(Margin, 280, 200, 13);

    const auto makeButton = [this](const char* name, int column, int order, void (TForm4::*click)()) {
        TButton* button = Make<TButton>(this, name);
        button->SetBounds(Margin + column * ButtonStep, 297, ButtonWidth, ButtonHeight);
        button->SetTabOrder(order);
        button->OnClick = TNotifyEvent(this, click);
        return button;
    };
    Button1 = makeButton("Button1", 0, 1, &TForm4::Button1Click);
    Button1->SetCaption("Show");
    Button1->SetDefault(true);
    Button2 = makeButton("Button2", 1, 2, &TForm4::Button2Click);
    Button2->SetCaption("Restore");
    Button3 = makeButton("Button3", 2, 3, &TForm4::Button3Click);
    Button3->SetCaption("Copy");
    // Column 4 rather than 3 leaves one step of space between Copy and Close.
    Button4 = makeButton("Button4", 4, 4, &TForm4::Button4Click);
    Button4->SetCaption("Close");
    Button4->SetCancel(true);
}

std::optional<TChangeRow> TForm4::ListChanges(const TSource& source, const std::vector<std::string>& texts) {
    // Open already: the window is the user's until it closes.
    if (ModalShowing()) return std::nullopt;
    PrepareChanges(source, texts);
    ShowModal();
    // The source's texts and model are the caller's, for the time the window is open.
    source_ = {};
    return chosen_;
}

void TForm4::PrepareChanges(const TSource& source, const std::vector<std::string>& texts) {
    source_ = source;
    // The choice is reset so that a Show from an earlier opening is not returned again.
    chosen_.reset();
    ApplyTexts(texts);
    ShowRows(0);
}

void TForm4::ApplyTexts(const std::vector<std::string>& texts) {
    SetCaption(TextOf(texts, ChangesTextLine::WindowCaption));
    ListView1->SetColumns({{TextOf(texts, ChangesTextLine::SectionColumn), 112},
                           {TextOf(texts, ChangesTextLine::VehicleColumn), 80},
                           {TextOf(texts, ChangesTextLine::ValueColumn), 168},
                           {TextOf(texts, ChangesTextLine::BackupColumn), 80},
                           {TextOf(texts, ChangesTextLine::NowColumn), 80}});
    Button1->SetCaption(TextOf(texts, ChangesTextLine::ShowButton));
    Button2->SetCaption(TextOf(texts, ChangesTextLine::RestoreButton));
    Button3->SetCaption(TextOf(texts, ChangesTextLine::CopyButton));
    Button4->SetCaption(TextOf(texts, ChangesTextLine::CloseButton));
}

void TForm4::ShowRows(int current) {
    // The rows are asked for anew each time, so after a restore the list shows the source's state
    // as it is now.
    rows_ = source_.Rows();
    ListView1->SetRows(CellsOf(rows_));
    const bool any = !rows_.empty();
    Label1->SetCaption(any ? std::string() : source_.EmptyNote);
    // With no rows only Close stays enabled, and focus goes to it.
    for (TButton* button : {Button1, Button2, Button3}) button->SetEnabled(any);
    if (!any) {
        Button4->SetFocus();
        return;
    }
    // The index is clamped to the last row: restoring row 4 of five leaves four rows, and row 3
    // becomes current.
    const int row = std::min(current, static_cast<int>(rows_.size()) - 1);
    ListView1->SelectRows({row}, row);
    ListView1->SetFocus();
}

void TForm4::ListView1DblClick() { Button1Click(); }

void TForm4::Button1Click() {
    const int row = ListView1->CurrentRow();
    // With no current row, CurrentRow is below 0 and nothing is chosen.
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    chosen_ = rows_[static_cast<std::size_t>(row)];
    Close();
}

void TForm4::Button2Click() {
    const std::vector<int> selected = ListView1->SelectedRows();
    if (selected.empty()) return;
    std::vector<TValuePlace> places;
    for (int row : selected) places.push_back(rows_.at(static_cast<std::size_t>(row)).Place);
    // All selected rows are restored in one call, then the list is refilled.
    source_.Restore(places);
    // The list goes on where the first restored row was.
    ShowRows(selected.front());
}

// All listed rows are copied, not only the selected ones.
void TForm4::Button3Click() { Application->SetClipboardText(ChangeRowsText(rows_)); }

void TForm4::Button4Click() { Close(); }

void TForm4::FormShortCut(TShortCut Key, bool& Handled) {
    if (Key != TShortCut{'C'}) return;
    // The key is marked handled even when the list is empty, so it reaches no other control.
    Handled = true;
    if (!rows_.empty()) Button3Click();
}
