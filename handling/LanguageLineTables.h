// Where each table of texts sits in a language file. A line's number is its only key, so the
// tables follow one another in a fixed order: the main window's 96 lines, which every file has,
// then the labels and hints of the boat, bike and flying values, the flags window, the flag
// bits, undo and redo, the changes, the problems and the paste. Each table starts on the line
// after the one before it ends; the tables check their own lengths against these.
#pragma once

struct TTextTable {
    int First;
    int Count;
    constexpr int End() const { return First + Count; }
};

inline constexpr TTextTable MainWindowTexts{0, 96};
// A label and a hint for each value of the kind, in token order.
inline constexpr TTextTable BoatValueTexts{MainWindowTexts.End(), 2 * 14};
inline constexpr TTextTable BikeValueTexts{BoatValueTexts.End(), 2 * 15};
inline constexpr TTextTable FlyingValueTexts{BikeValueTexts.End(), 2 * 18};
inline constexpr TTextTable FlagsWindowTexts{FlyingValueTexts.End(), 7};
// A label and a hint for each bit the flags window shows, in bit order.
inline constexpr TTextTable FlagBitTexts{FlagsWindowTexts.End(), 2 * 28};
inline constexpr TTextTable HistoryTexts{FlagBitTexts.End(), 7};
inline constexpr TTextTable ChangesTexts{HistoryTexts.End(), 19};
// The window's 13 texts and a sentence for each of the 9 kinds of problem.
inline constexpr TTextTable ProblemsTexts{ChangesTexts.End(), 13 + 9};
// A message for each of the 5 refusals, the values set to a bound, and the caption.
inline constexpr TTextTable PasteTexts{ProblemsTexts.End(), 5 + 2};
