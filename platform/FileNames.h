// File names as the desktop systems compare them: the masks of a folder listing and the order
// the listing is given in. Plain text work, shared by every system's file calls.
#pragma once

#include <string>

// Whether name matches mask: "*" stands for any run of characters (none too), "?" for exactly
// one, every other character for itself, letters compared without regard to case. Characters
// are bytes here, and case is that of the ASCII letters alone.
bool MatchesMask(const std::string& name, const std::string& mask);

// Negative, zero or positive as a comes before, together with or after b when the ASCII
// letters are compared without regard to case; a name that begins another comes first.
int CompareIgnoringCase(const std::string& a, const std::string& b);

// The order of a listing, for std::sort: without regard to case, and names equal but for case
// by their bytes, so the order never depends on the order the folder holds its entries in.
bool ListingOrder(const std::string& a, const std::string& b);
