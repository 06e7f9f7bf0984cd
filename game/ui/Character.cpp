// Character.cpp: rows, name labels, score pop-ups and the player's remembered press.
#include "game/ui/Character.h"

#include <cctype>
#include <cmath>

#include "framework/creation/Crt.h"
#include "game/main/GameController.h"
#include "game/ui/BotSpawner.h"
#include "platform/core/BackendInUse.h"
#include "platform/core/CloneMap.h"
#include "platform/render/WorldText.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Waypoint.h"

namespace {

// Gives characters their name labels and score pop-ups, and holds the small per-frame parts of the
// player and of following objects. CreateName stores the character's row, fills its waypoint
// marker and, for the floating follow types, also makes a world label that a Follow component
// keeps at the character's position. RemoveName later blanks the same two. Templates are loaded by
// path, and a missing one throws.
SceneObject* Template(const char* path) {
    SceneObject* t = Resources::HasTemplate(path) ? Resources::Load(path) : nullptr;
    if (!t) throw MissingReferenceError(std::string("the template \"") + path + "\" is missing");
    return t;
}

std::string Shown(const std::string& name) {
    if (!A::GC()->isNameUppercase) return name;
    std::string out = name;
    // The cast matters: toupper is undefined for negative values, which a plain char can hold for
    // bytes beyond ASCII.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool FloatingName(FollowType t) {
    return t == FollowType::Follow || t == FollowType::FollowPointer;
}

}  // namespace

void Character::Init() { tf()->SetParent(A::BS()->tf()); }

void Character::CreateName(LeaderBoardData lbd) {
    // Stored before the type is looked at, so the row is kept even when no name is to be shown.
    data = std::move(lbd);
    const FollowType type = A::FollowType();
    if (type == FollowType::None) return;

    if (!marker) marker = Ref<UI::WaypointMarker>(Get<UI::WaypointMarker>());
    UI::WaypointMarker* m = marker.Get();
    if (!m) throw MissingReferenceError("a named character carries no waypoint marker");
    // Sizes follow the screen's width: at 1080 pixels the unit is 64.8, the font 65 and the offset
    // about -103.7. The style is shared by the markers, while the arrow size belongs to this one.
    const float unit = 0.06f * static_cast<float>(Engine::ScreenWidth());
    m->arrowSize = unit;
    UI::Waypoints::Style().fontSize = static_cast<int>(std::lround(unit));
    UI::Waypoints::Style().contentOffset = Vector2(0, -1.6f * unit);
    m->text = Shown(data->name);
    m->color = data->col;
    m->owner = Ref<Transform>(tf());

    if (FloatingName(type)) {
        auto* follow =
            Crt::Go<::Follow>(Template("Main/FollowName"), Tf(tf()->Position()), "", A::GC()->tf());
        if (!follow) throw MissingReferenceError("\"Main/FollowName\" has no Follow component");
        follow->followTf = Ref<Transform>(tf());
        Transform* t = follow->tf();
        // The label is expected on the first child. Without it the reference stays empty and the
        // text steps are skipped.
        followTmp = Ref<WorldText>(
            t->ChildCount() > 0 ? t->GetChild(0)->GetSceneObject()->Get<WorldText>() : nullptr);
        if (WorldText* label = followTmp.Get()) {
            label->SetText(Shown(data->name));
            label->SetColor(data->col);
        }
    }
}

// Only blanks the texts and shrinks the arrow to 0; the marker and the following object stay.
void Character::RemoveName() {
    const FollowType type = A::FollowType();
    if (type == FollowType::None) return;
    if (UI::WaypointMarker* m = marker.Get()) {
        m->text.clear();
        m->arrowSize = 0;
    }
    if (FloatingName(type))
        if (WorldText* label = followTmp.Get()) label->SetText("");
}

void Character::AddScore(const Vector3& pos, int dScore, float time) {
    SceneObject* pf = Template("Main/AddScore");
    // A zero position stands for "at the character", so a pop-up cannot be placed exactly at the
    // world's origin.
    Vector3 at = pos == Vector3::Zero() ? tf()->Position() : pos;
    WorldText* label = Crt::DstGoChild<WorldText>(pf, Tf(at), time, "0", "", A::GC()->tf());
    if (!label) throw MissingReferenceError("\"Main/AddScore\" has no label at child 0");
    label->SetText("+" + std::to_string(dScore));
}

void Player::OnFrame() {
    if (IsDown()) mp = MP();
}

void Follow::OnFrame() {
    // Copies the position only, not the rotation or scale. Without a target the object stays where
    // it last was.
    if (Transform* t = followTf.Get()) tf()->Position(t->Position());
}

void Follow::OnCloned(const CloneMap& map) { map.Remap(followTf); }
