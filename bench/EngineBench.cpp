// EngineBench.cpp: cost of one engine frame with many components and suspended routines.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/Aggregate.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/engine/Engine.h"
#include "platform/storage/Prefs.h"

namespace {

struct Spinner : Behaviour {
    float angle = 0;
    void OnFrame() override {
        angle += 1.0f;
        if (angle > 360) angle -= 360;
    }
};

struct Waiter : Behaviour {
    int resumed = 0;
};

Routine LongWait(Waiter* self) {
    for (;;) {
        co_await WaitSeconds(1000.0f);
        ++self->resumed;
    }
}

// 2,000 active components spread over 500 objects in small hierarchies, plus 500 routines
// suspended on a long wait (they are checked every frame but do not resume).
void BM_FrameWith2000ComponentsAnd500Routines(benchmark::State& state) {
    HeadlessBackend backend;
    Engine::Reset();
    Engine::Use(&backend);
    for (int i = 0; i < 500; ++i) {
        SceneObject* o = SceneObject::Create("o");
        if (i % 5) o->GetTransform()->SetParent(SceneObject::Create("p")->GetTransform(), false);
        for (int k = 0; k < 3; ++k) o->Add<Spinner>();
        Waiter* w = o->Add<Waiter>();
        w->StartRoutine(LongWait(w));
    }
    Engine::RunFrame();  // Start everything outside the measurement
    for (auto _ : state) Engine::RunFrame();
    Engine::Reset();
    Engine::Use(nullptr);
}
BENCHMARK(BM_FrameWith2000ComponentsAnd500Routines)->Apply(Aggregate<benchmark::kMicrosecond, 5>);

// A frame in which a saved value changes: the frame hands the store's values over for saving
// (a dozen keys, about what the game keeps). The disk work is not the frame's to wait for.
void BM_FrameWithASavedValueChange(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("tapserve-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    HeadlessBackend backend;
    Engine::Reset();
    Engine::Use(&backend);
    Prefs::Open(dir.string());
    for (int k = 0; k < 12; ++k) Prefs::SetInt("key" + std::to_string(k), k);
    Engine::RunFrame();
    Prefs::Flush();
    int n = 0;
    for (auto _ : state) {
        Prefs::SetInt("Coin", ++n);
        Engine::RunFrame();
    }
    Prefs::Close();
    Engine::Reset();
    Engine::Use(nullptr);
    fs::remove_all(dir);
}
BENCHMARK(BM_FrameWithASavedValueChange)->Apply(Aggregate<benchmark::kMicrosecond, 5>);

}  // namespace
