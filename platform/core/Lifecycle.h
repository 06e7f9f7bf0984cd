// Lifecycle.h: the lifecycle callbacks of behaviours and the per-callback lists that drive them.
// Engine-internal: components reach it through SceneObject, Behaviour and CreationScope.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Object.h"

class Behaviour;
class Component;

class Lifecycle {
public:
    static Lifecycle& Get();

    /// A newly attached component: a behaviour joins the lists of the callbacks it overrides;
    /// on an active object it is activated.
    void Attached(Component* c);
    void Activate(Component* c);    // OnCreate (once) and OnActivate, possibly deferred by a scope
    void Deactivate(Component* c);  // OnDeactivate, routines end
    /// OnDeactivate, OnTeardown and the end of its routines, then out of every list.
    void TearDown(Behaviour* b);
    void OpenScope() { ++scopeDepth_; }
    void CloseScope();

    // ---- the passes, in frame order ----
    void FixedStepAll();
    void StartPending();
    void FrameAll();
    void LateFrameAll();
    /// OnQuit of every awake behaviour on an active object.
    void QuitAll();

    /// Closes the slots torn-down behaviours left (always: even when none did).
    void Compact(bool always = false);
    /// Forgets the OnCreate and OnStart calls still waiting (engine reset).
    void DropPending();
    /// The behaviour's ticking flag changed: its copies in the callback lists follow.
    void TickingChanged(const Behaviour* b);

private:
    Lifecycle() = default;
    template <class F>
    void RunCallback(int list, const char* callback, F&& f);

    std::vector<Behaviour*> behaviours_;
    // Per callback (OnFixedStep, OnFrame, OnLateFrame), the behaviours whose class overrides it,
    // in attach order; torn-down ones leave a null until the next compaction.
    std::vector<Behaviour*> callbackLists_[3];
    // Each list entry's ticking flag, side by side: a pass skips the many behaviours of inactive
    // objects without reading each of them from memory.
    std::vector<std::uint8_t> callbackTicking_[3];
    std::vector<Behaviour*> pendingStart_;
    std::vector<Ref<Component>> pendingCreate_;
    int scopeDepth_ = 0;
    bool holes_ = false;
};
