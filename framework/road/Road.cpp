// Road.cpp: piece placement, the overlap rules and the depth-first road search.
#include "framework/road/Road.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <unordered_map>

#include "framework/extensions/AGeneric.h"
#include "platform/base/Errors.h"
#include "platform/math/MathUtil.h"

namespace {

enum Group { kDescending = 0, kFlat = 1, kAscending = 2 };

int Index(RoadDir d) {
    int i = static_cast<int>(d);
    if (i < 0 || i > 8)
        throw ContentError("road shape " + std::to_string(i) + " is not one of the nine shapes");
    return i;
}

int GroupOf(RoadDir d) { return Index(d) / 3; }

/// Where the next piece lies, in the piece's frame (x right, y up, z ahead).
constexpr std::array<Vector3Int, 9> kOffsets = {{
    {-1, -1, 0},
    {0, -1, 1},
    {1, -1, 0},  // LD FD RD
    {-1, 0, 0},
    {0, 0, 1},
    {1, 0, 0},  // L  F  R
    {-1, 1, 0},
    {0, 1, 1},
    {1, 1, 0},  // LU FU RU
}};

/// Whether a piece at p of group pGroup clashes with a laid cell q of group sGroup. A slope
/// fills its own cell and half a step toward the level it leads to.
bool Clash(const Vector3Int& p, int pGroup, const Vector3Int& q, int sGroup) {
    if (p.x != q.x || p.z != q.z) return false;
    const int dy = p.y - q.y;
    if (dy == 0) return true;
    switch (sGroup) {
        case kAscending:
            return dy == 1 || (dy == 2 && pGroup == kDescending);
        case kFlat:
            return (dy == 1 && pGroup == kDescending) || (dy == -1 && pGroup == kAscending);
        default:
            return dy == -1 || (dy == -2 && pGroup == kAscending);
    }
}

/// Lays out the look-ahead cells of dirs after the given piece: cell k carries dirs[k].
template <class Cells>
void LayOut(RoadDir prvDir, const Vector3Int& prvPrvPos, const Vector3Int& prvPos,
            const RoadDir* dirs, std::size_t count, Cells& cells) {
    for (std::size_t k = 0; k < count; ++k) {
        if (k == 0)
            cells[0] = A::RoadCurPos(prvDir, prvPrvPos, prvPos);
        else if (k == 1)
            cells[1] = A::RoadCurPos(dirs[0], prvPos, cells[0]);
        else
            cells[k] = A::RoadCurPos(dirs[k - 1], cells[k - 2], cells[k - 1]);
    }
}

/// The pieces of the road being grown, by cell, counted per group: the search's overlap test
/// asks about a handful of cells instead of scanning the whole road.
class Occupancy {
public:
    explicit Occupancy(const std::vector<RoadData>& datas) {
        cells_.reserve(datas.size() * 2 + 16);
        for (const RoadData& d : datas) Add(d);
    }
    void Add(const RoadData& d) { ++cells_[d.pos][std::size_t(GroupOf(d.dir))]; }
    void Remove(const RoadData& d) {
        auto it = cells_.find(d.pos);
        if (--it->second[std::size_t(GroupOf(d.dir))] == 0 && it->second == std::array<int, 3>{})
            cells_.erase(it);
    }

    /// The same answer as testing every piece with Clash.
    bool Collides(const Vector3Int& q, int sGroup) const {
        for (int dy = -2; dy <= 2; ++dy) {
            auto it = cells_.find(Vector3Int(q.x, q.y + dy, q.z));
            if (it == cells_.end()) continue;
            for (int g = 0; g < 3; ++g)
                if (it->second[std::size_t(g)] > 0 && Clash(it->first, g, q, sGroup)) return true;
        }
        return false;
    }

private:
    std::unordered_map<Vector3Int, std::array<int, 3>> cells_;
};

/// One level of the depth-first search: the piece it placed and the shapes left to try after it.
struct Frame {
    RoadDir curDir;
    Vector3Int prvPos;
    Vector3Int cell;
    std::vector<RoadDir> candidates;
    std::size_t next = 0;
};

const std::vector<RoadDir> kAllDirs = {RoadDir::LD, RoadDir::FD, RoadDir::RD,
                                       RoadDir::L,  RoadDir::F,  RoadDir::R,
                                       RoadDir::LU, RoadDir::FU, RoadDir::RU};

}  // namespace

namespace A {

Vector3Int RoadCurPos(RoadDir prvDir, const Vector3Int& prvPrvPos, const Vector3Int& prvPos) {
    const Vector3Int& off = kOffsets[std::size_t(Index(prvDir))];
    Vector3 heading(float(prvPos.x) - float(prvPrvPos.x), 0, float(prvPos.z) - float(prvPrvPos.z));
    Vector3 p = Vector3(prvPos) + Quaternion::LookRotation(heading) * Vector3(off);
    return {MathUtil::RoundToInt(p.x), MathUtil::RoundToInt(p.y), MathUtil::RoundToInt(p.z)};
}

Quaternion RoadCurRot(const Vector3Int& prvPos, const Vector3Int& curPos) {
    return Quaternion::LookRotation(
        Vector3(float(curPos.x) - float(prvPos.x), 0, float(curPos.z) - float(prvPos.z)));
}

Vector3Int RoadDatasPos(const std::vector<RoadData>& datas, int i) {
    if (i < 0) return {0, 0, i};
    return At(datas, i).pos;
}

void RoadAddDatas(RoadDir prvDir, Vector3Int prvPrvPos, Vector3Int prvPos,
                  const std::vector<RoadDir>& dirs, std::vector<RoadData>& datas,
                  RoadDir& refCurDir, Vector3Int& refPrvPos, Vector3Int& refCurPos) {
    for (RoadDir d : dirs) {
        Index(d);
        Vector3Int cell = RoadCurPos(prvDir, prvPrvPos, prvPos);
        datas.emplace_back(d, cell, RoadCurRot(prvPos, cell));
        prvDir = d;
        prvPrvPos = prvPos;
        prvPos = cell;
    }
    if (!dirs.empty()) {
        refCurDir = prvDir;
        refPrvPos = prvPrvPos;
        refCurPos = prvPos;
    }
}

std::vector<RoadData> RoadDirs2Datas(const std::vector<RoadDir>& dirs) {
    std::vector<RoadData> datas;
    datas.reserve(dirs.size());
    RoadDir d = RoadDir::F;
    Vector3Int prv, cur;
    RoadAddDatas(RoadDir::F, {0, 0, -2}, {0, 0, -1}, dirs, datas, d, prv, cur);
    return datas;
}

bool RoadIsOverlap(RoadDir prvDir, const Vector3Int& prvPrvPos, const Vector3Int& prvPos,
                   const std::vector<RoadDir>& dirs, const std::vector<RoadData>& datas) {
    std::vector<Vector3Int> cells(dirs.size());
    LayOut(prvDir, prvPrvPos, prvPos, dirs.data(), dirs.size(), cells);
    std::vector<int> groups(dirs.size());
    for (std::size_t k = 0; k < dirs.size(); ++k) groups[k] = GroupOf(dirs[k]);
    for (const RoadData& p : datas) {
        int pGroup = GroupOf(p.dir);
        for (std::size_t k = 0; k < cells.size(); ++k)
            if (Clash(p.pos, pGroup, cells[k], groups[k])) return true;
    }
    return false;
}

void RoadCreateData(RoadDir prvDir, RoadDir curDir, Vector3Int prvPrvPos, Vector3Int prvPos,
                    int iLen, int len, std::vector<RoadData>& datas, bool& isDone) {
    Index(prvDir);
    Index(curDir);
    if (isDone) return;
    Occupancy occupied(datas);
    std::vector<Frame> stack;

    // Entering a level: the same steps, in the same order (and with the same random draws), as
    // a recursive call would take. Returns whether a piece was placed.
    auto enter = [&](RoadDir pDir, RoadDir cDir, const Vector3Int& ppPos, const Vector3Int& pPos,
                     int level) {
        if (isDone) return false;
        if (level >= len) {
            isDone = true;
            return false;
        }
        std::array<RoadDir, 3> look = {cDir, RoadDir::F, RoadDir::F};
        std::array<Vector3Int, 3> cells;
        LayOut(pDir, ppPos, pPos, look.data(), look.size(), cells);
        for (std::size_t k = 0; k < 3; ++k)
            if (occupied.Collides(cells[k], GroupOf(look[k]))) return false;
        datas.emplace_back(cDir, cells[0], RoadCurRot(pPos, cells[0]));
        occupied.Add(datas.back());
        Frame f{cDir, pPos, cells[0], kAllDirs, 0};
        A::Shuffle(f.candidates);
        stack.push_back(std::move(f));
        return true;
    };

    enter(prvDir, curDir, prvPrvPos, prvPos, iLen);
    while (!stack.empty()) {
        if (isDone) break;  // a found road keeps every piece
        Frame& f = stack.back();
        if (f.next < f.candidates.size()) {
            RoadDir c = f.candidates[f.next++];
            RoadDir dir = f.curDir;
            Vector3Int from = f.prvPos, cell = f.cell;
            enter(dir, c, from, cell, iLen + static_cast<int>(stack.size()));
            continue;
        }
        occupied.Remove(datas.back());
        datas.pop_back();
        stack.pop_back();
    }
}

std::vector<RoadData> RoadCreateDatas(int n, int staF, int endF) {
    std::vector<RoadData> datas;
    datas.reserve(std::size_t(std::clamp(n, 0, 4096)));
    for (int i = 0; i < staF; ++i) {
        int count = static_cast<int>(datas.size());
        Vector3Int last = RoadDatasPos(datas, count - 1);
        Vector3Int cell = RoadCurPos(RoadDir::F, RoadDatasPos(datas, count - 2), last);
        datas.emplace_back(RoadDir::F, cell, RoadCurRot(last, cell));
    }
    bool isDone = false;
    int count = static_cast<int>(datas.size());
    // Negative straight counts lay nothing, so they take nothing from n either (and the sum is
    // formed wide, so extreme arguments cannot overflow).
    long long middle = (long long)n - (staF > 0 ? staF : 0) - (endF > 0 ? endF : 0);
    int len = middle < 0 ? 0 : (middle > INT_MAX ? INT_MAX : static_cast<int>(middle));
    RoadCreateData(RoadDir::F, RoadDir::F, RoadDatasPos(datas, count - 2),
                   RoadDatasPos(datas, count - 1), 0, len, datas, isDone);
    for (int i = 0; i < endF; ++i) {
        int c = static_cast<int>(datas.size());
        RoadDir lastDir = datas.empty() ? RoadDir::F : datas.back().dir;
        Vector3Int last = RoadDatasPos(datas, c - 1);
        Vector3Int cell = RoadCurPos(lastDir, RoadDatasPos(datas, c - 2), last);
        datas.emplace_back(RoadDir::F, cell, RoadCurRot(last, cell));
    }
    return datas;
}

}  // namespace A
