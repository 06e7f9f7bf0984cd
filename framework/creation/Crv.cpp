// Crv.cpp: curve points and polyline resampling.
#include "framework/creation/Crv.h"

#include <cmath>
#include <string>

#include "framework/extensions/ExtensionList.h"
#include "framework/extensions/NumText.h"
#include "framework/vectors/V3.h"
#include "platform/base/Errors.h"

namespace Crv {

// Computes points on curves and turns point lists into denser or evenly stepped ones. The Bezier
// functions nest linear blends, while the Catmull-Rom ones evaluate a cubic polynomial. The list
// form of CatmullRomSpline slides a four-point window over its input, samples each window with the
// segment form, joins the pieces and can pass them on to PntsSameDisBetPnts. No state is kept
// between calls.
Vector3 QuadraticCurve(const Vector3& a, const Vector3& b, const Vector3& c, float t) {
    return V3::Lerp(V3::Lerp(a, b, t), V3::Lerp(b, c, t), t);
}

// Blends two quadratic curves that share b and c. For 0, 0, 1, 1 at t = 0.5 they give 0.25 and
// 0.75, hence 0.5.
Vector3 CubicCurve(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                   float t) {
    return V3::Lerp(QuadraticCurve(a, b, c, t), QuadraticCurve(b, c, d, t), t);
}

// The coefficients sum to 2 * p2 at t = 1 and leave 2 * p1 at t = 0, so halving lands on both
// points. t is not clamped here.
Vector3 GetCatmullRomPosition(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                              const Vector3& p3, float t) {
    Vector3 a = 2.0f * p1;
    Vector3 b = p2 - p0;
    Vector3 c = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
    Vector3 d = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
    return 0.5f * (a + b * t + c * (t * t) + d * (t * t * t));
}

std::vector<Vector3> CatmullRomSpline(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                      const Vector3& p3, int smt, bool isStaIn, bool isEndIn) {
    std::vector<Vector3> out;
    if (isStaIn) out.push_back(p1);
    // Interior points only; the ends are pushed unchanged, free of rounding. An smt of 5 samples
    // 0.2, 0.4, 0.6 and 0.8, and 1 or less samples nothing.
    for (int i = 1; i < smt; ++i)
        out.push_back(GetCatmullRomPosition(p0, p1, p2, p3, float(i) / float(smt)));
    if (isEndIn) out.push_back(p2);
    return out;
}

std::vector<Vector3> CatmullRomSpline(const std::vector<Vector3>& pnts, int smt, float spc,
                                      bool isLoop) {
    std::vector<Vector3> out;
    const int count = static_cast<int>(pnts.size());
    auto append = [&](const std::vector<Vector3>& seg) {
        out.insert(out.end(), seg.begin(), seg.end());
    };
    if (isLoop) {
        // Window i draws the stretch from point i + 1 to i + 2, with RepIdx wrapping the indices.
        // Four points give 0-1, 1-2, 2-3 and 3-0; leaving out each start keeps joints from
        // appearing twice.
        for (int i = -1; i <= count - 2; ++i)
            append(CatmullRomSpline(ExtensionList::RepIdx(pnts, i),
                                    ExtensionList::RepIdx(pnts, i + 1),
                                    ExtensionList::RepIdx(pnts, i + 2),
                                    ExtensionList::RepIdx(pnts, i + 3), smt, false, true));
    } else {
        for (int i = 0; i + 3 < count; ++i) {
            const std::size_t k = std::size_t(i);
            // Only the first segment adds its start, as later ones begin where the previous ended.
            // Five points with smt 5 give 1 + 2 * 5 = 11 points.
            append(CatmullRomSpline(pnts[k], pnts[k + 1], pnts[k + 2], pnts[k + 3], smt, i == 0,
                                    true));
        }
    }
    if (spc > 0.01f) return PntsSameDisBetPnts(out, spc);
    return out;
}

float PntsDis(const std::vector<Vector3>& pnts) {
    float d = 0;
    for (std::size_t i = 1; i < pnts.size(); ++i) d += Vector3::Distance(pnts[i - 1], pnts[i]);
    return d;
}

std::vector<Vector3> PntsSameDisBetPnts(const std::vector<Vector3>& pnts, float dis) {
    std::vector<Vector3> out;
    if (pnts.empty()) return out;
    // Written as a negation so that NaN is rejected too.
    if (!(dis > 0) || !std::isfinite(dis))
        throw ContentError("PntsSameDisBetPnts needs a positive spacing, not " + NumText::Str(dis));
    // Each vertex costs at most length / dis + 1 steps; refuse what would not fit in memory.
    double estimate = double(pnts.size()) + 1;
    for (std::size_t i = 1; i < pnts.size(); ++i)
        estimate += double(Vector3::Distance(pnts[i - 1], pnts[i])) / dis;
    if (!(estimate <= kMaxSamples))
        throw ContentError("PntsSameDisBetPnts: spacing " + NumText::Str(dis) +
                           " would give more than " +
                           std::to_string(static_cast<long long>(kMaxSamples)) + " points");
    Vector3 cur = pnts.front();
    out.push_back(cur);
    for (std::size_t i = 1; i < pnts.size(); ++i) {
        const Vector3& q = pnts[i];
        // Distance left over at a vertex carries into the next leg. From 0 to 10 with dis 4 this
        // adds 4 and 8, then stops with 2 remaining.
        while (Vector3::Distance(cur, q) > dis) {
            Vector3 next = V3::Move(cur, q, dis);
            // Without this exit, a step too small to change cur would repeat forever.
            if (next.x == cur.x && next.y == cur.y && next.z == cur.z)
                break;  // below float resolution
            cur = next;
            out.push_back(cur);
        }
    }
    // Added unconditionally, so the last gap may be shorter than dis, and a single input point
    // comes back twice.
    out.push_back(pnts.back());
    return out;
}

}  // namespace Crv
