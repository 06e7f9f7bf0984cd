// ExtensionString.h: substrings, prefix and suffix replacement and regular-expression shortcuts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Positions and counts are in bytes. Ranges outside the text throw IndexOutOfRangeError.
namespace ExtensionString {

/// n characters from position idx.
std::string SubStr(std::string_view a, int idx, int n);
/// Everything from position idx.
std::string SubStr(std::string_view a, int idx);
/// a without its first idx and its last lastIdx characters.
std::string SubStrLast(std::string_view a, int idx, int lastIdx);
/// Whether arr holds a string equal to a.
bool Contains(std::string_view a, const std::vector<std::string>& arr);
/// a with every run of white space removed.
std::string RmvWhiteSpace(std::string_view a);
std::vector<std::string> RgxSplit(std::string_view a, const std::string& pattern);
/// a split at every run of non-word characters.
std::vector<std::string> RgxSplitWord(std::string_view a);
bool RgxIsMatch(std::string_view a, const std::string& pattern);
std::string RgxReplace(std::string_view a, const std::string& pattern,
                       std::string_view replacement);
/// A null pointer counts as none.
bool IsNullOrEmpty(const char* a);
bool IsNullOrEmpty(std::string_view a);
/// None, empty, or white space only.
bool IsNullOrWhiteSpace(const char* a);
bool IsNullOrWhiteSpace(std::string_view a);
/// When a starts with oldStr: newStr followed by the rest of a; otherwise a.
std::string RplStaWth(std::string_view a, std::string_view oldStr, std::string_view newStr);
/// When a ends with oldStr: a without that ending, followed by newStr; otherwise a.
std::string RplEndWth(std::string_view a, std::string_view oldStr, std::string_view newStr);
std::string RplStaEndWth(std::string_view a, std::string_view oldStr, std::string_view newStr);

}  // namespace ExtensionString
