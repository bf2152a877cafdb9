// The texts number entry gives the field table's bounds, shared by the number entry tests that
// run everywhere and those that need a system locale.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "handling/NumberEntry.h"

struct BoundText {
    double bound;
    std::string text;
};

inline const std::vector<BoundText>& BoundTexts() {
    static const std::vector<BoundText> texts = {
        {-10, "-10"}, {-5, "-5"}, {-1, "-1"},   {0, "0"},     {0.01, "0.01"},   {0.1, "0.1"},
        {1, "1"},     {2, "2"},   {3, "3"},     {5, "5"},     {10, "10"},       {15, "15"},
        {20, "20"},   {30, "30"}, {99, "99"},   {150, "150"}, {999, "999"},     {50000, "50000"},
        {99999, "99999"},
    };
    return texts;
}

inline void ExpectBoundTexts() {
    for (const auto& b : BoundTexts()) EXPECT_EQ(FormatFieldNumber(b.bound), b.text);
}
