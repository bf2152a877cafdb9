// The start-up that runs when the main window is first shown: the start folder, the language
// file, the settings and the handling file, and the first setup that asks for the game's
// executable; and the language box that switches the language while the user works.
#include <array>

#include "handling/HandlingFile.h"
#include "platform/Application.h"
#include "platform/FileSystem.h"
#include "platform/StartTrace.h"
#include "platform/SysUtils.h"
#include "platform/SystemLanguage.h"
#include "startup/GameFolder.h"
#include "startup/LanguageFile.h"
#include "startup/StartFolder.h"
#include "startup/StartLanguage.h"
#include "ui/ControlBindings.h"
#include "ui/Unit1.h"

namespace {

// The main window's controls as the targets of a language file's lines, as the control
// bindings tie them.
class TMainWindowTexts : public ILanguageTargets {
public:
    explicit TMainWindowTexts(TForm1& form) : form_(form) {}

    void SetText(int line, const std::string& text) override {
        // The boat, bike and flying values share the kind editors, which take their texts
        // when a line of their kind is shown; the flags window takes its own when it opens.
        if (line >= LanguageLineCount) form_.AddedTexts.at(static_cast<std::size_t>(line)) = text;
        if (HasTextBinding(line)) TextBindingOf(line).Apply(form_, text);
    }
    void ClearItems(TChoiceList list) override { Box(list).Items.Clear(); }
    void AddItem(TChoiceList list, const std::string& text) override { Box(list).Items.Add(text); }
    void SetMessageText(int slot, const std::string& text) override { form_.MessageTexts[slot] = text; }

private:
    TComboBox& Box(TChoiceList list) { return *(form_.*ChoiceListBox(list)); }
    TForm1& form_;
};

}  // namespace

void TForm1::FormShow() {
    StartFolder = GetStartFolder();
    if (!RunLanguageSteps()) return;
    TraceStartPhase("language file read and applied");
    if (!LoadSettingsAndHandling() && !RunFirstSetup()) return;
    RememberStartLanguage();
    ComboBox1->SetItemIndex(0);
    ListSection(0);
    TraceStartPhase("section listed");
    // The problems of the file come over the main window, which is on the screen first.
    Show();
    TraceStartPhase("window shown");
    ShowLoadProblems();
}

bool TForm1::LoadSettingsAndHandling() {
    try {
        SettingsLines.LoadFromFile(SettingsFilePath(StartFolder));
        LoadHandlingFile(SettingsLines.Get(0));
        TraceStartPhase("settings and handling file read");
        LoadBackup();
        TraceStartPhase("backup read and compared");
        return true;
    } catch (...) {
        // Whatever went wrong, asking for the game's executable again is the way out.
        return false;
    }
}

bool TForm1::RunFirstSetup() {
    MessageBoxOfSlots(MessageSlot::SetupText, TMsgButtons::OK, TMsgIcon::None);
    if (!OpenDialog1.Execute()) {
        CloseQuietly();
        return false;
    }
    const std::string gameFolder = GameFolderOfExecutable(OpenDialog1.FileName);
    SettingsLines.Clear();
    SettingsLines.Add(gameFolder);
    RememberChosenLanguage();
    SettingsLines.SaveToFile(SettingsFilePath(StartFolder));
    LoadHandlingFile(gameFolder);
    MakeBackupIfMissing(gameFolder);
    LoadBackup();
    return true;
}

void TForm1::LoadHandlingFile(const std::string& GameFolder) {
    // A read-only handling file could be loaded but never saved.
    MakeFileWritable(HandlingFilePath(GameFolder));
    Editing.LoadHandlingFile(HandlingFilePath(GameFolder));
}

bool TForm1::RunLanguageSteps() {
    FileListBox1->SetDirectory(LanguageFolderPath(StartFolder));
    if (FileListBox1->Items.Count() == 0) {
        Application->MessageBox(NoLanguageFileMessage(), FatalErrorCaption, TMsgButtons::OK, TMsgIcon::Error);
        CloseQuietly();
        return false;
    }
    ComboBox6->Items.Assign(FileListBox1->Items.Lines());
    ComboBox6->SetItemIndex(StartLanguageEntry());
    try {
        return LoadLanguage();
    } catch (...) {
        // A listed file that cannot be read: nothing of the window's texts is loaded, and every
        // message text is still empty, so the report is followed by a quiet close.
        Application->HandleException(std::current_exception());
        CloseQuietly();
        return false;
    }
}

bool TForm1::LoadLanguage() {
    if (LoadAndApplyChosenLanguage()) return true;
    CloseQuietly();
    return false;
}

bool TForm1::LoadAndApplyChosenLanguage() {
    LanguageLines.LoadFromFile(LanguageFilePath());
    if (!ApplyLanguageLinesOrReport()) return false;
    AppliedLanguageEntry = ComboBox6->ItemIndex();
    return true;
}

bool TForm1::ApplyLanguageLinesOrReport() {
    TMainWindowTexts texts(*this);
    try {
        ApplyLanguageLines(LanguageLines, texts);
        LabelKindEditors();
        // The hints of undo and redo name their steps in the new language's words, and those of
        // the values that differ name the backup's value in them.
        HistoryChanged();
        MarkShownValues();
        return true;
    } catch (...) {
        Application->MessageBox(CorruptedLanguageFileMessage(ComboBox6->Text()), FatalErrorCaption,
                                TMsgButtons::OK, TMsgIcon::Error);
        return false;
    }
}

// The box shows the names as texts; the file is opened by the name the folder gave, which
// only the listing keeps byte for byte.
std::string TForm1::LanguageFilePath() const {
    return LanguageFolderPath(StartFolder) + PathDelim + FileListBox1->FileName(ComboBox6->ItemIndex());
}

int TForm1::StartLanguageEntry() const {
    TStringList settings;
    try {
        settings.LoadFromFile(SettingsFilePath(StartFolder));
    } catch (const EFileError&) {
        // No settings yet, as before the first setup: nothing is remembered.
    }
    std::vector<std::string> listed;
    for (int entry = 0; entry < FileListBox1->Items.Count(); ++entry) listed.push_back(FileListBox1->FileName(entry));
    return ::StartLanguageEntry(listed, RememberedLanguage(settings), UserInterfaceLanguage());
}

void TForm1::RememberStartLanguage() {
    // A file remembered but gone stays remembered, for when it is back.
    if (!RememberedLanguage(SettingsLines).empty()) return;
    // The language the start chose for the user stays theirs, as if they had chosen it.
    RememberChosenLanguage();
    try {
        SettingsLines.SaveToFile(SettingsFilePath(StartFolder));
    } catch (...) {
        // A prop.dat that cannot be written is reported; the editor works on with the file loaded.
        Application->HandleException(std::current_exception());
    }
}

void TForm1::RememberChosenLanguage() {
    RememberLanguage(SettingsLines, FileListBox1->FileName(ComboBox6->ItemIndex()));
}

void TForm1::CloseQuietly() {
    QuietClose = true;
    Close();
}

void TForm1::ComboBox6Change() {
    // Applying a file empties and refills the choice boxes; the section and the shown
    // record's choices are put back as they were.
    std::array<TComboBox*, 5> choices = {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5};
    std::array<int, 5> selected{};
    for (std::size_t n = 0; n < choices.size(); ++n) selected[n] = choices[n]->ItemIndex();
    const TStringList applied = LanguageLines;
    bool complete = false;
    try {
        complete = LoadAndApplyChosenLanguage();
    } catch (...) {
        // A file that cannot be read changed nothing; the box shows the file in force again.
        ComboBox6->SetItemIndex(AppliedLanguageEntry);
        throw;
    }
    if (!complete) {
        // The user's work is open: the texts applied before come back instead of a close.
        LanguageLines.Assign(applied);
        TMainWindowTexts texts(*this);
        ApplyLanguageLines(LanguageLines, texts);
        LabelKindEditors();
        ComboBox6->SetItemIndex(AppliedLanguageEntry);
    }
    for (std::size_t n = 0; n < choices.size(); ++n) choices[n]->SetItemIndex(selected[n]);
    if (!complete || SettingsLines.Count() == 0) return;
    // The next start applies the language chosen last.
    RememberChosenLanguage();
    SettingsLines.SaveToFile(SettingsFilePath(StartFolder));
}
