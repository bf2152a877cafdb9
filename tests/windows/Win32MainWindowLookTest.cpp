// The main window of the Windows program as a user sees it with each shipped language file:
// every control draws in the window's font, and every text fits its control, measured as
// Windows' own controls draw them.
#include "tests/support/win32/Win32Input.h"

#include <cctype>
#include <string>
#include <vector>

#include "platform/Cp1252.h"
#include "tests/support/HandlingFixtures.h"
#include "tests/support/ShippedLanguages.h"
#include "tests/support/app/StartedEditor.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

namespace {

// A shipped language file, and the DPI of the monitor the window is on: the system's, or one
// the window is moved to after it was laid out.
struct Look {
    const char* language;
    int dpi;    // 0: the system's
    int shown;  // what is shown (StartedEditor::StartAndShowLook)
};

class Win32MainWindowLook : public StartedEditor, public testing::WithParamInterface<Look> {
protected:
    void SetUp() override {
        PrepareLanguage(GetParam().language);
        window_ = StartAndShowLook(GetParam().shown);
        dpi_ = GetParam().dpi != 0 ? GetParam().dpi : Px(96);
        if (GetParam().dpi != 0) MoveToMonitorOf(dpi_);
    }

    void TearDown() override {
        if (Form4 != nullptr) Form4->Hide();
        if (Form5 != nullptr) Form5->Hide();
    }

    // Tells the window, as Windows does, that it is now on a monitor of this DPI, at a size
    // for it.
    void MoveToMonitorOf(int dpi) {
        const HWND window = Handle(*window_);
        RECT client{};
        GetClientRect(window, &client);
        RECT outer{0, 0, MulDiv(client.right, dpi, Px(96)), MulDiv(client.bottom, dpi, Px(96))};
        AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
        RECT suggested{0, 0, outer.right - outer.left, outer.bottom - outer.top};
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        Process();
    }

    std::vector<TControl*> Shown() const { return ShownControlsOf(*window_); }
    std::vector<TComboBox*> ShownChoices() const { return ShownChoicesOf(*window_); }
    TForm* window_ = nullptr;

    // Design pixels at the window's DPI.
    int At(int design) const { return MulDiv(design, dpi_, 96); }


    std::string NameOf(HWND window) const {
        for (const TControl* control : Shown())
            if (Handle(*control) == window) return control->Name();
        return "a window of no control";
    }

    int dpi_ = 96;
};

HFONT FontOf(HWND window) { return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)); }

// The width of a text (code page 1252) in a window's font, in the display's pixels.
int TextWidth(HWND window, const std::string& text) {
    std::wstring wide;
    for (char byte : text) wide.push_back(static_cast<wchar_t>(CharacterOfCp1252(static_cast<unsigned char>(byte))));
    return DrawnWidth(window, wide);
}

int Width(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client.right;
}

std::string Describe(const TControl& control, const std::string& text) {
    return control.Name() + " \"" + text + "\"";
}

LOGFONTW LogFontOf(HFONT font) {
    LOGFONTW logFont{};
    GetObjectW(font, sizeof logFont, &logFont);
    return logFont;
}

TEST_P(Win32MainWindowLook, EveryControlDrawsInTheWindowsFont) {
    TButton* button = nullptr;
    for (TControl* control : Shown())
        if (button == nullptr) button = dynamic_cast<TButton*>(control);
    ASSERT_NE(button, nullptr);
    const HFONT window = FontOf(Handle(*button));
    ASSERT_NE(window, nullptr);
    const LOGFONTW font = LogFontOf(window);
    EXPECT_EQ(font.lfHeight, -(11 * dpi_ / 96)) << "the design's 8 points, rounded down";
    EXPECT_STREQ(font.lfFaceName, L"MS Sans Serif");
    for (TControl* control : Shown()) {
        // A marked label draws bold by striking its caption twice in the window's font; a marked
        // check box draws in the bold face of the font, which GDI makes of the bitmap face a pixel
        // wider in every letter.
        if (const auto* label = dynamic_cast<const TLabel*>(control)) {
            EXPECT_EQ(FontOf(Handle(*label)), window) << label->Name();
            if (!label->Caption().empty()) {
                EXPECT_EQ(ShownBold(*label), label->Bold()) << label->Name();
            }
            continue;
        }
        const auto* check = dynamic_cast<const TCheckBox*>(control);
        if (check == nullptr || !check->Bold()) {
            EXPECT_EQ(FontOf(Handle(*control)), window) << control->Name();
            continue;
        }
        const LOGFONTW bold = LogFontOf(FontOf(Handle(*control)));
        EXPECT_EQ(bold.lfHeight, font.lfHeight) << control->Name();
        EXPECT_STREQ(bold.lfFaceName, font.lfFaceName) << control->Name();
        EXPECT_GE(bold.lfWeight, FW_BOLD) << control->Name();
    }
    for (TComboBox* box : ShownChoices()) {
        COMBOBOXINFO parts{};
        parts.cbSize = sizeof parts;
        ASSERT_TRUE(GetComboBoxInfo(Handle(*box), &parts));
        EXPECT_EQ(FontOf(parts.hwndList), window) << box->Name() << "'s list";
    }
}

TEST_P(Win32MainWindowLook, EveryLabelStaysInItsParentAndClearOfItsNeighbours) {
    for (TControl* control : Shown()) {
        auto* label = dynamic_cast<TLabel*>(control);
        if (label == nullptr || label->Caption().empty()) continue;
        const HWND window = Handle(*label);
        const RECT bounds = PlaceIn(window);
        // A bold label strikes its caption a second time a pixel further right.
        EXPECT_GE(bounds.right - bounds.left, TextWidth(window, label->Caption()) + (label->Bold() ? At(1) : 0))
            << Describe(*label, label->Caption());
        EXPECT_LE(bounds.right, Width(GetParent(window)) - At(3)) << Describe(*label, label->Caption());
        for (HWND neighbour = GetWindow(GetParent(window), GW_CHILD); neighbour != nullptr;
             neighbour = GetWindow(neighbour, GW_HWNDNEXT)) {
            if (neighbour == window || !IsWindowVisible(neighbour)) continue;
            RECT place = PlaceIn(neighbour);
            // A drop-down's window reaches down over its closed list.
            COMBOBOXINFO parts{};
            parts.cbSize = sizeof parts;
            if (GetComboBoxInfo(neighbour, &parts)) place.bottom = place.top + parts.rcButton.bottom + 1;
            RECT overlap{};
            EXPECT_FALSE(IntersectRect(&overlap, &bounds, &place))
                << Describe(*label, label->Caption()) << " runs into " << NameOf(neighbour);
        }
    }
}

TEST_P(Win32MainWindowLook, EveryCaptionFitsItsControl) {
    for (TControl* control : Shown()) {
        const HWND window = Handle(*control);
        const int width = Width(window);
        if (auto* button = dynamic_cast<TButton*>(control)) {
            EXPECT_LE(TextWidth(window, button->Caption()) + At(8), width) << Describe(*button, button->Caption());
        } else if (auto* check = dynamic_cast<TCheckBox*>(control)) {
            // The box, and the gap Windows leaves before the text.
            const int box = GetSystemMetrics(SM_CXMENUCHECK) + At(4);
            EXPECT_LE(box + TextWidth(window, check->Caption()), width) << Describe(*check, check->Caption());
        } else if (auto* frame = dynamic_cast<TGroupBox*>(control)) {
            // At least 2 pixels in from the left, and a pixel clear of the frame's double line
            // on the right.
            EXPECT_LE(At(2) + TextWidth(window, frame->Caption()), width - At(3)) << Describe(*frame, frame->Caption());
        }
    }
}

TEST_P(Win32MainWindowLook, EveryChoiceFitsItsBox) {
    for (TComboBox* box : ShownChoices()) {
        COMBOBOXINFO parts{};
        parts.cbSize = sizeof parts;
        ASSERT_TRUE(GetComboBoxInfo(Handle(*box), &parts));
        // The text is drawn a pixel in from either side of the field.
        for (const std::string& item : box->Items.Lines().Lines())
            EXPECT_LE(TextWidth(Handle(*box), item), parts.rcItem.right - parts.rcItem.left - At(2))
                << Describe(*box, item);
    }
}

// Every shipped language at 100 %, 150 % and 200 %, and the main window at 125 % as well.
std::vector<Look> EveryLanguageAtEveryScale() {
    std::vector<Look> looks;
    for (const char* language : ShippedLanguageFiles)
        for (int shown = 0; shown < StartedEditor::LookCount; ++shown)
            for (int dpi : {0, 120, 144, 192})
                if (dpi != 120 || shown == 0) looks.push_back({language, dpi, shown});
    return looks;
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, Win32MainWindowLook, testing::ValuesIn(EveryLanguageAtEveryScale()),
                         [](const testing::TestParamInfo<Look>& info) {
                             std::string name;
                             for (const char* c = info.param.language; *c != '\0' && *c != '.'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             if (info.param.shown != 0) name += StartedEditor::LookNames[info.param.shown];
                             if (info.param.dpi != 0) name += "MovedTo" + std::to_string(info.param.dpi) + "Dpi";
                             return name;
                         });

}  // namespace
