// The form: a top-level window that owns its controls, with the life-cycle events
// OnCreate (once, after all controls exist), OnShow (once, just before it first becomes
// visible), OnCloseQuery (may refuse a close) and OnClose (only after an accepted close).
// It also turns the user's focus moves inside the window into exits: the control the user
// leaves hears of it before the control the user went to acts. Return and Escape click its
// buttons (Controls.h, rule 5).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/Widgets.h"

class TForm : public TWinControl, private IFormEvents {
public:
    explicit TForm(std::string name);
    ~TForm() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    // Outer position and size, frame and title bar included.
    void SetBounds(int left, int top, int width, int height) override;
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int width);
    void SetClientHeight(int height);

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    // An image among the program's resources, such as ":/icon.png".
    void SetIcon(const std::string& resource);

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TCloseQueryEvent OnCloseQuery;
    TCloseEvent OnClose;
    // Ctrl with a letter, pressed anywhere in the window; a handler that acts on it sets Handled.
    TShortCutEvent OnShortCut;

    void Show();
    void Hide();
    // Shows the form and returns once it has been closed.
    int ShowModal();
    // Asks OnCloseQuery, then OnClose; the window closes only when both agree. Closing the
    // application's main form ends the program.
    void Close();

    bool Destroying() const { return destroying_; }
    bool Closed() const { return closed_; }
    bool ModalShowing() const { return modalShowing_; }

    // Creates a control of this form; the form owns it.
    template <class T, class... Args>
    T* Make(TWinControl* parent, std::string name, Args&&... args) {
        auto control = std::make_unique<T>(parent, std::move(name), std::forward<Args>(args)...);
        T* raw = control.get();
        owned_.push_back(std::move(control));
        return raw;
    }

    // Every control of the form in design order.
    std::vector<TControl*> AllControls() const;
    TControl* FindControl(const std::string& name) const;
    // The control that owns a widget of this window; null for none.
    TControl* ControlOf(const IWidget& widget) const;

    // Run by the application once the form's constructor has built every control:
    // the focus order is laid out, then OnCreate runs.
    void AfterConstruction();

    // Bookkeeping of the widgets of the window's controls, done by the controls themselves.
    void Adopt(const IWidget& widget, TControl& control) { controlsByWidget_[&widget] = &control; }
    void Release(const IWidget& widget) { controlsByWidget_.erase(&widget); }

private:
    bool UserMovedFocus(IWidget& from, IWidget& to) override;
    void CloseRequested() override { Close(); }
    void UserPressedDialogKey(TDialogKey key) override;
    bool UserPressedShortCut(TShortCut key) override;
    // The button the key clicks; null for none.
    TButton* ButtonFor(TDialogKey key) const;
    void ScaleChanged() override { FitLabelsToCaptions(); }
    // Labels fit their captions, which another font or scale draws in another width.
    void FitLabelsToCaptions();
    IFormWidget& Window() const { return WidgetAs<IFormWidget>(); }
    void LayOutFocusOrder();
    void Finish();

    std::string caption_;
    TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
    TFont font_;
    std::vector<std::unique_ptr<TControl>> owned_;
    std::map<const IWidget*, TControl*> controlsByWidget_;
    bool shownOnce_ = false;
    bool closed_ = false;
    bool destroying_ = false;
    bool modalShowing_ = false;
};
