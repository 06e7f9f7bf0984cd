// SignPresets.h: writes the n/z/p preset tables of the vector families once.
//
// SIGN_PRESETS_<N>(T) declares, for every choice of -1, 0 and +1 per component, an
// `inline constexpr T` whose name spells the choice in component order: n for -1, z for 0,
// p for +1 (SIGN_PRESETS_2(Vector2) declares nn{-1, -1}, nz{-1, 0}, ... pp{1, 1}).
#pragma once

// Each level adds one component: Name##n / z / p, each with the values so far and then -1 / 0 / +1.
// (A macro cannot expand itself, so every level is written out.)
#define SIGN_PRESETS_V(...) __VA_ARGS__ __VA_OPT__(, )
#define SIGN_PRESETS_1(T, N, ...)                             \
    inline constexpr T N##n{SIGN_PRESETS_V(__VA_ARGS__) - 1}; \
    inline constexpr T N##z{SIGN_PRESETS_V(__VA_ARGS__) 0};   \
    inline constexpr T N##p{SIGN_PRESETS_V(__VA_ARGS__) 1};
#define SIGN_PRESETS_2_(T, N, ...)                           \
    SIGN_PRESETS_1(T, N##n, SIGN_PRESETS_V(__VA_ARGS__) - 1) \
    SIGN_PRESETS_1(T, N##z, SIGN_PRESETS_V(__VA_ARGS__) 0)   \
    SIGN_PRESETS_1(T, N##p, SIGN_PRESETS_V(__VA_ARGS__) 1)
#define SIGN_PRESETS_3_(T, N, ...)                            \
    SIGN_PRESETS_2_(T, N##n, SIGN_PRESETS_V(__VA_ARGS__) - 1) \
    SIGN_PRESETS_2_(T, N##z, SIGN_PRESETS_V(__VA_ARGS__) 0)   \
    SIGN_PRESETS_2_(T, N##p, SIGN_PRESETS_V(__VA_ARGS__) 1)
#define SIGN_PRESETS_4_(T, N, ...)                            \
    SIGN_PRESETS_3_(T, N##n, SIGN_PRESETS_V(__VA_ARGS__) - 1) \
    SIGN_PRESETS_3_(T, N##z, SIGN_PRESETS_V(__VA_ARGS__) 0)   \
    SIGN_PRESETS_3_(T, N##p, SIGN_PRESETS_V(__VA_ARGS__) 1)

#define SIGN_PRESETS_2(T) SIGN_PRESETS_2_(T, )
#define SIGN_PRESETS_3(T) SIGN_PRESETS_3_(T, )
#define SIGN_PRESETS_4(T) SIGN_PRESETS_4_(T, )
