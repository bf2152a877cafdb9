// The user's input on Windows' own controls, as window messages through the message loop's
// own handling.
#include "tests/support/win32/Win32Input.h"
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>

#include "platform/Cp1252.h"
#include "tests/support/FormTesting.h"

namespace {

// The deepest shown window under a point of `window`'s client area, where the mouse's
// messages go, and the point in that window's client area.
HWND WindowAt(HWND window, POINT& at) {
    // This descends one level at a time, mapping the point into each child's client coordinates,
    // until no shown child lies under the point.
    for (;;) {
        const HWND child = ChildWindowFromPointEx(window, at, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        if (child == nullptr || child == window) return window;
        MapWindowPoints(window, child, &at, 1);
        window = child;
    }
}

POINT MiddleOf(const RECT& area) { return {(area.left + area.right) / 2, (area.top + area.bottom) / 2}; }

bool FocusHeld() {
    const bool held = GetFocus() != nullptr;
    EXPECT_TRUE(held) << "no control has the focus";
    return held;
}

std::string Utf8(const std::wstring& text) {
    const int length = static_cast<int>(text.size());
    // The first call only measures the converted length in bytes; the second writes into a string
    // of exactly that size. Empty text gives an empty string.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

COMBOBOXINFO ComboBoxInfo(const TControl& box) {
    COMBOBOXINFO info{};
    // GetComboBoxInfo requires cbSize to be set before the call.
    info.cbSize = sizeof info;
    EXPECT_TRUE(GetComboBoxInfo(Handle(box), &info)) << box.Name() << " is no drop-down";
    return info;
}


HWND ListViewOf(const TControl& listView) {
    const HWND view = Handle(listView);
    wchar_t name[64]{};
    GetClassNameW(view, name, 64);
    // The class name is compared without regard to case.
    EXPECT_EQ(lstrcmpiW(name, WC_LISTVIEWW), 0) << listView.Name() << " is no list view";
    return view;
}

// Where a click on a row lands: half-way down the row, in the middle of its first column.
POINT PointOfRow(const TControl& listView, int row) {
    const HWND view = ListViewOf(listView);
    RECT bounds{};
    // LVM_GETITEMRECT takes the kind of rectangle to return in `left`, so it has to be set to
    // LVIR_BOUNDS before the call.
    bounds.left = LVIR_BOUNDS;
    EXPECT_NE(SendMessageW(view, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&bounds)), FALSE)
        << listView.Name() << " has no row " << row;
    const int firstColumn = static_cast<int>(SendMessageW(view, LVM_GETCOLUMNWIDTH, 0, 0));
    // Example: the row's bounds start at x 0 and the first column is 120 wide, so the click lands
    // at x 60.
    return {bounds.left + firstColumn / 2, (bounds.top + bounds.bottom) / 2};
}

std::wstring ItemText(HWND view, int row, int column) {
    // A cell's text is read into a buffer of 1024 characters, so longer texts come back cut short.
    wchar_t text[1024]{};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = 1024;
    SendMessageW(view, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
}

}  // namespace

// The tooltip window a top-level window owns; null when it has none.
HWND TooltipOwnedBy(HWND owner) {
    struct Search {
        HWND owner;
        HWND tooltip = nullptr;
    } search{owner};
    // Only the top-level windows of this thread are enumerated. Returning FALSE from the callback
    // stops the search at the first tooltip owned by `owner`.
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

// ---------------------------------------------------------------- the finer steps

// Message boxes and the open dialog are windows of the dialog class Windows' boxes are made of.
HWND ShownDialog() {
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM result) -> BOOL {
            wchar_t name[16]{};
            GetClassNameW(window, name, 16);
            // Hidden dialogs are skipped. The first visible dialog found in the enumeration is
            // returned.
            if (lstrcmpW(name, L"#32770") != 0 || !IsWindowVisible(window)) return TRUE;
            *reinterpret_cast<HWND*>(result) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Scales pixels of a 96-dpi design to the screen's dpi: at 144 dpi, Px(4) is 6.
int Px(int design) {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return MulDiv(design, dpi, 96);
}

bool Activate(HWND window) {
    // Asks for activation again on each poll until the window really is the active one.
    return Eventually([window] {
        if (GetActiveWindow() != window) {
            SetForegroundWindow(window);
            SetActiveWindow(window);
        }
        return GetActiveWindow() == window;
    });
}

bool HoldsKeyboardFocus(const TControl& control) {
    const HWND focus = GetFocus();
    return focus != nullptr && (focus == Handle(control) || IsChild(Handle(control), focus));
}

void ClickAt(HWND window, POINT at) {
    const HWND target = WindowAt(window, at);
    // Both messages are posted, so they wait in the thread's queue until they are retrieved,
    // behind anything posted earlier.
    PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    PostMessageW(target, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    Process();
}

void PressAt(HWND window, POINT at) {
    const HWND target = WindowAt(window, at);
    // Only the press is sent here; ReleaseMouseOver sends the release, so a test can look at the
    // control in between.
    PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    Process();
}

void PressVirtualKey(UINT key, bool extended) {
    if (!FocusHeld()) return;
    // The scan code goes in bits 16 to 23 and the extended-key flag in bit 24. The `| 1` is a
    // repeat count of one.
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16 | (extended ? 1 << 24 : 0);
    PostMessageW(GetFocus(), WM_KEYDOWN, key, scan | 1);
    Process();
    // The key down may move the focus (Tab does) or take it away, so the key up goes to whatever
    // has the focus now.
    if (GetFocus() == nullptr) return;
    // 0xC0000000 sets the previous-state and transition bits that a key release carries.
    PostMessageW(GetFocus(), WM_KEYUP, key, scan | 1 | 0xC0000000);
    Process();
}

// The state of the keys follows the keyboard, whatever a program sets: the Shift key is
// pressed as the keyboard does.
namespace {

// Runs `press` with the Shift key held down, as the keyboard holds it.
void WithShiftHeld(const std::function<void()>& press) {
    INPUT shift{};
    shift.type = INPUT_KEYBOARD;
    shift.ki.wVk = VK_SHIFT;
    SendInput(1, &shift, sizeof shift);
    // GetKeyState is negative while the key is down, once the thread has seen the injected input.
    const bool held = Eventually([] { return GetKeyState(VK_SHIFT) < 0; });
    if (held) press();
    // Let go whatever happened, or every later key would come with Shift.
    shift.ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(1, &shift, sizeof shift);
    EXPECT_TRUE(Eventually([] { return GetKeyState(VK_SHIFT) >= 0; }));
    EXPECT_TRUE(held) << "the Shift key did not go down";
}

}  // namespace

void PressShiftTab() {
    WithShiftHeld([] { PressVirtualKey(VK_TAB); });
}

void PressShiftKey(Key key) {
    WithShiftHeld([key] { PressKey(key); });
}

// As the keyboard's translation delivers Ctrl with a letter: the control character of the
// letter (Ctrl+A is 1), to the control that has the focus.
void PressControlKey(char letter, bool shift) {
    if (!FocusHeld()) return;
    const auto press = [letter] {
        // Example: 'C' becomes 3, the character that Ctrl+C produces. `letter` is expected to be
        // an upper-case letter.
        PostMessageW(GetFocus(), WM_CHAR, static_cast<WPARAM>(letter - 'A' + 1), 1);
        Process();
    };
    if (shift)
        WithShiftHeld(press);
    else
        press();
}

void TypeText(const std::string& text) {
    if (!FocusHeld()) return;
    for (char byte : text)
        PostMessageW(GetFocus(), WM_CHAR, CharacterOfCp1252(static_cast<unsigned char>(byte)), 1);
    Process();
}

std::wstring WindowTextOf(HWND window) {
    // The extra place is for the terminating null. The string is then cut to the number of
    // characters that were actually copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

RECT PlaceIn(HWND window) {
    RECT place{};
    GetWindowRect(window, &place);
    // The rectangle's two corners are mapped from screen coordinates into the parent's client
    // coordinates.
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

int DrawnWidth(HWND window, const std::wstring& text) {
    HDC dc = GetDC(window);
    // The text is measured in the control's own font, and the DC's previous font is put back
    // afterwards.
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return size.cx;
}

DrawnClient::DrawnClient(HWND window, From from)
    : DrawnClient(window, [window, from](HDC dc) {
          if (from == From::Window) {
              // With From::Window the window is asked to draw its client area into the bitmap.
              // Otherwise the client area is copied from the window's DC, which is what is on the
              // screen.
              SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
              return;
          }
          RECT client{};
          GetClientRect(window, &client);
          HDC screen = GetDC(window);
          BitBlt(dc, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
          ReleaseDC(window, screen);
      }) {}

DrawnClient::DrawnClient(HWND window, const std::function<void(HDC)>& draw) {
    RECT client{};
    GetClientRect(window, &client);
    width_ = client.right;
    height_ = client.bottom;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width_;
    // A negative height makes the bitmap top-down, so the pixels go row by row from the top.
    info.bmiHeader.biHeight = -height_;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC dc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    draw(dc);
    // GDI may batch drawing, so it is flushed before the bits are read.
    GdiFlush();
    const auto* bgra = static_cast<const std::uint8_t*>(bits);
    for (long pixel = 0; pixel < static_cast<long>(width_) * height_; ++pixel)
        pixels_.push_back(RGB(bgra[4 * pixel + 2], bgra[4 * pixel + 1], bgra[4 * pixel]));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

int DrawnClient::RightmostInk(const RECT& box, COLORREF background) const {
    // Columns are scanned from the right edge leftward; the first one holding a pixel other than
    // `background` is the answer, and -1 means the box is empty.
    for (int x = box.right - 1; x >= box.left; --x)
        for (int y = box.top; y < box.bottom; ++y)
            if (At(x, y) != background) return x;
    return -1;
}

// ---------------------------------------------------------------- the user, as FormTesting.h has them

bool ShowActive(TForm& form) {
    form.Show();
    // This returns false when the form does not become active in time.
    return Activate(Handle(form));
}

bool ShownOnScreen(const TForm& form) { return IsWindowVisible(Handle(form)) != FALSE; }

void RequestClose(TForm& form) {
    PostMessageW(Handle(form), WM_SYSCOMMAND, SC_CLOSE, 0);
    Process();
}

// Screen pixels in the design's, as the widget set scales them.
int Design(int pixels) { return MulDiv(pixels, 96, Px(96)); }

// Sizes and places are given in design pixels. A top-level window reports its frame's position
// together with the size of its client area.
ShownBox ShownBounds(const TControl& control) {
    const HWND window = Handle(control);
    if (GetParent(window) == nullptr) {
        RECT frame{};
        GetWindowRect(window, &frame);
        RECT client{};
        GetClientRect(window, &client);
        return {Design(frame.left), Design(frame.top), Design(client.right), Design(client.bottom)};
    }
    const RECT box = PlaceIn(window);
    return {Design(box.left), Design(box.top), Design(box.right - box.left), Design(box.bottom - box.top)};
}

// Only a sizing frame lets the user drag the window's edges.
bool UserCanResize(const TForm& form) { return (GetWindowLongPtrW(Handle(form), GWL_STYLE) & WS_THICKFRAME) != 0; }

bool HasWindowIcon(const TForm& form) { return SendMessageW(Handle(form), WM_GETICON, ICON_SMALL, 0) != 0; }

void HandlePendingEvents() { Process(); }

// Activation under Wine comes back from the X server a little later than asked.
bool Eventually(const std::function<bool()>& done) {
    // Polls for up to 3000 ms, handling messages before each check.
    const ULONGLONG end = GetTickCount64() + 3000;
    for (;;) {
        Process();
        if (done()) return true;
        if (GetTickCount64() > end) return false;
        // Sleeps for up to 10 ms, or until input or a message arrives, whichever comes first.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void ClickInto(TControl& control) {
    RECT client{};
    GetClientRect(Handle(control), &client);
    // The click is 4 design pixels in from the left edge and half-way down, so it lands in the
    // text field of an edit or an editable drop-down.
    ClickAt(Handle(control), {Px(4), client.bottom / 2});
}

// `x` and `y` are in design pixels and are scaled to the screen.
void ClickClientPoint(TForm& form, int x, int y) { ClickAt(Handle(form), {Px(x), Px(y)}); }

void ClickButton(TControl& button) {
    RECT client{};
    GetClientRect(Handle(button), &client);
    ClickAt(Handle(button), MiddleOf(client));
}

void ClickListEntry(TControl& list, int index) {
    RECT entry{};
    ASSERT_NE(SendMessageW(Handle(list), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&entry)),
              LB_ERR)
        << list.Name() << " has no entry " << index;
    // LB_GETITEMRECT gives the entry's rectangle in the list's client coordinates, which is where
    // ClickAt expects its point.
    ClickAt(Handle(list), MiddleOf(entry));
}

void ChooseEntry(TControl& box, int entry) {
    // The click goes to the arrow button's rectangle, which opens the list.
    ClickAt(Handle(box), MiddleOf(ComboBoxInfo(box).rcButton));
    // The combo box is asked again here, after the click has opened its list.
    const HWND list = ComboBoxInfo(box).hwndList;
    ASSERT_TRUE(IsWindowVisible(list)) << box.Name() << ": the list did not open";
    RECT row{};
    ASSERT_NE(SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(entry), reinterpret_cast<LPARAM>(&row)), LB_ERR)
        << box.Name() << " has no entry " << entry;
    ClickAt(list, MiddleOf(row));
    ASSERT_FALSE(IsWindowVisible(list)) << box.Name() << ": the list stayed open";
}

void PressMouseOver(TControl& control) {
    RECT client{};
    GetClientRect(Handle(control), &client);
    PressAt(Handle(control), MiddleOf(client));
}

void ReleaseMouseOver(TControl& control) {
    RECT client{};
    GetClientRect(Handle(control), &client);
    POINT at = MiddleOf(client);
    const HWND target = WindowAt(Handle(control), at);
    // The release is worked out as PressMouseOver works out its press, so both go to the same
    // window.
    PostMessageW(target, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    Process();
}

void TurnWheelOver(TControl& control, int notches) {
    RECT area{};
    GetWindowRect(Handle(control), &area);
    // WHEEL_DELTA is one notch. Positive notches scroll down: 2 notches give -240 in the high
    // word.
    const WPARAM delta = MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(-WHEEL_DELTA * notches)));
    // The wheel message carries screen coordinates: here the horizontal middle of the control, 10
    // design pixels below its top.
    PostMessageW(Handle(control), WM_MOUSEWHEEL, delta, MAKELPARAM((area.left + area.right) / 2, area.top + Px(10)));
    Process();
}

void PressKey(Key key) {
    static const UINT keys[] = {VK_TAB,   VK_RETURN, VK_ESCAPE, VK_DELETE, VK_BACK,
                                VK_END,   VK_SPACE,  VK_UP,     VK_DOWN,   VK_RETURN};
    PressVirtualKey(keys[static_cast<int>(key)], key == Key::Enter);
}

bool ListIsOpen(const TControl& box) { return IsWindowVisible(ComboBoxInfo(box).hwndList) != FALSE; }

void CloseList(TControl& box) {
    SendMessageW(Handle(box), CB_SHOWDROPDOWN, FALSE, 0);
    Process();
}

bool ButtonLooksPressed(const TControl& button) {
    // Any window holding the mouse capture also counts as a pressed look, for example while a
    // press is held by PressMouseOver.
    return (SendMessageW(Handle(button), BM_GETSTATE, 0, 0) & BST_PUSHED) != 0 || GetCapture() != nullptr;
}

bool LooksLikeDefaultButton(const TControl& button) {
    // The button's type is read from the low bits of its style, which BS_TYPEMASK selects.
    return (GetWindowLongPtrW(Handle(button), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

// A static control as a window of its own.
struct OtherWindow::Window {
    // The window is top-level and visible from the start, placed at x 500, y 10, with a size of
    // 100 by 100.
    HWND handle = CreateWindowExW(0, L"STATIC", L"Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500, 10, 100, 100,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
};

OtherWindow::OtherWindow() : window_(std::make_unique<Window>()) {
    EXPECT_NE(window_->handle, nullptr) << "no window";
}

OtherWindow::~OtherWindow() {
    // The message loop is run after the window is destroyed, so the destruction's messages are
    // handled before the next test.
    DestroyWindow(window_->handle);
    Process();
}

bool OtherWindow::Activate() { return ::Activate(window_->handle); }

// The edit control selects all on Ctrl+A's key press; the character a posted Ctrl+A makes does
// nothing there.
void SelectFocusedText() {
    // Selects the whole text: from 0 up to -1, which stands for the end.
    if (FocusHeld()) SendMessageW(GetFocus(), EM_SETSEL, 0, -1);
}

void TypeInto(TControl& editor, const std::string& text) {
    ClickInto(editor);
    if (!FocusHeld()) return;
    // With the whole text selected, the characters typed below, or the Delete, replace what was
    // there.
    SendMessageW(GetFocus(), EM_SETSEL, 0, -1);
    if (text.empty()) {
        PressVirtualKey(VK_DELETE);
        return;
    }
    TypeText(text);
}

std::string ShownText(const TControl& control) { return Utf8(WindowTextOf(Handle(control))); }

// A control draws bold in the bold face of its font (a window given none draws in the system's);
// a label, a static control, by striking its caption a second time further right in its own
// font: it then draws all the ink the static control draws of itself (its class's window
// procedure, below the widget set's) and more. A label without a caption draws nothing, bold or
// not.
bool ShownBold(const TControl& control) {
    const HWND window = Handle(control);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    LOGFONTW face{};
    GetObjectW(font != nullptr ? font : GetStockObject(SYSTEM_FONT), sizeof face, &face);
    // A font weight of FW_BOLD (700) or more counts as bold.
    if (face.lfWeight >= FW_BOLD) return true;
    wchar_t name[16]{};
    GetClassNameW(window, name, 16);
    if (lstrcmpiW(name, L"Static") != 0) return false;

    const DrawnClient drawn(window);
    // The class's window procedure is what the static control draws with, beneath any subclassing
    // the widget set adds.
    const auto own = reinterpret_cast<WNDPROC>(GetClassLongPtrW(window, GCLP_WNDPROC));
    const DrawnClient once(window, [window, own](HDC dc) {
        CallWindowProcW(own, window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    });
    HDC windowDc = GetDC(window);
    // The background colour is the one the parent gives the label for its WM_CTLCOLORSTATIC, as
    // the control asks when it paints.
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(window), WM_CTLCOLORSTATIC,
                                                             reinterpret_cast<WPARAM>(windowDc),
                                                             reinterpret_cast<LPARAM>(window)));
    ReleaseDC(window, windowDc);
    LOGBRUSH background{};
    GetObjectW(brush, sizeof background, &background);
    bool more = false;
    for (int y = 0; y < drawn.Height(); ++y)
        for (int x = 0; x < drawn.Width(); ++x) {
            const bool inkDrawn = drawn.At(x, y) != background.lbColor;
            const bool inkOnce = once.At(x, y) != background.lbColor;
            // If the plain drawing has ink somewhere the real drawing lacks, the caption was not
            // struck twice; any extra ink in the real drawing means it was.
            if (inkOnce && !inkDrawn) return false;
            more = more || (inkDrawn && !inkOnce);
        }
    return more;
}

// The list box draws its entries itself, in bold for those whose item data says so.
bool ShownItemBold(const TControl& list, int index) {
    const HWND box = Handle(list);
    // Only an owner-drawn list box can draw some entries bold; any other list is never bold.
    if ((GetWindowLongPtrW(box, GWL_STYLE) & LBS_OWNERDRAWFIXED) == 0) return false;
    const LRESULT data = SendMessageW(box, LB_GETITEMDATA, static_cast<WPARAM>(index), 0);
    EXPECT_NE(data, LB_ERR) << list.Name() << " has no entry " << index;
    // Item data of zero means plain. An index with no entry gives LB_ERR, so the answer is false
    // and a failure is recorded.
    return data != LB_ERR && data != 0;
}

// The text the window's tooltip holds for the control's window.
std::string ShownHint(const TControl& control) {
    const HWND window = Handle(control);
    // The tooltip is owned by the control's top-level window and knows the control by its parent
    // window and its own handle.
    const HWND tooltip = TooltipOwnedBy(GetAncestor(window, GA_ROOT));
    if (tooltip == nullptr) return {};
    wchar_t text[1024]{};
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = GetParent(window);
    tool.uId = reinterpret_cast<UINT_PTR>(window);
    tool.lpszText = text;
    // The 1024 passed along is the size of the buffer, in characters.
    SendMessageW(tooltip, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&tool));
    return Utf8(text);
}

std::vector<std::string> ShownColumns(const TControl& listView) {
    const HWND view = ListViewOf(listView);
    const auto header = reinterpret_cast<HWND>(SendMessageW(view, LVM_GETHEADER, 0, 0));
    // The header has one item for each column, which gives the number of captions to read.
    const int count = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    std::vector<std::string> captions;
    for (int index = 0; index < count; ++index) {
        wchar_t text[1024]{};
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT;
        column.pszText = text;
        column.cchTextMax = 1024;
        SendMessageW(view, LVM_GETCOLUMNW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column));
        captions.push_back(Utf8(text));
    }
    return captions;
}

// Every row as many texts as the list has columns.
std::vector<std::vector<std::string>> ShownRows(const TControl& listView) {
    const HWND view = ListViewOf(listView);
    const auto header = reinterpret_cast<HWND>(SendMessageW(view, LVM_GETHEADER, 0, 0));
    const int columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    const int count = static_cast<int>(SendMessageW(view, LVM_GETITEMCOUNT, 0, 0));
    // The rows are sized up front; each then gets one text for each header column.
    std::vector<std::vector<std::string>> rows(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row)
        for (int column = 0; column < columns; ++column) rows[row].push_back(Utf8(ItemText(view, row, column)));
    return rows;
}

void ClickRow(TControl& listView, int row) { ClickAt(Handle(listView), PointOfRow(listView, row)); }

// As the mouse makes a double click: a click, then a second press that is the double click,
// and its release.
void DoubleClickRow(TControl& listView, int row) {
    POINT at = PointOfRow(listView, row);
    // The point is mapped into the deepest window under it, as ClickAt maps its point.
    const HWND target = WindowAt(Handle(listView), at);
    const LPARAM where = MAKELPARAM(at.x, at.y);
    PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, where);
    PostMessageW(target, WM_LBUTTONUP, 0, where);
    PostMessageW(target, WM_LBUTTONDBLCLK, MK_LBUTTON, where);
    PostMessageW(target, WM_LBUTTONUP, 0, where);
    Process();
}

// The text of a message box is the static control of id 0xFFFF.
std::string OpenMessageBoxText() {
    const HWND box = ShownDialog();
    return box != nullptr ? Utf8(WindowTextOf(GetDlgItem(box, 0xFFFF))) : std::string();
}

// The default button is the one drawn as such; Wine's boxes do not all answer DM_GETDEFID with it.
void CloseOpenMessageBox() {
    const HWND box = ShownDialog();
    if (box == nullptr) return;
    int id = 0;
    // The loop stops at the first child whose style marks it as the default push button.
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr && id == 0; child = GetWindow(child, GW_HWNDNEXT))
        if ((GetWindowLongPtrW(child, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) id = GetDlgCtrlID(child);
    if (id == 0) {
        const LRESULT defaultButton = SendMessageW(box, DM_GETDEFID, 0, 0);
        // When DM_GETDEFID reports no default, IDOK is pressed instead.
        id = HIWORD(defaultButton) == DC_HASDEFID ? LOWORD(defaultButton) : IDOK;
    }
    // This posts the same command that a click on that button sends to the dialog.
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

void CancelOpenMessageBox() {
    // The box is dismissed by posting the same command a Cancel button would send.
    if (const HWND box = ShownDialog()) PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

// ---------------------------------------------------------------- repeated checks

// A thread timer: every message loop of the thread, a message box's included, dispatches it.
struct RepeatedCheck::Timer {
    UINT_PTR id = 0;
    std::function<void()> check;
};

namespace {
std::map<UINT_PTR, RepeatedCheck::Timer*>& RunningTimers() {
    // The map is shared by every RepeatedCheck in the process and is keyed by timer id, because a
    // thread timer's callback gets only that id.
    static std::map<UINT_PTR, RepeatedCheck::Timer*> timers;
    return timers;
}

void CALLBACK RunCheck(HWND, UINT, UINT_PTR id, DWORD) {
    const auto timer = RunningTimers().find(id);
    // A timer message that arrives after its check has been destroyed finds no entry and does
    // nothing.
    if (timer != RunningTimers().end()) timer->second->check();
}
}  // namespace

RepeatedCheck::RepeatedCheck(std::function<void()> check) : timer_(std::make_unique<Timer>()) {
    timer_->check = std::move(check);
    // With no window, SetTimer picks a new id and calls RunCheck about every 10 ms.
    timer_->id = SetTimer(nullptr, 0, 10, RunCheck);
    EXPECT_NE(timer_->id, 0u) << "no timer";
    RunningTimers()[timer_->id] = timer_.get();
}

RepeatedCheck::~RepeatedCheck() {
    // The timer is stopped first, so no further messages are posted for this id before its entry
    // is removed.
    KillTimer(nullptr, timer_->id);
    RunningTimers().erase(timer_->id);
}
