// RoutinePass.h: the once-per-frame step over the behaviours that have running routines.
// Engine-internal: behaviours join it when they start their first routine.
#pragma once

#include <vector>

class Behaviour;

class RoutinePass {
public:
    static RoutinePass& Get();

    /// A behaviour without routines started one: it joins the pass (after the current one ends,
    /// if the pass is running).
    void Join(Behaviour* b);
    /// A torn-down behaviour leaves the pass.
    void Leave(Behaviour* b);
    /// Steps each listed behaviour's routines once, in attach order; those left without
    /// routines leave the list.
    void Step();
    /// Closes the holes leavers left and lets the behaviours that joined mid-pass in.
    void Compact();

private:
    RoutinePass() = default;

    // Behaviours with routines, in attach order; those that start their first routine while the
    // pass runs wait in joiners_ until it ends.
    std::vector<Behaviour*> owners_;
    std::vector<Behaviour*> joiners_;
    bool stepping_ = false;
    bool holes_ = false;
};
