// SocialSdk.cpp: a local stand-in that behaves like an asynchronous social package.
#include "platform/packages/social/SocialSdk.h"

#include <utility>

#include "platform/packages/PackageDispatch.h"

namespace {
// Simulates asynchronous start-up with shared flags. Init keeps the hide callback and posts a
// completion that sets the initialised flag before running the caller's callback. Reset clears the
// state and advances the session number, which cuts off completions still queued.
bool g_initialized = false;
bool g_failInit = false;
int g_activations = 0;
unsigned g_session = 0;
std::function<void(bool)> g_hide;
}  // namespace

namespace SocialSdk {

bool IsInitialized() { return g_initialized; }
void ActivateApp() { ++g_activations; }

void Init(std::function<void()> initCallback, std::function<void(bool)> hideCallback) {
    g_hide = std::move(hideCallback);
    const unsigned session = g_session;
    PackageDispatch::Post(
        [session, cb = std::move(initCallback)] {
            // A completion posted in session 0 does nothing once Reset has made it 1.
            if (session != g_session) return;
            // Read at completion, so FailInit still counts after Init.
            if (!g_failInit) g_initialized = true;
            if (cb) cb();
        },
        1);
}

void ReportShown(bool shown) {
    if (g_hide) g_hide(shown);
}

int ActivationCount() { return g_activations; }
void FailInit(bool fail) { g_failInit = fail; }

void Reset() {
    g_initialized = g_failInit = false;
    g_activations = 0;
    g_hide = nullptr;
    ++g_session;
}

}  // namespace SocialSdk
