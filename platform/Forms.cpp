#include "platform/Forms.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Dispatch.h"

namespace {

// The window's frame as the design counts it (96 pixels per inch): the outer size given to a
// form is its client size plus these.
struct FrameMetrics {
    int border;
    int caption;
};
constexpr FrameMetrics SizeableFrame{4, 19};
constexpr FrameMetrics SingleFrame{3, 19};

FrameMetrics FrameOf(TBorderStyle style) {
    return style == TBorderStyle::bsSingle ? SingleFrame : SizeableFrame;
}

// The controls of a container that take the focus, depth first, each level in tab order.
void CollectFocusChain(const TWinControl& container, std::vector<IWidget*>& chain) {
    std::vector<TControl*> children = container.Controls();
    std::stable_sort(children.begin(), children.end(),
                     [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (TControl* child : children) {
        if (child->TabOrder() < 0) continue;
        if (auto* inner = dynamic_cast<TWinControl*>(child)) CollectFocusChain(*inner, chain);
        if (child->TakesFocus()) chain.push_back(child->Widget());
    }
}

}  // namespace

TForm::TForm(std::string name) : TWinControl(this, std::move(name)) {
    AttachWidget(Toolkit().CreateForm(*this));
    SetVisible(false);
}

TForm::~TForm() {
    destroying_ = true;
    // The controls go before the window, the last made first.
    while (!owned_.empty()) owned_.pop_back();
}

void TForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    Window().SetCaption(caption);
}

// The design gives the outer size; the window takes its client size, the design's frame off.
void TForm::SetBounds(int left, int top, int width, int height) {
    RememberBounds(left, top, width, height);
    const FrameMetrics frame = FrameOf(borderStyle_);
    Window().SetBounds(left, top, std::max(0, width - 2 * frame.border),
                       std::max(0, height - 2 * frame.border - frame.caption));
}

int TForm::ClientWidth() const { return Window().ClientWidth(); }
int TForm::ClientHeight() const { return Window().ClientHeight(); }

void TForm::SetClientWidth(int width) {
    const FrameMetrics frame = FrameOf(borderStyle_);
    SetBounds(Left(), Top(), width + 2 * frame.border, Height());
}

void TForm::SetClientHeight(int height) {
    const FrameMetrics frame = FrameOf(borderStyle_);
    SetBounds(Left(), Top(), Width(), height + 2 * frame.border + frame.caption);
}

void TForm::SetBorderStyle(TBorderStyle style) {
    borderStyle_ = style;
    Window().SetBorderStyle(style);
    SetBounds(Left(), Top(), Width(), Height());
}

void TForm::SetFont(const TFont& font) {
    font_ = font;
    Window().SetFont(font);
    FitLabelsToCaptions();
}

void TForm::FitLabelsToCaptions() {
    for (TControl* control : AllControls()) {
        if (auto* label = dynamic_cast<TLabel*>(control)) label->AdjustSize();
        if (auto* editor = dynamic_cast<TLabeledEdit*>(control)) editor->EditLabel().AdjustSize();
    }
}

void TForm::SetIcon(const std::string& resource) { Window().SetIcon(resource); }

void TForm::Show() {
    closed_ = false;
    if (!shownOnce_) {
        shownOnce_ = true;
        DispatchEvent(this, [this] {
            if (OnShow) OnShow();
        });
        // The show handler may already have closed the window.
        if (closed_) return;
    }
    SetVisible(true);
}

void TForm::Hide() { SetVisible(false); }

int TForm::ShowModal() {
    Show();
    if (!closed_) {
        modalShowing_ = true;
        Window().RunModal();
        modalShowing_ = false;
    }
    return 0;
}

void TForm::Close() {
    bool canClose = true;
    const bool asked = DispatchEvent(this, [this, &canClose] {
        if (OnCloseQuery) OnCloseQuery(canClose);
    });
    if (!asked || !canClose) return;
    TCloseAction action = TCloseAction::caHide;
    const bool told = DispatchEvent(this, [this, &action] {
        if (OnClose) OnClose(action);
    });
    if (!told || action == TCloseAction::caNone) return;
    Finish();
}

void TForm::Finish() {
    Hide();
    closed_ = true;
    if (modalShowing_) Window().EndModal();
    if (Application != nullptr && Application->MainForm() == this) Application->Terminate();
}

// The focus moves the program makes, and those made while an exit handler runs, are no exits:
// were they, two editors refusing their text would hand the focus to and fro.
bool TForm::UserMovedFocus(IWidget& from, IWidget& /*to*/) {
    if (destroying_ || ExitsSuspended::Active()) return true;
    TControl* left = ControlOf(from);
    if (left == nullptr) return true;
    {
        ExitsSuspended duringExit;
        left->UserLeft();
    }
    // The window may still be inactive after a message box: what counts is the control the
    // window itself gives the focus to.
    return !left->Focused();
}

// As on the design's desktop: Return clicks the button that has the focus, else the first
// default button the user can reach; Escape the first such cancel button. Nothing else acts on
// these keys, so the focus stays, no editor exits, and Escape closes no window by itself.
bool TForm::UserPressedShortCut(TShortCut key) {
    if (destroying_ || !OnShortCut) return false;
    bool handled = false;
    DispatchEvent(this, [this, key, &handled] { OnShortCut(key, handled); });
    return handled;
}

void TForm::UserPressedDialogKey(TDialogKey key) {
    if (destroying_) return;
    if (TButton* button = ButtonFor(key)) button->Click();
}

TButton* TForm::ButtonFor(TDialogKey key) const {
    std::vector<TButton*> buttons;
    for (const auto& control : owned_)
        if (auto* button = dynamic_cast<TButton*>(control.get())) buttons.push_back(button);
    if (key == TDialogKey::Return)
        for (TButton* button : buttons)
            if (button->Focused()) return button;
    for (TButton* button : buttons)
        if ((key == TDialogKey::Return ? button->Default() : button->Cancel()) && button->Reachable()) return button;
    return nullptr;
}

std::vector<TControl*> TForm::AllControls() const {
    std::vector<TControl*> controls;
    for (const auto& control : owned_) controls.push_back(control.get());
    return controls;
}

TControl* TForm::FindControl(const std::string& name) const {
    for (const auto& control : owned_)
        if (control->Name() == name) return control.get();
    return nullptr;
}

TControl* TForm::ControlOf(const IWidget& widget) const {
    const auto found = controlsByWidget_.find(&widget);
    return found == controlsByWidget_.end() ? nullptr : found->second;
}

void TForm::AfterConstruction() {
    LayOutFocusOrder();
    DispatchEvent(this, [this] {
        if (OnCreate) OnCreate();
    });
}

void TForm::LayOutFocusOrder() {
    std::vector<IWidget*> chain;
    CollectFocusChain(*this, chain);
    Window().SetFocusChain(chain);
}
