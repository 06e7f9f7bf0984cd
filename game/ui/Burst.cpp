// Burst.cpp: launching, moving and fading the pieces of a win burst.
#include "game/ui/Burst.h"

#include <algorithm>
#include <cmath>

#include "game/main/GameController.h"
#include "platform/core/Objects.h"
#include "platform/math/MathUtil.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace {
// Layout units per second (squared): a piece rises about a third of the screen and falls back.
constexpr float kGravity = -2600;
constexpr float kDrag = 1.6f;
}  // namespace

float Burst::Draw() {
    // xorshift32: cheap and its own, so a burst leaves the game's generator alone.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void Burst::OnStart() { Fire(); }

void Burst::Fire() {
    if (GameController::IsReducedMotion || colors.empty()) return;
    age_ = 0;
    for (int i = 0; i < count; ++i) {
        SceneObject* o = SceneObject::Create("Piece", tf());
        UI::UiRect* rt = UI::UiRect::Of(o);
        rt->AnchorMin(Vector2(0.5f, 0.5f));
        rt->AnchorMax(Vector2(0.5f, 0.5f));
        auto* img = o->Add<UI::Image>();
        img->RaycastTarget(false);
        // Stars first, then strips: pieces of one picture in a row draw as one batch.
        const bool isStar = star && i < count / 2;
        if (isStar) img->SetSprite(star);
        img->SetColor(colors[static_cast<std::size_t>(i) % colors.size()]);
        Piece p;
        p.rt = Ref<UI::UiRect>(rt);
        p.size =
            isStar ? Vector2(1, 1) * (40 + 30 * Draw()) : Vector2(18, 34) * (0.8f + 0.5f * Draw());
        // Up and outwards, within 55 degrees of straight up.
        const float angle = (Draw() * 2 - 1) * 55 * MathUtil::Deg2Rad;
        const float speed = 1300 + 900 * Draw();
        p.pos = origin;
        p.vel = Vector2(std::sin(angle), std::cos(angle)) * speed;
        p.flutter = isStar ? 0 : 6 + 8 * Draw();
        rt->SizeDelta(p.size);
        rt->AnchoredPosition(p.pos);
        pieces_.push_back(p);
    }
}

void Burst::OnFrame() {
    if (pieces_.empty()) return;
    const float dt = DT();
    age_ += dt;
    const float fade = std::clamp((life - age_) / (0.35f * life), 0.0f, 1.0f);
    for (Piece& p : pieces_) {
        UI::UiRect* rt = p.rt.Get();
        if (!rt) continue;
        p.vel.y += kGravity * dt;
        p.vel = p.vel * std::max(0.0f, 1 - kDrag * dt);
        p.pos = p.pos + p.vel * dt;
        rt->AnchoredPosition(p.pos);
        // A strip turning over shows as its width swinging.
        if (p.flutter > 0)
            rt->SizeDelta(Vector2(p.size.x * std::abs(std::cos(p.flutter * age_)) + 2, p.size.y));
        if (UI::Image* img = rt->Get<UI::Image>()) {
            Color c = img->GetColor();
            c.a = fade;
            img->SetColor(c);
        }
    }
    if (age_ < life) return;
    for (Piece& p : pieces_)
        if (UI::UiRect* rt = p.rt.Get()) Objects::Destroy(rt->GetSceneObject());
    pieces_.clear();
}
