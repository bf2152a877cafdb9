// The widget set on the Win32 API: Windows' own controls for every kind, the window, the
// message loop, the desktop's message boxes and open-file dialog. The widgets report the
// user's own actions only: notifications that the program's own changes cause are ignored
// under a guard, and a click that a refused focus move cancels never reaches its control.
// This file holds the set itself, its window classes, the DPI awareness and scale, the registry
// that finds a widget by its window, and the clipboard; the rest is split by concern
// (Win32Private.h).
#include <algorithm>
#include <map>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Cp1252.h"
#include "platform/SysUtils.h"
#include "platform/win32/Win32Private.h"

namespace win32 {

namespace {

TWidgetRegistry<HWND, INotified>& Widgets() {
    static TWidgetRegistry<HWND, INotified> widgets;
    return widgets;
}

std::map<HWND, Win32Form*>& Forms() {
    static std::map<HWND, Win32Form*> forms;
    return forms;
}

}  // namespace

// ---------------------------------------------------------------- texts and scale

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

int SystemDpi() {
    static const int dpi = [] {
        HDC screen = GetDC(nullptr);
        const int value = GetDeviceCaps(screen, LOGPIXELSX);
        ReleaseDC(nullptr, screen);
        return value > 0 ? value : 96;
    }();
    return dpi;
}

int MonitorDpi(HWND window) {
    using GetForWindow = UINT(WINAPI*)(HWND);
    static const auto get = reinterpret_cast<GetForWindow>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    const UINT dpi = get != nullptr ? get(window) : 0;
    return dpi > 0 ? static_cast<int>(dpi) : SystemDpi();
}

int DpiOf(HWND window) {
    const Win32Form* form = FormOf(window);
    return form != nullptr ? form->Dpi() : SystemDpi();
}

// ---------------------------------------------------------------- registry

void Register(HWND window, INotified& widget) { Widgets().Add(window, &widget); }

void Unregister(HWND window) { Widgets().Remove(window); }

INotified* Registered(HWND window) { return Widgets().Find(window); }

// Up to the top-level window that holds it, never past it into an owner.
INotified* RegisteredAncestor(HWND window) {
    return Widgets().Holding(window, [](HWND child) -> HWND {
        return (GetWindowLongPtrW(child, GWL_STYLE) & WS_CHILD) != 0 ? GetParent(child) : nullptr;
    });
}

void RegisterForm(HWND window, Win32Form& form) { Forms()[window] = &form; }

void UnregisterForm(HWND window) { Forms().erase(window); }

Win32Form* FormOfWindow(HWND window) {
    const auto found = Forms().find(window);
    return found == Forms().end() ? nullptr : found->second;
}

Win32Form* FormOf(HWND window) { return FormOfWindow(GetAncestor(window, GA_ROOT)); }

std::vector<Win32Form*> AllForms() {
    std::vector<Win32Form*> forms;
    for (const auto& [window, form] : Forms()) forms.push_back(form);
    return forms;
}

// ---------------------------------------------------------------- the set

namespace {

// The frame keeps its font, and the picture its widget, in the window's extra bytes.
void RegisterClasses() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    WNDCLASSEXW form{};
    form.cbSize = sizeof form;
    form.lpfnWndProc = Win32Form::Procedure;
    form.hInstance = Instance();
    form.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    form.lpszClassName = FormClass;
    RegisterClassExW(&form);

    WNDCLASSEXW frame = form;
    frame.lpfnWndProc = FrameProcedure;
    frame.cbWndExtra = sizeof(LONG_PTR);
    frame.lpszClassName = FrameClass;
    RegisterClassExW(&frame);

    WNDCLASSEXW picture = frame;
    picture.lpfnWndProc = PictureProcedure;
    picture.lpszClassName = PictureClass;
    RegisterClassExW(&picture);
}

// The program scales the design by the display's DPI itself; the system must not stretch
// its windows as a bitmap. Newer systems are told per monitor, older ones for the system.
void DeclareDpiAwareness() {
    using SetContext = BOOL(WINAPI*)(HANDLE);
    HMODULE user = GetModuleHandleW(L"user32.dll");
    if (auto set = reinterpret_cast<SetContext>(
            reinterpret_cast<void*>(GetProcAddress(user, "SetProcessDpiAwarenessContext")))) {
        if (set(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4)))) return;  // per monitor, version 2
    }
    SetProcessDPIAware();
}

// The clipboard is open for one window at a time, and another program may hold it for a moment
// (a clipboard viewer reading what was just put there): it is asked again a few times.
class OpenClipboardScope {
public:
    explicit OpenClipboardScope(HWND owner) {
        for (int attempt = 0; attempt < 10 && !open_; ++attempt) {
            if (attempt > 0) Sleep(20);
            open_ = OpenClipboard(owner) != FALSE;
        }
        if (!open_) throw Exception("Another program keeps the clipboard open; try again.");
    }
    ~OpenClipboardScope() { CloseClipboard(); }
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;

private:
    bool open_ = false;
};

// The program's texts end their lines with a lone LF; on the clipboard, Windows programs expect
// CR LF. A CR LF already there stays as it is.
std::wstring WithWindowsLineEnds(const std::wstring& text) {
    std::wstring ended;
    ended.reserve(text.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), L'\n')));
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == L'\n' && (at == 0 || text[at - 1] != L'\r')) ended += L'\r';
        ended += text[at];
    }
    return ended;
}

// The system makes the other text formats (CF_TEXT in the ANSI code page, CF_OEMTEXT) of the
// Unicode text when a program asks for them.
void PutOnClipboard(HWND owner, const std::wstring& text) {
    OpenClipboardScope open(owner);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* units = memory != nullptr ? static_cast<wchar_t*>(GlobalLock(memory)) : nullptr;
    if (units == nullptr) {
        if (memory != nullptr) GlobalFree(memory);
        throw Exception("No memory for the clipboard's text.");
    }
    std::copy(text.c_str(), text.c_str() + text.size() + 1, units);
    GlobalUnlock(memory);
    EmptyClipboard();
    // The clipboard owns the memory once it has taken it.
    if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
        const DWORD error = GetLastError();
        GlobalFree(memory);
        throw Exception("Windows did not take the text onto the clipboard (error " + IntToStr(error) + ").");
    }
}

// The system gives a text another program put in another text format as Unicode too. The text
// ends at its first null, or with the memory that holds it.
std::wstring TextOnClipboard(HWND owner) {
    OpenClipboardScope open(owner);
    HANDLE memory = GetClipboardData(CF_UNICODETEXT);
    if (memory == nullptr) return {};
    const auto* units = static_cast<const wchar_t*>(GlobalLock(memory));
    if (units == nullptr) return {};
    const std::size_t capacity = GlobalSize(memory) / sizeof(wchar_t);
    std::wstring text(units, std::find(units, units + capacity, L'\0'));
    GlobalUnlock(memory);
    return text;
}

class Win32WidgetSet : public IWidgetSet {
public:
    Win32WidgetSet() {
        DeclareDpiAwareness();
        RegisterClasses();
    }
    ~Win32WidgetSet() override {
        if (clipboardOwner_ != nullptr) DestroyWindow(clipboardOwner_);
    }
    Win32WidgetSet(const Win32WidgetSet&) = delete;
    Win32WidgetSet& operator=(const Win32WidgetSet&) = delete;

    std::unique_ptr<IFormWidget> CreateForm(IFormEvents& events) override { return std::make_unique<Win32Form>(events); }
    std::unique_ptr<ILabelWidget> CreateLabel(IWidget& parent) override { return MakeLabel(parent); }
    std::unique_ptr<IFrameWidget> CreateFrame(IWidget& parent) override { return MakeFrame(parent); }
    std::unique_ptr<IEditWidget> CreateEdit(IWidget& parent, IWidgetEvents& events) override {
        return MakeEdit(parent, events);
    }
    std::unique_ptr<ICheckBoxWidget> CreateCheckBox(IWidget& parent, IWidgetEvents& events) override {
        return MakeCheckBox(parent, events);
    }
    std::unique_ptr<IButtonWidget> CreateButton(IWidget& parent, IWidgetEvents& events) override {
        return MakeButton(parent, events);
    }
    std::unique_ptr<IListWidget> CreateList(IWidget& parent, TListKind kind, IWidgetEvents& events) override {
        if (kind == TListKind::ListBox) return MakeListBox(parent, events);
        return MakeComboBox(parent, kind == TListKind::DropDown, events);
    }
    std::unique_ptr<IImageWidget> CreateImage(IWidget& parent, IWidgetEvents& events) override {
        return MakeImage(parent, events);
    }
    std::unique_ptr<IListViewWidget> CreateListView(IWidget& parent, IWidgetEvents& events) override {
        return MakeListView(parent, events);
    }

    void SetClipboardText(const std::string& text) override {
        PutOnClipboard(ClipboardOwner(), WithWindowsLineEnds(WideFromCp1252(text)));
    }
    // As the clipboard holds it: CR LF stays.
    std::string ClipboardText() const override { return Cp1252FromWide(TextOnClipboard(ClipboardOwner())); }
    // Windows tells the listeners of the clipboard's changes, the owner window among them.
    void WatchClipboard(std::function<void()> changed) override {
        clipboardChanged_ = std::move(changed);
        const HWND owner = ClipboardOwner();
        SetWindowLongPtrW(owner, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        staticProc_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(owner, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ClipboardOwnerProc)));
        AddClipboardFormatListener(owner);
    }

    void SetApplicationTitle(const std::string&) override {}
    std::unique_ptr<IModalDialogs> CreateDialogs() override { return CreateDesktopDialogs(); }
    void RunMessageLoop() override {
        quit_ = false;
        RunMessagesUntil(quit_);
    }
    void Quit() override {
        quit_ = true;
        PostQuitMessage(0);
    }

private:
    // The clipboard's text belongs to a window of the program's (opened for none, the clipboard
    // takes no data): a message-only window, made when first needed.
    HWND ClipboardOwner() const {
        if (clipboardOwner_ == nullptr)
            clipboardOwner_ =
                CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, Instance(), nullptr);
        return clipboardOwner_;
    }

    static LRESULT CALLBACK ClipboardOwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* set = reinterpret_cast<Win32WidgetSet*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (set == nullptr) return DefWindowProcW(window, message, wParam, lParam);
        if (message == WM_CLIPBOARDUPDATE && set->clipboardChanged_) {
            set->clipboardChanged_();
            return 0;
        }
        return CallWindowProcW(set->staticProc_, window, message, wParam, lParam);
    }

    bool quit_ = false;
    mutable HWND clipboardOwner_ = nullptr;
    std::function<void()> clipboardChanged_;
    WNDPROC staticProc_ = nullptr;
};

}  // namespace

}  // namespace win32

std::unique_ptr<IWidgetSet> CreateDesktopWidgetSet(int&, char**) { return std::make_unique<win32::Win32WidgetSet>(); }

HWND Win32HandleOf(const TControl& control) {
    const auto* widget = dynamic_cast<const win32::INotified*>(control.Widget());
    return widget != nullptr ? widget->Handle() : nullptr;
}
