// The kinds of control but the lists: labels, frames, editors, check boxes, buttons and
// pictures, each on Windows' own control or on a window class of the set's own. A kind reports
// the user's own actions only: notifications that the program's own changes cause are ignored
// under a guard.
#include "platform/Cp1252.h"
#include "platform/JpegImage.h"
#include "platform/win32/Win32Private.h"

namespace win32 {

namespace {

// A bold label strikes its text twice in the window's own font, the second time a pixel (at the
// window's scale) further right on a transparent background, which costs a pixel of width in
// all. The window's font is a bitmap face, whose bold face GDI makes a pixel wider in every
// letter: long labels would run into their neighbours.
class Win32Label : public Win32Control<ILabelWidget> {
public:
    explicit Win32Label(IWidget& parent) : Win32Control(parent, L"STATIC", SS_LEFT | SS_NOPREFIX, 0) {}
    void SetCaption(const std::string& caption) override { SetWindowTextTo(WideFromCp1252(caption)); }
    // In the window's font, which is the label's: the label needs no window of its own for it.
    int TextWidth(const std::string& text) const override {
        const int width = Form().TextWidth(WideFromCp1252(text)) + (BoldFace() ? Form().Scale(1) : 0);
        const int dpi = Form().Dpi();
        return (width * 96 + dpi - 1) / dpi;
    }
    void SetBold(bool bold) override { SetBoldFace(bold); }
    bool TakesFocusOnClick() const override { return false; }

    // Bold or not, the window draws in the window's font.
    HFONT DrawingFont(HFONT font) override { return font; }
    bool DrawsOver() const override { return BoldFace(); }
    // The second strike, laid out as the static control lays out its text (SS_LEFT with
    // SS_NOPREFIX), in the colour it draws it in: the one its parent gives, grey while disabled.
    void DrawOver(HDC dc) override {
        const HWND window = WindowIfMade();
        RECT area{};
        GetClientRect(window, &area);
        OffsetRect(&area, Form().Scale(1), 0);
        SendMessageW(GetParent(window), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(window));
        if (!IsWindowEnabled(window)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        if (const auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0))) SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        const std::wstring caption = WindowText(window);
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &area,
                  DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK | DT_NOPREFIX);
    }
};

class Win32Frame : public Win32Control<IFrameWidget> {
public:
    explicit Win32Frame(IWidget& parent) : Win32Control(parent, FrameClass, 0, WS_EX_CONTROLPARENT) {}
    void SetCaption(const std::string& caption) override {
        SetWindowTextTo(WideFromCp1252(caption));
        if (Made()) InvalidateRect(WindowIfMade(), nullptr, TRUE);
    }
    bool TakesFocusOnClick() const override { return false; }
};

class Win32Edit : public Win32Control<IEditWidget> {
public:
    Win32Edit(IWidget& parent, IWidgetEvents& events)
        : Win32Control(parent, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE), events_(events) {}
    std::string Text() const override { return Cp1252FromWide(CurrentText()); }
    void SetText(const std::string& text) override {
        ProgramChange change(programSetting_);
        SetWindowTextTo(WideFromCp1252(text));
    }
    void Notify(WORD code) override {
        if (code == EN_CHANGE && programSetting_ == 0) events_.UserChangedText();
    }

protected:
    // A token of the handling file may be of any length; the editor holds it whole.
    void WindowMade() override { SendMessageW(WindowIfMade(), EM_SETLIMITTEXT, 0x7FFFFFFE, 0); }

private:
    IWidgetEvents& events_;
    int programSetting_ = 0;
};

class Win32CheckBox : public Win32Control<ICheckBoxWidget> {
public:
    Win32CheckBox(IWidget& parent, IWidgetEvents& events)
        : Win32Control(parent, L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, 0), events_(events) {}
    void SetCaption(const std::string& caption) override { SetWindowTextTo(WideFromCp1252(caption)); }
    bool Checked() const override {
        return Made() ? SendMessageW(WindowIfMade(), BM_GETCHECK, 0, 0) == BST_CHECKED : checked_;
    }
    void SetChecked(bool checked) override {
        checked_ = checked;
        if (Made()) SendMessageW(WindowIfMade(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    void SetBold(bool bold) override { SetBoldFace(bold); }
    // BN_CLICKED comes from the mouse and the space bar, never from BM_SETCHECK.
    void Notify(WORD code) override {
        if (code == BN_CLICKED) events_.UserToggled();
    }

protected:
    void WindowMade() override {
        if (checked_) SendMessageW(WindowIfMade(), BM_SETCHECK, BST_CHECKED, 0);
    }

private:
    IWidgetEvents& events_;
    // The state until the window is made.
    bool checked_ = false;
};

class Win32Button : public Win32Control<IButtonWidget> {
public:
    Win32Button(IWidget& parent, IWidgetEvents& events)
        : Win32Control(parent, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0), events_(events) {}
    void SetCaption(const std::string& caption) override { SetWindowTextTo(WideFromCp1252(caption)); }
    void SetDefault(bool isDefault) override {
        default_ = isDefault;
        if (Made()) SendMessageW(WindowIfMade(), BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
    void Notify(WORD code) override {
        if (code == BN_CLICKED) events_.UserClicked();
    }

protected:
    void WindowMade() override {
        if (default_) SendMessageW(WindowIfMade(), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    }

private:
    IWidgetEvents& events_;
    bool default_ = false;
};

// A picture drawn unscaled from the top-left corner; a press and release of the left button
// on it is a click. The window's extra bytes point at the widget.
class Win32Image : public Win32Control<IImageWidget> {
public:
    Win32Image(IWidget& parent, IWidgetEvents& events) : Win32Control(parent, PictureClass, 0, 0), events_(events) {}
    void SetPicture(const TDecodedImage& picture) override {
        width_ = picture.Width;
        height_ = picture.Height;
        // Device-independent rows: bottom to top is Windows' default, so the height goes
        // negative; blue, green, red in each pixel; every row a multiple of four bytes.
        stride_ = (width_ * 3 + 3) & ~3;
        pixels_.assign(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_), 0);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const unsigned char* rgb = &picture.Rgb[(static_cast<std::size_t>(y) * width_ + x) * 3];
                unsigned char* bgr = &pixels_[static_cast<std::size_t>(y) * stride_ + static_cast<std::size_t>(x) * 3];
                bgr[0] = rgb[2];
                bgr[1] = rgb[1];
                bgr[2] = rgb[0];
            }
        if (Made()) InvalidateRect(WindowIfMade(), nullptr, TRUE);
    }
    bool TakesFocusOnClick() const override { return false; }

    void Pressed() {
        pressed_ = true;
        SetCapture(WindowIfMade());
    }
    void Released(POINT at) {
        if (!pressed_) return;
        pressed_ = false;
        ReleaseCapture();
        RECT area{};
        GetClientRect(WindowIfMade(), &area);
        if (PtInRect(&area, at)) events_.UserClicked();
    }
    void Paint() {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(WindowIfMade(), &paint);
        if (!pixels_.empty()) {
            BITMAPINFO info{};
            info.bmiHeader.biSize = sizeof info.bmiHeader;
            info.bmiHeader.biWidth = width_;
            info.bmiHeader.biHeight = -height_;
            info.bmiHeader.biPlanes = 1;
            info.bmiHeader.biBitCount = 24;
            info.bmiHeader.biCompression = BI_RGB;
            StretchDIBits(dc, 0, 0, Form().Scale(width_), Form().Scale(height_), 0, 0, width_, height_, pixels_.data(),
                          &info, DIB_RGB_COLORS, SRCCOPY);
        }
        EndPaint(WindowIfMade(), &paint);
    }

protected:
    void WindowMade() override { SetWindowLongPtrW(WindowIfMade(), 0, reinterpret_cast<LONG_PTR>(this)); }

private:
    IWidgetEvents& events_;
    std::vector<unsigned char> pixels_;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    bool pressed_ = false;
};

}  // namespace

LRESULT CALLBACK PictureProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* image = reinterpret_cast<Win32Image*>(GetWindowLongPtrW(window, 0));
    switch (message) {
        case WM_PAINT:
            if (image == nullptr) break;
            image->Paint();
            return 0;
        case WM_LBUTTONDOWN:
            if (image != nullptr) image->Pressed();
            return 0;
        case WM_LBUTTONUP:
            if (image != nullptr) image->Released({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A frame as the design's desktop draws it: an etched rectangle whose top edge runs through
// the middle of the caption, the caption 8 pixels from the left (see FrameCaptionLeft). It
// holds controls, whose notifications and owner-drawn entries go on to the window, as if they
// were the window's own.
// The window's extra bytes keep its font.
LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETFONT:
            SetWindowLongPtrW(window, 0, static_cast<LONG_PTR>(wParam));
            if (LOWORD(lParam)) InvalidateRect(window, nullptr, TRUE);
            return 0;
        case WM_GETFONT:
            return GetWindowLongPtrW(window, 0);
        case WM_PAINT: {
            PAINTSTRUCT paint{};
            HDC dc = BeginPaint(window, &paint);
            const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(GetWindowLongPtrW(window, 0)));
            TEXTMETRICW metrics{};
            GetTextMetricsW(dc, &metrics);
            RECT edge{};
            GetClientRect(window, &edge);
            edge.top = metrics.tmHeight / 2 - 1;
            DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
            const std::wstring caption = WindowText(window);
            if (!caption.empty()) {
                SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
                SetTextColor(dc, GetSysColor(IsWindowEnabled(window) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
                SetBkMode(dc, OPAQUE);
                SIZE size{};
                GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
                TextOutW(dc, FrameCaptionLeft(edge.right, size.cx, Scaled(window, 1)), 0, caption.c_str(),
                         static_cast<int>(caption.size()));
            }
            SelectObject(dc, old);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_DRAWITEM:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
            return SendMessageW(GetAncestor(window, GA_ROOT), message, wParam, lParam);
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

std::unique_ptr<ILabelWidget> MakeLabel(IWidget& parent) { return std::make_unique<Win32Label>(parent); }
std::unique_ptr<IFrameWidget> MakeFrame(IWidget& parent) { return std::make_unique<Win32Frame>(parent); }
std::unique_ptr<IEditWidget> MakeEdit(IWidget& parent, IWidgetEvents& events) {
    return std::make_unique<Win32Edit>(parent, events);
}
std::unique_ptr<ICheckBoxWidget> MakeCheckBox(IWidget& parent, IWidgetEvents& events) {
    return std::make_unique<Win32CheckBox>(parent, events);
}
std::unique_ptr<IButtonWidget> MakeButton(IWidget& parent, IWidgetEvents& events) {
    return std::make_unique<Win32Button>(parent, events);
}
std::unique_ptr<IImageWidget> MakeImage(IWidget& parent, IWidgetEvents& events) {
    return std::make_unique<Win32Image>(parent, events);
}

}  // namespace win32
