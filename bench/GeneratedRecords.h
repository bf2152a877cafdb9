// The records of the benchmarks' generated handling files: a typical car's values under a name
// of the record's number.
#pragma once

#include <array>
#include <string>

// Tokens 1 to 32 of a typical car; token 0, the name, is made per record.
inline constexpr std::array<const char*, 32> CarValues = {
    "1200.0", "2.0",  "4.3",  "1.3",  "0.0",   "0.0",  "-0.15", "75",   "0.85", "0.80", "0.50",
    "5",      "190.0", "30.0", "R",    "P",     "9.0",  "0.50",  "0",    "35.0", "1.20", "0.12",
    "0.25",   "0.70", "22000", "0.28", "-0.14", "0.50", "0.30",  "2000", "1",    "1"};

// Record `record` as a standard line, its tokens separated by `separator`, with `mass` in place
// of the car's own when given.
inline std::string GeneratedRecordLine(int record, char separator = ' ', const char* mass = nullptr) {
    std::string line = "VEHICLE" + std::to_string(record);
    for (std::size_t value = 0; value < CarValues.size(); ++value) {
        line += separator;
        line += value == 0 && mass != nullptr ? mass : CarValues[value];
    }
    return line;
}
