// MainLayout.h: sizes and places of the Main scene's layout, and the pool of placeholders they
// make.
#pragma once

#include "game/puzzle/LevelFit.h"

/// Sizes and places of the scene layout. World units; the board's exit row lies at z 0 and the
/// rows behind it towards -z, the tables and the serving row beyond it towards +z, and the buyer
/// lines beyond those, so that the camera behind and above the board sees every walk.
namespace MainLayout {
inline constexpr float kCell = 0.5f;       // distance between neighbouring cells
inline constexpr int kRows = 8;            // board rows of unit placeholders
inline constexpr int kColumns = 7;         // placeholders per row
inline constexpr int kLines = 4;           // buyer lines
inline constexpr int kBuyersPerLine = 40;  // buyer places per line
inline constexpr int kLifts = 3;           // lift objects
inline constexpr int kLiftCapacity = 12;   // queued units per lift
inline constexpr int kFoodTypes = 10;      // colours and buyer item models
inline constexpr float kTableZ = 0.9f;     // where the tables stand
inline constexpr float kHeadZ = 2.0f;      // where a line's head stands, beyond the serving row
inline constexpr float kLineSpacing = 0.6f;
inline constexpr float kCellRadius = 0.3f;  // reaches the four orthogonal neighbours only
inline constexpr float kCameraPitch = 65;   // degrees down from level
inline constexpr float kCameraFov = 30;     // vertical, degrees

/// The pool the builder makes, which every level must fit (LevelFit).
inline constexpr PoolLimits kPool{kRows,  kColumns,      kLines,    kBuyersPerLine,
                                  kLifts, kLiftCapacity, kFoodTypes};
}  // namespace MainLayout
