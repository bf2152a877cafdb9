// The user, as the window tests play them: clicks, keys and the wheel, sent to the real widgets
// of the widget set beneath (Qt's on Linux, Windows' own controls in the Windows build), so a
// test written against these runs unchanged on both.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Forms.h"

// Shows the form and waits until it is the active window, so focus moves behave as a user's.
bool ShowActive(TForm& form);
// The form's window is on the screen.
bool ShownOnScreen(const TForm& form);
// Asks the form's window to close, as its title bar's close button does.
void RequestClose(TForm& form);

// Where a control's widget is shown, in the design's pixels: for a control, its box in its
// parent's client area; for a form, the top-left corner of its frame on the screen and the size
// of its client area.
struct ShownBox {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const ShownBox&) const = default;
};
ShownBox ShownBounds(const TControl& control);
// The user can drag the form's frame to another size.
bool UserCanResize(const TForm& form);
// The form's window shows an icon of its own in its title bar.
bool HasWindowIcon(const TForm& form);

// Handles the events waiting, as the message loop does; a request to end the program that
// is among them is dropped, so it cannot end the next test's message loops.
void HandlePendingEvents();
// Handles the widget set's pending events until `done` holds; false when it still does not
// after a few seconds.
bool Eventually(const std::function<bool()>& done);

// Clicks near the left edge of a control, half-way down: moves the focus into it as a click
// on it does.
void ClickInto(TControl& control);
// Clicks a button in its middle.
void ClickButton(TControl& button);
// Clicks whatever lies under a point of the form's client area, in the design's pixels.
void ClickClientPoint(TForm& form, int x, int y);
// Clicks entry `index` of a list box.
void ClickListEntry(TControl& list, int index);
// Chooses an entry of a drop-down as a user does: a click opens its list, and the entry is
// taken from it.
void ChooseEntry(TControl& box, int entry);
// Turns the wheel over the middle of a control by `notches`, towards the user.
void TurnWheelOver(TControl& control, int notches);

// Only the press, or only the release, of the left button over the middle of a control, sent
// to the window as the mouse's: a click whose halves the test times itself.
void PressMouseOver(TControl& control);
void ReleaseMouseOver(TControl& control);

// Enter is the keypad's.
enum class Key { Tab, Return, Escape, Delete, Backspace, End, Space, Up, Down, Enter };
// A key pressed and released on the control that has the focus.
void PressKey(Key key);
// The same with the Shift key held down (Shift+Down extends a list view's selection).
void PressShiftKey(Key key);
inline void PressTab() { PressKey(Key::Tab); }
// Tab with the Shift key held down, as the keyboard holds it.
void PressShiftTab();
// A letter ('A' to 'Z') with the Ctrl key held down (and Shift, with `shift`), on the control
// that has the focus.
void PressControlKey(char letter, bool shift = false);
// Characters (code page 1252) typed into the control that has the focus.
void TypeText(const std::string& text);
// Selects the whole text of the editor that has the focus, as Ctrl+A does there.
void SelectFocusedText();
// Clicks into an editor (or an editable drop-down's text field), selects its whole text and
// replaces it by typing `text` (code page 1252); an empty text deletes it.
void TypeInto(TControl& editor, const std::string& text);

// The widget set's own keyboard focus is in the control's widget (as against the component's
// record of it).
bool HoldsKeyboardFocus(const TControl& control);
// The list of a drop-down is open on the screen; CloseList closes it without a choice.
bool ListIsOpen(const TControl& box);
void CloseList(TControl& box);
// A button shows itself pressed, or holds the mouse as a pressed button does.
bool ButtonLooksPressed(const TControl& button);
// A button is drawn as its window's default button.
bool LooksLikeDefaultButton(const TControl& button);

// A plain window of the widget set beside the program's forms, for the focus to go to.
class OtherWindow {
public:
    OtherWindow();
    ~OtherWindow();
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;
    // Makes it the active window, as a click on it does; false when it did not become active.
    bool Activate();

    struct Window;

private:
    std::unique_ptr<Window> window_;
};

// The text a control's widget shows, in UTF-8: a label's caption, an editor's or a drop-down's
// text, as the widget set itself draws it.
std::string ShownText(const TControl& control);

// The widget draws a label's text, or a check box's caption, in the bold face of its font.
bool ShownBold(const TControl& control);
// A list box draws entry `index` in the bold face of its font.
bool ShownItemBold(const TControl& list, int index);
// The tooltip the widget shows for a control, in UTF-8; empty for none.
std::string ShownHint(const TControl& control);

// A list view's column captions, and its rows' texts, as the widget shows them, in UTF-8.
std::vector<std::string> ShownColumns(const TControl& listView);
std::vector<std::vector<std::string>> ShownRows(const TControl& listView);
// Clicks row `row` of a list view in its first column (it becomes the only selected row and the
// current one), or double-clicks it.
void ClickRow(TControl& listView, int row);
void DoubleClickRow(TControl& listView, int row);

// The program's own message box (not the tests' scripted one), when one is open: its text in
// UTF-8; empty when none is open.
std::string OpenMessageBoxText();
// Closes the open message box with its default button.
void CloseOpenMessageBox();
// Closes it as Escape does: with Cancel where it has one.
void CancelOpenMessageBox();

// The name of the deepest control of the main form that has the focus; empty when none has.
std::string FocusedControlName();

// Runs `check` every few milliseconds for its own life, also while a modal window or a message
// box runs a message loop of its own.
class RepeatedCheck {
public:
    explicit RepeatedCheck(std::function<void()> check);
    ~RepeatedCheck();
    RepeatedCheck(const RepeatedCheck&) = delete;
    RepeatedCheck& operator=(const RepeatedCheck&) = delete;

    struct Timer;

private:
    std::unique_ptr<Timer> timer_;
};
