// The desktop's own dialogs: Windows' message boxes and its open-file dialog. The dialog's
// library (comdlg32, which brings several more with it) is loaded only when the dialog is
// first shown, which only the first setup does, rather than at every start.
#include "platform/win32/Win32Private.h"

#include <commdlg.h>
// The program's own MessageBox functions keep their name.
#undef MessageBox

#include <algorithm>

#include "platform/Application.h"
#include "platform/Cp1252.h"
#include "platform/SysUtils.h"

namespace win32 {

namespace {

HWND ActiveOwner() {
    const HWND active = GetActiveWindow();
    return active != nullptr && FormOfWindow(active) != nullptr ? active : nullptr;
}

using GetOpenFileNameFunction = BOOL(WINAPI*)(OPENFILENAMEW*);

GetOpenFileNameFunction OpenDialogFunction() {
    static const GetOpenFileNameFunction function = [] {
        const HMODULE library = LoadLibraryW(L"comdlg32.dll");
        if (library == nullptr) return GetOpenFileNameFunction{};
        return reinterpret_cast<GetOpenFileNameFunction>(
            reinterpret_cast<void*>(GetProcAddress(library, "GetOpenFileNameW")));
    }();
    if (function == nullptr) throw Exception("Windows' open dialog cannot be shown: comdlg32.dll did not load.");
    return function;
}

// A path in the system's ANSI code page, like every path of the program; one that code page
// cannot hold is refused rather than spelt wrong.
std::string AnsiPath(const std::wstring& chosen) {
    BOOL lost = FALSE;
    const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, chosen.c_str(), static_cast<int>(chosen.size()),
                                         nullptr, 0, nullptr, &lost);
    std::string path(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, chosen.c_str(), static_cast<int>(chosen.size()), path.data(),
                        size, nullptr, &lost);
    if (lost)
        throw EFileError("Cannot use \"" + Cp1252FromWide(chosen) + "\": the system's code page cannot hold its name.");
    return path;
}

class Win32Dialogs : public IModalDialogs {
public:
    TMsgAnswer MessageBox(const TMessageBoxRequest& request) override {
        UINT flags = MB_OK;
        if (request.Buttons == TMsgButtons::YesNo) flags = MB_YESNO;
        if (request.Buttons == TMsgButtons::YesNoCancel) flags = MB_YESNOCANCEL;
        if (request.Icon == TMsgIcon::Error) flags |= MB_ICONERROR;
        if (request.Icon == TMsgIcon::Question) flags |= MB_ICONQUESTION;
        const std::wstring text = WideFromCp1252(request.Text);
        const std::wstring caption = WideFromCp1252(request.Caption);
        switch (::MessageBoxW(ActiveOwner(), text.c_str(), caption.c_str(), flags)) {
            case IDYES: return TMsgAnswer::Yes;
            case IDNO: return TMsgAnswer::No;
            case IDCANCEL: return request.Buttons == TMsgButtons::OK ? TMsgAnswer::OK : TMsgAnswer::Cancel;
            default: return TMsgAnswer::OK;
        }
    }

    bool OpenFile(const TOpenDialogRequest& request, std::string& fileName) override {
        const GetOpenFileNameFunction getOpenFileName = OpenDialogFunction();
        std::wstring filter = WideFromCp1252(request.Filter);
        std::replace(filter.begin(), filter.end(), L'|', L'\0');
        filter.push_back(L'\0');
        filter.push_back(L'\0');
        std::wstring chosen(32768, L'\0');
        OPENFILENAMEW dialog{};
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = ActiveOwner();
        dialog.lpstrFilter = filter.c_str();
        dialog.lpstrFile = chosen.data();
        dialog.nMaxFile = static_cast<DWORD>(chosen.size());
        dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
        if (!getOpenFileName(&dialog)) return false;
        chosen.resize(wcslen(chosen.c_str()));
        fileName = AnsiPath(chosen);
        return true;
    }

    void ErrorReport(const std::string& title, const std::string& message) override {
        ::MessageBoxW(ActiveOwner(), WideFromCp1252(message).c_str(), WideFromCp1252(title).c_str(),
                      MB_OK | MB_ICONERROR);
    }
};

}  // namespace

}  // namespace win32

std::unique_ptr<IModalDialogs> CreateDesktopDialogs() { return std::make_unique<win32::Win32Dialogs>(); }
