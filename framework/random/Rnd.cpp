// Rnd.cpp: the draws of Rnd, each a fixed sequence of draws from the platform Random source.
#include "framework/random/Rnd.h"

#include <limits>

#include "framework/vectors/Col.h"
#include "platform/core/Random.h"

namespace Rnd {

// Shapes raw numbers from the platform Random source into signs, indices, points and colours.
// Nothing is stored here, so calls are linked only through that source's sequence. Draws of
// several components use one statement per component, which fixes the order in which the sequence
// is consumed.
float Val() { return Random::Value(); }
int ValI() { return Random::Range(0, 2); }
float Val1() { return Random::Range(-1.0f, 1.0f); }
int Val1I() { return Random::Range(-1, 2); }
int Sign() { return Random::Value() < 0.5f ? -1 : 1; }
bool Bool() { return Random::Value() < 0.5f; }
float Ang() { return Random::Value() * 360; }
float N(float n) { return Random::Value() * n; }
bool P(float p) { return Random::Value() < p; }
float Rng(float a, float b) { return Random::Range(a, b); }
int Rng(int a, int b) { return Random::Range(a, b); }

int RngIn(int a, int b) {
    // Raising the exclusive bound by one makes b reachable: RngIn(1, 6) draws from [1, 7).
    if (b < std::numeric_limits<int>::max()) return Random::Range(a, b + 1);
    // b + 1 does not exist: shift the range down by one instead. Only [INT_MIN, INT_MAX] itself
    // cannot be shifted; it leaves out INT_MAX.
    if (a > std::numeric_limits<int>::min()) return Random::Range(a - 1, b) + 1;
    return Random::Range(a, b);
}

int Idx(int n) { return Random::Range(0, n); }

int Idx(int n, int i) {
    // With a single index there is no other one to find, and the loop below would never end.
    if (n < 2) return 0;
    // Any negative i stands for the last index, so Idx(5, -1) yields 0 to 3.
    if (i < 0) i = n - 1;
    // Redrawing keeps the remaining indices equally likely; an i of n or more excludes nothing.
    int r = Idx(n);
    while (r == i) r = Idx(n);
    return r;
}

Vector3 Pos(const Vector3& a, const Vector3& b) {
    // Orders the ends per axis, so corners may be mixed: 5 and 2 become Range(2, 5).
    auto axis = [](float p, float q) { return Random::Range(p < q ? p : q, p < q ? q : p); };
    float x = axis(a.x, b.x);
    float y = axis(a.y, b.y);
    float z = axis(a.z, b.z);
    return {x, y, z};
}

Vector2 OnUnitCircle() {
    Vector2 p = Random::InsideUnitCircle();
    float len = p.Magnitude();
    // The threshold keeps a point at or near the centre from being divided by a length close to
    // zero.
    return len > 1e-5f ? p / len : Vector2(0, 0);
}
Vector2 InUnitCircle() { return Random::InsideUnitCircle(); }
Vector3 InUnitSphere() { return Random::InsideUnitSphere(); }
Vector3 OnUnitSphere() { return Random::OnUnitSphere(); }
Quaternion Rot() { return Random::RotationUniform(); }
Quaternion RotUniform() { return Random::RotationUniform(); }

Color Col() {
    float r = Random::Value();
    float g = Random::Value();
    float b = Random::Value();
    return {r, g, b, 1};
}

Color ColA() { return ColHSV(0, 1); }

Color ColHSV(float hMin, float hMax, float sMin, float sMax, float vMin, float vMax, float aMin,
             float aMax) {
    float h = Random::Range(hMin, hMax);
    float s = Random::Range(sMin, sMax);
    float v = Random::Range(vMin, vMax);
    float a = Random::Range(aMin, aMax);
    Color c = ::Col::HsvRgb(h, s, v);
    // HsvRgb is given no alpha, so the drawn one is set afterwards.
    c.a = a;
    return c;
}

}  // namespace Rnd
