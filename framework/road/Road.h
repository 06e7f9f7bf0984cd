// Road.h: roads of unit pieces on an integer grid, laid from fixed shapes or grown at random.
#pragma once

#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3Int.h"

/// The shape of a piece, which says where the next piece lies in the piece's own frame (x right,
/// y up, z ahead): L/F/R one cell left, ahead or right; the D and U forms one cell lower or
/// higher as well. Groups: descending LD, FD, RD (0 to 2), flat L, F, R (3 to 5), ascending LU,
/// FU, RU (6 to 8).
enum class RoadDir { LD = 0, FD = 1, RD = 2, L = 3, F = 4, R = 5, LU = 6, FU = 7, RU = 8 };

/// One piece: its shape, its cell and its yaw (the rotation turning +z onto the ground-plane
/// direction from the previous piece's cell to this one).
struct RoadData {
    RoadDir dir = RoadDir::F;
    Vector3Int pos;
    Quaternion rot = Quaternion::Identity();

    RoadData() = default;
    RoadData(RoadDir dir_, const Vector3Int& pos_, const Quaternion& rot_)
        : dir(dir_), pos(pos_), rot(rot_) {}
};

/// A road starts at (0, 0, 0) heading +z, as if pieces of shape F lay at (0, 0, -2) and
/// (0, 0, -1). A RoadDir outside the nine shapes throws ContentError.
namespace A {

/// The cell after a piece of shape prvDir at prvPos whose predecessor is at prvPrvPos: the
/// shape's offset turned into the heading (prvPos - prvPrvPos on the ground plane), rounded
/// per component to the nearest int, halves to even.
Vector3Int RoadCurPos(RoadDir prvDir, const Vector3Int& prvPrvPos, const Vector3Int& prvPos);
/// The yaw turning +z onto (curPos - prvPos) on the ground plane (identity when that is zero).
Quaternion RoadCurRot(const Vector3Int& prvPos, const Vector3Int& curPos);
/// The cell of piece i; (0, 0, i) for i < 0. i past the end throws IndexOutOfRangeError.
Vector3Int RoadDatasPos(const std::vector<RoadData>& datas, int i);
/// One piece per shape, from the origin.
std::vector<RoadData> RoadDirs2Datas(const std::vector<RoadDir>& dirs);
/// Appends one piece per shape of dirs after a piece of shape prvDir at prvPos (predecessor at
/// prvPrvPos). The three references end holding the last appended piece's shape, its
/// predecessor's cell and its cell; they are left alone when dirs is empty.
void RoadAddDatas(RoadDir prvDir, Vector3Int prvPrvPos, Vector3Int prvPos,
                  const std::vector<RoadDir>& dirs, std::vector<RoadData>& datas,
                  RoadDir& refCurDir, Vector3Int& refPrvPos, Vector3Int& refCurPos);
/// A random road of n pieces: staF straight pieces, a random middle part grown by depth-first
/// search so that no piece collides with another (see RoadIsOverlap), and endF straight pieces.
/// When no middle part of the length fits, the road has none. Draws from the engine's random
/// source; the search's depth is limited only by memory (it keeps its own stack).
std::vector<RoadData> RoadCreateDatas(int n, int staF, int endF);
/// The search step: tries curDir after the piece of shape prvDir at prvPos, then every shape
/// in shuffled order after it, until len - iLen pieces are appended (isDone set) or every
/// arrangement failed (datas as before). Returns at once when isDone is already set.
void RoadCreateData(RoadDir prvDir, RoadDir curDir, Vector3Int prvPrvPos, Vector3Int prvPos,
                    int iLen, int len, std::vector<RoadData>& datas, bool& isDone);
/// Whether laying the shapes dirs after the piece of shape prvDir at prvPos would collide with a
/// piece of datas: same cell, or a slope's half step reaching a neighbour level (an ascending
/// cell clashes with anything just above and a descending piece two above; a flat one with a
/// descending piece above or an ascending one below; a descending one with anything just below
/// and an ascending piece two below). The laid cells are not tested against each other.
bool RoadIsOverlap(RoadDir prvDir, const Vector3Int& prvPrvPos, const Vector3Int& prvPos,
                   const std::vector<RoadDir>& dirs, const std::vector<RoadData>& datas);

}  // namespace A
