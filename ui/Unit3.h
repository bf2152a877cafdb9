// The flags window: one check box per bit of a standard line's handling flags word, in bit order,
// with the word as it will be written, and OK and Cancel. Opened modally from the main window's
// flags button for the shown record.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Forms.h"

class TForm3 : public TForm {
public:
    // Builds the window as designed; it stays hidden until the flags are edited.
    TForm3();

    // CheckBox1 to CheckBox28: bit n - 1 for CheckBoxn.
    static constexpr int FlagCount = 28;
    std::array<TCheckBox*, FlagCount> CheckBoxes{};
    TLabel* Label1 = nullptr;  // the word as it will be written
    TLabel* Label2 = nullptr;  // two or more kind bits are set
    TLabel* Label3 = nullptr;  // the token is no flags word
    TButton* Button1 = nullptr;  // OK
    TButton* Button2 = nullptr;  // Cancel

    // Shows the flags of a token, with the texts of the language lines after the design's (by
    // line), and returns once the window is closed: the token to write, when OK applied a
    // change; nothing otherwise. With the backup's word, the flags that differ from it are drawn
    // bold, their hints naming the backup's state.
    std::optional<std::string> EditFlags(const std::string& token, const std::vector<std::string>& texts,
                                         const std::optional<std::string>& backupToken = std::nullopt);
    // Lays the window out for a token and the texts, as EditFlags shows it.
    void PrepareFlags(const std::string& token, const std::vector<std::string>& texts,
                      const std::optional<std::string>& backupToken = std::nullopt);

    void CheckBoxClick();
    void Button1Click();
    void Button2Click();

private:
    // The bits the check boxes show.
    std::uint32_t CheckedBits() const;
    // The word label and the kind note follow the boxes.
    void ShowWord();
    // The word the flags are switched in: the token as read, "0" for none.
    std::string WordToken() const;
    void ApplyTexts(const std::vector<std::string>& texts);
    // Draws bold the flags of the word that differ from the backup's.
    void MarkSwitchedFlags(const std::optional<std::string>& backupToken, const std::vector<std::string>& texts);

    std::string token_;             // as read from the record
    std::string wordCaption_;       // before the word
    bool applied_ = false;
};

extern TForm3* Form3;
