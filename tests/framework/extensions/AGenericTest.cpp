// A's generic helpers: placeholders, clock text, distance sorts, shuffles, queries, fields, enums.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../../platform/EngineFixture.h"
#include "../Suit.h"
#include "framework/extensions/AGeneric.h"
#include "platform/core/Random.h"

namespace {

using Strings = std::vector<std::string>;

// keyDatas alternates between a key and the text that replaces it. The number of pairs changes
// what an absent key does: with exactly one pair its value is appended, so "LEVEL " becomes "LEVEL
// 7", but with two pairs an absent key is passed over.
TEST(AFormat, PlaceholderRule) {
    struct Case {
        const char* format;
        Strings keyDatas;
        const char* want;
    } cases[] = {
        {"a b", {"a", "1", "c", "2"}, "1 b"},
        {"LEVEL ", {"(data)", "7"}, "LEVEL 7"},  // one pair, key absent: appended
        {"LEVEL (data)", {"(data)", "7"}, "LEVEL 7"},
        {"x (b)", {"(a)", "1", "(b)", "2"}, "x 2"},  // absent keys change nothing
        {"(a)(b)", {"(a)", "1", "(b)"}, "1(b)"},     // an odd last entry is ignored
        {"abc", {"(a)"}, "abc"},
        {"abc", {}, "abc"},
        {"(d)+(d)", {"(d)", "5"}, "5+5"},
        {"(d)", {"(d)", "(d)(d)"}, "(d)(d)"},          // values are not searched again
        {"(a)(b)", {"(a)", "(b)", "(b)", "x"}, "xx"},  // pairs apply in order
        {"ab", {"", "1"}, "ab1"},                      // an empty key occurs nowhere
        {"(name) (score)", {"(name)", "", "(score)", "12"}, " 12"},
    };
    for (const Case& c : cases) EXPECT_EQ(A::Format(c.format, c.keyDatas), c.want) << c.format;
}

// TimeStr gives minutes and seconds, cuts off fractions and drops whole hours: 3661 s is 1 h 1 min
// 1 s and reads "01:01". Negative, NaN and infinite times read "00:00".
TEST(AFormat, ClockTextAndCentring) {
    struct Case {
        float time;
        const char* want;
    } cases[] = {
        {65.7f, "01:05"},
        {3600, "00:00"},
        {59.9f, "00:59"},
        {0, "00:00"},
        {3661, "01:01"},
        {86400 + 61, "01:01"},
        {-5, "00:00"},
        {std::numeric_limits<float>::quiet_NaN(), "00:00"},
        {std::numeric_limits<float>::infinity(), "00:00"},
        {3599.99f, "59:59"},
    };
    for (const Case& c : cases) EXPECT_EQ(A::TimeStr(c.time), c.want) << c.time;
    // Such a time is far beyond what an integer holds, so only the shape of the text is checked,
    // not its digits.
    std::string huge = A::TimeStr(1e30f);
    EXPECT_EQ(huge.size(), 5u);
    EXPECT_EQ(huge[2], ':');
    EXPECT_EQ(A::Start(1), 0);
    // Start(n) is (1 - n) / 2, the place of the first of n items set one apart and centred on 0.
    // Four items stand at -1.5, -0.5, 0.5 and 1.5.
    EXPECT_EQ(A::Start(4), -1.5f);
    EXPECT_EQ(A::Start(0), 0.5f);
}

TEST(AGeneric, DistanceSortsOverValues) {
    EXPECT_EQ(A::DisSort(std::vector<int>{3, 1, 2}, 0), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(A::GetNearIdx(std::vector<int>{5, 1, 3, 1}, 0), 1) << "the first of the nearest";
    EXPECT_EQ(A::GetNearIdx(std::vector<int>{5, 0, 3}, 0), 1) << "an element equal to t counts";
    // Far ints: a 32-bit difference would wrap and make INT_MIN look nearest to INT_MAX.
    EXPECT_EQ(A::GetNearIdx(std::vector<int>{INT_MIN, 0}, INT_MAX), 1);
    // Strings have no distance, so DisSort returns no list and GetNearIdx returns -1. Empty lists
    // below give the same answers.
    EXPECT_FALSE(A::DisSort(Strings{"b", "a"}, std::string("a")).has_value());
    EXPECT_EQ(A::GetNearIdx(Strings{"b", "a"}, std::string("a")), -1);
    EXPECT_FALSE(A::DisSort(std::vector<int>{}, 0).has_value());
    EXPECT_EQ(A::GetNearIdx(std::vector<float>{}, 0.0f), -1);
    // NaN distances sort last instead of breaking the sort.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The distances from 0 are 0.5, 1 and 2 for the numbers, so -1 comes before 2.
    auto sorted = A::DisSort(std::vector<float>{nan, 2, -1, nan, 0.5f}, 0.0f);
    ASSERT_TRUE(sorted.has_value());
    EXPECT_EQ((*sorted)[0], 0.5f);
    EXPECT_EQ((*sorted)[1], -1);
    EXPECT_EQ((*sorted)[2], 2);
    EXPECT_TRUE(std::isnan((*sorted)[3]) && std::isnan((*sorted)[4]));
    // The sort keeps NaN elements, but they never count as nearest, so a list of nothing else
    // gives -1.
    EXPECT_EQ(A::GetNearIdx(std::vector<float>{nan, nan}, 0.0f), -1);
    std::vector<Vector3> pts{{5, 0, 0}, {0, 2, 0}, {0, 0, -1}};
    EXPECT_EQ(A::GetPosNearIdx(pts, {0, 0, 0}), 2);
    // (3, 4) is 5 away and (1, 1) about 1.41, so the second wins.
    EXPECT_EQ(A::GetNearIdx(std::vector<Vector2Int>{{3, 4}, {1, 1}}, Vector2Int(0, 0)), 1);
    EXPECT_EQ(A::GetPosNearIdx(std::vector<int>{1, 2}, {0, 0, 0}), -1) << "no position for ints";
}

// A behaviour has a place through its scene object, so markers can be sorted by distance.
struct Marker : Behaviour {};
// A bare component, for which the distance helpers have no function although it sits on a placed
// object.
struct Plain : Component {};

class AGenericScene : public EngineTest {
protected:
    // Places the object in world space; it has no parent.
    SceneObject* At(const char* name, Vector3 p) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform()->Position(p);
        return o;
    }
};

TEST_F(AGenericScene, DistanceSortsOverEngineObjects) {
    SceneObject* far = At("far", {10, 0, 0});
    SceneObject* near = At("near", {1, 0, 0});
    SceneObject* mid = At("mid", {0, 5, 0});
    std::vector<SceneObject*> objs{far, near, mid};
    // Measured from near itself: 0 for near, the root of 26 or about 5.1 for mid, and 9 for far.
    EXPECT_EQ(A::DisSort(objs, near), (std::vector<SceneObject*>{near, mid, far}));
    EXPECT_EQ(A::GetPosNearIdx(objs, {0, 4, 0}), 2);

    std::vector<Transform*> ts{far->GetTransform(), near->GetTransform()};
    EXPECT_EQ(A::GetNearIdx(ts, mid->GetTransform()), 1);

    std::vector<Marker*> ms{far->Add<Marker>(), near->Add<Marker>()};
    EXPECT_EQ(A::GetPosNearIdx(ms, {2, 0, 0}), 1);
    std::vector<Ref<Marker>> refs{ms[0], ms[1]};
    // From x = 9 the object at 10 is 1 away and the one at 1 is 8 away, so the answer differs from
    // that of the pointer check above.
    EXPECT_EQ(A::GetPosNearIdx(refs, {9, 0, 0}), 0) << "references measure like pointers";

    // The first element chooses the function: a behaviour list with a plain transform in it.
    std::vector<Component*> mixed{ms[0], mid->GetTransform()};
    EXPECT_THROW(A::GetPosNearIdx(mixed, {0, 0, 0}), ContentError);
    std::vector<Component*> plain{mid->Add<Plain>()};
    EXPECT_EQ(A::GetPosNearIdx(plain, {0, 0, 0}), -1) << "no distance function";
    std::vector<SceneObject*> holey{nullptr, near};
    // A null element throws instead of being skipped, since leaving it out would hide a broken
    // list.
    EXPECT_THROW(A::GetNearIdx(holey, near), MissingReferenceError);
}

TEST_F(AGenericScene, SceneQueriesByType) {
    SceneObject* on = SceneObject::Create("on");
    SceneObject* off = SceneObject::Create("off");
    Marker* a = on->Add<Marker>();
    Marker* b = off->Add<Marker>();
    off->SetActive(false);
    // FOsOT leaves out components on inactive objects, while FOsOTA below includes them.
    EXPECT_EQ(A::FOsOT<Marker>(), (std::vector<Marker*>{a}));
    auto all = A::FOsOTA<Marker>();
    // The order of the result is not promised here, so the size is checked and b is searched for.
    EXPECT_EQ(all.size(), 2u);
    EXPECT_NE(std::find(all.begin(), all.end(), b), all.end());
}

TEST(AGeneric, ShuffleSwapsEachPositionWithOneFromTheWholeList) {
    std::vector<int> lis{0, 1, 2, 3, 4, 5, 6, 7};
    Random::Seed(42);
    A::Shuffle(lis);
    // The same swaps by hand, from the same draws.
    std::vector<int> want{0, 1, 2, 3, 4, 5, 6, 7};
    Random::Seed(42);
    // Each position swaps with a draw from the whole list, 0 to 7, as the upper bound of Range is
    // excluded. Drawing only from the positions still to come would use the generator differently
    // and fail this comparison.
    for (int i = 0; i < 8; ++i) std::swap(want[i], want[Random::Range(0, 8)]);
    EXPECT_EQ(lis, want);
    // Sorting the result shows that the shuffle only moved elements and neither lost nor doubled
    // one.
    std::sort(lis.begin(), lis.end());
    EXPECT_EQ(lis, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    std::vector<int> none;
    // An empty list must pass through without a swap, since there is no position to draw.
    A::Shuffle(none);
    int x = 1, y = 2;
    A::Swap(x, y);
    // Both values are checked in one number: after the swap x is 2 and y is 1, so 2 * 10 + 1 = 21.
    EXPECT_EQ(x * 10 + y, 21);
    std::vector<int> a{1};
    EXPECT_EQ(A::Add2List(a, std::vector<int>{2, 3}), (std::vector<int>{1, 2, 3}));
}

TEST(AGeneric, EnumListingsAndAssets) {
    // In value order, not in the order listed.
    EXPECT_EQ(A::EnumArr<Suit>(), (std::vector<Suit>{Suit::Hearts, Suit::Clubs, Suit::Spades}));
    // The names follow the same value order (1, 3, 7), so an index fits both lists.
    EXPECT_EQ(A::EnumStrArr<Suit>(), (Strings{"Hearts", "Clubs", "Spades"}));
    // The result is the empty value of the requested type: null for a pointer, "" for a string.
    EXPECT_EQ(A::LoadAsset<int*>("Main/Bot"), nullptr);
    EXPECT_EQ(A::LoadAsset<std::string>("x"), "");
}

// The virtual destructor makes the type polymorphic, without which the run-time type could not be
// found through a base reference.
struct Settings {
    virtual ~Settings() = default;
    int base = 1;
};
struct GameSettingsLike : Settings {
    int coin = 5;
    std::string name = "Player";
    static inline float score = 2.5f;
};

TEST(AGeneric, FieldsByNameReadAndWriteTheObject) {
    A::RegisterField<GameSettingsLike>("coin", &GameSettingsLike::coin);
    A::RegisterField<GameSettingsLike>("name", &GameSettingsLike::name);
    // A static field is registered through an ordinary pointer, as it belongs to the class and not
    // to one object.
    A::RegisterStaticField<GameSettingsLike>("score", &GameSettingsLike::score);
    GameSettingsLike g;
    Settings& asBase = g;
    auto coin = A::Field(asBase, "coin");  // found through the run-time type
    ASSERT_TRUE(coin.has_value());
    EXPECT_TRUE(coin->Is<int>());
    EXPECT_EQ(coin->Get<int>(), 5);
    // Set writes straight into the object the field was looked up on, so g changes although the
    // lookup went through its base.
    coin->Set(250);
    EXPECT_EQ(g.coin, 250);
    // Asking for the wrong type throws from Get but gives null from Ptr, so Ptr can be used to try
    // a type.
    EXPECT_THROW(coin->Get<float>(), ContentError);
    EXPECT_EQ(coin->Ptr<float>(), nullptr);
    auto name = A::Field(g, "name");
    ASSERT_TRUE(name.has_value());
    // The text is passed as std::string to match the field's own type.
    name->Set(std::string("Ada"));
    EXPECT_EQ(g.name, "Ada");
    auto score = A::Field(g, "score");
    ASSERT_TRUE(score.has_value());
    EXPECT_TRUE(score->IsStatic());
    // This changes the value for the whole class, and it stays changed after g is gone.
    score->Set(7.5f);
    EXPECT_EQ(GameSettingsLike::score, 7.5f);
    EXPECT_FALSE(A::Field(g, "missing").has_value());
    // "coin" is registered for the derived type only, so an object that really is a plain Settings
    // does not have it.
    Settings plain;
    EXPECT_FALSE(A::Field(plain, "coin").has_value()) << "another run-time type";
}

}  // namespace
