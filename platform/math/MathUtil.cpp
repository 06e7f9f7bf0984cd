// MathUtil.cpp: gradient noise.
#include "platform/math/MathUtil.h"

namespace {

// A fixed shuffle of 0..255 (the reference table of improved noise), so the noise field is the
// same on every run and machine.
// clang-format off
constexpr unsigned char kPerm[256] = {
    151, 160, 137,  91,  90,  15, 131,  13, 201,  95,  96,  53, 194, 233,   7, 225,
    140,  36, 103,  30,  69, 142,   8,  99,  37, 240,  21,  10,  23, 190,   6, 148,
    247, 120, 234,  75,   0,  26, 197,  62,  94, 252, 219, 203, 117,  35,  11,  32,
     57, 177,  33,  88, 237, 149,  56,  87, 174,  20, 125, 136, 171, 168,  68, 175,
     74, 165,  71, 134, 139,  48,  27, 166,  77, 146, 158, 231,  83, 111, 229, 122,
     60, 211, 133, 230, 220, 105,  92,  41,  55,  46, 245,  40, 244, 102, 143,  54,
     65,  25,  63, 161,   1, 216,  80,  73, 209,  76, 132, 187, 208,  89,  18, 169,
    200, 196, 135, 130, 116, 188, 159,  86, 164, 100, 109, 198, 173, 186,   3,  64,
     52, 217, 226, 250, 124, 123,   5, 202,  38, 147, 118, 126, 255,  82,  85, 212,
    207, 206,  59, 227,  47,  16,  58,  17, 182, 189,  28,  42, 223, 183, 170, 213,
    119, 248, 152,   2,  44, 154, 163,  70, 221, 153, 101, 155, 167,  43, 172,   9,
    129,  22,  39, 253,  19,  98, 108, 110,  79, 113, 224, 232, 178, 185, 112, 104,
    218, 246,  97, 228, 251,  34, 242, 193, 238, 210, 144,  12, 191, 179, 162, 241,
     81,  51, 145, 235, 249,  14, 239, 107,  49, 192, 214,  31, 181, 199, 106, 157,
    184,  84, 204, 176, 115, 121,  50,  45, 127,   4, 150, 254, 138, 236, 205,  93,
    222, 114,  67,  29,  24,  72, 243, 141, 128, 195,  78,  66, 215,  61, 156, 180,
};
// clang-format on

inline int Hash(int i, int j) { return kPerm[(kPerm[i & 255] + j) & 255]; }

// Dot product of the offset with one of eight gradients (four diagonals, four axes).
inline float Grad(int h, float x, float y) {
    switch (h & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

// 6t^5 - 15t^4 + 10t^3: flat first and second derivatives at the lattice, so no creases.
inline float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// Lattice cell (mod 256) and offset inside it. Taking the cell through fmod of the floored
// double keeps huge coordinates well defined (no float-to-int overflow).
inline void Split(float v, int& cell, float& frac) {
    double f = std::floor(static_cast<double>(v));
    frac = static_cast<float>(static_cast<double>(v) - f);
    double m = std::fmod(f, 256.0);
    if (m < 0) m += 256.0;
    cell = static_cast<int>(m);
}

}  // namespace

namespace MathUtil {

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    int xi, yi;
    float xf, yf;
    Split(x, xi, xf);
    Split(y, yi, yf);
    float u = Fade(xf), v = Fade(yf);
    float n00 = Grad(Hash(xi, yi), xf, yf);
    float n10 = Grad(Hash(xi + 1, yi), xf - 1, yf);
    float n01 = Grad(Hash(xi, yi + 1), xf, yf - 1);
    float n11 = Grad(Hash(xi + 1, yi + 1), xf - 1, yf - 1);
    float nx0 = n00 + (n10 - n00) * u;
    float nx1 = n01 + (n11 - n01) * u;
    float n = nx0 + (nx1 - nx0) * v;  // about -1..1
    return Clamp01(0.5f + 0.5f * n);
}

}  // namespace MathUtil
