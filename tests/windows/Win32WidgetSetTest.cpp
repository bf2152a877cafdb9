// What the Win32 widget set shows, beyond the event rules it shares with every widget set
// (tests/platform/EventRulesTest.cpp): fonts and label sizes as Windows draws them, tooltips,
// the focus order of controls shown late, list rows, texts outside code page 1252, the message
// loop's end, and the layout for a monitor of another DPI.
#include "tests/support/win32/Win32Input.h"
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/platform/ProbeForm.h"

namespace {

using Win32Widgets = EventRules;

void CloseDropDown(const TControl& box) {
    SendMessageW(Handle(box), CB_SHOWDROPDOWN, FALSE, 0);
    Process();
}

// The tooltip window of a form; null when it has none.
HWND TooltipOf(const TForm& form) {
    struct Search {
        HWND owner;
        HWND tooltip = nullptr;
    } search{Handle(form)};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto& found = *reinterpret_cast<Search*>(data);
            wchar_t name[64]{};
            GetClassNameW(window, name, 64);
            if (lstrcmpiW(name, TOOLTIPS_CLASSW) != 0 || GetWindow(window, GW_OWNER) != found.owner) return TRUE;
            found.tooltip = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.tooltip;
}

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

}  // namespace
