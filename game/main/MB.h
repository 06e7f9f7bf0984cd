// MB.h: the game's base component: its object, transform and body, state and pointer shortcuts.
#pragma once

#include "game/main/A.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector3.h"

class Rigidbody;

/// Base of most game components. The state predicates, pointer input and frame time are the
/// same as A's, offered as members so component code reads short.
class MB : public Behaviour {
public:
    MB() = default;
    /// A copy made by Clone finds its own body again rather than the original's.
    MB(const MB& other) : Behaviour(other), mp(other.mp) {}

    /// A pointer position that subclasses record (e.g. on each press), in screen pixels.
    Vector3 mp{};

    SceneObject* go() const { return GetSceneObject(); }
    Transform* tf() const { return GetTransform(); }
    /// The rigid body of this object: looked up on first use and again whenever the kept one is
    /// gone; nullptr when the object has none.
    Rigidbody* rb();

    static bool IsStarting() { return A::IsStarting(); }
    static bool IsPlaying() { return A::IsPlaying(); }
    static bool IsPause() { return A::IsPause(); }
    static bool IsLevelCompleted() { return A::IsLevelCompleted(); }
    static bool IsGameOver() { return A::IsGameOver(); }
    static bool IsSettings() { return A::IsSettings(); }
    static bool IsShifting() { return A::IsShifting(); }
    static bool IsClick() { return A::IsClick(); }
    static bool IsDown() { return A::IsDown(); }
    static bool IsUp() { return A::IsUp(); }
    static Vector3 MP() { return A::MP(); }
    static float DT() { return A::DT(); }
    /// Await for the next frame in which the board moves: a board routine waits out a pause
    /// here, so neither its steps nor what follows its last step (a serving that empties the
    /// last line, a unit counting its item) happen while the board is held.
    static WaitAsLongAs NextBoardFrame() { return WaitAsLongAs(&A::BoardHeld); }

protected:
    Ref<Rigidbody> _rb;
};
