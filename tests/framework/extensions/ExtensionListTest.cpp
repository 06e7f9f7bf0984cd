// Collection helpers over lists and arrays: wrapped and reverse access, appends, string cleaning.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/extensions/ExtensionArray.h"
#include "framework/extensions/ExtensionList.h"
#include "framework/extensions/ExtensionOther.h"
#include "platform/core/Log.h"

namespace EL = ExtensionList;
namespace EA = ExtensionArray;
using Strings = std::vector<std::string>;

namespace {

// The virtual destructor makes Shape polymorphic, which a run-time checked downcast such as
// dynamic_cast needs. The TypeCasts test holds circles and squares through Shape pointers.
struct Shape {
    virtual ~Shape() = default;
};
struct Circle : Shape {};
struct Square : Shape {};

TEST(ExtensionList, WrappedAndReverseAccess) {
    std::vector<int> a{10, 20, 30};
    // The results are computed while the table is built, before the write to the last element
    // below changes a. RepIdx wraps by the element count: -4 becomes -4 + 2 * 3 = 2 and reads 30.
    struct Case {
        const char* what;
        int got, want;
    } cases[] = {
        {"Last", EL::Last(a), 30},
        {"Last(1)", EL::Last(a, 1), 20},
        {"RepIdx(-1)", EL::RepIdx(a, -1), 30},
        {"RepIdx(count)", EL::RepIdx(a, 3), 10},
        {"RepIdx(-4)", EL::RepIdx(a, -4), 30},
        {"RepIdx far", EL::RepIdx(a, 1 << 30), 20},         // 2^30 mod 3 = 1
        {"RepIdx(INT_MIN)", EL::RepIdx(a, INT32_MIN), 20},  // -2^31 mod 3 = 1
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
    EL::Last(a) = 31;
    EXPECT_EQ(a[2], 31) << "access is by reference";
    // An empty list has no last element, and wrapping by a count of zero would mean a division by
    // zero, so both accessors throw instead.
    const std::vector<int> none;
    EXPECT_THROW(EL::Last(none), IndexOutOfRangeError);
    EXPECT_THROW(EL::RepIdx(none, 0), IndexOutOfRangeError);
    // The second argument counts back from the end and must lie in 0 to size - 1. With three
    // elements, 3 would point before the first one and -1 past the last; unlike RepIdx, Last does
    // not wrap.
    EXPECT_THROW(EL::Last(a, 3), IndexOutOfRangeError);
    EXPECT_THROW(EL::Last(a, -1), IndexOutOfRangeError);
    EXPECT_TRUE(EL::IsEmpty(none));
    EXPECT_EQ(EA::RepIdx(a, 4), 20) << "arrays share the operation";
}

TEST(ExtensionList, ListAddGrowsItsFirstArgumentArrayAddMakesANewOne) {
    std::vector<int> a{1, 2}, b{3};
    // Bound as a reference so that the next check can compare addresses: the result is the first
    // argument itself, not a copy.
    std::vector<int>& r = EL::Add(a, b);
    EXPECT_EQ(&r, &a);
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3}));
    // Source and target are the same vector here, so growing it may move the elements being read.
    // The three original elements must be appended once, giving six.
    EL::Add(a, a);
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 1, 2, 3})) << "appending a list to itself";

    std::vector<int> x{1, 2}, y{3};
    std::vector<int> z = EA::Add(x, y);
    EXPECT_EQ(z, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(x, (std::vector<int>{1, 2}));
    EXPECT_EQ(y, (std::vector<int>{3}));
    // The result owns its elements: pushing 9 onto it leaves x with two.
    std::vector<int> c = EL::Cln(x);
    c.push_back(9);
    EXPECT_EQ(x.size(), 2u);
}

TEST(ExtensionList, StringCleaningSkipsNoneAndEmpty) {
    // Both the empty string and the missing value are dropped, and the remaining texts keep their
    // order.
    const std::vector<std::optional<std::string>> mixed{"a", "", std::nullopt, "b"};
    EXPECT_EQ(EL::RmvNull(mixed), (Strings{"a", "b"}));
    const std::vector<const char*> raw{"x", nullptr, "", "y"};
    EXPECT_EQ(EA::RmvNull(raw), (Strings{"x", "y"}));
    // Spaces inside a text go too, not just those at the ends. Three entries give two results, so
    // one of the two blanks is dropped while the other stays as an empty string; a cleaned list
    // can still hold an empty entry.
    EXPECT_EQ(EL::RmvSpc(Strings{" a b ", "   ", ""}), (Strings{"ab", ""}));
    EXPECT_EQ(EL::RmvSpcStr(Strings{"a b", "c"}), "ab, c");
    EXPECT_EQ(EL::RmvSpcStr(Strings{"a b", "c"}, "+"), "ab+c");
    // The empty text must be skipped before the converter sees it, because I("") gives 0 and the
    // result would be 1, 0, 3.
    auto nums = EL::Parse(Strings{"1", "", "3"},
                          [](const std::string& s) { return ExtensionTypeCast::I(s); });
    EXPECT_EQ(nums, (std::vector<int>{1, 3}));
}

TEST(ExtensionList, TypeCasts) {
    // The callable's return type decides the element type of the result: an int times 2.5f is a
    // float.
    auto doubled = EL::TypeCast(std::vector<int>{1, 2}, [](int x) { return x * 2.5f; });
    EXPECT_EQ(doubled, (std::vector<float>{2.5f, 5}));
    Circle c1, c2;
    Square s;
    std::vector<Shape*> shapes{&c1, nullptr, &c2};
    auto circles = EL::TypeCast<Circle>(shapes);
    EXPECT_EQ(circles, (std::vector<Circle*>{&c1, nullptr, &c2})) << "none stays none";
    shapes.push_back(&s);
    // One Square fails the whole call; it is not turned into a null entry, which would look like
    // an element that was null from the start.
    EXPECT_THROW(EL::TypeCast<Circle>(shapes), ContentError);
    std::vector<Circle*> up{&c1};
    EXPECT_EQ(EL::TypeCast<Shape*>(up), (std::vector<Shape*>{&c1}));
}

TEST(ExtensionList, PrintWritesTheJoinedTextToTheLog) {
    std::vector<std::string> seen;
    Log::SetEcho(false);
    int id = Log::Subscribe(
        [&](const std::string& m, const std::string&, LogType) { seen.push_back(m); });
    EL::Print(std::vector<float>{1, 2.5f}, "; ");
    // The callback holds a reference to the local list seen, so it has to be removed before the
    // test returns.
    Log::Unsubscribe(id);
    Log::SetEcho(true);
    EXPECT_EQ(seen, (Strings{"1; 2.5"}));
}

TEST(ExtensionOther, NullAndDefaultTests) {
    int x = 0;
    int* none = nullptr;
    EXPECT_TRUE(ExtensionOther::Null(none));
    EXPECT_TRUE(ExtensionOther::NotNull(&x));
    EXPECT_TRUE(ExtensionOther::Null(std::optional<int>()));
    EXPECT_TRUE(ExtensionOther::IsDefault(0));
    EXPECT_TRUE(ExtensionOther::IsDefault(Vector3(0, 0, 0)));
    // The smallest difference counts: a comparison with a tolerance would take this vector for
    // zero.
    EXPECT_FALSE(ExtensionOther::IsDefault(Vector3(1e-6f, 0, 0))) << "component by component";
    EXPECT_FALSE(ExtensionOther::IsDefault(Color(0, 0, 0, 1e-6f)));
    EXPECT_TRUE(ExtensionOther::IsDefault(std::string()));
}

}  // namespace
