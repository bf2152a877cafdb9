// The list of changes: every value that differs from the backup, a row each (section, vehicle,
// value, the backup's value, the value now), with Show (Return, a double click), Restore, Copy
// (Ctrl+C) and Close (Escape). Opened modally from the main window, which gives it the rows and
// the restore, and shows the row chosen with Show once it has closed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editing/ChangeList.h"
#include "platform/Controls.h"
#include "platform/Forms.h"

class TForm4 : public TForm {
public:
    // Builds the window as designed; it stays hidden until the changes are listed.
    TForm4();

    TListView* ListView1 = nullptr;
    TLabel* Label1 = nullptr;    // why the list is empty
    TButton* Button1 = nullptr;  // Show
    TButton* Button2 = nullptr;  // Restore
    TButton* Button3 = nullptr;  // Copy
    TButton* Button4 = nullptr;  // Close

    // What the window lists and does: the rows as they are now, the restore of places (after
    // which the rows are asked for again), and the note shown when there are none.
    struct TSource {
        std::function<std::vector<TChangeRow>()> Rows;
        std::function<void(const std::vector<TValuePlace>&)> Restore;
        std::string EmptyNote;
    };

    // Lists the changes with the texts of the language lines (by line) and returns once the
    // window is closed: the row Show chose; nothing when it was closed otherwise.
    std::optional<TChangeRow> ListChanges(const TSource& source, const std::vector<std::string>& texts);
    // Lays the window out as ListChanges shows it.
    void PrepareChanges(const TSource& source, const std::vector<std::string>& texts);

    void ListView1DblClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    // Ctrl+C copies, as the copy button does.
    void FormShortCut(TShortCut Key, bool& Handled);

private:
    void ApplyTexts(const std::vector<std::string>& texts);
    // Fills the list from the source; the row `current` (or the last) is selected and current.
    void ShowRows(int current);

    TSource source_;
    std::vector<TChangeRow> rows_;
    std::optional<TChangeRow> chosen_;
};

extern TForm4* Form4;
