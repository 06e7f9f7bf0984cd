// Rgx.h: named number and colour patterns and the regular-expression shortcuts.
#pragma once

#include <regex>
#include <string>
#include <string_view>
#include <vector>

/// The engine is std::regex with ECMAScript syntax. It suffices here: the named patterns, "\s+"
/// and "\W+" use only classes, quantifiers, groups and alternation, which ECMAScript defines as
/// the common syntax does. Matching is byte-wise, so \s and \w cover ASCII only. A pattern that
/// does not compile throws FormatError.
namespace Rgx {

/// A signed whole number.
inline const std::string Int = "[-+]?[0-9]+";
/// A signed decimal number.
inline const std::string Float = "[-+]?[0-9]*\\.?[0-9]+";
/// A decimal number with an optional exponent.
inline const std::string EInFloat = "[-+]?[0-9]*\\.?[0-9]+([eE][-+]?[0-9]+)?";
/// Six or eight hexadecimal digits with an optional "#" in front.
inline const std::string HexColor = "#?(([0-9A-Fa-f]{6})|([0-9A-Fa-f]{8}))";

/// Whether pattern matches anywhere in input (case-sensitive).
bool IsMatch(std::string_view input, const std::string& pattern);
/// input with every match of pattern replaced; replacement may use $& and $1 .. $99.
std::string Replace(std::string_view input, const std::string& pattern,
                    std::string_view replacement);
/// The pieces between the matches, empty pieces included.
std::vector<std::string> Split(std::string_view input, const std::string& pattern);

/// The compiled form of pattern, kept in a small per-thread cache (compiling is costly). The
/// reference stays valid until the next call on the same thread.
const std::regex& Compiled(const std::string& pattern);

}  // namespace Rgx
