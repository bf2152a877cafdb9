// The problems window: what the game cannot read in the handling file, a row each (the line, the
// vehicle, a sentence). After a load it offers Show (Return, a double click) and Close (Escape);
// before a save that would break the game's limits it asks, with "Save anyway" and Cancel
// (Return and Escape). Opened modally from the main window, which gives it the rows and shows the
// row chosen with Show once it has closed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "handling/FileCheck.h"
#include "platform/Controls.h"
#include "platform/Forms.h"

class TForm5 : public TForm {
public:
    // Builds the window; it stays hidden until problems are listed.
    TForm5();

    TListView* ListView1 = nullptr;
    TLabel* Label1 = nullptr;    // what the rows are, or that there are none
    TButton* Button1 = nullptr;  // Show, or Save anyway
    TButton* Button2 = nullptr;  // Close, or Cancel

    // A problem as the window lists it, in the shown language.
    struct TRow {
        TFileProblem Problem;
        std::string Line;     // the line's number; empty for the whole file
        std::string Vehicle;
        std::string Text;     // the sentence
    };

    // Lists the problems of a load with the texts of the language lines (by line) and returns once
    // the window is closed: the row Show chose; nothing when it was closed otherwise.
    std::optional<TRow> ListProblems(const std::vector<TRow>& rows, const std::vector<std::string>& texts);
    // Names the limits a save would break and returns once the window is closed: true for "Save
    // anyway", false for Cancel and any other way of closing it.
    bool AskSaveAnyway(const std::vector<TRow>& rows, const std::vector<std::string>& texts);
    // Lay the window out as ListProblems and AskSaveAnyway show it.
    void PrepareProblems(const std::vector<TRow>& rows, const std::vector<std::string>& texts);
    void PrepareSaveQuestion(const std::vector<TRow>& rows, const std::vector<std::string>& texts);

    // The rows listed last.
    const std::vector<TRow>& Rows() const { return rows_; }

    void ListView1DblClick();
    void Button1Click();
    void Button2Click();

private:
    enum class TMode { Load, Save };
    void Prepare(TMode mode, const std::vector<TRow>& rows, const std::vector<std::string>& texts);

    TMode mode_ = TMode::Load;
    std::vector<TRow> rows_;
    std::optional<TRow> chosen_;
    bool saveAnyway_ = false;
};

extern TForm5* Form5;
