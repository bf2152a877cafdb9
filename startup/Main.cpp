// The application entry: the title, the main window, then the hidden credits, flags and changes
// windows, and the message loop until the main window closes.
#include "platform/Application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

int main(int argc, char** argv) {
    TApplication application(CreateDesktopWidgetSet(argc, argv));
    try {
        Application->Initialize();
        Application->SetTitle("Wendrix");
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Application->CreateForm(Form3);
        Application->CreateForm(Form4);
        Application->Run();
    } catch (...) {
        Application->HandleException(std::current_exception());
    }
    return 0;
}
