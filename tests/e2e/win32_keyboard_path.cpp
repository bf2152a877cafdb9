// Drives the Windows program with the keyboard as a user would, to the end of a save: a word
// typed into "Top speed" and refused by the "invalid number" box, the box closed with Return,
// then a number far above the field's upper bound, Tab, and Ctrl+S. The keys and the click are
// the system's own input (SendInput) to the program's window in the foreground, so each one
// goes through the program's message loop as a real one does: the Tab is taken there, the box's
// Return in the box's own loop, Ctrl+S as the control character the keyboard's translation
// makes. Each step waits for what it must bring (the focus, the selection, the text, the box,
// the file's bytes) and fails with a message when that does not come in time.
//
// Usage: win32_keyboard_path WENDRIX_EXE START_FOLDER HANDLING_FILE SHOWN_TOP_SPEED
// SHOWN_TOP_SPEED is the text "Top speed" shows at the start, which proves that the editor
// found is the one of the vehicle expected. Exit code 0 when the file changed after Ctrl+S, 1
// when a step did not happen in time, 2 when the program could not be started at all. The
// program is ended in every case.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

const wchar_t* const MainWindowTitle = L"GTA VC - Wendrix v1.0";
// The "invalid number" box's caption: the example start folder's language is English.txt.
const wchar_t* const InvalidNumberCaption = L"Invalid number";

// Generous: a busy machine starts Wine programs slowly. Nothing waits for a fixed time.
constexpr ULONGLONG StartTimeout = 60000;
constexpr ULONGLONG StepTimeout = 20000;

// LabeledEdit13, the "Top speed" editor, in the design's pixels: its place in GroupBox1
// (80, 24, 89 wide) plus GroupBox1's place in the window's client area (144, 8).
constexpr int TopSpeedLeft = 144 + 80;
constexpr int TopSpeedTop = 8 + 24;
constexpr int TopSpeedWidth = 89;

std::string Narrow(const std::wstring& text) {
    std::string narrow;
    for (wchar_t c : text) narrow += c < 128 ? static_cast<char>(c) : '?';
    return narrow;
}

struct Wendrix {
    PROCESS_INFORMATION process{};
    DWORD guiThread = 0;
    HWND main = nullptr;
    HWND topSpeed = nullptr;
};

Wendrix* Running = nullptr;

void EndWendrix() {
    if (Running == nullptr || Running->process.hProcess == nullptr) return;
    TerminateProcess(Running->process.hProcess, 0);
    WaitForSingleObject(Running->process.hProcess, 10000);
    CloseHandle(Running->process.hProcess);
    CloseHandle(Running->process.hThread);
    Running->process.hProcess = nullptr;
}

std::wstring TextOf(HWND window) {
    // WM_GETTEXT rather than GetWindowTextW, which does not ask a window of another process.
    wchar_t text[512]{};
    SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, nullptr);
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64]{};
    GetClassNameW(window, name, 64);
    return name;
}

// The visible top-level dialogs (message boxes) of the program's window thread.
std::vector<HWND> ShownBoxes(DWORD thread) {
    std::vector<HWND> boxes;
    EnumThreadWindows(
        thread,
        [](HWND window, LPARAM found) -> BOOL {
            if (ClassOf(window) == L"#32770" && IsWindowVisible(window))
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&boxes));
    return boxes;
}

// Every static text of a box: its message.
std::wstring BoxTexts(HWND box) {
    std::wstring texts;
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if (_wcsicmp(ClassOf(child).c_str(), L"Static") == 0 && !TextOf(child).empty())
            texts += L" \"" + TextOf(child) + L"\"";
    return texts;
}

HWND FocusOf(DWORD thread) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
}

// A step that did not happen: what was expected, and what the program shows instead.
[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "FAILED: %s\n", what.c_str());
    if (Running != nullptr && Running->guiThread != 0) {
        for (HWND box : ShownBoxes(Running->guiThread))
            std::fprintf(stderr, "  a box is shown: \"%s\"%s\n", Narrow(TextOf(box)).c_str(),
                         Narrow(BoxTexts(box)).c_str());
        const HWND focus = FocusOf(Running->guiThread);
        std::fprintf(stderr, "  the focus is in %s\n",
                     focus == nullptr ? "no window"
                     : focus == Running->topSpeed
                         ? "\"Top speed\""
                         : ("a window of class " + Narrow(ClassOf(focus)) + " showing \"" + Narrow(TextOf(focus)) +
                            "\"")
                               .c_str());
        if (Running->topSpeed != nullptr)
            std::fprintf(stderr, "  \"Top speed\" shows \"%s\"\n", Narrow(TextOf(Running->topSpeed)).c_str());
    }
    EndWendrix();
    std::exit(1);
}

// Polls until `done`, failing with `what` after `timeout` ms, or at once when the program has
// ended. Each step reached is reported, so a failure's output shows how far the path went.
void WaitFor(const std::string& what, const std::function<bool()>& done, ULONGLONG timeout = StepTimeout) {
    const ULONGLONG end = GetTickCount64() + timeout;
    for (;;) {
        if (done()) {
            std::printf("reached: %s\n", what.c_str());
            std::fflush(stdout);
            return;
        }
        DWORD exitCode = 0;
        if (Running != nullptr && GetExitCodeProcess(Running->process.hProcess, &exitCode) && exitCode != STILL_ACTIVE)
            Fail(what + ": wendrix ended with exit code " + std::to_string(exitCode));
        if (GetTickCount64() > end) Fail(what + ": not within " + std::to_string(timeout / 1000) + " s");
        Sleep(20);
    }
}

// ---------------------------------------------------------------- the system's input

void Send(std::vector<INPUT> inputs) {
    const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    if (sent != inputs.size()) Fail("the system took " + std::to_string(sent) + " of " +
                                    std::to_string(inputs.size()) + " input events");
}

INPUT Key(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

void Press(WORD key) { Send({Key(key, false), Key(key, true)}); }

void PressWithControl(WORD key) { Send({Key(VK_CONTROL, false), Key(key, false), Key(key, true), Key(VK_CONTROL, true)}); }

// Letters as their keys unshifted (lower case), digits as the digit keys.
void Type(const char* text) {
    std::vector<INPUT> keys;
    for (const char* c = text; *c != '\0'; ++c) {
        const WORD key = static_cast<WORD>(*c >= 'a' && *c <= 'z' ? *c - 'a' + 'A' : *c);
        keys.push_back(Key(key, false));
        keys.push_back(Key(key, true));
    }
    Send(keys);
}

void ClickAt(POINT screen) {
    SetCursorPos(screen.x, screen.y);
    INPUT press{};
    press.type = INPUT_MOUSE;
    press.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    INPUT release = press;
    release.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    Send({press, release});
}

// Input goes to the foreground window's thread, to its focus. Without a window manager nothing
// but the program's own activation brings a window there; the report says which did.
void BringToFront(HWND window, const std::string& name) {
    const bool already = GetForegroundWindow() == window;
    WaitFor(name + (already ? " in the foreground" : " brought to the foreground"), [window] {
        if (GetForegroundWindow() != window) SetForegroundWindow(window);
        return GetForegroundWindow() == window;
    });
}

// ---------------------------------------------------------------- the program's windows

int DpiOf(HWND window) {
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    const auto getDpi = reinterpret_cast<GetDpiForWindowFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    const UINT dpi = getDpi != nullptr ? getDpi(window) : 0;
    return dpi != 0 ? static_cast<int>(dpi) : 96;
}

HWND MainWindowOf(DWORD process) {
    struct Search {
        DWORD process;
        HWND found;
    } search{process, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner != search.process || !IsWindowVisible(window) || TextOf(window) != MainWindowTitle) return TRUE;
            search.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The editor at LabeledEdit13's place in the window's client area, at the window's DPI.
HWND TopSpeedEditor(HWND main) {
    struct Search {
        HWND main;
        int dpi;
        HWND found;
    } search{main, DpiOf(main), nullptr};
    EnumChildWindows(
        main,
        [](HWND window, LPARAM data) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(data);
            if (_wcsicmp(ClassOf(window).c_str(), L"Edit") != 0 || !IsWindowVisible(window)) return TRUE;
            RECT place{};
            GetWindowRect(window, &place);
            MapWindowPoints(nullptr, search.main, reinterpret_cast<POINT*>(&place), 2);
            const auto at = [&search](LONG shown, int design) {
                return std::abs(shown - MulDiv(design, search.dpi, 96)) <= 2;
            };
            if (!at(place.left, TopSpeedLeft) || !at(place.top, TopSpeedTop) ||
                !at(place.right - place.left, TopSpeedWidth))
                return TRUE;
            search.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::optional<std::string> FileBytes(const std::wstring& path) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    DWORD got = 0;
    bool ok = true;
    while ((ok = ReadFile(file, buffer, sizeof buffer, &got, nullptr) != FALSE) && got > 0) bytes.append(buffer, got);
    CloseHandle(file);
    if (!ok) return std::nullopt;
    return bytes;
}

DWORD Selection(HWND editor) {
    DWORD_PTR selection = 0;
    SendMessageTimeoutW(editor, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, 5000, &selection);
    return static_cast<DWORD>(selection);
}

bool AllSelected(HWND editor) {
    const DWORD selection = Selection(editor);
    return LOWORD(selection) == 0 && HIWORD(selection) == TextOf(editor).size();
}

// Ctrl+A as the user presses it, and the selection it must leave: all of the text. The
// selection before is reported, to show what the key changed.
void SelectAll(HWND editor) {
    const DWORD before = Selection(editor);
    std::printf("selected before Ctrl+A: %u to %u of \"%s\"\n", LOWORD(before), HIWORD(before),
                Narrow(TextOf(editor)).c_str());
    PressWithControl('A');
    WaitFor("all of \"Top speed\" selected after Ctrl+A", [editor] { return AllSelected(editor); });
}

}  // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr || argc != 5) {
        std::fprintf(stderr, "usage: win32_keyboard_path WENDRIX_EXE START_FOLDER HANDLING_FILE SHOWN_TOP_SPEED\n");
        return 2;
    }
    const std::wstring program = argv[1];
    const std::wstring startFolder = argv[2];
    const std::wstring handlingFile = argv[3];
    const std::wstring shownTopSpeed = argv[4];
    // Positions in the screen's pixels, as the program, which is DPI aware, has them.
    SetProcessDPIAware();

    const std::optional<std::string> before = FileBytes(handlingFile);
    if (!before) {
        std::fprintf(stderr, "FAILED: could not read %s\n", Narrow(handlingFile).c_str());
        return 2;
    }

    Wendrix wendrix;
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, startFolder.c_str(),
                        &startup, &wendrix.process)) {
        std::fprintf(stderr, "FAILED: could not start %s in %s (error %lu)\n", Narrow(program).c_str(),
                     Narrow(startFolder).c_str(), GetLastError());
        return 2;
    }
    Running = &wendrix;

    WaitFor("the main window \"GTA VC - Wendrix v1.0\" shown",
            [&] { return (wendrix.main = MainWindowOf(wendrix.process.dwProcessId)) != nullptr; }, StartTimeout);
    wendrix.guiThread = GetWindowThreadProcessId(wendrix.main, nullptr);
    WaitFor("the \"Top speed\" editor (LabeledEdit13) at its place in the window",
            [&] { return (wendrix.topSpeed = TopSpeedEditor(wendrix.main)) != nullptr; });
    WaitFor("\"Top speed\" showing \"" + Narrow(shownTopSpeed) + "\", the first vehicle's top speed",
            [&] { return TextOf(wendrix.topSpeed) == shownTopSpeed; });
    const HWND topSpeed = wendrix.topSpeed;
    const DWORD thread = wendrix.guiThread;
    BringToFront(wendrix.main, "the main window");

    // A click into the editor, near its left end as a user clicks into a number.
    RECT place{};
    GetWindowRect(topSpeed, &place);
    ClickAt({place.left + MulDiv(6, DpiOf(wendrix.main), 96), (place.top + place.bottom) / 2});
    WaitFor("the focus in \"Top speed\" after the click", [&] { return FocusOf(thread) == topSpeed; });

    SelectAll(topSpeed);
    Type("fast");
    WaitFor("\"Top speed\" showing \"fast\"", [&] { return TextOf(topSpeed) == L"fast"; });

    Press(VK_TAB);
    HWND box = nullptr;
    WaitFor("the \"Invalid number\" box after Tab", [&] {
        const std::vector<HWND> boxes = ShownBoxes(thread);
        box = boxes.empty() ? nullptr : boxes.front();
        return box != nullptr;
    });
    if (TextOf(box) != InvalidNumberCaption)
        Fail("the box after Tab is \"" + Narrow(TextOf(box)) + "\", not \"Invalid number\"");
    BringToFront(box, "the \"Invalid number\" box");
    Press(VK_RETURN);
    // Wine keeps a closed box's window a while, and the program waits with it.
    WaitFor("the box closed after Return", [&] { return !IsWindow(box) || !IsWindowVisible(box); });
    WaitFor("no box shown after Return", [&] { return ShownBoxes(thread).empty(); });
    WaitFor("the focus back in \"Top speed\" after the box", [&] { return FocusOf(thread) == topSpeed; });
    BringToFront(wendrix.main, "the main window after the box");

    SelectAll(topSpeed);
    Type("99999");
    WaitFor("\"Top speed\" showing \"99999\"", [&] { return TextOf(topSpeed) == L"99999"; });

    Press(VK_TAB);
    WaitFor("the focus out of \"Top speed\" after Tab",
            [&] { return FocusOf(thread) != nullptr && FocusOf(thread) != topSpeed; });
    WaitFor("\"Top speed\" clamped to \"999\" after Tab", [&] { return TextOf(topSpeed) == L"999"; });
    if (!ShownBoxes(thread).empty()) Fail("a box came after \"99999\" and Tab");

    PressWithControl('S');
    WaitFor("the handling file saved after Ctrl+S", [&] {
        const std::optional<std::string> now = FileBytes(handlingFile);
        return now && *now != *before;
    });
    // The save runs in the key's handler: once the window answers a message sent to it, the
    // handler has returned, and a box it raised would be shown.
    if (SendMessageTimeoutW(wendrix.main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, StepTimeout, nullptr) == 0)
        Fail("the program did not answer after the save");
    if (!ShownBoxes(thread).empty()) Fail("a box came with the save");

    EndWendrix();
    std::printf("typed \"fast\", Tab, Return in the box, \"99999\", Tab, Ctrl+S: the handling file was saved\n");
    return 0;
}
