// The flags window's design, its wiring and its handlers.
#include "ui/Unit3.h"

#include <algorithm>

#include "handling/BackupComparison.h"
#include "handling/HandlingFlags.h"
#include "startup/LanguageFile.h"

TForm3* Form3 = nullptr;

namespace {

// Two columns of fourteen boxes, the bits counted down each column.
constexpr int Rows = 14, Margin = 8, ColumnStep = 224, RowStep = 18, BoxWidth = 216, BoxHeight = 17;

// Reading through at() means a texts vector too short for a line throws std::out_of_range instead
// of reading past its end.
const std::string& TextOf(const std::vector<std::string>& texts, int line) { return texts.at(static_cast<std::size_t>(line)); }

}  // namespace

TForm3::TForm3() : TForm("Form3") {
    SetCaption("Handling flags");
    SetBounds(200, 120, 462, 372);
    SetBorderStyle(TBorderStyle::bsSingle);
    SetFont(TFont{"MS Sans Serif", -11});
    SetIcon(":/icon.png");

    for (int n = 0; n < FlagCount; ++n) {
        TCheckBox* box = Make<TCheckBox>(this, "CheckBox" + std::to_string(n + 1));
        // Box n goes to column n / 14 and row n % 14, so bits 0 to 13 fill the left column and 14
        // to 27 the right; n = 17 lands at x = 8 + 224 = 232, y = 8 + 3 * 18 = 62.
        box->SetBounds(Margin + (n / Rows) * ColumnStep, Margin + (n % Rows) * RowStep, BoxWidth, BoxHeight);
        // Tab order follows bit order, and the two buttons take the next stops, FlagCount and
        // FlagCount + 1.
        box->SetTabOrder(n);
        box->SetShowHint(true);
        box->OnClick = TNotifyEvent(this, &TForm3::CheckBoxClick);
        CheckBoxes[static_cast<std::size_t>(n)] = box;
    }

    Label1 = Make<TLabel>(this, "Label1");
    // The word label and the kind note sit below the fourteen rows, at y = 8 + 14 * 18 + 8 = 268
    // and 286.
    Label1->SetBounds(Margin, Margin + Rows * RowStep + 8, 200, 13);
    Label2 = Make<TLabel>(this, "Label2");
    Label2->SetBounds(Margin, Margin + Rows * RowStep + 26, 200, 13);
    Label3 = Make<TLabel>(this, "Label3");
    // The not-a-word note takes the first box's place, which is free because it is shown only when
    // every box is hidden.
    Label3->SetBounds(Margin, Margin, 200, 13);
    Label3->SetVisible(false);

    Button1 = Make<TButton>(this, "Button1");
    Button1->SetBounds(296, 306, 75, 25);
    Button1->SetTabOrder(FlagCount);
    Button1->SetCaption("OK");
    Button1->SetDefault(true);
    Button1->OnClick = TNotifyEvent(this, &TForm3::Button1Click);

    Button2 = Make<TButton>(this, "Button2");
    Button2->SetBounds(379, 306, 75, 25);
    Button2->SetTabOrder(FlagCount + 1);
    Button2->SetCaption("Cancel");
    Button2->SetCancel(true);
    Button2->OnClick = TNotifyEvent(this, &TForm3::Button2Click);
}

std::optional<std::string> TForm3::EditFlags(const std::string& token, const std::vector<std::string>& texts,
                                             const std::optional<std::string>& backupToken) {
    // Open already: the window is the user's until it closes.
    if (ModalShowing()) return std::nullopt;
    PrepareFlags(token, texts, backupToken);
    ShowModal();
    // Only Button1Click sets applied_, so Cancel or any other close returns nothing.
    if (!applied_) return std::nullopt;
    const std::optional<std::string> written = FlagsTokenWith(WordToken(), CheckedBits());
    // A word rebuilt to the very token that was read is no change, so nothing is returned for it
    // either.
    if (!written || *written == token_) return std::nullopt;
    return written;
}

void TForm3::PrepareFlags(const std::string& token, const std::vector<std::string>& texts,
                          const std::optional<std::string>& backupToken) {
    // The window is reused from one opening to the next, so the token and the OK mark are reset
    // each time.
    token_ = token;
    applied_ = false;
    ApplyTexts(texts);
    // MarkSwitchedFlags reads token_, so token_ has to be set before this call.
    MarkSwitchedFlags(backupToken, texts);
    const std::optional<std::uint32_t> word = ParseFlagsWord(WordToken());
    // A token that is no word is said so, and offers nothing to switch.
    Label3->SetVisible(!word);
    for (int n = 0; n < FlagCount; ++n) {
        TCheckBox* box = CheckBoxes[static_cast<std::size_t>(n)];
        box->SetVisible(word.has_value());
        // Box n is checked when bit n of the word is set; word 5 checks the boxes of bits 0 and 2.
        box->SetChecked(word && (*word & (1u << n)) != 0);
    }
    Label1->SetVisible(word.has_value());
    // The word label is filled only after the boxes hold the word's bits, so it shows the word as
    // read.
    ShowWord();
    (word ? static_cast<TControl*>(CheckBoxes[0]) : Button1)->SetFocus();
}

void TForm3::ApplyTexts(const std::vector<std::string>& texts) {
    SetCaption(TextOf(texts, FlagsTextLine::WindowCaption));
    wordCaption_ = TextOf(texts, FlagsTextLine::WordCaption);
    Label2->SetCaption(TextOf(texts, FlagsTextLine::KindsConflict));
    Label3->SetCaption(TextOf(texts, FlagsTextLine::NotAWord));
    Button1->SetCaption(TextOf(texts, FlagsTextLine::OK));
    Button2->SetCaption(TextOf(texts, FlagsTextLine::Cancel));
    const std::vector<THandlingFlag>& flags = HandlingFlags();
    for (std::size_t n = 0; n < flags.size(); ++n) {
        // Each flag's caption and hint come from its own language lines, in the order
        // HandlingFlags lists them.
        CheckBoxes[n]->SetCaption(TextOf(texts, flags[n].LabelLine));
        CheckBoxes[n]->SetHint(TextOf(texts, flags[n].HintLine));
    }
}

void TForm3::MarkSwitchedFlags(const std::optional<std::string>& backupToken, const std::vector<std::string>& texts) {
    // Without a backup token, no flag counts as switched, so no box is bold and no hint note is
    // set.
    const std::vector<int> switchedBits = backupToken ? SwitchedFlagBits(*backupToken, token_) : std::vector<int>{};
    // The word is parsed from token_ as read, not from WordToken, and a token that is no word
    // counts as 0.
    const std::uint32_t word = ParseFlagsWord(token_).value_or(0);
    for (int n = 0; n < FlagCount; ++n) {
        const bool switched = std::find(switchedBits.begin(), switchedBits.end(), n) != switchedBits.end();
        TCheckBox* box = CheckBoxes[static_cast<std::size_t>(n)];
        box->SetBold(switched);
        // The backup's state of a switched flag is the other one.
        const int state = (word & (1u << n)) != 0 ? ChangesTextLine::FlagOff : ChangesTextLine::FlagOn;
        // Boxes that are not switched get an empty note, so notes from an earlier opening do not
        // stay behind.
        box->SetHintNote(switched ? FilledText(TextOf(texts, ChangesTextLine::BackupValueHint), {TextOf(texts, state)}) : "");
    }
}

std::uint32_t TForm3::CheckedBits() const {
    std::uint32_t bits = 0;
    for (int n = 0; n < FlagCount; ++n)
        if (CheckBoxes[static_cast<std::size_t>(n)]->Checked()) bits |= 1u << n;
    return bits;
}

void TForm3::ShowWord() {
    const std::optional<std::string> written = FlagsTokenWith(WordToken(), CheckedBits());
    // When no word can be built from the checks, the label falls back to the token as read.
    Label1->SetCaption(wordCaption_ + " " + written.value_or(token_));
    // The kind note shows only for a word that could be built.
    Label2->SetVisible(written && KindFlagsConflict(*ParseFlagsWord(*written)));
}

void TForm3::CheckBoxClick() { ShowWord(); }

// Marking applied_ before Close lets EditFlags, once ShowModal returns, know that the user chose
// OK.
void TForm3::Button1Click() {
    applied_ = true;
    Close();
}

void TForm3::Button2Click() { Close(); }

// A line that lacks its flags word offers every flag cleared, so that OK writes the word.
std::string TForm3::WordToken() const { return token_.empty() ? "0" : token_; }
