// Text-number conversions: which texts are integers and booleans, and what the errors say.
#include "platform/SysUtils.h"

#include <climits>
#include <string>

#include <gtest/gtest.h>

namespace {

// IntToStr is checked at both ends of the long long range. LLONG_MIN is the one value whose
// magnitude has no positive counterpart, so the conversion must write its digits without first
// turning it positive.
TEST(IntToStr, WritesDecimalWithMinusSign) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-42), "-42");
    EXPECT_EQ(IntToStr(LLONG_MIN), "-9223372036854775808");
    EXPECT_EQ(IntToStr(LLONG_MAX), "9223372036854775807");
}

// An accepted text is one optional sign followed by decimal digits only. Leading zeros are allowed
// at any length: the 21-character "000000000002147483647" still reads as INT_MAX, so the range
// check goes by value and not by the number of digits.
TEST(StrToInt, AcceptsSignAndDigitsWithinIntRange) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"0", 0},           {"7", 7},           {"-17", -17},
        {"+5", 5},          {"007", 7},         {"-0", 0},
        {"2147483647", INT_MAX},                {"-2147483648", INT_MIN},
        {"+2147483647", INT_MAX},               {"000000000002147483647", INT_MAX},
    };
    // All cases share one test, so SCOPED_TRACE tags any failure with the text that produced it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToInt(c.text), c.value);
    }
}

// These texts fail: whitespace on either side (tab included), a sign with no digits, a doubled
// sign, hex, exponent or thousands notation, the values just past INT_MAX and INT_MIN, a
// twenty-digit value past even 64-bit range, and a lone byte above 0x7F.
TEST(StrToInt, RejectsEverythingElse) {
    const char* const texts[] = {
        "",    " ",    " 1",   "1 ",  "1.5", "12a", "abc", "+",          "-",
        "+-1", "--1",  "0x10", "1e3", "1,000", "\t1", "2147483648", "-2147483649",
        "99999999999999999999", "\xb2",
    };
    // Each text is copied into a std::string so the trace can wrap it in quotes, which keeps the
    // empty and blank texts readable in a failure.
    for (const std::string text : texts) {
        SCOPED_TRACE("'" + text + "'");
        EXPECT_THROW(StrToInt(text), EConvertError);
    }
}

// The whole message is fixed: the text in single quotes, then the wording.
TEST(StrToInt, ErrorQuotesTheText) {
    try {
        StrToInt("abc");
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'abc' is not a valid integer value");
    }
}

// Any text StrToInt accepts is read as an integer, where zero is false and every other value is
// true. Otherwise only the words true and false are accepted, in any mix of letter case.
TEST(StrToBool, ReadsIntegersAndWords) {
    const struct {
        const char* text;
        bool value;
    } cases[] = {
        {"0", false},     {"1", true},      {"-1", true},     {"+3", true},
        {"2147483647", true},               {"true", true},   {"TRUE", true},
        {"True", true},   {"false", false}, {"FALSE", false}, {"fAlSe", false},
        // The integer's value counts, not its spelling.
        {"00", false},    {"-0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToBool(c.text), c.value);
    }
}

// Words count only when whole, and only true and false are words. An integer outside int range
// fails instead of counting as true, and "1.0" is not an integer.
TEST(StrToBool, RejectsOtherTexts) {
    const char* const texts[] = {"", " ", "x", "yes", "no", "t", "f", " true", "true ",
                                 "1.0", "2147483648", "truefalse"};
    for (const std::string text : texts) {
        SCOPED_TRACE("'" + text + "'");
        EXPECT_THROW(StrToBool(text), EConvertError);
    }
}

// Same form as StrToInt's error, with "boolean" in place of "integer".
TEST(StrToBool, ErrorQuotesTheText) {
    try {
        StrToBool("x");
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'x' is not a valid boolean value");
    }
}

// FilledText puts the N-th part in place of %N; a mark may be used more than once. A mark with no
// matching part, such as %3 when only one part is given, and a percent sign with no digit after it
// both stay as written.
TEST(SysUtils, FilledTextPutsInEachPartOnce) {
    EXPECT_EQ(FilledText("%1 of %2, %3 to %4", {"Mass", "CARA", "1000", "1400"}), "Mass of CARA, 1000 to 1400");
    EXPECT_EQ(FilledText("Backup: %1 (%1)", {"on"}), "Backup: on (on)");
    EXPECT_EQ(FilledText("%2 restored", {"%2", "CARA"}), "CARA restored") << "no part is filled in again";
    EXPECT_EQ(FilledText("%1 and %3, 100%", {"a"}), "a and %3, 100%") << "a mark without a part stays";
}

}  // namespace
