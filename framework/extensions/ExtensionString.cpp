// ExtensionString.cpp: string helpers; the regular expressions go through Rgx.
#include "framework/extensions/ExtensionString.h"

#include <algorithm>

#include "framework/extensions/Rgx.h"
#include "platform/base/Errors.h"

namespace {

// Byte-position string helpers that return new strings or a yes/no answer and leave their input
// untouched. The cutting functions pass one shared range check before they copy, so a bad range
// throws instead of being shortened. The pattern functions hand their text to Rgx, while the
// prefix and suffix replacements compare plain bytes. No state is kept between calls.
void CheckRange(std::string_view a, int idx, int n) {
    // idx may equal the size: position 3 of "abc" is valid and leaves 0 characters.
    if (idx < 0 || static_cast<std::size_t>(idx) > a.size())
        throw IndexOutOfRangeError(static_cast<long long>(idx), a.size(), "string position");
    // Needs the idx test first, because the unsigned a.size() - idx would wrap to a huge value for
    // an idx past the end.
    if (n < 0 || static_cast<std::size_t>(n) > a.size() - static_cast<std::size_t>(idx))
        throw IndexOutOfRangeError("a substring of " + std::to_string(n) +
                                   " characters from position " + std::to_string(idx) +
                                   " does not fit a string of " + std::to_string(a.size()));
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

namespace ExtensionString {

std::string SubStr(std::string_view a, int idx, int n) {
    CheckRange(a, idx, n);
    return std::string(a.substr(static_cast<std::size_t>(idx), static_cast<std::size_t>(n)));
}

std::string SubStr(std::string_view a, int idx) {
    CheckRange(a, idx, 0);
    return std::string(a.substr(static_cast<std::size_t>(idx)));
}

std::string SubStrLast(std::string_view a, int idx, int lastIdx) {
    // "abcdef" with idx 1 and lastIdx 2 gives n = 3, so "bcd". A negative idx only enlarges n here
    // and is rejected by CheckRange inside SubStr.
    long long n = static_cast<long long>(a.size()) - idx - lastIdx;
    if (lastIdx < 0 || n < 0)
        throw IndexOutOfRangeError("cutting " + std::to_string(idx) + " and " +
                                   std::to_string(lastIdx) + " characters off a string of " +
                                   std::to_string(a.size()));
    return SubStr(a, idx, static_cast<int>(n));
}

bool Contains(std::string_view a, const std::vector<std::string>& arr) {
    return std::find(arr.begin(), arr.end(), a) != arr.end();
}

std::string RmvWhiteSpace(std::string_view a) { return Rgx::Replace(a, "\\s+", ""); }

std::vector<std::string> RgxSplit(std::string_view a, const std::string& pattern) {
    return Rgx::Split(a, pattern);
}

std::vector<std::string> RgxSplitWord(std::string_view a) { return Rgx::Split(a, "\\W+"); }

bool RgxIsMatch(std::string_view a, const std::string& pattern) { return Rgx::IsMatch(a, pattern); }

std::string RgxReplace(std::string_view a, const std::string& pattern,
                       std::string_view replacement) {
    return Rgx::Replace(a, pattern, replacement);
}

bool IsNullOrEmpty(const char* a) { return a == nullptr || *a == '\0'; }
bool IsNullOrEmpty(std::string_view a) { return a.empty(); }
bool IsNullOrWhiteSpace(const char* a) {
    // The explicit string_view selects the other overload; passing a itself would recurse without
    // end.
    return a == nullptr || IsNullOrWhiteSpace(std::string_view(a));
}
bool IsNullOrWhiteSpace(std::string_view a) { return std::all_of(a.begin(), a.end(), IsSpace); }

std::string RplStaWth(std::string_view a, std::string_view oldStr, std::string_view newStr) {
    // substr stops at the end of a, so a text shorter than oldStr simply compares unequal. An
    // empty oldStr matches, which puts newStr in front.
    if (a.substr(0, oldStr.size()) != oldStr) return std::string(a);
    std::string out(newStr);
    out.append(a.substr(oldStr.size()));
    return out;
}

std::string RplEndWth(std::string_view a, std::string_view oldStr, std::string_view newStr) {
    // The size test comes first because the subtraction after it would wrap for a short a.
    if (a.size() < oldStr.size() || a.substr(a.size() - oldStr.size()) != oldStr)
        return std::string(a);
    std::string out(a.substr(0, a.size() - oldStr.size()));
    out.append(newStr);
    return out;
}

std::string RplStaEndWth(std::string_view a, std::string_view oldStr, std::string_view newStr) {
    // The ending is tested on the result of the first replacement: "aba" with "a" to "c" becomes
    // "cba", then "cbc".
    return RplEndWth(RplStaWth(a, oldStr, newStr), oldStr, newStr);
}

}  // namespace ExtensionString
