// Controllers.cpp: the bodies' movement, and the houses along the road.
#include "game/ui/Controllers.h"

#include <algorithm>

#include "framework/math/Ang.h"
#include "framework/random/Rnd.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/Resources.h"

namespace {

// Heading of a screen direction, with screen x as world x and screen y as world z.
float ScreenHeading(const Vector3& from, const Vector3& to) {
    return Ang::LookDown(Vector3(from.x, 0, from.y), Vector3(to.x, 0, to.y));
}

}  // namespace

// ---------------------------------------------------------------- shared

void BodyController::OnStart() {
    if (Rigidbody* body = rb()) {
        body->UseGravity(false);
        body->Constraints(FreezeAxes::FreezePositionY | FreezeAxes::FreezeRotation);
    }
}

void BodyController::Halt() { Velocity(Vector3::Zero()); }

// A body keeps its last velocity, so it has to be stopped in the frames in which the controller
// does not act.
bool BodyController::Driving(bool ownFlag) {
    if (IsPlaying() || ownFlag) return true;
    Halt();
    return false;
}

void BodyController::Velocity(const Vector3& v) {
    if (Rigidbody* body = rb()) body->Velocity(v);
}

void BodyController::Face(float heading) { tf()->EulerAngles(Vector3(0, heading, 0)); }

// ---------------------------------------------------------------- bot

void BotRandomMoveController::OnFrame() {
    if (!IsPlaying()) {
        Halt();
        return;
    }
    dt += DT();
    // t starts at 0, so the first playing frame that takes any time picks a heading at once.
    if (dt > t) {
        dt = 0;
        t = Rnd::Rng(minTime, maxTime);
        angle = Rnd::Ang();
    }
    // Closes a share of the gap: at 0.02 s and rotSpeed 5 the share is 0.1, so a gap of 90 degrees
    // shrinks to 81. The clamp keeps a long frame from overshooting.
    curAngle += (angle - curAngle) * std::clamp(DT() * rotSpeed, 0.0f, 1.0f);
    // Turned first, because Forward on the next line must follow the new heading.
    Face(curAngle);
    Velocity(tf()->Forward() * velocity);
}

// ---------------------------------------------------------------- players

void PlayerBlocksBusterController::OnFrame() {
    if (!Driving(isPlaying)) return;
    if (IsDown()) mp = MP();
    if (IsClick()) {
        Vector3 p = MP();
        tf()->Position(tf()->Position() + Vector3(p.x - mp.x, 0, p.y - mp.y) * posScl);
        // The next frame then adds only its own movement; 50 pixels at posScl 0.02 make 1 unit.
        mp = p;
    }
    if (IsUp()) Halt();
}

void PlayerCollectCubesController::OnFrame() {
    if (!Driving(isPlaying)) return;
    if (IsDown()) {
        mp = MP();
        staPos = tf()->Position();
        pos = staPos;
        hasTarget = true;
    }
    if (IsClick()) {
        Vector3 p = MP();
        // Measured from the press and not from the last frame, so the whole drag sets the target:
        // 100 pixels at 0.02 put it 2 units from staPos.
        pos = staPos + Vector3(p.x - mp.x, 0, p.y - mp.y) * posScl;
    }
    // Before the first press pos is not a chosen target, and the body would run towards it.
    if (!hasTarget) return;
    const Vector3 at = tf()->Position();
    const float dis = Vector3::Distance(at, pos);
    // Ends the approach without circling the target, and spares LookDown two equal points.
    if (dis < 0.1f) {
        tf()->Position(pos);
        Halt();
        return;
    }
    Face(Ang::LookDown(at, pos));
    // With speed 10 and disTh 10, a target 4 units away gives speed 4. A disTh of 0 or less means
    // full speed up to the snap.
    Velocity(tf()->Forward() * speed * std::clamp(disTh > 0 ? dis / disTh : 1.0f, 0.0f, 1.0f));
}

void PlayerHoleIoController::OnFrame() {
    if (!Driving(isPlaying)) return;
    if (IsDown()) mp = MP();
    if (IsClick()) {
        Vector3 p = MP();
        float dis = Vector3::Distance(mp, p);
        if (dis > radius && dis > 0) {
            // With radius 100 and the pointer 250 away, the offset shrinks by 0.4 to a length of
            // 100.
            mp = p + (mp - p) * (radius / dis);  // dragged along, radius behind
            dis = radius;
        }
        if (dis > 0) {
            Face(ScreenHeading(mp, p));
            Velocity(tf()->Forward() * speed * std::clamp(dis / radius, 0.0f, 1.0f));
        }
    }
    if (IsUp()) Halt();
}

// ---------------------------------------------------------------- houses

void ForwardHouseSpawner::OnCreate() { buildings = Resources::LoadAll("Shop"); }

Vector3 ForwardHouseSpawner::GetSize(SceneObject* o) {
    const BoxCollider* box = o ? o->Get<BoxCollider>() : nullptr;
    return box ? box->Size() * o->GetTransform()->LossyScale() : Vector3::Zero();
}

void ForwardHouseSpawner::CreateLeftBuildings() {
    if (buildings.empty()) return;
    auto side = [this](float& len, float sign, float yaw) {
        // The length is tested before placing, so a side at 95 still takes a building 12 deep and
        // ends at 107. The lengths are members, so a second call adds nothing.
        while (len < 100) {
            SceneObject* pf = Rnd::List(buildings);
            Vector3 size = GetSize(pf);
            // Without depth len would not grow and the loop would not end.
            if (size.z <= 0) throw ContentError("a \"Shop\" building has no depth to line up by");
            SceneObject* o = Objects::Clone(pf, tf());
            // The offsets place the object's centre: beside a road 30 wide, a building 8 wide
            // stands at x 19, its near face on the edge at 15.
            o->GetTransform()->LocalPosition(
                Vector3(sign * (roadWidth / 2 + size.x / 2), 0, startZ + len + size.z / 2));
            o->GetTransform()->LocalEulerAngles(Vector3(0, yaw, 0));
            len += size.z;
        }
    };
    side(leftLen, -1, 0);
    side(rightLen, 1, 180);
}
