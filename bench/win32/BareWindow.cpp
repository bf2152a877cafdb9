// The yardstick for the Windows program's start-up: the main window's design built as plainly as
// the Win32 API allows, with no components, no subclassing, no tooltips and no language file.
// The same window, the same 78 controls at the same places in the same font, under the same
// manifest (the program's own resource script is linked in); it reads the handling file named
// on its command line and lists the names of the file's first section, as the program lists
// them at start. Every control is made at its final place and size, in the focus order, and the
// list is filled in one go.
//
// With WENDRIX_EXIT_WHEN_SHOWN set, the program ends once its window is shown and painted: the
// first time the message loop finds nothing left to do with the window visible (no message
// waiting, nothing left to paint), the same end point as the program's (see
// platform/win32/Win32Input.cpp).
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

namespace {

// The executable's own module handle, given as the instance to every class registered and every
// window made here.
HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

// Dots per inch of the screen, set once in WinMain before any window or the font is made; the
// design is drawn at 96, so Scaled turns a design measure into device pixels, e.g. 21 at 120 dpi
// gives MulDiv(21, 120, 96) = 26.
int Dpi = 96;
int Scaled(int design) { return MulDiv(design, Dpi, 96); }

// Made in WinMain before the window is built and deleted after the message loop; every control
// gets it through WM_SETFONT and frames select it to paint their captions.
HFONT Font = nullptr;
// Valid only inside BuildMainWindow, between GetDC and ReleaseDC, with Font selected; TextWidth
// and so Label need it.
HDC MeasuringDc = nullptr;

// Asks first for the length with no buffer (the count includes the terminating null, since the
// input length is -1), fills a string of that size, then drops the null, e.g. a 5-character
// caption gives size 6 and a 5-character result; a conversion that fails gives size 0 and an empty
// string.
std::wstring Wide(const char* cp1252) {
    const int size = MultiByteToWideChar(1252, 0, cp1252, -1, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(1252, 0, cp1252, -1, text.data(), size);
    text.resize(static_cast<std::size_t>(size > 0 ? size - 1 : 0));
    return text;
}

// Callers give every measure in 96-dpi design units and Make scales them; child positions are
// relative to the parent's client area, so controls in a frame use the frame's coordinates. The
// font is set with redraw FALSE, the window being painted later.
HWND Make(HWND parent, const wchar_t* windowClass, const std::wstring& text, DWORD style, DWORD exStyle, int left,
          int top, int width, int height) {
    HWND window = CreateWindowExW(exStyle, windowClass, text.c_str(), style | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                                  Scaled(left), Scaled(top), Scaled(width), Scaled(height), parent, nullptr,
                                  Instance(), nullptr);
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
    return window;
}

// Measures in device pixels with the font selected in MeasuringDc, adds a pixel and converts back
// to design units so that Make's scaling gives about the measured width again, e.g. 50 pixels at
// 120 dpi gives MulDiv(51, 96, 120) = 41, scaled back to 51.
int TextWidth(const std::wstring& text) {
    SIZE size{};
    GetTextExtentPoint32W(MeasuringDc, text.c_str(), static_cast<int>(text.size()), &size);
    return MulDiv(size.cx + 1, 96, Dpi);
}

// As wide as its text and 13 units high; SS_NOPREFIX shows an ampersand as it is instead of
// underlining the next letter.
HWND Label(HWND parent, const char* caption, int left, int top) {
    const std::wstring text = Wide(caption);
    return Make(parent, L"STATIC", text, SS_LEFT | SS_NOPREFIX, 0, left, top, TextWidth(text), 13);
}

// WS_EX_CONTROLPARENT lets IsDialogMessageW's tab and arrow navigation enter the frame's children.
HWND Frame(HWND parent, const char* caption, int left, int top, int width, int height) {
    return Make(parent, L"BareFrame", Wide(caption), 0, WS_EX_CONTROLPARENT, left, top, width, height);
}

// A value editor with its label 3 pixels above it.
HWND Editor(HWND parent, const char* caption, int left, int top, int width) {
    Label(parent, caption, left, top - 16);
    // The label is made before its editor, so it precedes the editor among its parent's children;
    // it has no WS_TABSTOP.
    return Make(parent, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, left, top, width, 21);
}

// The height of a combo box includes its dropped list: 21 for the box, room for eight 13-unit
// items and 2 for the border, 127 units. Items are appended in the order given, as no CBS_SORT is
// set; each temporary wide string lives until the end of its SendMessageW call.
HWND Choice(HWND parent, bool editable, int left, int top, int width, std::initializer_list<const char*> items) {
    HWND box = Make(parent, L"COMBOBOX", L"",
                    WS_TABSTOP | WS_VSCROLL | (editable ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST), 0, left,
                    top, width, 21 + 8 * 13 + 2);
    for (const char* item : items) SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
    return box;
}

HWND Button(HWND parent, const char* caption, int left, int top, int width) {
    return Make(parent, L"BUTTON", Wide(caption), WS_TABSTOP | BS_PUSHBUTTON, 0, left, top, width, 25);
}

// The rectangle starts half a text line down, so the caption's middle sits on its top edge (a text
// height of 13 gives top 5); the caption, read into 64 characters at most, is drawn opaque in the
// button-face color 8 units in, covering the edge behind it. An empty caption draws the rectangle
// alone. The old font goes back before EndPaint.
void PaintFrame(HWND window) {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    const HGDIOBJ old = SelectObject(dc, Font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    RECT edge{};
    GetClientRect(window, &edge);
    edge.top = metrics.tmHeight / 2 - 1;
    DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
    wchar_t caption[64];
    const int length = GetWindowTextW(window, caption, 64);
    if (length > 0) {
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        SetBkMode(dc, OPAQUE);
        TextOutW(dc, Scaled(8), 0, caption, length);
    }
    SelectObject(dc, old);
    EndPaint(window, &paint);
}

// A frame as the program draws it: an etched rectangle with its caption in the top edge. Its
// controls report to the main window.
LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            PaintFrame(window);
            return 0;
        case WM_COMMAND:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            // A child's WM_COMMAND and color requests reach its parent, here the frame; sending
            // them to the top-level window lets MainProcedure answer for controls at any depth,
            // such as those of a frame inside the record frame.
            return SendMessageW(GetAncestor(window, GA_ROOT), message, wParam, lParam);
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK MainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // Labels and buttons are drawn on the button-face color, the class background of both the
        // form and the frames; the brush returned is a system brush.
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: {
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        // Closing destroys the window, whose WM_DESTROY posts the quit message that makes
        // GetMessageW return 0 and end the loop in WinMain.
        case WM_CLOSE:
            DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

// The names of the first section's records: the lines after the first comment block up to the
// next comment, each name the line's first token, at most 14 characters of it.
std::vector<std::wstring> FirstSectionNames(const std::string& path) {
    std::vector<std::wstring> names;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    // A file that cannot be opened gives no names and an empty list.
    if (file == INVALID_HANDLE_VALUE) return names;
    LARGE_INTEGER size{};
    GetFileSizeEx(file, &size);
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(file);
    // Only the count ReadFile reports is kept; a read that fails leaves 0 and no names.
    bytes.resize(read);

    // With the lines ";a", ";b", "CAR 1", "BUS 2", ";c", the first comment moves to InComments,
    // "CAR" to InSection, and ";c" ends the walk: the names are CAR and BUS. Lines before the
    // first comment are skipped, and an empty line in the section gives an empty name.
    enum { BeforeComments, InComments, InSection } state = BeforeComments;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string::npos) end = bytes.size();
        const bool comment = bytes[at] == ';';
        if (state == BeforeComments && comment) state = InComments;
        if (state == InComments && !comment) state = InSection;
        if (state == InSection) {
            if (comment) break;
            std::size_t stop = at;
            // The name ends at a blank, a TAB, a carriage return, the line's end or after 14
            // characters, whichever comes first.
            while (stop < end && stop - at < 14 && bytes[stop] != ' ' && bytes[stop] != '\t' && bytes[stop] != '\r')
                ++stop;
            names.push_back(Wide(bytes.substr(at, stop - at).c_str()));
        }
        // Past the last line's end this passes the size and ends the loop.
        at = end + 1;
    }
    return names;
}

// Redraw is off while the items go in, and LB_INITSTORAGE reserves the item count and the bytes of
// all names with their terminators at once; the first item is selected, which on an empty list
// selects nothing.
void FillList(HWND list, const std::vector<std::wstring>& names) {
    std::size_t characters = 0;
    for (const std::wstring& name : names) characters += name.size() + 1;
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LB_INITSTORAGE, names.size(), characters * sizeof(wchar_t));
    for (const std::wstring& name : names) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    SendMessageW(list, LB_SETCURSEL, 0, 0);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
}

// The main window's design, each level in its focus order.
HWND BuildMainWindow(const std::vector<std::wstring>& names) {
    constexpr DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT outer{0, 0, Scaled(668), Scaled(359)};
    // The client area is to be 668 by 359 design units; AdjustWindowRectEx grows the rectangle by
    // the frame and caption, and the window's size is taken from the grown rectangle.
    AdjustWindowRectEx(&outer, style, FALSE, WS_EX_CONTROLPARENT);
    HWND form = CreateWindowExW(WS_EX_CONTROLPARENT, L"BareForm", L"GTA VC - Wendrix v1.0", style, Scaled(90),
                                Scaled(120), outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                                Instance(), nullptr);
    MeasuringDc = GetDC(form);
    // Labels are measured in the controls' font; the old font goes back and the DC is released
    // before returning.
    const HGDIOBJ oldFont = SelectObject(MeasuringDc, Font);

    Label(form, "Sprache", 552, 304);
    Choice(form, false, 8, 8, 129, {"Autos", "Boote", "Motorr\xe4" "der", "Flugzeuge"});
    // LBS_NOINTEGRALHEIGHT keeps the list exactly 313 units high instead of shrinking it to whole
    // items.
    HWND list = Make(form, L"LISTBOX", L"", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                     WS_EX_CLIENTEDGE, 8, 32, 129, 313);
    SendMessageW(list, LB_SETITEMHEIGHT, 0, Scaled(13));

    // An empty caption makes PaintFrame draw the etched rectangle alone.
    HWND record = Frame(form, "", 144, 8, 513, 289);
    Label(record, "Fahrtyp", 352, 8);
    Label(record, "Motortyp", 424, 8);
    Editor(record, "Masse", 8, 24, 57);
    // Nested frames place their controls in their own coordinates: this frame's 8, 48 inside the
    // record frame at 144, 8 lies at 152, 56 on the form.
    HWND size = Frame(record, "Gr\xf6\xdf" "e", 8, 48, 65, 145);
    Editor(size, "X-Achse", 8, 32, 41);
    Editor(size, "Y-Achse", 8, 72, 41);
    Editor(size, "Z-Achse", 8, 112, 41);
    HWND centre = Frame(record, "Schwerpunkt", 80, 48, 73, 145);
    Editor(centre, "X-Achse", 8, 32, 41);
    Editor(centre, "Y-Achse", 8, 72, 41);
    Editor(centre, "Z-Achse", 8, 112, 41);
    Editor(record, "Tiefgang (Wasser)", 136, 216, 89);
    HWND grip = Frame(record, "Bodenhaftung", 160, 48, 89, 145);
    Editor(grip, "Bodenhafung", 8, 32, 41);
    Editor(grip, "Verlust", 8, 72, 41);
    Editor(grip, "Neigung", 8, 112, 41);
    Editor(record, "G\xe4nge", 304, 24, 41);
    Editor(record, "H\xf6" "chstgeschw.", 80, 24, 89);
    Editor(record, "Beschleunigung", 192, 24, 97);
    Choice(record, false, 352, 24, 65, {"F", "R", "4"});
    Choice(record, false, 424, 24, 65, {"P", "D", "E"});
    HWND brakes = Frame(record, "Bremsen", 256, 48, 57, 145);
    Editor(brakes, "St\xe4rke", 8, 36, 41);
    Editor(brakes, "Neigung", 8, 76, 41);
    Make(brakes, L"BUTTON", L"ABS", WS_TABSTOP | BS_AUTOCHECKBOX, 0, 8, 112, 41, 17);
    Editor(record, "Lenkung", 264, 216, 73);
    HWND suspension = Frame(record, "Aufh\xe4ngung", 320, 48, 169, 145);
    Editor(suspension, "St\xe4rke", 8, 36, 73);
    Editor(suspension, "D\xe4mpfung", 8, 76, 73);
    Editor(suspension, "obere Grenze", 88, 36, 73);
    Editor(suspension, "untere Grenze", 88, 76, 73);
    Editor(suspension, "relative Neigung", 8, 116, 73);
    Editor(suspension, "ANTI-DIVE", 88, 116, 73);
    Editor(record, "T\xfcraufmach-Abstand", 368, 216, 105);
    Editor(record, "Schaden", 136, 256, 49);
    Editor(record, "Preis", 200, 256, 49);
    HWND lights = Frame(record, "Licht", 8, 200, 121, 73);
    Label(lights, "hinten", 62, 16);
    Label(lights, "vorne", 8, 16);
    Choice(lights, false, 8, 32, 49, {"lang", "klein", "gro\xdf", "breit"});
    Choice(lights, false, 64, 32, 49, {"lang", "klein", "gro\xdf", "breit"});
    Button(record, "Kopieren", 264, 256, 89);
    Button(record, "Einf\xfcgen", 368, 256, 89);
    Button(record, "Flags", 465, 256, 40);

    // The bottom row is made in focus order rather than left to right, so the button at 264
    // follows the one at 408.
    Button(form, "Daten \xe4ndern", 144, 320, 105);
    Choice(form, true, 552, 320, 105, {"English.txt", "German.txt"});
    Button(form, "Datensatz zur\xfc" "cksetzen", 408, 320, 137);
    Button(form, "Alle zur\xfc" "cksetzen", 264, 320, 137);

    SelectObject(MeasuringDc, oldFont);
    ReleaseDC(form, MeasuringDc);
    FillList(list, names);
    return form;
}

void RegisterClasses() {
    // The common controls are set up before any control class is used; the frame class copies the
    // form class, so both share the cursor and the button-face background and differ only in
    // procedure and name.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW form{};
    form.cbSize = sizeof form;
    form.lpfnWndProc = MainProcedure;
    form.hInstance = Instance();
    form.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    form.lpszClassName = L"BareForm";
    RegisterClassExW(&form);
    WNDCLASSEXW frame = form;
    frame.lpfnWndProc = FrameProcedure;
    frame.lpszClassName = L"BareFrame";
    RegisterClassExW(&frame);
}

std::string PathOf(const char* commandLine) {
    std::string path = commandLine;
    // The command line passed to WinMain has no program name; one pair of enclosing quotes is
    // stripped, e.g. "my file.cfg" in quotes gives my file.cfg, and anything else is taken as it
    // stands.
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"') path = path.substr(1, path.size() - 2);
    return path;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    // Without DPI awareness the screen would report 96 whatever its setting; Dpi must be known
    // before the font and the window are made.
    SetProcessDPIAware();
    HDC screen = GetDC(nullptr);
    Dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    RegisterClasses();
    // A negative height asks for the character height: 11 at 96 dpi, MulDiv(11, 120, 96) = 14 at
    // 120.
    Font = CreateFontW(-MulDiv(11, Dpi, 96), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                       L"MS Sans Serif");

    HWND form = BuildMainWindow(FirstSectionNames(PathOf(commandLine)));
    ShowWindow(form, SW_SHOW);
    SetForegroundWindow(form);

    // Only whether the variable exists matters: asking for its length with no buffer gives a
    // positive count when it does.
    const bool exitWhenShown = GetEnvironmentVariableW(L"WENDRIX_EXIT_WHEN_SHOWN", nullptr, 0) > 0;
    MSG message{};
    for (;;) {
        // The low word of GetQueueStatus holds the kinds of messages waiting, QS_PAINT among them,
        // so zero means no input and nothing to paint; the check comes before GetMessageW, which
        // would block. ExitProcess skips the clean-up after the loop.
        if (exitWhenShown && IsWindowVisible(form) && LOWORD(GetQueueStatus(QS_ALLINPUT)) == 0) ExitProcess(0);
        // GetMessageW gives 0 for WM_QUIT and -1 on failure; both end the loop.
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) break;
        // Tab and arrow keys move focus through the form and its frames; a message
        // IsDialogMessageW handled is not dispatched again.
        if (IsDialogMessageW(form, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DeleteObject(Font);
    return 0;
}
