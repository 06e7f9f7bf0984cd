// Ease.h: the easing functions tweens shape their progress with.
#pragma once

/// Maps a tween's linear progress u in [0, 1] to the fraction of the way covered. Every ease
/// gives 0 at u = 0 and 1 at u = 1; OutBack overshoots past 1 on the way.
enum class Ease {
    Linear,     // u
    InQuad,     // u^2
    OutQuad,    // 1 - (1 - u)^2, the tweens' default
    InOutQuad,  // 2u^2 up to u = 0.5, then 1 - (-2u + 2)^2 / 2
    OutCubic,   // 1 - (1 - u)^3
    OutBack,    // 1 + c3 (u - 1)^3 + c1 (u - 1)^2 with c1 = 1.70158, c3 = c1 + 1
};

/// The eased fraction at u; u outside [0, 1] is clamped. Inline, a few flops.
inline float EaseValue(Ease ease, float u) {
    u = u < 0 ? 0 : (u > 1 ? 1 : u);
    switch (ease) {
        case Ease::Linear:
            return u;
        case Ease::InQuad:
            return u * u;
        case Ease::InOutQuad: {
            if (u < 0.5f) return 2 * u * u;
            float r = -2 * u + 2;
            return 1 - r * r / 2;
        }
        case Ease::OutCubic: {
            float r = 1 - u;
            return 1 - r * r * r;
        }
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f;
            constexpr float c3 = c1 + 1;
            float r = u - 1;
            return 1 + c3 * r * r * r + c1 * r * r;
        }
        case Ease::OutQuad:
        default: {
            float r = 1 - u;
            return 1 - r * r;
        }
    }
}
