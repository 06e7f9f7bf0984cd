// Ang.cpp: the arc tests and the arc clamp of Ang.
#include "framework/math/Ang.h"

namespace Ang {

bool IsBet(float f, float a, float b, bool cw) {
    float e = cw ? a + 360 : a - 360;
    // b and f carried into the turn that starts at a and runs in direction cw.
    float b1 = M::Rep(b, a, e);
    float f1 = M::Rep(f, a, e);
    bool inside = M::IsBet(f1, a, b1);
    return std::fabs(b1 - a) < 180 ? inside : !inside;
}

bool IsBet(float f, float a, float b) {
    float d = Dis(a, b);
    float df = Dis(a, f);
    return d >= 0 ? (0 <= df && df <= d) : (d <= df && df <= 0);
}

float Clamp(float f, float a, float b) {
    float lo, hi;
    float b1 = M::Rep(b, a, a + 360);
    if (std::fabs(b1 - a) < 180) {
        lo = a;
        hi = b1;
    } else {
        lo = b;
        hi = M::Rep(a, b, b + 360);
    }
    return M::Clamp(M::Rep(f, lo, lo + 360), lo, hi);
}

}  // namespace Ang
