// String helpers and regular expressions: substrings, prefix/suffix swaps, named patterns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/extensions/ExtensionString.h"
#include "framework/extensions/Rgx.h"
#include "platform/base/Errors.h"

namespace ES = ExtensionString;
using Strings = std::vector<std::string>;

namespace {

// Checks string helpers and regular expression wrappers against tables of literal cases. The
// substring and split tables run their calls while the table is being built and keep the result
// beside the wanted value; the pattern table holds only inputs, and its loop does the matching.
// Calls that must throw stand outside the tables, because an exception during table building would
// end the test before a single row was compared. The tests share no state, so their order does not
// matter.
TEST(ExtensionString, SubstringsAndReplacements) {
    struct Case {
        std::string got, want;
    } cases[] = {
        {ES::SubStr("abcdef", 1, 3), "bcd"},
        {ES::SubStr("abcdef", 2), "cdef"},
        {ES::SubStr("abc", 3), ""},
        {ES::SubStrLast("abcdef", 1, 2), "bcd"},
        {ES::SubStrLast("ab", 1, 1), ""},
        {ES::RplStaEndWth("xAx", "x", "y"), "yAy"},
        {ES::RplStaWth("Ax", "x", "y"), "Ax"},
        {ES::RplEndWth("Ax", "x", "y"), "Ay"},
        {ES::RplStaEndWth("x", "x", "y"), "y"},
        {ES::RplStaWth("abc", "", "-"), "-abc"},
        {ES::RplEndWth("b", "ab", "-"), "b"},
        {ES::RmvWhiteSpace(" a \t b\n c "), "abc"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
    // A start equal to the length is legal, as the "abc", 3 row shows with its empty result; one
    // step further is not.
    EXPECT_THROW(ES::SubStr("abc", 4), IndexOutOfRangeError);
    EXPECT_THROW(ES::SubStr("abc", -1, 1), IndexOutOfRangeError);
    // The count is not clamped to what is left: 1 + 5 runs past the three characters and throws.
    EXPECT_THROW(ES::SubStr("abc", 1, 5), IndexOutOfRangeError);
    // The two numbers are lengths cut from the front and the back, so 1 + 2 asks for more than
    // "ab" holds, while 1 + 1 leaves an empty string.
    EXPECT_THROW(ES::SubStrLast("ab", 1, 2), IndexOutOfRangeError);
    EXPECT_TRUE(ES::Contains("b", Strings{"a", "b"}));
    EXPECT_FALSE(ES::Contains("c", Strings{"a", "b"}));
}

TEST(ExtensionString, NullEmptyAndWhiteSpace) {
    const char* none = nullptr;
    EXPECT_TRUE(ES::IsNullOrEmpty(none));
    EXPECT_TRUE(ES::IsNullOrEmpty(""));
    EXPECT_FALSE(ES::IsNullOrEmpty(" "));
    EXPECT_TRUE(ES::IsNullOrWhiteSpace(none));
    EXPECT_TRUE(ES::IsNullOrWhiteSpace(" \t\n"));
    EXPECT_TRUE(ES::IsNullOrWhiteSpace(std::string()));
    EXPECT_FALSE(ES::IsNullOrWhiteSpace(" a "));
}

// A separator at either end leaves an empty piece there, so "1a1" gives three pieces. An empty
// pattern matches at all four positions around the letters of "abc", hence five pieces.
TEST(Rgx, SplitsKeepEmptyPieces) {
    struct Case {
        Strings got, want;
    } cases[] = {
        {ES::RgxSplit("a1b22c", "[0-9]+"), {"a", "b", "c"}},
        {ES::RgxSplit("1a1", "1"), {"", "a", ""}},
        {ES::RgxSplitWord("hello, world!"), {"hello", "world", ""}},
        {ES::RgxSplit("abc", "x"), {"abc"}},
        {Rgx::Split("abc", ""), {"", "a", "b", "c", ""}},
        {Rgx::Split("", ","), {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Rgx, NamedPatternsMatchAsTheirNamesSay) {
    struct Case {
        const std::string& pattern;
        const char* text;
        bool whole;  // matches the whole text
    } cases[] = {
        {Rgx::Int, "-12", true},           {Rgx::Int, "+7", true},
        {Rgx::Int, "1.5", false},          {Rgx::Float, ".5", true},
        {Rgx::Float, "-3.25", true},       {Rgx::Float, "1e5", false},
        {Rgx::EInFloat, "1e5", true},      {Rgx::EInFloat, "-2.5E-3", true},
        {Rgx::EInFloat, "e5", false},      {Rgx::HexColor, "#FF8000", true},
        {Rgx::HexColor, "ff800080", true}, {Rgx::HexColor, "F80", false},
        {Rgx::HexColor, "#GG8000", false},
    };
    // The parentheses keep both anchors around the whole pattern; without them, an alternation
    // inside it would tie ^ and $ to its outer branches only.
    for (const Case& c : cases)
        EXPECT_EQ(Rgx::IsMatch(c.text, "^(" + c.pattern + ")$"), c.whole)
            << c.pattern << " on " << c.text;
    EXPECT_TRUE(ES::RgxIsMatch("x-12y", Rgx::Int)) << "anywhere in the input";
    EXPECT_FALSE(Rgx::IsMatch("ABC", "abc")) << "case-sensitive";
    // A run of digits is one match, so "22" becomes a single "#".
    EXPECT_EQ(Rgx::Replace("a1b22", Rgx::Int, "#"), "a#b#");
    EXPECT_EQ(ES::RgxReplace("key=val", "(\\w+)=(\\w+)", "$2=$1"), "val=key");
    EXPECT_THROW(Rgx::IsMatch("x", "("), FormatError);
}

}  // namespace
