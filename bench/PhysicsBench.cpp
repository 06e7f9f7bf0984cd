// PhysicsBench.cpp: ray casts and fixed steps among a thousand colliders.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/Aggregate.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/engine/Engine.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"

namespace {

// Deterministic, so every run measures the same scene and rays.
struct Lcg {
    std::uint32_t s = 12345;
    float Next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / 16777216.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

// 1,000 colliders scattered over a 100 x 10 x 100 field: turned, scaled boxes and spheres.
std::vector<Transform*> BuildField(int count, float triggerShare) {
    Engine::Reset();
    Lcg rng;
    std::vector<Transform*> out;
    for (int i = 0; i < count; ++i) {
        SceneObject* o = SceneObject::Create("c");
        Transform* t = o->GetTransform();
        t->Position(Vector3(rng.Range(-50, 50), rng.Range(0, 10), rng.Range(-50, 50)));
        t->Rotation(Quaternion::Euler(rng.Range(0, 360), rng.Range(0, 360), 0));
        t->LocalScale(Vector3(rng.Range(0.5f, 2), rng.Range(0.5f, 2), rng.Range(0.5f, 2)));
        Collider* c;
        if (i % 3 == 0)
            c = o->Add<SphereCollider>();
        else
            c = o->Add<BoxCollider>();
        c->IsTrigger(rng.Next() < triggerShare);
        out.push_back(t);
    }
    return out;
}

struct RayCase {
    Vector3 origin, direction;
};

std::vector<RayCase> Rays(int n) {
    Lcg rng;
    rng.s = 777;
    std::vector<RayCase> rays;
    for (int i = 0; i < n; ++i)
        rays.push_back({Vector3(rng.Range(-60, 60), rng.Range(0, 10), rng.Range(-60, 60)),
                        Vector3(rng.Range(-1, 1), rng.Range(-0.2f, 0.2f), rng.Range(-1, 1))});
    return rays;
}

void BM_Raycast1000(benchmark::State& state) {
    BuildField(1000, 0.2f);
    auto rays = Rays(256);
    std::size_t i = 0, hits = 0;
    for (auto _ : state) {
        const RayCase& r = rays[i++ & 255];
        RayHit hit;
        hits += Physics::Raycast(r.origin, r.direction, hit);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_rate"] = benchmark::Counter(double(hits) / double(state.iterations()));
    Engine::Reset();
}
BENCHMARK(BM_Raycast1000)->Apply(Aggregate<benchmark::kMicrosecond, 9>);

// The game's probe: straight up from a cell, with one collider moved before every ray, so the
// cost of refreshing changed shapes shows.
void BM_Raycast1000OneMoving(benchmark::State& state) {
    auto field = BuildField(1000, 0.2f);
    auto rays = Rays(256);
    std::size_t i = 0;
    for (auto _ : state) {
        const RayCase& r = rays[i & 255];
        Transform* moved = field[i % field.size()];
        moved->Position(moved->Position() + Vector3(0, 0.001f, 0));
        ++i;
        benchmark::DoNotOptimize(Physics::Raycast(r.origin, Vector3(0, 1, 0)));
    }
    Engine::Reset();
}
BENCHMARK(BM_Raycast1000OneMoving)->Apply(Aggregate<benchmark::kMicrosecond, 9>);

// One fixed step (trigger contacts) with 1,000 colliders of which a fifth are triggers.
void BM_FixedStep1000(benchmark::State& state) {
    BuildField(1000, 0.2f);
    for (auto _ : state) PhysicsWorld::Get().Step(0.02f);
    Engine::Reset();
}
BENCHMARK(BM_FixedStep1000)->Apply(Aggregate<benchmark::kMicrosecond, 9>);

}  // namespace
