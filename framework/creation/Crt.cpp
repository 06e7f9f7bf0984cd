// Crt.cpp: template copies, primitives, the colour effect and random scatters.
#include "framework/creation/Crt.h"

#include <algorithm>

#include "framework/creation/GameHost.h"
#include "framework/extensions/scene/SceneRender.h"
#include "framework/random/Rnd.h"
#include "platform/core/Time.h"
#include "platform/resources/Resources.h"

namespace {

// Puts objects into the scene: template clones, coloured primitive shapes, a short-lived effect
// and random scatters. The scatters narrow down to the single-position RndGo, which draws a
// template, takes its rotation from Turn and clones it, so the order of random draws is decided
// there. Effect fetches its template by this path, registering a self-animating sphere first if
// the path is empty, and limits the copy's life.
constexpr const char* kEffectPath = "Main/Effect";

/// The built-in effect's look: grows to 2.5 times its size while its colour fades out, over
/// the one second it lives.
class EffectFade : public Behaviour {
public:
    void OnStart() override {
        // Both starting values must be read after Effect has coloured the copy; taken earlier, the
        // fade would write the template's colour back over the requested one.
        baseScale_ = GetTransform()->LocalScale();
        if (auto* r = Get<Renderer>()) colour_ = r->Material()->GetColor();
    }
    void OnFrame() override {
        elapsed_ += Time::DeltaTime();
        // Capped so that a late frame cannot push alpha below zero: at 1.2 s u stays 1, giving 2.5
        // times the scale and alpha 0.
        float u = elapsed_ > 1 ? 1.0f : elapsed_;
        // Computed from the stored base, not the current scale, so growth does not compound per
        // frame. At 0.5 s a base of 0.4 becomes 0.4 * 1.75 = 0.7.
        GetTransform()->LocalScale(baseScale_ * (1 + 1.5f * u));
        if (auto* r = Get<Renderer>())
            r->Material()->SetColor(colour_.WithAlpha(colour_.a * (1 - u)));
    }

private:
    Vector3 baseScale_{1, 1, 1};
    Color colour_ = Color::White();
    float elapsed_ = 0;
};

// Consumes a random draw for RotType::Rnd alone, and ignores rot except for RotType::Rot. The
// fall-through case reads pf, so callers check it for null first.
Quaternion Turn(RotType rt, const Quaternion& rot, const SceneObject* pf) {
    switch (rt) {
        case RotType::Rnd:
            return Quaternion::Euler(0, Rnd::Ang(), 0);
        case RotType::Rot:
            return Quaternion::Normalize(rot);  // the zero default reads as no turn
        case RotType::Def:
            break;
    }
    return pf->GetTransform()->Rotation();
}

}  // namespace

namespace Crt {

SceneObject* Detail::Copy(SceneObject* goPf, const Tf& tf, const std::string& name,
                          Transform* parTf) {
    CreationScope scope;  // OnCreate sees the final scale and name
    SceneObject* o = Objects::Clone(goPf, tf.t, tf.q(), parTf);
    o->GetTransform()->LocalScale(tf.s);
    if (!name.empty()) o->Name(name);
    return o;
}

SceneObject* Pri(PrimitiveType type, const Tf& tf, const Color& col, const std::string& name,
                 Transform* parTf) {
    CreationScope scope;
    SceneObject* o = Primitives::Create(type);
    Transform* t = o->GetTransform();
    t->Position(tf.t);
    t->Rotation(tf.q());
    t->LocalScale(tf.s);
    SceneExt::RenMatCol(o, col == Color() ? Color::White() : col);
    if (!name.empty()) o->Name(name);
    // Parenting comes last because position and rotation above are world values; the flag keeps
    // them as they are when the parent is itself moved or turned.
    t->SetParent(parTf, true);
    return o;
}

void RegisterEffectTemplate() {
    Resources::RegisterTemplate(kEffectPath, [] {
        SceneObject* o = Primitives::Create(PrimitiveType::Sphere);
        o->Name("Effect");
        o->GetTransform()->LocalScale(Vector3(0.4f, 0.4f, 0.4f));
        o->Add<EffectFade>();
        return o;
    });
}

SceneObject* Effect(const Vector3& pos, const Color& col) {
    // Tested first because registering replaces whatever the path holds, which would discard a
    // template supplied by the game.
    if (!Resources::HasTemplate(kEffectPath)) RegisterEffectTemplate();
    SceneObject* pf = Resources::Load(kEffectPath);
    if (!pf) throw MissingReferenceError("the template \"Main/Effect\" could not be built");
    Behaviour* gc = GameHost::Controller();
    SceneObject* o =
        Objects::Clone(pf, pos, Quaternion::Identity(), gc ? gc->GetTransform() : nullptr);
    for (const MaterialPtr& m : SceneExt::MatLis(o)) m->SetColor(col);
    // The delay matches the one second EffectFade needs to reach alpha 0; change the two together,
    // or the effect vanishes early or lingers invisibly.
    Objects::Destroy(o, 1);
    return o;
}

SceneObject* RndGo(const Vector3& pos, const std::vector<SceneObject*>& goPfs, RotType rt,
                   const Quaternion& rot, Transform* parTf) {
    SceneObject* pf = Rnd::List(goPfs);
    // Has to precede Turn, which dereferences pf for RotType::Def.
    if (!pf) throw MissingReferenceError("RndGo drew an absent template from its list");
    return Objects::Clone(pf, pos, Turn(rt, rot, pf), parTf);
}

SceneObject* RndGo(const Vector3& a, const Vector3& b, const std::vector<SceneObject*>& goPfs,
                   RotType rt, const Quaternion& rot, Transform* parTf) {
    Vector3 pos = Rnd::Pos(a, b);
    return RndGo(pos, goPfs, rt, rot, parTf);
}

std::vector<SceneObject*> RndGos(const Vector3& a, const Vector3& b,
                                 const std::vector<SceneObject*>& goPfs, int n, RotType rt,
                                 const Quaternion& rot, Transform* parTf) {
    std::vector<SceneObject*> out;
    // A negative n cast straight to size_t would become a huge reservation; clamped to 0, it gives
    // an empty list like the loop below.
    out.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) out.push_back(RndGo(a, b, goPfs, rt, rot, parTf));
    return out;
}

// Chosen over the plain scatter when the fifth argument is a number: RotType is a scoped enum, so
// neither converts to the other.
std::vector<SceneObject*> RndGos(const Vector3& a, const Vector3& b,
                                 const std::vector<SceneObject*>& goPfs, int n, float dis,
                                 RotType rt, const Quaternion& rot, Transform* parTf) {
    return RndGos(a, b, {}, goPfs, n, dis, rt, rot, parTf);
}

std::vector<SceneObject*> RndGos(const Vector3& a, const Vector3& b,
                                 const std::vector<SceneObject*>& gos,
                                 const std::vector<SceneObject*>& goPfs, int n, float dis,
                                 RotType rt, const Quaternion& rot, Transform* parTf) {
    // Holds existing and new positions together, so one list serves both the spacing test and the
    // count. With n = 10 and 4 existing objects at most 6 copies are made; with 12 existing, none.
    std::vector<Vector3> taken;
    taken.reserve(gos.size());
    for (SceneObject* g : gos) {
        if (!g)
            throw MissingReferenceError(
                "RndGos was given an absent object among the existing ones");
        taken.push_back(g->GetTransform()->Position());
    }
    std::vector<SceneObject*> out;
    const std::size_t want = n > 0 ? std::size_t(n) : 0;
    // The draw limit ends the loop when the box has no room left for the spacing, so the result
    // may hold fewer copies than asked for.
    for (int draw = 0; draw < kRndGosMaxDraws && taken.size() < want; ++draw) {
        Vector3 p = Rnd::Pos(a, b);
        bool free = true;
        // The comparison is strict: a point exactly dis away is kept, and a dis of 0 or less keeps
        // every draw.
        for (const Vector3& q : taken)
            if (Vector3::Distance(p, q) < dis) {
                free = false;
                break;
            }
        if (!free) continue;
        taken.push_back(p);
        out.push_back(RndGo(p, goPfs, rt, rot, parTf));
    }
    return out;
}

}  // namespace Crt
