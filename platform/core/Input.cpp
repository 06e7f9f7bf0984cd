// Input.cpp: folds queued pointer events into per-frame state.
#include "platform/core/Input.h"

#include "platform/base/ModuleState.h"

namespace {

struct State {
    std::vector<PointerEvent> queue;
    std::string textQueue;
    std::string text;
    bool held = false;
    bool down = false;
    bool up = false;
    bool overUi = false;
    std::function<bool(const Vector3&)> uiTest;
    Vector3 pos{0, 0, 0};
};

State& S() { return ModuleState<State>(); }

}  // namespace

namespace Input {

bool Held() { return S().held; }
bool Down() { return S().down; }
bool Up() { return S().up; }
Vector3 Position() { return S().pos; }

void Queue(const PointerEvent& e) { S().queue.push_back(e); }
void QueueText(const std::string& chars) { S().textQueue += chars; }
const std::string& Text() { return S().text; }

void Poll() {
    State& s = S();
    s.down = false;
    s.up = false;
    s.text.swap(s.textQueue);
    s.textQueue.clear();
    for (const PointerEvent& e : s.queue) {
        s.pos = Vector3(e.x, e.y, 0);
        switch (e.kind) {
            case PointerEvent::Kind::Down:
                s.down = true;
                s.held = true;
                break;
            case PointerEvent::Kind::Up:
                s.up = true;
                s.held = false;
                break;
            case PointerEvent::Kind::Move:
                break;
        }
    }
    // Only presses care whether the pointer is over the interface, so ask the UI's hit test
    // (a layout pass and a search of the widgets) only in frames with pointer events.
    if (!s.queue.empty()) s.overUi = s.uiTest ? s.uiTest(s.pos) : false;
    s.queue.clear();
}

void Reset() { S() = State{}; }

bool OverInteractiveUI() { return S().overUi; }
void SetUiHitTest(std::function<bool(const Vector3&)> test) { S().uiTest = std::move(test); }

}  // namespace Input
