// The lists: the list box and the drop-downs (pick-only, or with a text field), on Windows' own
// controls. Their rows are the design's 13 pixels high, whatever the font; the list box takes
// a whole list of items in one go, and draws its entries itself, some of them bold.
#include "platform/Cp1252.h"
#include "platform/win32/Win32Private.h"

namespace win32 {

namespace {

// Owner-drawn so that an entry can be bold, which an entry's item data says (entries come with
// none). The list keeps the entries' texts itself, which its type-ahead searches.
class Win32ListBox : public Win32Control<IListWidget> {
public:
    Win32ListBox(IWidget& parent, IWidgetEvents& events)
        : Win32Control(
              parent, L"LISTBOX",
              WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS,
              WS_EX_CLIENTEDGE),
          events_(events) {}
    // A new font sets the rows to its own height: the design's height goes back.
    void FontChanged() override {
        if (Made()) SendMessageW(WindowIfMade(), LB_SETITEMHEIGHT, 0, Form().Scale(ListRowHeight));
    }
    // The rows are added with the list's drawing held, so that it neither draws itself nor sets
    // its scroll bar anew for each; its storage is made once for all of them. (A hidden list
    // draws nothing anyway, and told to draw again it would show.)
    void SetItems(const std::vector<std::string>& items) override {
        const HWND list = Handle();
        const bool drawn = (GetWindowLongPtrW(list, GWL_STYLE) & WS_VISIBLE) != 0;
        if (drawn) SendMessageW(list, WM_SETREDRAW, FALSE, 0);
        SendMessageW(list, LB_RESETCONTENT, 0, 0);
        std::vector<std::wstring> rows;
        rows.reserve(items.size());
        std::size_t characters = 0;
        for (const std::string& item : items) {
            rows.push_back(WideFromCp1252(item));
            characters += rows.back().size() + 1;
        }
        SendMessageW(list, LB_INITSTORAGE, rows.size(), static_cast<LPARAM>(characters * sizeof(wchar_t)));
        for (const std::wstring& row : rows) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
        if (!drawn) return;
        SendMessageW(list, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(list, nullptr, TRUE);
    }
    void AddItem(const std::string& item) override {
        SendMessageW(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromCp1252(item).c_str()));
    }
    int ItemIndex() const override { return static_cast<int>(SendMessageW(Handle(), LB_GETCURSEL, 0, 0)); }
    void SetItemIndex(int index) override { SendMessageW(Handle(), LB_SETCURSEL, static_cast<WPARAM>(index), 0); }
    std::string Text() const override {
        const int index = ItemIndex();
        return index < 0 ? std::string() : Cp1252FromWide(EntryText(index));
    }
    void SetText(const std::string&) override {}
    void SetItemBold(int index, bool bold) override {
        const HWND list = Handle();
        if (SendMessageW(list, LB_SETITEMDATA, static_cast<WPARAM>(index), bold ? 1 : 0) == LB_ERR) return;
        RECT entry{};
        if (SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&entry)) != LB_ERR)
            InvalidateRect(list, &entry, TRUE);
    }
    // As the list draws its own entries: the selected one in the selection's colours, the text
    // in the font the list holds (selected into the device context) or its bold face, and the
    // focus rectangle unless the keyboard cues are hidden. Each action draws the entry whole, so
    // no focus rectangle is ever left behind.
    void DrawItem(const DRAWITEMSTRUCT& item) override {
        const HDC dc = item.hDC;
        RECT area = item.rcItem;
        const bool selected = (item.itemState & ODS_SELECTED) != 0;
        FillRect(dc, &area, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        if (item.itemID != static_cast<UINT>(-1)) {
            const std::wstring text = EntryText(static_cast<int>(item.itemID));
            const HGDIOBJ plain = item.itemData != 0 ? SelectObject(dc, Form().BoldFont()) : nullptr;
            const int oldMode = SetBkMode(dc, TRANSPARENT);
            const COLORREF oldColour = SetTextColor(
                dc, GetSysColor((item.itemState & ODS_DISABLED) != 0 ? COLOR_GRAYTEXT
                                : selected                           ? COLOR_HIGHLIGHTTEXT
                                                                     : COLOR_WINDOWTEXT));
            RECT textArea = area;
            textArea.left += Form().Scale(2);
            DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textArea,
                      DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
            SetTextColor(dc, oldColour);
            SetBkMode(dc, oldMode);
            if (plain != nullptr) SelectObject(dc, plain);
        }
        if ((item.itemState & ODS_FOCUS) != 0 && (item.itemState & ODS_NOFOCUSRECT) == 0) DrawFocusRect(dc, &area);
    }
    // LB_SETCURSEL sends no LBN_SELCHANGE: every one is the user's.
    void Notify(WORD code) override {
        if (code == LBN_SELCHANGE) events_.UserChose(ItemIndex());
    }

protected:
    void WindowMade() override { FontChanged(); }

private:
    std::wstring EntryText(int index) const {
        std::wstring text(static_cast<std::size_t>(SendMessageW(Handle(), LB_GETTEXTLEN, index, 0)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            SendMessageW(Handle(), LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()))));
        return text;
    }

    IWidgetEvents& events_;
};

class Win32ComboBox : public Win32Control<IListWidget> {
public:
    Win32ComboBox(IWidget& parent, bool editable, IWidgetEvents& events)
        : Win32Control(parent, L"COMBOBOX",
                       WS_TABSTOP | WS_VSCROLL | (editable ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST), 0),
          events_(events),
          editable_(editable) {}
    // CB_SETITEMHEIGHT sets the rows of owner-drawn lists only, and a new font sets them to its
    // own height: the list is told the design's height itself.
    void FontChanged() override {
        if (list_ != nullptr) SendMessageW(list_, LB_SETITEMHEIGHT, 0, Form().Scale(ListRowHeight));
    }
    void SetItems(const std::vector<std::string>& items) override {
        ProgramChange change(programSetting_);
        SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
        for (const std::string& item : items) AddItem(item);
    }
    void AddItem(const std::string& item) override {
        ProgramChange change(programSetting_);
        SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromCp1252(item).c_str()));
    }
    int ItemIndex() const override { return static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0)); }
    void SetItemIndex(int index) override {
        ProgramChange change(programSetting_);
        SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
    std::string Text() const override { return Cp1252FromWide(WindowText(Handle())); }
    void SetText(const std::string& text) override {
        ProgramChange change(programSetting_);
        if (editable_) SetWindowTextW(Handle(), WideFromCp1252(text).c_str());
    }
    void SetItemBold(int, bool) override {}
    void Notify(WORD code) override {
        if (code != CBN_SELCHANGE || programSetting_ != 0) return;
        // An editable box's text field takes the chosen entry only after telling of the
        // choice, and the program reads the text as it is told: the field gets it first.
        if (editable_) ShowChosenEntry();
        events_.UserChose(ItemIndex());
    }

protected:
    int ExtraHeight() const override { return Form().Scale(8 * ListRowHeight + 2); }
    void WindowMade() override {
        COMBOBOXINFO parts{};
        parts.cbSize = sizeof parts;
        if (GetComboBoxInfo(WindowIfMade(), &parts)) {
            list_ = parts.hwndList;
            // The text field of an editable box is a window of its own, which the mouse and
            // the focus reach directly.
            if (editable_ && parts.hwndItem != nullptr && parts.hwndItem != WindowIfMade()) Subclass(parts.hwndItem);
        }
        FontChanged();
    }

private:
    void ShowChosenEntry() {
        const LRESULT index = SendMessageW(Handle(), CB_GETCURSEL, 0, 0);
        if (index == CB_ERR) return;
        std::wstring entry(static_cast<std::size_t>(SendMessageW(Handle(), CB_GETLBTEXTLEN, index, 0)) + 1, L'\0');
        entry.resize(static_cast<std::size_t>(
            SendMessageW(Handle(), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(entry.data()))));
        ProgramChange change(programSetting_);
        SetWindowTextW(Handle(), entry.c_str());
    }

    IWidgetEvents& events_;
    bool editable_;
    HWND list_ = nullptr;
    int programSetting_ = 0;
};

}  // namespace

std::unique_ptr<IListWidget> MakeListBox(IWidget& parent, IWidgetEvents& events) {
    return std::make_unique<Win32ListBox>(parent, events);
}

std::unique_ptr<IListWidget> MakeComboBox(IWidget& parent, bool editable, IWidgetEvents& events) {
    return std::make_unique<Win32ComboBox>(parent, editable, events);
}

}  // namespace win32
