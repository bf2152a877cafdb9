// Errors and text-number conversions of the platform, and the path separator.
// Every failure the program raises is an Exception or one of its kinds below.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The separator between a folder and what lies in it on this system.
#ifdef _WIN32
inline constexpr const char* PathDelim = "\\";
#else
inline constexpr const char* PathDelim = "/";
#endif

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// Reading or replacing a text list's line outside 0 .. Count() - 1.
class EStringListError : public Exception {
public:
    using Exception::Exception;
};

// A file that cannot be opened, read, created or written.
class EFileError : public Exception {
public:
    using Exception::Exception;
};

// A text that does not spell the value it is read as.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

std::string IntToStr(long long value);

// Optional "-" or "+", then decimal digits only, within the range of int.
int StrToInt(const std::string& text);
// The same, with none for a text that is no such number.
std::optional<int> TryStrToInt(const std::string& text);

// "0" is false; any other integer text, "true" and "false" (any case) are accepted too.
bool StrToBool(const std::string& text);

// A text with %1 to %9 put in by the parts, from the first on; a part is put in as it is.
std::string FilledText(const std::string& text, const std::vector<std::string>& parts);

// The language of a locale name as the two systems write it ("fr_FR.UTF-8", "de-DE", "it",
// "es_ES@euro"): its leading letters in lower case; "" for the C and POSIX locales and any name
// that does not start with a language.
std::string LanguageOfLocaleName(std::string_view name);
