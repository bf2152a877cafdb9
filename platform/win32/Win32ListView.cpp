// The list view: comctl32's report view, rows in columns under a header, on rows the widget
// keeps itself. The control holds no texts (a virtual list, LVS_OWNERDATA): it asks for each one
// it draws, so that a list of any length is set at once. It keeps the selection and the current
// row, which the user changes by mouse and keyboard. It wants neither Return nor Escape, which
// the message loop hands to the window as dialog keys (Win32Input.cpp).
#include <algorithm>

#include "platform/Cp1252.h"
#include "platform/win32/Win32Private.h"

namespace win32 {

namespace {

void SetRowState(HWND view, int row, UINT state, UINT mask) {
    LVITEMW item{};
    item.state = state;
    item.stateMask = mask;
    SendMessageW(view, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

int NextRow(HWND view, int after, UINT flags) {
    return static_cast<int>(SendMessageW(view, LVM_GETNEXTITEM, static_cast<WPARAM>(after), MAKELPARAM(flags, 0)));
}

// `text` begins with `start`, whatever the case of either.
bool BeginsWith(const std::wstring& text, const std::wstring& start) {
    return text.size() >= start.size() &&
           CompareStringOrdinal(text.c_str(), static_cast<int>(start.size()), start.c_str(),
                                static_cast<int>(start.size()), TRUE) == CSTR_EQUAL;
}

class Win32ListView : public Win32Control<IListViewWidget> {
public:
    Win32ListView(IWidget& parent, IWidgetEvents& events)
        : Win32Control(parent, WC_LISTVIEWW,
                       WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_OWNERDATA | LVS_NOSORTHEADER,
                       WS_EX_CLIENTEDGE),
          events_(events) {}

    void SetColumns(const std::vector<TListColumn>& columns) override {
        columns_ = columns;
        if (!Made()) return;
        while (SendMessageW(WindowIfMade(), LVM_DELETECOLUMN, 0, 0) != FALSE) {
        }
        ShowColumns();
        ShowRowsAnew();
    }
    void SetRows(const std::vector<std::vector<std::string>>& rows) override {
        rows_ = rows;
        if (Made()) ShowRowsAnew();
    }
    // Without its window, the list has no selection yet.
    std::vector<int> SelectedRows() const override {
        std::vector<int> rows;
        if (!Made()) return rows;
        for (int row = NextRow(WindowIfMade(), -1, LVNI_SELECTED); row >= 0 && (rows.empty() || row > rows.back());
             row = NextRow(WindowIfMade(), row, LVNI_SELECTED))
            rows.push_back(row);
        return rows;
    }
    int CurrentRow() const override { return Made() ? NextRow(WindowIfMade(), -1, LVNI_FOCUSED) : -1; }
    // The selection mark goes with the current row: Shift with an arrow key selects from there.
    void SelectRows(const std::vector<int>& rows, int current) override {
        const HWND view = Handle();
        SetRowState(view, -1, 0, LVIS_SELECTED);
        for (const int row : rows)
            if (IsRow(row)) SetRowState(view, row, LVIS_SELECTED, LVIS_SELECTED);
        if (IsRow(current)) {
            SetRowState(view, current, LVIS_FOCUSED, LVIS_FOCUSED);
            SendMessageW(view, LVM_SETSELECTIONMARK, 0, current);
            SendMessageW(view, LVM_ENSUREVISIBLE, static_cast<WPARAM>(current), FALSE);
            return;
        }
        if (const int focused = CurrentRow(); focused >= 0) SetRowState(view, focused, 0, LVIS_FOCUSED);
        SendMessageW(view, LVM_SETSELECTIONMARK, 0, -1);
    }

    void DpiChanged() override {
        ControlWindow::DpiChanged();
        if (!Made()) return;
        for (std::size_t column = 0; column < columns_.size(); ++column)
            SendMessageW(WindowIfMade(), LVM_SETCOLUMNWIDTH, column, Form().Scale(columns_[column].Width));
    }

    LRESULT NotifyOf(NMHDR& header) override {
        switch (header.code) {
            case LVN_GETDISPINFOW:
                ShowText(reinterpret_cast<NMLVDISPINFOW&>(header).item);
                return 0;
            case LVN_ODFINDITEMW:
                return FindRow(reinterpret_cast<const NMLVFINDITEMW&>(header));
            case NM_DBLCLK:
                if (const int row = reinterpret_cast<const NMITEMACTIVATE&>(header).iItem; IsRow(row))
                    events_.UserOpened(row);
                return 0;
            default:
                return 0;
        }
    }

protected:
    void WindowMade() override {
        SendMessageW(WindowIfMade(), LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
        ShowColumns();
        SendMessageW(WindowIfMade(), LVM_SETITEMCOUNT, rows_.size(), 0);
    }

private:
    bool IsRow(int row) const { return row >= 0 && static_cast<std::size_t>(row) < rows_.size(); }

    const std::string* TextAt(int row, int column) const {
        if (!IsRow(row) || column < 0 || static_cast<std::size_t>(column) >= rows_[row].size()) return nullptr;
        return &rows_[row][column];
    }

    void ShowColumns() {
        for (std::size_t index = 0; index < columns_.size(); ++index) {
            std::wstring caption = WideFromCp1252(columns_[index].Caption);
            LVCOLUMNW column{};
            column.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
            column.fmt = LVCFMT_LEFT;
            column.cx = Form().Scale(columns_[index].Width);
            column.pszText = caption.data();
            column.iSubItem = static_cast<int>(index);
            SendMessageW(WindowIfMade(), LVM_INSERTCOLUMNW, index, reinterpret_cast<LPARAM>(&column));
        }
    }

    // Emptied first, the list forgets its selection, its current row and its selection mark, and
    // scrolls back to the top.
    void ShowRowsAnew() {
        SendMessageW(WindowIfMade(), LVM_DELETEALLITEMS, 0, 0);
        SendMessageW(WindowIfMade(), LVM_SETITEMCOUNT, rows_.size(), 0);
    }

    // The control's buffer holds what fits of the text.
    void ShowText(LVITEMW& item) const {
        if ((item.mask & LVIF_TEXT) == 0 || item.pszText == nullptr || item.cchTextMax <= 0) return;
        const std::string* text = TextAt(item.iItem, item.iSubItem);
        const std::wstring shown = text != nullptr ? WideFromCp1252(*text) : std::wstring();
        const std::size_t length = std::min(shown.size(), static_cast<std::size_t>(item.cchTextMax - 1));
        std::copy_n(shown.data(), length, item.pszText);
        item.pszText[length] = L'\0';
    }

    // Typing letters into the list looks for the next row whose first column begins with them.
    int FindRow(const NMLVFINDITEMW& find) const {
        if ((find.lvfi.flags & (LVFI_STRING | LVFI_PARTIAL)) == 0 || find.lvfi.psz == nullptr || rows_.empty())
            return -1;
        const std::wstring wanted = find.lvfi.psz;
        const bool partial = (find.lvfi.flags & LVFI_PARTIAL) != 0;
        const std::size_t count = rows_.size();
        const std::size_t start = IsRow(find.iStart) ? static_cast<std::size_t>(find.iStart) : 0;
        const std::size_t steps = (find.lvfi.flags & LVFI_WRAP) != 0 ? count : count - start;
        for (std::size_t step = 0; step < steps; ++step) {
            const int row = static_cast<int>((start + step) % count);
            const std::string* first = TextAt(row, 0);
            const std::wstring text = first != nullptr ? WideFromCp1252(*first) : std::wstring();
            if (BeginsWith(text, wanted) && (partial || text.size() == wanted.size())) return row;
        }
        return -1;
    }

    IWidgetEvents& events_;
    std::vector<TListColumn> columns_;
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace

std::unique_ptr<IListViewWidget> MakeListView(IWidget& parent, IWidgetEvents& events) {
    return std::make_unique<Win32ListView>(parent, events);
}

}  // namespace win32
