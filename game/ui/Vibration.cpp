// Vibration.cpp: forwarding to the backend's vibrator, and the game's haptic kinds.
#include "game/ui/Vibration.h"

#include "game/main/A.h"
#include "game/main/GameController.h"
#include "platform/core/Backend.h"
#include "platform/core/BackendInUse.h"
#include "platform/core/Vibrator.h"

namespace {

// The backend is looked up on every call and not kept, so a change of backend takes effect with
// the next call. Null makes the callers below do nothing, and HasVibrator answer false.
Vibrator* Device() {
    Backend* b = Engine::CurrentBackend();
    return b ? &b->GetVibrator() : nullptr;
}

// The device's own one-shot length.
constexpr long kDefaultMilliseconds = 400;

}  // namespace

namespace Vibration {

void Vibrate(long milliseconds) {
    if (Vibrator* v = Device()) v->Vibrate(milliseconds);
}
void Vibrate(const std::vector<long>& pattern, int rep) {
    if (Vibrator* v = Device()) v->Vibrate(pattern, rep);
}
void Cancel() {
    if (Vibrator* v = Device()) v->Cancel();
}
bool HasVibrator() {
    Vibrator* v = Device();
    return v && v->HasVibrator();
}
void Vibrate() { Vibrate(kDefaultMilliseconds); }

}  // namespace Vibration

namespace A {

void Vibrate(Vib v) {
    // The player's setting is tested in this overload; the one taking milliseconds passes straight
    // on to the device.
    if (!GameController::IsVibration) return;
    switch (v) {
        case Vib::Success:
            // A pattern starts with its off time, so {20, 20} is 20 off and then 20 on, and -1
            // plays it once.
            Vibration::Vibrate({20, 20}, -1);
            break;
        case Vib::Warning:
            Vibration::Vibrate({10, 10}, -1);
            break;
        case Vib::Error:
            Vibration::Vibrate({20, 20, 20}, -1);
            break;
        case Vib::Light:
            Vibration::Vibrate(10);
            break;
        case Vib::Medium:
            Vibration::Vibrate(15);
            break;
        case Vib::Heavy:
            Vibration::Vibrate(20);
            break;
    }
}

void Vibrate(long ms) { Vibration::Vibrate(ms); }

}  // namespace A
