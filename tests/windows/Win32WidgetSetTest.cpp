// What the Win32 widget set shows, beyond the event rules it shares with every widget set
// (tests/platform/EventRulesTest.cpp): fonts and label sizes as Windows draws them, bold texts,
// tooltips, the focus order of controls shown late, list rows, texts outside code page 1252, the
// message loop's end, the layout for a monitor of another DPI, the list view, and the clipboard.
#include "tests/support/win32/Win32Input.h"
#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Cp1252.h"
#include "platform/SysUtils.h"
#include "tests/platform/ProbeForm.h"

namespace {

using Win32Widgets = EventRules;

void CloseDropDown(const TControl& box) {
    SendMessageW(Handle(box), CB_SHOWDROPDOWN, FALSE, 0);
    Process();
}

// The tooltip window of a form; null when it has none.
HWND TooltipOf(const TForm& form) { return TooltipOwnedBy(Handle(form)); }

// The text the tooltip of a control's window shows for it; empty when it shows none.
std::wstring HintShownFor(const TControl& control) {
    const HWND tooltip = TooltipOf(*control.OwnerForm());
    if (tooltip == nullptr) return {};
    wchar_t text[256]{};
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = GetParent(Handle(control));
    tool.uId = reinterpret_cast<UINT_PTR>(Handle(control));
    tool.lpszText = text;
    SendMessageW(tooltip, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
    return text;
}

TEST_F(Win32Widgets, LabelsFitTheirCaptionsInTheWindowsFontAboveTheirEditors) {
    form->SetFont({"Tahoma", -11});
    form->Edit2->EditLabel().SetCaption("Mass of the car");
    const HWND label = Handle(form->Edit2->EditLabel());
    const HWND editor = Handle(*form->Edit2);
    EXPECT_EQ(SendMessageW(label, WM_GETFONT, 0, 0), SendMessageW(editor, WM_GETFONT, 0, 0))
        << "the label draws in the window's font";

    // The caption shows whole on one line, as the static control draws it, in a label no wider
    // than that line and a pixel for the ink of its last letter, which in Wine's faces may reach
    // past its advance ("w", "y", "f").
    const auto lineOf = [label](int width) {
        HDC dc = GetDC(label);
        const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
        RECT area{0, 0, width, 0};
        const std::wstring caption = WindowTextOf(label);
        DrawTextW(dc, caption.c_str(), -1, &area, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(label, dc);
        return std::pair{area, metrics.tmHeight};
    };
    RECT client{};
    GetClientRect(label, &client);
    const auto [drawn, lineHeight] = lineOf(client.right);
    EXPECT_EQ(drawn.bottom, lineHeight) << "one line";
    const RECT unbounded = lineOf(10000).first;
    EXPECT_GE(client.right, unbounded.right + Px(1));
    EXPECT_LE(client.right, unbounded.right + Px(1));

    RECT labelPlace{};
    RECT editorPlace{};
    GetWindowRect(label, &labelPlace);
    GetWindowRect(editor, &editorPlace);
    EXPECT_EQ(labelPlace.left, editorPlace.left);
    EXPECT_EQ(labelPlace.bottom + Px(3), editorPlace.top) << "3 pixels above the editor, in its frame";

    const int narrow = client.right;
    form->SetFont({"Tahoma", -16});
    GetClientRect(label, &client);
    EXPECT_GT(client.right, narrow) << "a larger font gives a wider label";
    EXPECT_EQ(lineOf(client.right).first.bottom, lineOf(client.right).second);
}

TEST_F(Win32Widgets, HintsShowOnlyWhenAsked) {
    form->Edit2->SetHint("1 bis 50000");
    EXPECT_EQ(HintShownFor(*form->Edit2), L"");
    form->Edit2->SetShowHint(true);
    EXPECT_EQ(HintShownFor(*form->Edit2), L"1 bis 50000");
    form->Edit2->SetHint("Gr\xF6\xDF" "e");
    EXPECT_EQ(HintShownFor(*form->Edit2), L"Gr\u00f6\u00dfe");
    form->Button->SetShowHint(true);
    form->Button->SetHint("Saves");
    EXPECT_EQ(HintShownFor(*form->Button), L"Saves");
    form->Edit2->SetShowHint(false);
    EXPECT_EQ(HintShownFor(*form->Edit2), L"");
    EXPECT_EQ(HintShownFor(*form->Button), L"Saves");
}

TEST_F(Win32Widgets, AHintShowsWhileThePointerRestsOnItsControl) {
    form->Edit2->SetHint("1 bis 50000");
    form->Edit2->SetShowHint(true);
    ASSERT_TRUE(ShowActive(*form));
    const HWND editor = Handle(*form->Edit2);
    RECT place{};
    GetWindowRect(editor, &place);
    POINT at{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    ASSERT_TRUE(SetCursorPos(at.x, at.y));
    ScreenToClient(editor, &at);
    PostMessageW(editor, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    EXPECT_TRUE(Eventually([this] {
        const HWND tooltip = TooltipOf(*form);
        return tooltip != nullptr && IsWindowVisible(tooltip);
    })) << "the tooltip shows";
    EXPECT_EQ(HintShownFor(*form->Edit2), L"1 bis 50000");
}

// The controls of a frame that is hidden when the window shows get their windows later, in
// their places in the focus order.
TEST_F(Win32Widgets, ControlsShownOnlyAfterTheirWindowKeepTheirPlacesInTheTabOrder) {
    form->Frame->SetVisible(false);
    ASSERT_TRUE(ShowActive(*form));
    form->Frame->SetVisible(true);
    form->Edit1->SetFocus();
    ASSERT_TRUE(Eventually([this] { return form->Edit1->Focused(); }));
    for (const TControl* next : std::vector<const TControl*>{form->Edit2, form->Check, form->Choice}) {
        PressTab();
        EXPECT_TRUE(Eventually([next] { return next->Focused(); })) << "Tab to " << next->Name();
    }
}

TEST_F(Win32Widgets, ListRowsHaveTheDesignsHeightAndTheDropDownOpensBelowTheBox) {
    // The program's windows set their font once their controls exist.
    form->SetFont({"MS Sans Serif", -11});
    ASSERT_TRUE(ShowActive(*form));
    const HWND box = Handle(*form->Choice);
    EXPECT_EQ(SendMessageW(box, CB_GETITEMHEIGHT, 0, 0), Px(13));
    EXPECT_EQ(SendMessageW(Handle(*form->List), LB_GETITEMHEIGHT, 0, 0), Px(13));

    SendMessageW(box, CB_SHOWDROPDOWN, TRUE, 0);
    Process();
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(box, &info));
    EXPECT_TRUE(IsWindowVisible(info.hwndList));
    RECT field{};
    RECT list{};
    GetWindowRect(box, &field);
    GetWindowRect(info.hwndList, &list);
    EXPECT_GE(list.top, field.bottom - 1) << "the list opens below the box, not over it";
    EXPECT_EQ(SendMessageW(info.hwndList, WM_GETFONT, 0, 0), SendMessageW(box, WM_GETFONT, 0, 0));
    CloseDropDown(*form->Choice);
    EXPECT_EQ(Take(), Events{});
}

TEST_F(Win32Widgets, TextsOutsideCodePage1252ComeBackAsQuestionMarks) {
    SetWindowTextW(Handle(*form->Edit1), L"\u20ac \u00df \u00fc \u03a9 \U0001F600");
    EXPECT_EQ(form->Edit1->Text(), "\x80 \xDF \xFC ? ?");
    form->Check->SetCaption("Gr\xF6\xDF" "e");
    EXPECT_EQ(WindowTextOf(Handle(*form->Check)), L"Gr\u00f6\u00dfe");
}

TEST_F(Win32Widgets, ClosingTheMainWindowEndsTheMessageLoopAndKeepsTheWindowUntilFreed) {
    bool allow = false;
    form->OnCloseQuery = [&](bool& canClose) { canClose = allow; };
    ASSERT_TRUE(ShowActive(*form));
    const HWND window = Handle(*form);
    PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);  // the title bar's close button
    EXPECT_TRUE(Win32ProcessPendingMessages()) << "a refused close goes on";
    EXPECT_TRUE(IsWindowVisible(window));

    allow = true;
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_FALSE(Win32ProcessPendingMessages()) << "closing the main window ends the message loop";
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_TRUE(IsWindow(window)) << "the form keeps its window until it is freed";
}

// Windows tells a window that it is on a monitor of another DPI; Wine has one DPI for all, so
// the test tells it as Windows would, with the place the system suggests.
LRESULT TellDpi(const TForm& form, int dpi, const RECT& suggested) {
    return SendMessageW(Handle(form), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

LONG FontHeightOf(HWND window) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font.lfHeight;
}

TEST_F(Win32Widgets, AWindowOnAMonitorOfAnotherDpiIsLaidOutAnewForIt) {
    form->SetFont({"MS Sans Serif", -11});
    form->Edit2->EditLabel().SetCaption("Mass of the car");
    ASSERT_TRUE(ShowActive(*form));
    const HWND window = Handle(*form);
    RECT before{};
    GetWindowRect(window, &before);
    const int clientWidth = form->ClientWidth();
    const int clientHeight = form->ClientHeight();

    // Twice the DPI: twice the client area, at the suggested place.
    RECT suggested{20, 30, 0, 0};
    RECT outer{0, 0, 2 * clientWidth, 2 * clientHeight};
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
    suggested.right = suggested.left + outer.right - outer.left;
    suggested.bottom = suggested.top + outer.bottom - outer.top;
    EXPECT_EQ(TellDpi(*form, 192, suggested), 0);
    Process();

    RECT now{};
    GetWindowRect(window, &now);
    EXPECT_EQ(now.left, suggested.left);
    EXPECT_EQ(now.top, suggested.top);
    EXPECT_EQ(form->ClientWidth(), clientWidth) << "the same size, in the design's pixels";
    EXPECT_EQ(form->ClientHeight(), clientHeight);
    const RECT editor = PlaceIn(Handle(*form->Edit2));
    EXPECT_EQ(editor.left, 2 * 8) << "inside its frame";
    EXPECT_EQ(editor.top, 2 * 32);
    EXPECT_EQ(editor.right - editor.left, 2 * 80);
    const RECT label = PlaceIn(Handle(form->Edit2->EditLabel()));
    EXPECT_EQ(label.right - label.left, 2 * form->Edit2->EditLabel().Width());
    EXPECT_GE(label.right - label.left, DrawnWidth(Handle(form->Edit2->EditLabel()), L"Mass of the car"))
        << "the label fits its caption as the new font draws it";
    EXPECT_EQ(FontHeightOf(Handle(*form->Edit2)), -22) << "the font for the new DPI";
    EXPECT_EQ(FontHeightOf(Handle(form->Edit2->EditLabel())), -22);
    EXPECT_EQ(SendMessageW(Handle(*form->List), LB_GETITEMHEIGHT, 0, 0), 2 * 13);
    EXPECT_EQ(SendMessageW(Handle(*form->Choice), CB_GETITEMHEIGHT, 0, 0), 2 * 13);

    // Back on the first monitor, everything is as it was.
    EXPECT_EQ(TellDpi(*form, Px(96), before), 0);
    Process();
    EXPECT_EQ(PlaceIn(Handle(*form->Edit2)).right - PlaceIn(Handle(*form->Edit2)).left, Px(80));
    EXPECT_EQ(FontHeightOf(Handle(*form->Edit2)), -Px(11));
    EXPECT_EQ(form->ClientWidth(), clientWidth);
    EXPECT_EQ(Take(), Events{}) << "laying out anew is no event of the user's";
}

// ---------------------------------------------------------------- bold texts

RECT EntryBox(HWND list, int index) {
    RECT entry{};
    SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&entry));
    return entry;
}

// The label is made bold once its window shows, the check box before. The label strikes its
// caption twice in the window's font, the check box draws in the bold face of it, made anew with
// the font at another DPI and when the font is set again.
TEST_F(Win32Widgets, BoldCaptionsStayBoldAtAnotherScaleAndInTheWindowsNewFont) {
    form->SetFont({"Tahoma", -11});
    TLabel& label = form->Edit2->EditLabel();
    const std::wstring caption = L"Mass of the car";
    label.SetCaption("Mass of the car");
    const int plainWidth = label.Width();
    form->Check->SetBold(true);
    ASSERT_TRUE(ShowActive(*form));
    EXPECT_FALSE(ShownBold(label));
    label.SetBold(true);
    EXPECT_GT(label.Width(), plainWidth) << "fitted to its caption in bold";

    const auto expectBold = [&](const char* step, int dpi) {
        SCOPED_TRACE(step);
        const LONG fontHeight = -(11 * dpi / 96);
        EXPECT_TRUE(ShownBold(label));
        EXPECT_TRUE(ShownBold(*form->Check));
        EXPECT_FALSE(ShownBold(*form->Edit2)) << "the editor beside stays plain";
        EXPECT_EQ(SendMessageW(Handle(label), WM_GETFONT, 0, 0), SendMessageW(Handle(*form->Edit2), WM_GETFONT, 0, 0))
            << "the label strikes the window's own font twice";
        EXPECT_EQ(FontHeightOf(Handle(label)), fontHeight);
        EXPECT_EQ(FontHeightOf(Handle(*form->Check)), fontHeight);
        const RECT place = PlaceIn(Handle(label));
        EXPECT_GE(place.right - place.left, DrawnWidth(Handle(label), caption) + MulDiv(1, dpi, 96))
            << "the label fits its caption struck twice";
    };
    expectBold("set", Px(96));
    const HWND window = Handle(*form);
    RECT before{};
    GetWindowRect(window, &before);
    TellDpi(*form, 192, RECT{20, 30, 20 + 2 * (before.right - before.left), 30 + 2 * (before.bottom - before.top)});
    Process();
    expectBold("at twice the DPI", 192);
    form->SetFont({"Tahoma", -11});
    expectBold("the window's font set again", 192);
    TellDpi(*form, Px(96), before);
    Process();
    expectBold("back at the first DPI", Px(96));

    label.SetBold(false);
    form->Check->SetBold(false);
    EXPECT_FALSE(ShownBold(label));
    EXPECT_FALSE(ShownBold(*form->Check));
    EXPECT_EQ(label.Width(), plainWidth);
    EXPECT_EQ(Take(), Events{});
}

// Where a label draws ink, any colour but the window's button face it is drawn on, and the
// darkest ink, the colour of the text where it covers a pixel whole (the font may be drawn
// smoothed at some sizes, blending its edges with what lies below): as the label draws itself
// when asked, or as it shows on the screen.
struct Ink {
    std::set<std::pair<int, int>> places;
    COLORREF darkest = RGB(255, 255, 255);
};

Ink InkOf(const TLabel& label, DrawnClient::From from = DrawnClient::From::Window) {
    const DrawnClient drawn(Handle(label), from);
    const COLORREF background = GetSysColor(COLOR_BTNFACE);
    const auto lightness = [](COLORREF colour) { return GetRValue(colour) + GetGValue(colour) + GetBValue(colour); };
    Ink ink;
    for (int y = 0; y < drawn.Height(); ++y)
        for (int x = 0; x < drawn.Width(); ++x) {
            const COLORREF colour = drawn.At(x, y);
            if (colour == background) continue;
            ink.places.insert({x, y});
            if (lightness(colour) < lightness(ink.darkest)) ink.darkest = colour;
        }
    return ink;
}

// A bold label strikes its caption twice in the window's own font, the second time a pixel
// further right at the window's scale: its ink is the plain label's and the same again that much
// further right, in the same colour, enabled or not. It is that much wider, and no more.
TEST_F(Win32Widgets, ABoldLabelStrikesItsCaptionTwiceAPixelApartAtEveryScale) {
    form->SetFont({"MS Sans Serif", -11});
    TLabel& label = form->Edit2->EditLabel();
    label.SetCaption("Mass of the car");
    ASSERT_TRUE(ShowActive(*form));
    const HWND window = Handle(*form);
    RECT first{};
    GetWindowRect(window, &first);

    const auto expectStruckTwice = [&](const char* step, int dpi) {
        SCOPED_TRACE(step);
        const int offset = MulDiv(1, dpi, 96);
        for (const bool enabled : {true, false}) {
            SCOPED_TRACE(enabled ? "enabled" : "disabled");
            label.SetEnabled(enabled);
            label.SetBold(false);
            const int plainWidth = label.Width();
            const Ink plain = InkOf(label);
            ASSERT_FALSE(plain.places.empty()) << "the caption is drawn";
            EXPECT_FALSE(ShownBold(label));

            label.SetBold(true);
            const Ink bold = InkOf(label);
            std::set<std::pair<int, int>> twice = plain.places;
            for (const auto& [x, y] : plain.places) twice.insert({x + offset, y});
            EXPECT_EQ(bold.places, twice) << "struck again " << offset << " pixels further right";
            EXPECT_EQ(bold.darkest, plain.darkest) << "in the same colour";
            EXPECT_EQ(plain.darkest, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
            EXPECT_TRUE(ShownBold(label));
            EXPECT_EQ(SendMessageW(Handle(label), WM_GETFONT, 0, 0),
                      SendMessageW(Handle(*form->Edit2), WM_GETFONT, 0, 0))
                << "in the window's own font";
            // The offset in the design's pixels, as the label's width rounds it up.
            EXPECT_GE(label.Width() - plainWidth, offset * 96 / dpi);
            EXPECT_LE(label.Width() - plainWidth, (offset * 96 + dpi - 1) / dpi);
        }
    };
    const auto moveTo = [&](int dpi) {
        const RECT suggested{20, 30, 20 + MulDiv(first.right - first.left, dpi, Px(96)),
                             30 + MulDiv(first.bottom - first.top, dpi, Px(96))};
        TellDpi(*form, dpi, suggested);
        Process();
    };
    expectStruckTwice("at the system's DPI", Px(96));
    moveTo(192);
    expectStruckTwice("at twice the DPI", 192);
    form->SetFont({"MS Sans Serif", -11});
    expectStruckTwice("the window's font set again", 192);
    moveTo(144);
    expectStruckTwice("at 150 %", 144);
    moveTo(Px(96));
    expectStruckTwice("back at the system's DPI", Px(96));
    EXPECT_EQ(Take(), Events{});
}

// The static control draws a new caption, and its new state, at once rather than when it is
// painted: on the screen, a bold label shows them struck twice all the same.
TEST_F(Win32Widgets, ABoldLabelShowsANewCaptionAndStateStruckTwice) {
    form->SetFont({"MS Sans Serif", -11});
    TLabel& label = form->Edit2->EditLabel();
    label.SetCaption("Mass of the car");
    label.SetBold(true);
    ASSERT_TRUE(ShowActive(*form));
    const struct {
        const char* step;
        std::function<void()> change;
    } changes[] = {
        {"a shorter caption", [&] { label.SetCaption("Mass"); }},
        {"disabled", [&] { label.SetEnabled(false); }},
        {"enabled again", [&] { label.SetEnabled(true); }},
        {"a longer caption", [&] { label.SetCaption("Mass of the whole car"); }},
    };
    for (const auto& [step, change] : changes) {
        SCOPED_TRACE(step);
        change();
        Process();
        UpdateWindow(Handle(*form));
        const Ink shown = InkOf(label, DrawnClient::From::Screen);
        EXPECT_FALSE(shown.places.empty()) << "the caption shows";
        EXPECT_EQ(shown.places, InkOf(label).places) << "on the screen as the label draws itself";
        EXPECT_TRUE(ShownBold(label));
    }
}

// The list box draws its entries itself: a bold one is wider than the same text plain, in the
// design's rows, the selected one in the selection's colours; typing a letter still finds the
// first entry that begins with it.
TEST_F(Win32Widgets, ListBoxEntriesDrawnBoldKeepTheirRowsTheSelectionAndTypingToFind) {
    form->SetFont({"Tahoma", -11});
    TListBox& list = *form->List;
    list.Items.Assign(TStringList({"Wheel", "Wheel", "Axle", "Brake"}));
    list.SetItemBold(1, true);
    ASSERT_TRUE(ShowActive(*form));
    const HWND box = Handle(list);
    EXPECT_FALSE(ShownItemBold(list, 0));
    EXPECT_TRUE(ShownItemBold(list, 1));
    EXPECT_EQ(SendMessageW(box, LB_GETITEMHEIGHT, 0, 0), Px(13));

    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const DrawnClient plain(box);
    const int plainInk = plain.RightmostInk(EntryBox(box, 0), window);
    EXPECT_GT(plainInk, 0) << "the entry's text is drawn";
    EXPECT_GT(plain.RightmostInk(EntryBox(box, 1), window), plainInk) << "the same text, wider in bold";

    list.SetItemIndex(1);
    const DrawnClient selected(box);
    const RECT entry = EntryBox(box, 1);
    EXPECT_EQ(selected.At(entry.right - Px(4), (entry.top + entry.bottom) / 2), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_NE(selected.RightmostInk(entry, GetSysColor(COLOR_HIGHLIGHT)), -1) << "the text on the selection";

    list.SetFocus();
    Take();
    TypeText("b");
    EXPECT_EQ(list.ItemIndex(), 3);
    EXPECT_EQ(Take(), Events{"List.Click"});

    list.Items.Assign(TStringList({"Axle", "Wheel"}));
    EXPECT_FALSE(ShownItemBold(list, 1)) << "replaced entries are plain";
    list.SetItemBold(0, true);
    list.Items.Add("Brake");
    EXPECT_TRUE(ShownItemBold(list, 0));
    EXPECT_FALSE(ShownItemBold(list, 2)) << "an added entry is plain";
}

// The component's hint note shows in the tooltip on a line of its own, below the hint.
TEST_F(Win32Widgets, AHintsNoteShowsInTheTooltipBelowTheHint) {
    form->Edit2->SetHint("1 bis 50000");
    form->Edit2->SetHintNote("Backup: 1700.0");
    EXPECT_EQ(ShownHint(*form->Edit2), "");
    form->Edit2->SetShowHint(true);
    EXPECT_EQ(ShownHint(*form->Edit2), "1 bis 50000\nBackup: 1700.0");
    form->Edit2->SetHintNote("");
    EXPECT_EQ(ShownHint(*form->Edit2), "1 bis 50000");
}

// ---------------------------------------------------------------- the list view

const std::vector<std::vector<std::string>> Cars = {
    {"Admiral", "1650.0"}, {"Banshee", "1400.0"}, {"Cheetah", "1200.0"}, {"Idaho", "1600.0"}, {"Sch\xF6n", "\x80 5"}};

// A window with an editor, a list view of cars, and the buttons Return and Escape click.
class TListViewForm : public TForm {
public:
    TListViewForm() : TForm("ListViewForm") {
        SetBounds(10, 10, 440, 320);
        Edit = Make<TLabeledEdit>(this, "Edit");
        Edit->SetBounds(8, 24, 80, 21);
        Edit->SetTabOrder(0);
        View = Make<TListView>(this, "View");
        View->SetBounds(8, 56, 300, 160);
        View->SetTabOrder(1);
        View->SetColumns({{"Name", 120}, {"Mass", 60}});
        View->SetRows(Cars);
        Ok = Make<TButton>(this, "Ok");
        Ok->SetBounds(240, 250, 80, 25);
        Ok->SetTabOrder(2);
        Ok->SetCaption("OK");
        Ok->SetDefault(true);
        Cancel = Make<TButton>(this, "Cancel");
        Cancel->SetBounds(330, 250, 80, 25);
        Cancel->SetTabOrder(3);
        Cancel->SetCaption("Cancel");
        Cancel->SetCancel(true);
    }

    TLabeledEdit* Edit;
    TListView* View;
    TButton* Ok;
    TButton* Cancel;
};

class Win32ListViews : public testing::Test {
protected:
    void SetUp() override {
        Application->CreateForm(form);
        form->SetFont({"Tahoma", -11});
        form->Edit->OnExit = [this] { Log("Edit.Exit"); };
        form->View->OnDblClick = [this] { Log("View.DblClick " + IntToStr(form->View->CurrentRow())); };
        form->Ok->OnClick = [this] { Log("Ok.Click"); };
        form->Cancel->OnClick = [this] { Log("Cancel.Click"); };
    }
    void TearDown() override {
        Application->DestroyForms();
        HandlePendingEvents();
    }

    void Log(const std::string& event) { events.push_back(event); }
    Events Take() { return std::exchange(events, {}); }
    HWND View() const { return Handle(*form->View); }
    int ColumnWidth(int column) const {
        return static_cast<int>(SendMessageW(View(), LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
    }
    void ExpectSelection(const std::vector<int>& rows, int current) const {
        EXPECT_EQ(form->View->SelectedRows(), rows);
        EXPECT_EQ(form->View->CurrentRow(), current);
    }

    TListViewForm* form = nullptr;
    Events events;
};

TEST_F(Win32ListViews, ShowColumnsAndRowsInTheDesignsWidthsAtEveryScale) {
    ASSERT_TRUE(ShowActive(*form));
    EXPECT_EQ(ShownColumns(*form->View), (std::vector<std::string>{"Name", "Mass"}));
    EXPECT_EQ(ShownRows(*form->View), (std::vector<std::vector<std::string>>{{"Admiral", "1650.0"},
                                                                             {"Banshee", "1400.0"},
                                                                             {"Cheetah", "1200.0"},
                                                                             {"Idaho", "1600.0"},
                                                                             {"Sch\u00f6n", "\u20ac 5"}}));
    EXPECT_EQ(ColumnWidth(0), Px(120));
    EXPECT_EQ(ColumnWidth(1), Px(60));

    const HWND window = Handle(*form);
    RECT before{};
    GetWindowRect(window, &before);
    TellDpi(*form, 192, RECT{20, 30, 20 + 2 * (before.right - before.left), 30 + 2 * (before.bottom - before.top)});
    Process();
    EXPECT_EQ(ColumnWidth(0), 240);
    EXPECT_EQ(ColumnWidth(1), 120);
    TellDpi(*form, Px(96), before);
    Process();
    EXPECT_EQ(ColumnWidth(0), Px(120));

    // A row with fewer texts than columns shows nothing in the others.
    form->View->SetColumns({{"Kind", 50}});
    form->View->SetRows({{"Boat", "unshown"}, {}});
    EXPECT_EQ(ShownColumns(*form->View), (std::vector<std::string>{"Kind"}));
    EXPECT_EQ(ShownRows(*form->View), (std::vector<std::vector<std::string>>{{"Boat"}, {""}}));
    EXPECT_EQ(ColumnWidth(0), Px(50));
}

TEST_F(Win32ListViews, TheUserSelectsRowsByMouseAndKeyboardAndTheProgramsSelectionRaisesNothing) {
    ASSERT_TRUE(ShowActive(*form));
    ExpectSelection({}, -1);
    form->Edit->SetFocus();
    Take();
    ClickRow(*form->View, 1);
    EXPECT_EQ(Take(), Events{"Edit.Exit"});
    EXPECT_TRUE(HoldsKeyboardFocus(*form->View));
    ExpectSelection({1}, 1);
    PressKey(Key::Down);
    ExpectSelection({2}, 2);
    PressShiftKey(Key::Down);
    ExpectSelection({2, 3}, 3);

    // The whole row answers a click, its last column too.
    RECT row{};
    row.left = LVIR_BOUNDS;
    SendMessageW(View(), LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
    ClickAt(View(), {row.left + Px(150), (row.top + row.bottom) / 2});
    ExpectSelection({0}, 0);

    form->View->SelectRows({0, 4}, 4);
    ExpectSelection({0, 4}, 4);
    form->View->SelectRows({}, -1);
    ExpectSelection({}, -1);
    form->View->SelectRows({1}, 1);
    form->View->SetRows(Cars);
    ExpectSelection({}, -1);
    form->View->SelectRows({1}, 1);
    form->View->SetColumns({{"Name", 100}});
    ExpectSelection({}, -1);
    EXPECT_EQ(Take(), Events{});
}

TEST_F(Win32ListViews, TheProgramsCurrentRowIsScrolledIntoView) {
    std::vector<std::vector<std::string>> many;
    for (int car = 0; car < 100000; ++car) many.push_back({"Car " + IntToStr(car), IntToStr(1000 + car)});
    form->View->SetRows(many);
    ASSERT_TRUE(ShowActive(*form));
    form->View->SelectRows({70000, 70001}, 70001);
    ExpectSelection({70000, 70001}, 70001);
    const int top = static_cast<int>(SendMessageW(View(), LVM_GETTOPINDEX, 0, 0));
    const int shown = static_cast<int>(SendMessageW(View(), LVM_GETCOUNTPERPAGE, 0, 0));
    EXPECT_LE(top, 70001);
    EXPECT_GT(top + shown, 70001);
    form->View->SelectRows({5}, 5);
    ExpectSelection({5}, 5);
    EXPECT_EQ(Take(), Events{});
}

TEST_F(Win32ListViews, ADoubleClickOnARowOpensIt) {
    ASSERT_TRUE(ShowActive(*form));
    DoubleClickRow(*form->View, 2);
    EXPECT_EQ(Take(), (Events{"Edit.Exit", "View.DblClick 2"}));
    ExpectSelection({2}, 2);

    // Below the last row there is none to open.
    RECT client{};
    GetClientRect(View(), &client);
    const LPARAM below = MAKELPARAM(Px(20), client.bottom - Px(4));
    PostMessageW(View(), WM_LBUTTONDBLCLK, MK_LBUTTON, below);
    PostMessageW(View(), WM_LBUTTONUP, 0, below);
    Process();
    EXPECT_EQ(Take(), Events{});
}

// Return (the keypad's Enter too) and Escape are the window's: they click its default and its
// cancel button, and the list keeps the focus and its selection.
TEST_F(Win32ListViews, ReturnAndEscapeClickTheWindowsButtons) {
    ASSERT_TRUE(ShowActive(*form));
    form->View->SetFocus();
    form->View->SelectRows({1, 2}, 2);
    const struct {
        Key key;
        const char* clicked;
    } keys[] = {{Key::Return, "Ok.Click"}, {Key::Enter, "Ok.Click"}, {Key::Escape, "Cancel.Click"}};
    for (const auto& [key, clicked] : keys) {
        SCOPED_TRACE(clicked);
        PressKey(key);
        EXPECT_EQ(Take(), Events{clicked});
        EXPECT_TRUE(HoldsKeyboardFocus(*form->View));
        ExpectSelection({1, 2}, 2);
    }
}

TEST_F(Win32ListViews, ControlLettersReachTheWindowFirst) {
    ASSERT_TRUE(ShowActive(*form));
    std::string letters;
    form->OnShortCut = [&letters](TShortCut key, bool& handled) {
        letters += key.Letter;
        handled = key.Letter == 'C';
    };
    form->View->SetFocus();
    form->View->SelectRows({1}, 1);
    PressControlKey('C');
    PressControlKey('A');
    EXPECT_EQ(letters, "CA");
    EXPECT_TRUE(HoldsKeyboardFocus(*form->View));
    ExpectSelection({1}, 1);
}

TEST_F(Win32ListViews, TabMovesTheFocusIntoTheListAndOnOut) {
    ASSERT_TRUE(ShowActive(*form));
    form->Edit->SetFocus();
    Take();
    PressTab();
    EXPECT_TRUE(HoldsKeyboardFocus(*form->View));
    EXPECT_EQ(Take(), Events{"Edit.Exit"});
    PressTab();
    EXPECT_TRUE(HoldsKeyboardFocus(*form->Ok));
    PressShiftTab();
    EXPECT_TRUE(HoldsKeyboardFocus(*form->View));
}

TEST_F(Win32ListViews, TypingALetterGoesToTheFirstRowThatBeginsWithIt) {
    ASSERT_TRUE(ShowActive(*form));
    form->View->SetFocus();
    TypeText("c");
    ExpectSelection({2}, 2);
    EXPECT_EQ(Take(), Events{});
}

// The list of a window not shown yet takes the focus as the window is shown modally; the window
// that was active before it is active again once it closes, the focus where it was.
TEST_F(Win32Widgets, AControlFocusedBeforeItsWindowShowsHasTheKeyboardOnceItShows) {
    ASSERT_TRUE(ShowActive(*form));
    form->Edit1->SetFocus();
    TListViewForm* dialog = nullptr;
    Application->CreateForm(dialog);
    dialog->View->SetFocus();
    EXPECT_TRUE(dialog->View->Focused()) << "the focus of its window";
    EXPECT_TRUE(HoldsKeyboardFocus(*form->Edit1)) << "the shown window keeps the keyboard";
    EXPECT_EQ(GetActiveWindow(), Handle(*form));

    // The check runs again while it waits: it acts once.
    bool checked = false;
    bool listHadTheKeyboard = false;
    RepeatedCheck closeWhenShown([&] {
        if (!dialog->ModalShowing() || checked) return;
        checked = true;
        listHadTheKeyboard = Eventually([dialog] { return HoldsKeyboardFocus(*dialog->View); });
        dialog->Close();
    });
    dialog->ShowModal();
    EXPECT_TRUE(listHadTheKeyboard);
    EXPECT_EQ(GetActiveWindow(), Handle(*form));
    EXPECT_TRUE(HoldsKeyboardFocus(*form->Edit1));
    EXPECT_EQ(Take(), Events{});
}

// ---------------------------------------------------------------- the clipboard

// What other programs see on the clipboard, and put there.
std::wstring TextOnTheClipboard() {
    if (!OpenClipboard(nullptr)) return L"(not open)";
    std::wstring text;
    if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t*>(GlobalLock(memory));
        GlobalUnlock(memory);
    }
    CloseClipboard();
    return text;
}

// A window of the test's own owns what it puts on the clipboard; null text: empties it.
void PutOnTheClipboard(const wchar_t* text) {
    const HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    if (text != nullptr) {
        const std::size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
        memcpy(GlobalLock(memory), text, bytes);
        GlobalUnlock(memory);
        EXPECT_NE(SetClipboardData(CF_UNICODETEXT, memory), nullptr);
    }
    CloseClipboard();
    DestroyWindow(owner);
}

TEST(Win32Clipboard, HoldsUnicodeTextForOtherProgramsAndReadsTheirsInCodePage1252) {
    IWidgetSet& widgets = Application->WidgetSet();
    widgets.SetClipboardText("Gr\xF6\xDF" "e 1\x80\r\nzwei");
    EXPECT_EQ(TextOnTheClipboard(), L"Gr\u00f6\u00dfe 1\u20ac\r\nzwei");
    EXPECT_EQ(widgets.ClipboardText(), "Gr\xF6\xDF" "e 1\x80\r\nzwei");

    PutOnTheClipboard(L"\u00e4 \u03a9");
    EXPECT_EQ(widgets.ClipboardText(), "\xE4 ?");
    PutOnTheClipboard(nullptr);
    EXPECT_EQ(widgets.ClipboardText(), "");
    widgets.SetClipboardText("");
    EXPECT_EQ(widgets.ClipboardText(), "");
}

// The program ends its lines with a lone LF, Windows programs with CR LF: every line goes onto the
// clipboard ended with CR LF, and comes back as the clipboard holds it, whoever put it there.
TEST(Win32Clipboard, HoldsEveryLineEndedWithCrLfAndReadsLinesAsHeld) {
    IWidgetSet& widgets = Application->WidgetSet();
    const struct {
        const char* set;
        const wchar_t* held;
    } texts[] = {
        {"one\ntwo", L"one\r\ntwo"},
        {"one\r\ntwo", L"one\r\ntwo"},
        {"\none\n", L"\r\none\r\n"},
        {"one\n\ntwo", L"one\r\n\r\ntwo"},
        {"one\r\n\ntwo\n", L"one\r\n\r\ntwo\r\n"},
        {"one\n\rtwo", L"one\r\n\rtwo"},
        {"one\rtwo", L"one\rtwo"},
        {"Rad\tMasse\n\x80 5\t1650.0\n", L"Rad\tMasse\r\n\u20ac 5\t1650.0\r\n"},
    };
    for (const auto& [set, held] : texts) {
        SCOPED_TRACE(set);
        widgets.SetClipboardText(set);
        EXPECT_EQ(TextOnTheClipboard(), held);
        EXPECT_EQ(widgets.ClipboardText(), Cp1252FromWide(held));
    }
    PutOnTheClipboard(L"one\ntwo\r\nthree");
    EXPECT_EQ(widgets.ClipboardText(), "one\ntwo\r\nthree");
}

// Another program keeps the clipboard open (here a thread of the test's, which Windows tells
// apart the same way): after asking again a few times, the widget set gives up with an error
// rather than leave the old text where the user expects the new one.
TEST(Win32Clipboard, KeptOpenByAnotherProgramItIsAnError) {
    IWidgetSet& widgets = Application->WidgetSet();
    widgets.SetClipboardText("before");
    HANDLE opened = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    bool held = false;
    std::thread other([&] {
        held = OpenClipboard(nullptr) != FALSE;
        SetEvent(opened);
        WaitForSingleObject(release, INFINITE);
        if (held) CloseClipboard();
    });
    WaitForSingleObject(opened, INFINITE);
    EXPECT_TRUE(held);
    EXPECT_THROW(widgets.SetClipboardText("after"), Exception);
    EXPECT_THROW(widgets.ClipboardText(), Exception);
    SetEvent(release);
    other.join();
    CloseHandle(opened);
    CloseHandle(release);
    EXPECT_EQ(widgets.ClipboardText(), "before");
    widgets.SetClipboardText("after");
    EXPECT_EQ(widgets.ClipboardText(), "after");
}

}  // namespace
