// Small handling files for tests, written in the test itself from a few record lines.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "handling/HandlingFile.h"

// A record line of 33 tokens with plausible values inside every field's bounds; `changes`
// replaces tokens by index.
inline std::string RecordLine(const std::string& identifier, const std::map<int, std::string>& changes = {}) {
    TRecordTokens tokens(std::vector<std::string>{
        identifier, "1500", "2.0", "4.5", "1.4", "0.0", "0.1", "-0.2", "75", "1.2", "0.8", "0.5",
        "5", "160", "25", "R", "P", "8", "0.55", "0", "35", "1.6", "0.12", "0.25", "0.7", "12000",
        "0.3", "-0.15", "0.5", "0.3", "4004", "1", "2"});
    for (const auto& [index, text] : changes) tokens.Put(index, text);
    return JoinRecordTokens(tokens);
}

// A record line's first `count` tokens, one blank between each: a line cut short.
inline std::string FirstTokens(const std::string& line, int count) {
    const TRecordTokens tokens = SplitRecordLine(line);
    std::string cut;
    for (int token = 0; token < count; ++token) cut += (token > 0 ? " " : "") + tokens.Get(token);
    return cut;
}

// The line with a TAB and a run of blanks wherever it has a blank, as hand-edited files have them.
inline std::string Respaced(const std::string& line) {
    std::string respaced;
    for (char c : line) respaced += c == ' ' ? std::string("\t  ") : std::string(1, c);
    return respaced;
}

// Values of our own for the boat ("%"), bike ("!") and flying ("$") lines, inside every bound.
inline const std::vector<std::string> BoatValues = {"0.6", "0.8", "0.4", "12", "0.5", "-0.6", "6",
                                                    "0.9", "0.95", "0.97", "0.85", "0.9", "0.92", "4"};
inline const std::vector<std::string> BikeValues = {"0.2", "0.1", "0.2", "0.1", "40", "30", "0.9", "0.8",
                                                    "0.7", "0.1", "40", "-40", "-0.008", "0.8", "0.5"};
inline const std::vector<std::string> FlyingValues = {"0.4", "1.5", "-0.002", "0.05", "0.15", "0.01",
                                                      "2", "0.005", "3", "0.3", "0.1", "0.995",
                                                      "0.9", "0.9", "0.9", "10", "20", "30"};

// A boat, bike or flying line: its marker, the identifier and the values, one blank between
// each; `changes` replaces tokens by index (the first value is token 2).
inline std::string KindLine(const std::string& marker, const std::string& identifier,
                            const std::vector<std::string>& values, const std::map<int, std::string>& changes = {}) {
    std::vector<std::string> tokens = {marker, identifier};
    tokens.insert(tokens.end(), values.begin(), values.end());
    for (const auto& [index, text] : changes) tokens[static_cast<std::size_t>(index)] = text;
    return JoinRecordTokens(TRecordTokens(tokens));
}
inline std::string BoatLine(const std::string& identifier, const std::map<int, std::string>& changes = {}) {
    return KindLine("%", identifier, BoatValues, changes);
}
inline std::string BikeLine(const std::string& identifier, const std::map<int, std::string>& changes = {}) {
    return KindLine("!", identifier, BikeValues, changes);
}
inline std::string FlyingLine(const std::string& identifier, const std::map<int, std::string>& changes = {}) {
    return KindLine("$", identifier, FlyingValues, changes);
}

// The lines joined with CR LF after each, as the file is written.
inline std::string HandlingText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Two sections after a header: three cars (the first with a kept token of its own, the third
// read with a TAB and a run of blanks between its first values) and two boats.
// A file of the game's own shape: the standard lines, then a block of boat lines (the second
// short of four values and spaced with TABs), bike lines (the second with two values past its
// last) and flying lines, each after a comment block, and ";the end".
inline const std::vector<std::string> GameShaped = {
    "; standard lines",
    RecordLine("CARA", {{1, "1000"}}),
    RecordLine("BOATA", {{1, "3000"}}),
    RecordLine("BIKEA", {{1, "200"}}),
    "; boat lines",
    BoatLine("BOATA"),
    "%\tBOATB\t0.5  0.7 0.3 10 0.4 -0.5 5 0.8 0.9 0.95",
    "; bike lines",
    BikeLine("BIKEA"),
    BikeLine("BIKEB", {{2, "0.3"}}) + " 7 8",
    "; flying lines",
    FlyingLine("PLANEA"),
    FlyingLine("HELIB", {{2, "0.05"}}),
    ";the end",
};

inline const std::vector<std::string> TwoSections = {
    "; header",
    "; cars",
    RecordLine("CARA", {{1, "1000"}, {30, "kept-a"}}),
    RecordLine("CARB", {{1, "2000"}}),
    "CARC\t3000  " + RecordLine("X").substr(7),
    "; boats",
    RecordLine("BOATA", {{1, "5000"}}),
    RecordLine("BOATB", {{1, "6000"}}),
    ";the end",
};

// The lines with every value 7: a backup against which every value of the game-shaped file
// differs (none of its values is 7 as the game reads it, nor any of its letters or flags words).
inline std::vector<std::string> AllValuesSeven(const std::vector<std::string>& lines) {
    std::vector<std::string> sevens;
    for (const std::string& line : lines) {
        if (line.empty() || line[0] == ';') {
            sevens.push_back(line);
            continue;
        }
        std::vector<std::string> words;
        std::istringstream in(line);
        for (std::string word; in >> word;) words.push_back(word);
        const std::size_t first = words[0].size() == 1 ? 2 : 1;
        for (std::size_t n = first; n < words.size(); ++n) words[n] = "7";
        std::string joined;
        for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
        sevens.push_back(joined);
    }
    return sevens;
}
