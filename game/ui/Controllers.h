// Controllers.h: movement controllers for player and bot bodies, the road's house spawner.
#pragma once

#include <vector>

#include "game/main/MB.h"
#include "platform/math/Vector3.h"

/// Shared start-up of the controllers: the body on this object gets no gravity, a frozen height
/// and frozen rotations (the controllers turn the object themselves). Without a body they do
/// nothing.
class BodyController : public MB {
public:
    void OnStart() override;

protected:
    /// Zero the body's velocity.
    void Halt();
    /// Whether the controller acts this frame: while playing, or while its own flag is set;
    /// otherwise the body is stopped.
    bool Driving(bool ownFlag);
    void Velocity(const Vector3& v);
    /// Turn about the vertical axis to a heading (degrees, 0 along +z, clockwise from above).
    void Face(float heading);
};

/// Wanders while playing: a new heading and duration every minTime..maxTime seconds, turned to
/// smoothly, at `velocity`.
class BotRandomMoveController : public BodyController {
public:
    float velocity = 10;
    float rotSpeed = 5;
    float minTime = 1.5f;
    float maxTime = 3;

    void OnFrame() override;

private:
    float curAngle = 0, angle = 0, t = 0, dt = 0;
};

/// Drag to move: each held frame moves the body by that frame's pointer delta x posScl (screen
/// x to world x, screen y to world z).
class PlayerBlocksBusterController : public BodyController {
public:
    float speed = 10;
    float posScl = 0.02f;
    bool isPlaying = false;

    void OnFrame() override;
};

/// Drag to steer towards a target: the press position plus the drag x posScl; the body runs at
/// speed, slowing within disTh of the target, and snaps onto it within 0.1.
class PlayerCollectCubesController : public BodyController {
public:
    float speed = 10;
    float posScl = 0.02f;
    float disTh = 10;
    bool isPlaying = false;

    void OnFrame() override;

private:
    Vector3 staPos;
    Vector3 pos;
    bool hasTarget = false;
};

/// A virtual stick: the press point follows the pointer at most `radius` pixels behind; the body
/// heads the stick's way at speed x (stick length / radius, up to 1).
class PlayerHoleIoController : public BodyController {
public:
    float speed = 10;
    float radius = 100;
    bool isPlaying = false;

    void OnFrame() override;
};

/// Lines both sides of a road (width roadWidth, along +z) with random "Shop" buildings until
/// each side is 100 long.
class ForwardHouseSpawner : public MB {
public:
    float roadWidth = 30;

    void OnCreate() override;
    void OnStart() override { CreateLeftBuildings(); }
    /// Both sides.
    void CreateLeftBuildings();
    /// A building's box collider size times its world scale (zero without a box).
    static Vector3 GetSize(SceneObject* o);

private:
    float leftLen = 0, rightLen = 0, startZ = 0;
    std::vector<SceneObject*> buildings;
};
