// A prepared start folder and game folder, and the real main window started in them, for tests
// that drive the editor as a user does.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "tests/support/FormTesting.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempFolder.h"
#include "ui/Unit1.h"

// Keys go to the window that has the keyboard: waits until one of the window's controls has it.
bool HoldsTheKeyboard(const TForm& window);

class StartedEditor : public testing::Test {
public:
    StartedEditor();
    ~StartedEditor() override;

    // The start folder (current folder while the test runs) and the game folder inside it.
    std::string StartPath() const { return start_.Path(); }
    std::string GamePath() const { return start_ / "game"; }
    std::string HandlingPath() const { return GamePath() + "/data/handling.cfg"; }
    std::string BackupPath() const { return HandlingPath() + ".bak"; }
    std::string SettingsPath() const { return start_ / "prop.dat"; }

    // The shipped language file of this name in the start folder's languages folder.
    void PrepareLanguage(const std::string& fileName = "English.txt");
    std::string LanguagesPath() const { return start_ / "languages"; }
    // The repository's own folder, where the tests started.
    std::string RepoPath() const { return previousFolder_.string(); }

    // The desktop's language for the next start, as a locale name ("fr_FR.UTF-8"). Every test
    // starts with "C", which names none. False on Windows, where it is the Wine session's and
    // the test command sets that to C.UTF-8, which names none.
    static bool SystemLocaleIs(const char* locale);

    // A game folder with this handling file, and prop.dat naming it.
    void PrepareGame(const std::string& handlingBytes);
    void WriteSettings(const std::string& bytes) { WriteFile(SettingsPath(), bytes); }

    // Builds the main window and the hidden credits window, as the program does, and shows
    // the main window, which runs the start-up. Without a prepared language, the shipped
    // English one is used.
    void Start();

    // Starts the editor, shown and active, on a game folder with these handling lines; the
    // message texts are then made to name their slots (see Slot).
    void StartWith(const std::vector<std::string>& lines);
    // The same, with this backup beside the handling file (as the first setup leaves one).
    void StartWith(const std::vector<std::string>& lines, const std::vector<std::string>& backupLines);
    // What a look test shows (LookNames), in the language prepared: the first record of a section
    // (0 to 3: a car, a boat, a bike, an aircraft, each kind of line with controls of its own), or
    // the flags window with the note on its kind bits (4) or the text for a token that is no word
    // (5); then, against a backup in which every value differs, the car (6) and the boat (7) with
    // every label bold, the flags window with every flag bold (8), and the list of changes (9);
    // then the problems window listing every kind of problem (10), and the question before a save
    // that would break the game's limits (11); last, the bike (12) and the aircraft (13) with
    // every label bold.
    // Starts the editor and returns the window that shows it.
    TForm* StartAndShowLook(int look);
    static constexpr int LookCount = 14;
    static constexpr const char* LookNames[LookCount] = {
        "Vehicles",          "Boats",       "Bikes",          "Aircraft",     "FlagsWindow", "FlagsWindowWithoutAWord",
        "VehiclesMarked",    "BoatsMarked", "FlagsWindowMarked", "ChangesList", "ProblemsList", "SaveQuestion",
        "BikesMarked",       "AircraftMarked"};

    // Runs `open`, which opens `window` modally, and `act` once the window is open; `act` must
    // close it. False when it was still open after a safety wait and the test closed it.
    bool OpenModalAnd(TForm& window, const std::function<void()>& open, const std::function<void()>& act);
    // The same, expecting the window to hold the keyboard when `act` starts and to be closed after.
    bool OpenWithTheKeyboardAnd(TForm& window, const std::function<void()>& open, const std::function<void()>& act);

    // The text StartWith gives a message slot: "slot 6" for MessageSlot::SaveFailedText.
    static std::string Slot(int slot) { return "slot " + std::to_string(slot); }
    // Gives every message slot the text Slot names it by.
    void NameMessageSlots();
    std::string Line(int index) const { return form->HandlingLines.Get(index); }
    // Every control of the main window that is shown, the labels of the labelled editors
    // included (the file list is never shown, and has no widget; the controls of the kinds of
    // record line not shown are hidden).
    std::vector<TControl*> ShownControls() const;
    // The same of another window, the flags window say.
    std::vector<TControl*> ShownControlsOf(const TForm& window) const;
    // The drop-downs among them.
    std::vector<TComboBox*> ShownChoicesOf(const TForm& window) const;

    // Asks the main window to close as its close button does. When the credits window comes,
    // it is closed at once; true when it came.
    bool CloseMainWindow();
    // The main window has closed without showing the credits window, as a start-up that
    // gives up closes it.
    bool ClosedQuietly() const { return form->Closed() && !creditsShown_; }

    // Runs `load` (the start, a restore of every vehicle), watching for the problems window a load
    // brings: each time it comes, its rows are kept in loadProblems, and it is closed at once,
    // unless onLoadProblems is set, which then acts in it and must close it.
    void DuringLoad(const std::function<void()>& load);
    std::vector<std::vector<TForm5::TRow>> loadProblems;
    std::function<void()> onLoadProblems;
    // The sentences of the rows of the problems window that came last at a load, each as
    // "LINE: VEHICLE: sentence" (without the parts a row lacks).
    std::vector<std::string> LastLoadProblems() const;

    TForm1* form = nullptr;
    // Start() puts the shipped English file in place when no languages folder exists.
    bool useDefaultLanguage = true;
    ScriptedDialogsScope dialogs;

private:
    // Closes the credits window whenever it is shown, and remembers that it was.
    void WatchForCredits();

    bool creditsShown_ = false;
    std::unique_ptr<RepeatedCheck> creditsCloser_;
    bool watchingLoad_ = false;
    bool loadProblemsHandled_ = false;
    std::unique_ptr<RepeatedCheck> loadProblemsWatch_;
    TempFolder start_;
    std::filesystem::path previousFolder_;
};
