/*
 * Carries the application object on an injected widget set. The constructor publishes the object
 * in the global Application and forwards the toolkit's clipboard notices through the dispatch
 * point. Message boxes and error reports go to the replaceable dialog interface. DestroyForms
 * resets the form state so the object can be reused.
 */
#include "platform/Application.h"

#include <utility>

#include "platform/Dispatch.h"

TApplication* Application = nullptr;

TApplication::TApplication(std::unique_ptr<IWidgetSet> widgets)
    : widgets_(std::move(widgets)), dialogs_(widgets_->CreateDialogs()) {
    Application = this;
    // OnClipboardChange is read when the clipboard changes, not here, so it may be set later; the
    // handler is dispatched with no owner form.
    widgets_->WatchClipboard([this] {
        if (OnClipboardChange) DispatchEvent(nullptr, OnClipboardChange);
    });
}

TApplication::~TApplication() {
    DestroyForms();
    Application = nullptr;
}

void TApplication::SetTitle(const std::string& title) {
    title_ = title;
    widgets_->SetApplicationTitle(title);
}

void TApplication::Run() {
    if (mainForm_ == nullptr) return;
    mainForm_->Show();
    // A Terminate made while the main form was being shown skips the message loop altogether.
    if (!terminated_) widgets_->RunMessageLoop();
}

void TApplication::Terminate() {
    terminated_ = true;
    widgets_->Quit();
}

TMsgAnswer TApplication::MessageBox(const std::string& text, const std::string& caption,
                                    TMsgButtons buttons, TMsgIcon icon) {
    return dialogs_->MessageBox({text, caption, buttons, icon});
}

void TApplication::ShowException(const std::string& message) { dialogs_->ErrorReport(title_, message); }

void TApplication::HandleException(std::exception_ptr failure) {
    try {
        // Rethrowing is how the exception_ptr is inspected; an exception that is not a
        // std::exception gets an empty message.
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        ShowException("");
    }
}

std::unique_ptr<IModalDialogs> TApplication::SetDialogs(std::unique_ptr<IModalDialogs> dialogs) {
    // After the swap the parameter holds the interface that was in place, and it is handed back to
    // the caller.
    std::swap(dialogs_, dialogs);
    return dialogs;
}

void TApplication::DestroyForms() {
    // Forms go in reverse order of creation, the main form last.
    while (!forms_.empty()) forms_.pop_back();
    mainForm_ = nullptr;
    // Cleared so that a later Run enters its message loop again.
    terminated_ = false;
}
