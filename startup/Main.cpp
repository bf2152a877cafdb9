// The application entry: a command line of its own (--check, --help, --version) answered without a
// window; otherwise the title, the main window, then the hidden credits, flags and changes windows,
// and the message loop until the main window closes.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Console.h"
#include "platform/StartTrace.h"
#include "startup/CommandLine.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

int main(int argc, char** argv) {
    TraceStartPhase("process started");
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty()) UseStartingConsole();
    try {
        if (const std::optional<int> code = RunCommandLine(arguments, std::cout, std::cerr)) return *code;
    } catch (const std::exception& error) {
        std::cerr << "wendrix: " << error.what() << "\n";
        return 2;
    }
    TApplication application(CreateDesktopWidgetSet(argc, argv));
    TraceStartPhase("widget set and font");
    try {
        Application->Initialize();
        Application->SetTitle("Wendrix");
        Application->CreateForm(Form1);
        TraceStartPhase("main window made");
        Application->CreateForm(Form2);
        Application->CreateForm(Form3);
        Application->CreateForm(Form4);
        Application->CreateForm(Form5);
        TraceStartPhase("other windows made");
        Application->Run();
    } catch (...) {
        Application->HandleException(std::current_exception());
    }
    return 0;
}
