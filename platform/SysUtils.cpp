/*
 * Parses decimal integers and booleans strictly, fills %1 to %9 placeholders in one pass, and cuts
 * a locale name down to its language; a failed parse yields none or raises EConvertError.
 */
#include "platform/SysUtils.h"

#include <climits>
#include <optional>

#include "platform/Ascii.h"

namespace {

// Only text is lowered, so lowerWord must already be lower case.
bool EqualsIgnoringCase(const std::string& text, const std::string& lowerWord) {
    if (text.size() != lowerWord.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (AsciiLower(text[i]) != lowerWord[i]) return false;
    return true;
}

}  // namespace

// Accumulates as a negative number so that INT_MIN, whose magnitude has no positive int,
// is read without overflow.
std::optional<int> TryStrToInt(const std::string& text) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // An empty text or a lone sign is no number.
    if (pos == text.size()) return std::nullopt;
    int value = 0;
    for (; pos < text.size(); ++pos) {
        if (!IsDigit(text[pos])) return std::nullopt;
        const int digit = text[pos] - '0';
        // Refuses a step that would pass INT_MIN: with value -214748364, digit 8 gives the bound
        // -214748364 and is kept, reaching INT_MIN; digit 9 gives -214748363 and fails.
        if (value < (INT_MIN + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative) return value;
    // "2147483648" reaches INT_MIN too, but only its negative fits in int.
    if (value == INT_MIN) return std::nullopt;
    return -value;
}

std::string IntToStr(long long value) { return std::to_string(value); }

int StrToInt(const std::string& text) {
    const std::optional<int> value = TryStrToInt(text);
    if (!value) throw EConvertError("'" + text + "' is not a valid integer value");
    return *value;
}

bool StrToBool(const std::string& text) {
    // Numbers come first, so "2" and "-1" are true and "+0" is false.
    if (const std::optional<int> value = TryStrToInt(text)) return *value != 0;
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    throw EConvertError("'" + text + "' is not a valid boolean value");
}

std::string FilledText(const std::string& text, const std::vector<std::string>& parts) {
    std::string filled;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A part is put in as it is: a "%2" inside part 1 stays.
        const std::size_t part = at + 1 < text.size() && text[at] == '%' ? static_cast<std::size_t>(text[at + 1] - '1') : parts.size();
        // part is the placeholder's index; "%0" and a number past the parts' count fall outside
        // parts and are copied as they stand, as is a '%' at the very end: "a%2b" with parts
        // {"x","y"} gives "ayb".
        if (part < parts.size()) {
            filled += parts[part];
            ++at;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

std::string LanguageOfLocaleName(std::string_view name) {
    std::string language;
    for (const char c : name) {
        if (!IsAsciiLetter(c)) break;
        language += AsciiLower(c);
    }
    // Compared after lowering, so "C.UTF-8" and "POSIX" give "" too.
    if (language.empty() || language == "c" || language == "posix") return "";
    // Only a separator may follow the language: "fr_FR", "de-DE", "es.UTF-8", "it@euro".
    if (language.size() < name.size() && std::string_view("_-.@").find(name[language.size()]) == std::string_view::npos)
        return "";
    return language;
}
