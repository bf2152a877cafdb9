// A small Win32 window with a button that closes itself: it posts WM_CLOSE to itself once it is
// shown and exits 0 after the usual close path (WM_CLOSE, WM_DESTROY, WM_QUIT). Any step that
// fails gives its own exit code. An optional argument WIDTHxHEIGHT checks the screen size, to
// show which display the program ran on.
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

constexpr int kButtonId = 1;
bool closeSeen = false;
bool destroySeen = false;

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      HWND button = CreateWindowExW(0, L"BUTTON", L"Close", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                                    16, 16, 96, 28, window,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kButtonId)),
                                    create->hInstance, nullptr);
      return button ? 0 : -1;
    }
    case WM_CLOSE:
      closeSeen = true;
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      destroySeen = true;
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  int wantWidth = 0;
  int wantHeight = 0;
  if (commandLine && *commandLine && std::sscanf(commandLine, "%dx%d", &wantWidth, &wantHeight) != 2)
    return 10;
  if (wantWidth && (GetSystemMetrics(SM_CXSCREEN) != wantWidth ||
                    GetSystemMetrics(SM_CYSCREEN) != wantHeight))
    return 11;

  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"WendrixGuiSmoke";
  if (!RegisterClassExW(&windowClass)) return 1;

  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Wendrix GUI smoke",
                                WS_OVERLAPPEDWINDOW, 100, 100, 240, 120, nullptr, nullptr,
                                instance, nullptr);
  if (!window) return 2;
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  if (!IsWindowVisible(window)) return 3;

  HWND button = GetDlgItem(window, kButtonId);
  if (!button) return 4;
  wchar_t text[16] = {};
  GetWindowTextW(button, text, 16);
  if (std::wcscmp(text, L"Close") != 0) return 5;

  PostMessageW(window, WM_CLOSE, 0, 0);
  MSG message;
  BOOL got;
  while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (got < 0) return 6;
  if (!closeSeen || !destroySeen || IsWindow(window)) return 7;
  return static_cast<int>(message.wParam);
}
