// PackageDispatch.cpp: the queue and the hidden behaviour that drains it.
#include "platform/packages/PackageDispatch.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace {

// Keeps posted callbacks with the frame they fall due in and runs them from a behaviour's OnFrame.
// Post creates that behaviour on first use, and again if the old one is gone. The queue belongs to
// the behaviour, so it vanishes with it and Pending then returns 0.
struct Entry {
    std::int64_t dueFrame;
    std::function<void()> callback;
};

class PackageDispatcher : public Behaviour {
public:
    std::vector<Entry> queue;

    void OnFrame() override {
        // Callbacks may post more; those wait for a later frame.
        std::vector<Entry> due;
        std::vector<Entry> later;
        const std::int64_t now = Time::FrameCount();
        for (Entry& e : queue) (e.dueFrame <= now ? due : later).push_back(std::move(e));
        // The queue is replaced before any callback runs, so a Post from inside one cannot disturb
        // the loop over due.
        queue = std::move(later);
        for (Entry& e : due) e.callback();
    }
};

Ref<PackageDispatcher> g_dispatcher;

PackageDispatcher& Dispatcher() {
    if (PackageDispatcher* d = g_dispatcher.Get()) return *d;
    CreationScope scope;
    SceneObject* o = SceneObject::Create("Packages");
    Objects::KeepAcrossLoads(o);
    g_dispatcher = Ref<PackageDispatcher>(o->Add<PackageDispatcher>());
    return *g_dispatcher.Get();
}

}  // namespace

namespace PackageDispatch {

// Posted in frame 10 with frames 3, a callback is due in frame 13; negative counts act as 0.
void Post(std::function<void()> callback, int frames) {
    Dispatcher().queue.push_back(
        {Time::FrameCount() + (frames < 0 ? 0 : frames), std::move(callback)});
}

int Pending() {
    PackageDispatcher* d = g_dispatcher.Get();
    return d ? static_cast<int>(d->queue.size()) : 0;
}

}  // namespace PackageDispatch
