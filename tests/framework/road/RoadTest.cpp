// Road generator: fixed layouts, the overlap rules, and the random search's invariants, checked
// against a plain recursive search over the same draws.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "framework/extensions/AGeneric.h"
#include "framework/road/Road.h"
#include "platform/base/Errors.h"
#include "platform/core/Random.h"

namespace {

using D = RoadDir;
using V = Vector3Int;

// Keeps the positions only, so layouts compare as plain lists. Shapes and rotations need their own
// checks.
std::vector<V> Cells(const std::vector<RoadData>& datas) {
    std::vector<V> out;
    for (const RoadData& d : datas) out.push_back(d.pos);
    return out;
}

// Rotated directions carry rounding errors, so they are compared by distance and not for equality.
bool Near(const Vector3& a, const Vector3& b) { return (a - b).Magnitude() < 1e-4f; }

TEST(RoadTest, FixedShapesLayOutFromTheOrigin) {
    struct Case {
        std::vector<D> dirs;
        std::vector<V> cells;
    };
    // A piece's shape decides where the next piece goes, not where it lies itself. For R, R, F the
    // first R leads to (1, 0, 0), and the second turns right again from heading +x, which leads to
    // (1, 0, -1). The U and D shapes also change y by one.
    const Case cases[] = {
        {{D::F, D::F, D::F}, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}},
        {{D::R, D::F}, {{0, 0, 0}, {1, 0, 0}}},
        {{D::R, D::R, D::F}, {{0, 0, 0}, {1, 0, 0}, {1, 0, -1}}},
        {{D::FU, D::F}, {{0, 0, 0}, {0, 1, 1}}},
        {{D::LD, D::F}, {{0, 0, 0}, {-1, -1, 0}}},
        {{D::RU, D::FD, D::F}, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}},
        // Four left turns close a square: a fixed layout is not checked for overlaps.
        {{D::L, D::L, D::L, D::L, D::F},
         {{0, 0, 0}, {-1, 0, 0}, {-1, 0, -1}, {0, 0, -1}, {0, 0, 0}}},
        {{}, {}},
    };
    for (const Case& k : cases) {
        auto datas = A::RoadDirs2Datas(k.dirs);
        EXPECT_EQ(Cells(datas), k.cells);
        for (std::size_t i = 0; i < datas.size(); ++i) EXPECT_EQ(datas[i].dir, k.dirs[i]);
    }
    // A piece faces the way the road enters it, so the first looks forward although its shape is
    // R.
    auto turned = A::RoadDirs2Datas({D::R, D::R, D::F});
    EXPECT_TRUE(Near(turned[0].rot * Vector3::Forward(), Vector3::Forward()));
    EXPECT_TRUE(Near(turned[1].rot * Vector3::Forward(), Vector3::Right())) << "faces +x";
    EXPECT_TRUE(Near(turned[2].rot * Vector3::Forward(), Vector3::Back()));
    auto climbing = A::RoadDirs2Datas({D::FU, D::F});
    EXPECT_TRUE(Near(climbing[1].rot * Vector3::Forward(), Vector3::Forward()))
        << "the yaw ignores the climb";
    EXPECT_THROW(A::RoadDirs2Datas({static_cast<D>(9)}), ContentError);
}

TEST(RoadTest, AddingContinuesARoadAndReportsItsEnd) {
    const std::vector<D> first = {D::F, D::R, D::FU}, second = {D::L, D::LD, D::F};
    auto datas = A::RoadDirs2Datas(first);
    // The outputs start with values no result here would have, so the call with an empty list can
    // be seen to leave them alone.
    D dir = D::LU;
    V prv(9, 9, 9), cur(8, 8, 8);
    A::RoadAddDatas(datas[2].dir, datas[1].pos, datas[2].pos, {}, datas, dir, prv, cur);
    EXPECT_EQ(dir, D::LU) << "nothing added, nothing reported";
    EXPECT_EQ(cur, V(8, 8, 8));
    // The road is resumed from the last piece's shape and the last two positions, and must match
    // laying all six pieces in one go.
    A::RoadAddDatas(datas[2].dir, datas[1].pos, datas[2].pos, second, datas, dir, prv, cur);
    std::vector<D> all = first;
    all.insert(all.end(), second.begin(), second.end());
    auto whole = A::RoadDirs2Datas(all);
    EXPECT_EQ(Cells(datas), Cells(whole));
    EXPECT_EQ(dir, D::F);
    EXPECT_EQ(prv, whole[4].pos);
    EXPECT_EQ(cur, whole[5].pos);

    // Indices below 0 continue the road straight back from the origin, which gives the first piece
    // a heading. Indices past the end are an error.
    EXPECT_EQ(A::RoadDatasPos(datas, -2), V(0, 0, -2));
    EXPECT_EQ(A::RoadDatasPos(datas, 1), datas[1].pos);
    EXPECT_THROW(A::RoadDatasPos(datas, 6), IndexOutOfRangeError);
    // The heading is a direction: its length does not matter, and none gives the plain frame.
    EXPECT_EQ(A::RoadCurPos(D::R, V(0, 0, -5), V(0, 0, 0)), V(1, 0, 0));
    // The two positions differ only in height, so there is no level heading. World forward is
    // used, and FU leads one up and one ahead.
    EXPECT_EQ(A::RoadCurPos(D::FU, V(3, 7, 3), V(3, 0, 3)), V(3, 1, 4));
    EXPECT_TRUE(A::RoadCurRot(V(1, 0, 1), V(1, 5, 1)) == Quaternion::Identity());
}

TEST(RoadTest, OverlapRules) {
    // One look-ahead cell Q = (0, 0, 1) of shape s, against one existing piece P.
    struct Case {
        D s;
        D p;
        V at;
        bool clash;
    };
    const Case cases[] = {
        {D::F, D::F, {0, 0, 1}, true},  // the same cell
        {D::LU, D::RD, {0, 0, 1}, true},
        {D::FU, D::F, {0, 1, 1}, true},  // ascending: anything just above
        {D::F, D::F, {0, 1, 1}, false},
        {D::FU, D::FD, {0, 2, 1}, true},  // ascending: a descending piece two above
        {D::FU, D::F, {0, 2, 1}, false},
        {D::F, D::FD, {0, 1, 1}, true},  // flat: a descending piece above
        {D::F, D::FU, {0, 1, 1}, false},
        {D::F, D::RU, {0, -1, 1}, true},  // flat: an ascending piece below
        {D::F, D::LD, {0, -1, 1}, false},
        {D::FD, D::F, {0, -1, 1}, true},  // descending: anything just below
        {D::FD, D::F, {0, 1, 1}, false},
        {D::FD, D::LU, {0, -2, 1}, true},  // descending: an ascending piece two below
        {D::FD, D::F, {0, -2, 1}, false},
        {D::FU, D::F, {0, -1, 1}, false},
        {D::F, D::FD, {0, 2, 1}, false},
        {D::F, D::F, {1, 0, 1}, false},  // another column
    };
    for (const Case& k : cases) {
        std::vector<RoadData> datas = {RoadData(k.p, k.at, Quaternion::Identity())};
        // The road arrives from (0, 0, -1) at (0, 0, 0) with an F piece, which puts the cell under
        // test at (0, 0, 1).
        EXPECT_EQ(A::RoadIsOverlap(D::F, V(0, 0, -1), V(0, 0, 0), {k.s}, datas), k.clash)
            << "s " << int(k.s) << ", P " << int(k.p) << " at y " << k.at.y;
    }
    // Later look-ahead cells follow the shapes before them; they are not tested among themselves.
    std::vector<RoadData> ahead = {RoadData(D::F, {1, 0, 1}, Quaternion::Identity())};
    // R at (0, 0, 1) sends the second cell to (1, 0, 1), where the piece lies. With F instead, the
    // second cell is (0, 0, 2) and misses it.
    EXPECT_TRUE(A::RoadIsOverlap(D::F, V(0, 0, -1), V(0, 0, 0), {D::R, D::F}, ahead));
    EXPECT_FALSE(A::RoadIsOverlap(D::F, V(0, 0, -1), V(0, 0, 0), {D::F, D::F}, ahead));
    EXPECT_TRUE(A::RoadIsOverlap(D::F, V(0, 0, -1), V(0, 0, 0), {D::F, D::F, D::F},
                                 {RoadData(D::F, {0, 0, 3}, Quaternion::Identity())}));
    // Without look-ahead shapes there is no cell to test.
    EXPECT_FALSE(A::RoadIsOverlap(D::F, V(0, 0, -1), V(0, 0, 0), {}, ahead));
}

/// The search as a plain recursion with the full overlap scan.
void Reference(D prvDir, D curDir, V prvPrvPos, V prvPos, int iLen, int len,
               std::vector<RoadData>& datas, bool& isDone) {
    // After a success this also ends the loops of all callers, whose remaining candidates return
    // here at once.
    if (isDone) return;
    // Comparing with >= makes a negative length count as finished.
    if (iLen >= len) {
        isDone = true;
        return;
    }
    V cell = A::RoadCurPos(prvDir, prvPrvPos, prvPos);
    // Besides the cell itself, two straight cells beyond it must be free. A refused cell has added
    // nothing and made no draws, so there is nothing to undo.
    if (A::RoadIsOverlap(prvDir, prvPrvPos, prvPos, {curDir, D::F, D::F}, datas)) return;
    datas.emplace_back(curDir, cell, A::RoadCurRot(prvPos, cell));
    // The starting order matters as much as the draws: the same shuffle applied to another order
    // would try the shapes in a different sequence and lead to another road.
    std::vector<D> next = {D::LD, D::FD, D::RD, D::L, D::F, D::R, D::LU, D::FU, D::RU};
    A::Shuffle(next);
    for (D c : next) Reference(curDir, c, prvPos, cell, iLen + 1, len, datas, isDone);
    // Backtracking: when no continuation worked, the piece is taken off so that the caller sees
    // the list as it was. After a success it has to stay.
    if (!isDone) datas.pop_back();
}

std::vector<RoadData> ReferenceRoad(int n, int staF, int endF) {
    std::vector<RoadData> datas;
    for (int i = 0; i < staF; ++i) {
        int c = int(datas.size());
        // For the first pieces the indices are -2 and -1, which RoadDatasPos answers with cells
        // behind the origin.
        V cell = A::RoadCurPos(D::F, A::RoadDatasPos(datas, c - 2), A::RoadDatasPos(datas, c - 1));
        datas.emplace_back(D::F, cell, A::RoadCurRot(A::RoadDatasPos(datas, c - 1), cell));
    }
    bool done = false;
    int c = int(datas.size());
    // The middle part always opens with an F piece and gets the length left after both straight
    // ends.
    Reference(D::F, D::F, A::RoadDatasPos(datas, c - 2), A::RoadDatasPos(datas, c - 1), 0,
              n - staF - endF, datas, done);
    // The end pieces are laid without an overlap test. The two straight cells kept free beyond
    // every middle piece cover them as long as endF is at most 2, as in the cases used. back()
    // needs a piece to be there already, which the middle part provides.
    for (int i = 0; i < endF; ++i) {
        int k = int(datas.size());
        V cell = A::RoadCurPos(datas.back().dir, A::RoadDatasPos(datas, k - 2), datas.back().pos);
        datas.emplace_back(D::F, cell, A::RoadCurRot(datas.back().pos, cell));
    }
    return datas;
}

TEST(RoadTest, RandomRoadsKeepTheirShapeAndClearance) {
    struct Case {
        int n, staF, endF;
    };
    for (const Case& k :
         {Case{10, 3, 2}, Case{40, 3, 2}, Case{120, 5, 2}, Case{200, 3, 2}, Case{60, 0, 1}}) {
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            Random::Seed(seed);
            auto road = A::RoadCreateDatas(k.n, k.staF, k.endF);
            // Asserted because the checks below index the road by these counts.
            ASSERT_EQ(int(road.size()), k.n) << "seed " << seed;
            for (int i = 0; i < k.staF; ++i) EXPECT_EQ(road[std::size_t(i)].dir, D::F);
            EXPECT_EQ(road[std::size_t(k.staF)].dir, D::F) << "the middle part opens straight";
            for (int i = k.n - k.endF; i < k.n; ++i) EXPECT_EQ(road[std::size_t(i)].dir, D::F);
            std::set<std::tuple<int, int, int>> cells;
            for (const RoadData& d : road) cells.insert({d.pos.x, d.pos.y, d.pos.z});
            EXPECT_EQ(cells.size(), road.size()) << "no two pieces in one cell; seed " << seed;
            // Every piece is clear of every piece laid before it, slopes included.
            for (std::size_t j = 1; j < road.size(); ++j) {
                std::vector<RoadData> before(road.begin(), road.begin() + std::ptrdiff_t(j));
                // For j = 1 the index is -1, the cell just behind the origin.
                V prvPrv = A::RoadDatasPos(road, int(j) - 2), prv = road[j - 1].pos;
                ASSERT_EQ(A::RoadCurPos(road[j - 1].dir, prvPrv, prv), road[j].pos)
                    << "pieces follow their shapes";
                // Only the piece's own shape is passed, since later pieces may lie close by as
                // long as they are clear themselves.
                ASSERT_FALSE(A::RoadIsOverlap(road[j - 1].dir, prvPrv, prv, {road[j].dir}, before))
                    << "seed " << seed << " piece " << j;
            }
            // Reseeding replays the same draws for the plain search.
            Random::Seed(seed);
            auto reference = ReferenceRoad(k.n, k.staF, k.endF);
            ASSERT_EQ(Cells(road), Cells(reference))
                << "the same search, draw for draw; seed " << seed;
        }
    }
}

TEST(RoadTest, ShortAndImpossibleRoads) {
    auto straight = A::RoadCreateDatas(5, 3, 2);
    EXPECT_EQ(Cells(straight),
              (std::vector<V>{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}}));
    // The middle part would be 3 - 3 - 2 = -2 long, so both ends are laid in full and the result
    // is longer than n.
    EXPECT_EQ(A::RoadCreateDatas(3, 3, 2).size(), 5u) << "a negative middle part counts as done";
    EXPECT_TRUE(A::RoadCreateDatas(0, 0, 0).empty());
    EXPECT_EQ(A::RoadCreateDatas(2, 0, 2).size(), 2u);

    // Walled in: a shell of flat pieces around a 3 x 3 x 3 room leaves no way to lay 40 pieces.
    std::vector<RoadData> walls;
    // The shell is a 5 x 5 x 5 cube without its inner 3 x 3 x 3, 125 - 27 = 98 pieces.
    for (int x = -2; x <= 2; ++x)
        for (int y = -2; y <= 2; ++y)
            for (int z = -2; z <= 2; ++z)
                if (std::abs(x) == 2 || std::abs(y) == 2 || std::abs(z) == 2)
                    walls.emplace_back(D::F, V(x, y, z), Quaternion::Identity());
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        auto datas = walls;
        bool done = false;
        Random::Seed(seed);
        A::RoadCreateData(D::F, D::F, V(0, 0, -2), V(0, 0, -1), 0, 40, datas, done);
        EXPECT_FALSE(done);
        EXPECT_EQ(datas.size(), walls.size()) << "every tried piece is taken back";
        auto ref = walls;
        bool refDone = false;
        // The next value shows how far the source has advanced, so equal values after both
        // searches mean equally many draws.
        const float next = Random::Value();
        Random::Seed(seed);
        Reference(D::F, D::F, V(0, 0, -2), V(0, 0, -1), 0, 40, ref, refDone);
        EXPECT_EQ(Random::Value(), next) << "the same draws were made";
    }
    bool done = true;
    std::vector<RoadData> untouched;
    A::RoadCreateData(D::F, D::F, V(0, 0, -2), V(0, 0, -1), 0, 10, untouched, done);
    EXPECT_TRUE(untouched.empty()) << "a finished search does nothing";
}

}  // namespace
