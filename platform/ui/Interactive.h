// Interactive.h: base of the interface widgets that take pointer input.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"

namespace UI {

class Graphic;
class UiRect;

/// A widget the pointer can press. The EventSystem sends it pointer callbacks (positions in
/// pixels from the bottom-left) while it is interactable: a press that lands on its object's
/// graphic (or a child's), drags while the pointer stays down, the release, and a click when the
/// release lands on the same widget. Selection follows the last press.
class Interactive : public Behaviour {
public:
    Interactive() = default;
    Interactive(const Interactive&) = default;

    bool Interactable() const { return interactable_; }
    void Interactable(bool on) { interactable_ = on; }
    /// Interactable, active and enabled, and every FadeGroup above lets it interact.
    bool IsInteractable() const;
    /// The graphic that shows the widget (tinted by a renderer's transitions), or nullptr.
    Graphic* TargetGraphic() const { return target_.Get(); }
    void TargetGraphic(Graphic* g);
    /// Added when missing.
    UiRect* GetUiRect() const;

    virtual void OnPointerDown(const Vector2& screen) { (void)screen; }
    virtual void OnDrag(const Vector2& screen) { (void)screen; }
    virtual void OnPointerUp(const Vector2& screen) { (void)screen; }
    virtual void OnPointerClick() {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    void OnCreate() override;
    void OnCloned(const CloneMap& map) override;

private:
    bool interactable_ = true;
    Ref<Graphic> target_;
};

}  // namespace UI
