// Overlay.cpp: the per-frame overlay label list and the OnOverlay pass.
#include "platform/ui/Overlay.h"

#include <algorithm>

#include "platform/base/Errors.h"
#include "platform/base/ModuleState.h"
#include "platform/core/BackendInUse.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/Object.h"

namespace {

struct Drawer {
    int id;
    Ref<Behaviour> owner;
    std::function<void()> draw;
};

// Shared by all the functions below; inPass is true only while RunOverlayPass runs callbacks, and
// Label depends on it.
struct State {
    std::vector<OverlayLabel> labels;
    std::vector<Ref<OverlayBehaviour>> behaviours;  // creation order; dead ones pruned each pass
    std::vector<Drawer> drawers;
    int nextId = 1;
    bool inPass = false;
};

State& S() { return ModuleState<State>(); }

}  // namespace

OverlayBehaviour::OverlayBehaviour() { S().behaviours.emplace_back(this); }

// Copies register themselves too; without this a cloned component would never get OnOverlay.
OverlayBehaviour::OverlayBehaviour(const OverlayBehaviour& other) : Behaviour(other) {
    S().behaviours.emplace_back(this);
}

namespace Overlay {

void Label(const ::Rect& rect, const std::string& text, const OverlayStyle& style) {
    if (!S().inPass)
        throw EngineError("Overlay::Label can only be called from OnOverlay or a GUI drawer");
    S().labels.push_back(OverlayLabel{rect, text, style});
}

const std::vector<OverlayLabel>& Labels() { return S().labels; }

int AddDrawer(Behaviour* owner, std::function<void()> draw) {
    if (!owner) throw MissingReferenceError("a GUI drawer needs an owner");
    // Ids count up from 1 and are not reused until Reset, so removing one drawer leaves the other
    // ids valid.
    int id = S().nextId++;
    S().drawers.push_back(Drawer{id, owner, std::move(draw)});
    return id;
}

// An id that is not in the list changes nothing.
void RemoveDrawer(int id) {
    auto& d = S().drawers;
    d.erase(std::remove_if(d.begin(), d.end(), [&](const Drawer& x) { return x.id == id; }),
            d.end());
}

Vector2 ScreenToOverlay(const Vector2& screen) {
    // Flips y only: on a screen 600 pixels high, y = 10 becomes 590.
    return Vector2(screen.x, float(Engine::ScreenHeight()) - screen.y);
}

// Numbering restarts at 1 as well, so ids from before a reset must not be kept.
void Reset() { S() = State{}; }

void RunOverlayPass() {
    State& s = S();
    // Cleared before any callback runs, so the list holds this pass's labels until the next pass.
    s.labels.clear();
    auto& bs = s.behaviours;
    bs.erase(std::remove_if(bs.begin(), bs.end(),
                            [](const Ref<OverlayBehaviour>& r) { return !r.Get(); }),
             bs.end());
    auto& ds = s.drawers;
    ds.erase(std::remove_if(ds.begin(), ds.end(), [](const Drawer& d) { return !d.owner.Get(); }),
             ds.end());
    s.inPass = true;
    // Snapshots: a callback may create or destroy GUI users; new ones join next frame.
    std::vector<Ref<OverlayBehaviour>> behaviours = bs;
    // Each reference is looked up again just before its call, since an earlier callback may have
    // destroyed or disabled the component.
    for (const Ref<OverlayBehaviour>& r : behaviours)
        if (OverlayBehaviour* b = r.Get(); b && b->IsActiveAndEnabled())
            ErrorReport::Guard(b, "OnOverlay", [b] { b->OnOverlay(); });
    // Copied only after the OnOverlay calls, so a drawer added from OnOverlay already runs in this
    // pass, while one added by another drawer waits for the next. Likewise, a drawer removed
    // during the loop below still runs once more if its turn has not come.
    std::vector<Drawer> drawers = ds;
    for (const Drawer& d : drawers)
        if (Behaviour* b = d.owner.Get(); b && b->IsActiveAndEnabled())
            ErrorReport::Guard(b, "GUI drawer", d.draw);
    s.inPass = false;
}

}  // namespace Overlay
