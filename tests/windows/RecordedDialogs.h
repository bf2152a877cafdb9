// Modal interaction for the Windows widget-set tests, free of any toolkit: every message box,
// open dialog and error report is recorded instead of shown, and one the test did not ask for
// fails it, so no test ever waits on a real box.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Application.h"

struct RecordedReport {
    std::string title;
    std::string message;
};

class RecordedDialogs : public IModalDialogs {
public:
    explicit RecordedDialogs(bool reportsExpected) : reportsExpected_(reportsExpected) {}

    const std::vector<RecordedReport>& Reports() const { return reports_; }

    TMsgAnswer MessageBox(const TMessageBoxRequest& request) override {
        ADD_FAILURE() << "unexpected message box: \"" << request.Text << "\" / \"" << request.Caption << "\"";
        return TMsgAnswer::Cancel;
    }
    bool OpenFile(const TOpenDialogRequest& request, std::string&) override {
        ADD_FAILURE() << "unexpected open dialog: \"" << request.Filter << "\"";
        return false;
    }
    void ErrorReport(const std::string& title, const std::string& message) override {
        if (!reportsExpected_) ADD_FAILURE() << "unexpected error report: \"" << message << "\" / \"" << title << "\"";
        reports_.push_back({title, message});
    }

private:
    bool reportsExpected_;
    std::vector<RecordedReport> reports_;
};

// Records the error reports for the life of the object, then puts the dialogs before back.
class ExpectedReports {
public:
    ExpectedReports() {
        auto dialogs = std::make_unique<RecordedDialogs>(true);
        dialogs_ = dialogs.get();
        previous_ = Application->SetDialogs(std::move(dialogs));
    }
    ~ExpectedReports() { Application->SetDialogs(std::move(previous_)); }
    ExpectedReports(const ExpectedReports&) = delete;
    ExpectedReports& operator=(const ExpectedReports&) = delete;

    const std::vector<RecordedReport>& operator*() const { return dialogs_->Reports(); }

private:
    RecordedDialogs* dialogs_;
    std::unique_ptr<IModalDialogs> previous_;
};
