/*
 * Compares file names byte by byte, with only the ASCII letters folded to lower case. MatchesMask
 * and CompareIgnoringCase share that folding, and ListingOrder builds a strict total order on
 * CompareIgnoringCase.
 */
#include "platform/FileNames.h"

#include "platform/Ascii.h"

#include <algorithm>
#include <cstddef>

namespace {

bool SameIgnoringCase(char a, char b) { return AsciiLower(a) == AsciiLower(b); }

}  // namespace

// On a mismatch the last "*" is made to swallow one more character, which is enough as any
// earlier "*" could only have matched less.
bool MatchesMask(const std::string& name, const std::string& mask) {
    std::size_t n = 0;
    std::size_t m = 0;
    std::size_t starMask = std::string::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (m < mask.size() && (mask[m] == '?' || SameIgnoringCase(mask[m], name[n]))) {
            ++m;
            ++n;
        } else if (starMask != std::string::npos) {
            // For example, matching "ab.txt" against "*.txt" retries at n=1, then n=2, where
            // ".txt" matches.
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    // A mask whose remaining characters are all "*" still matches, since those stars may match
    // nothing.
    return m == mask.size();
}

int CompareIgnoringCase(const std::string& a, const std::string& b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Compared as unsigned, so bytes above 0x7F sort after ASCII.
        const auto x = static_cast<unsigned char>(AsciiLower(a[i]));
        const auto y = static_cast<unsigned char>(AsciiLower(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool ListingOrder(const std::string& a, const std::string& b) {
    const int byCase = CompareIgnoringCase(a, b);
    // For example, "A.txt" comes before "a.txt" because 0x41 < 0x61.
    return byCase != 0 ? byCase < 0 : a < b;
}
