// MainLooks.h: the shapes of the Main scene's figures and props, built from procedural meshes.
#pragma once

#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"

/// Every mesh is built once per process and shared by all the parts that use it; shapes are in
/// world units around their object's origin, standing on y = 0, facing +z.
namespace MainLooks {

/// A unit's figure: a tapered body 0.42 high and 0.26 across, its head a ball of radius 0.1
/// centred 0.5 above the ground.
const std::shared_ptr<Mesh>& Figure();
/// A buyer: body and head in one mesh.
const std::shared_ptr<Mesh>& Buyer();
/// The round marker a unit leaves on its cell.
const std::shared_ptr<Mesh>& CellMarker();
/// An obstacle block with a cross marked on its top. Painted (vertex colours): draw it, the
/// lift and the frame with a white material.
const std::shared_ptr<Mesh>& Obstacle();
/// A lift: a low open drum kLiftTop high with an arrow on its cap towards the cell it feeds
/// (+z).
const std::shared_ptr<Mesh>& Lift();
inline constexpr float kLiftTop = 0.2f;
/// The liquid column inside a lift that shows how much of its queue is left.
const std::shared_ptr<Mesh>& LiftGauge();
inline constexpr float kGaugeRadius = 0.15f;
inline constexpr float kGaugeHeight = 0.13f;
inline constexpr float kGaugeCentre = 0.115f;
/// A padlock standing where a table is still locked.
const std::shared_ptr<Mesh>& Padlock();
/// The frame of a board of rows x columns cells, centred on the origin in x and z with the exit
/// row towards +z and open on that side: floor, rim, cell tiles, the exit row's green tiles and
/// the apron beyond it with arrows that point at the tables.
std::shared_ptr<Mesh> BoardFrame(int rows, int columns);

/// A plain white square (a filled one or a square outline) for the table highlights, `size`
/// world units across.
std::shared_ptr<Sprite> TableSquare(bool filled, float size);

/// A white hand with a dark rim, its index finger pointing up; the fingertip is at (0.3, 1) of
/// the picture (the tutorial pointer's pivot). Mostly transparent, so the unit it points at
/// stays visible.
const std::shared_ptr<Sprite>& PointingHand();

/// A gold coin, face on, filling its picture (draw it untinted).
const std::shared_ptr<Sprite>& Coin();
/// A white five-pointed star filling its picture, for tinted particles.
const std::shared_ptr<Sprite>& Star();

}  // namespace MainLooks
