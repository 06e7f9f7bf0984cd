// CanvasParts.cpp: the interface's building blocks, placed in layout units.
#include "game/scenes/CanvasParts.h"

#include <memory>

#include "game/ui/FormatTxt.h"
#include "game/ui/UIButton.h"
#include "game/ui/Widgets.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace {

// The interface's skin: button colour, then the panel colour; the one font.
std::shared_ptr<FlexibleUIData> Skin() {
    // Built on the first call and shared by every button made here, so a later change to it
    // reaches all of them.
    static std::shared_ptr<FlexibleUIData> skin = [] {
        auto s = std::make_shared<FlexibleUIData>();
        s->colors = {Color(0.05f, 0.36f, 0.78f, 1), CanvasParts::kPanel};
        s->fonts = {Font::Default()};
        return s;
    }();
    return skin;
}

}  // namespace

namespace CanvasParts {

SceneObject* Element(const std::string& name, Transform* parent, const Vector2& anchor,
                     const Vector2& pos, const Vector2& size) {
    SceneObject* o = SceneObject::Create(name, parent);
    UI::UiRect* rt = UI::UiRect::Of(o);
    // Both anchors on the same point make the size delta the element's full size, whatever the
    // size of the parent.
    rt->AnchorMin(anchor);
    rt->AnchorMax(anchor);
    rt->AnchoredPosition(pos);
    rt->SizeDelta(size);
    return o;
}

SceneObject* Stretched(const std::string& name, Transform* parent) {
    SceneObject* o = SceneObject::Create(name, parent);
    UI::UiRect* rt = UI::UiRect::Of(o);
    rt->AnchorMin(Vector2(0, 0));
    rt->AnchorMax(Vector2(1, 1));
    // With the anchors on opposite corners the size delta is added to the parent's size, so zero
    // means an exact fit that follows the parent when it resizes.
    rt->SizeDelta(Vector2(0, 0));
    rt->AnchoredPosition(Vector2(0, 0));
    return o;
}

UI::Text* AddText(SceneObject* o, const std::string& text, int size, TextAnchor align) {
    auto* t = o->Add<UI::Text>();
    t->SetText(text);
    t->FontSize(size);
    t->Alignment(align);
    // Without this, a label lying over a button would take the press meant for the button's image.
    t->RaycastTarget(false);
    return t;
}

UI::Image* AddImage(SceneObject* o, const Color& col, bool catchesPointer) {
    auto* i = o->Add<UI::Image>();
    i->SetColor(col);
    i->RaycastTarget(catchesPointer);
    return i;
}

UI::Text* Rimmed(UI::Text* t) {
    // Returns the same text, so the call can wrap the one that creates it.
    t->RimWidth(kRim);
    return t;
}

UI::Text* Label(const std::string& name, Transform* parent, const Vector2& anchor,
                const Vector2& pos, const Vector2& size, const std::string& text, int fontSize) {
    return AddText(Element(name, parent, anchor, pos, size), text, fontSize);
}

FormatTxt* Counter(const std::string& name, Transform* parent, const Vector2& anchor,
                   const Vector2& pos, const std::string& format, int fontSize) {
    SceneObject* o = Element(name, parent, anchor, pos, Vector2(360, 90));
    auto* f = o->Add<FormatTxt>();
    // The text starts empty and sits on the same object as the FormatTxt, which needs this
    // reference to have somewhere to write the number.
    f->txt = Ref<UI::Text>(AddText(o, "", fontSize));
    f->format = format;
    return f;
}

UIButton* AddButton(const std::string& name, Transform* parent, const Vector2& anchor,
                    const Vector2& pos, const Vector2& size, const std::string& label,
                    UIButtonType type, int fontSize) {
    SceneObject* o = Element(name, parent, anchor, pos, size);
    // This image is the button's press area: it catches the pointer, while the label above it lets
    // the pointer through.
    AddImage(o, Color::White(), true);
    auto* look = o->Add<FlexibleUIType>();
    look->skinData = Skin();
    look->type = UIType::Image;
    o->Add<UI::Button>();
    // Sits on the same object as the UI::Button added just before; type selects the action.
    auto* b = o->Add<UIButton>();
    b->type = type;
    // Stretched over the whole button, so the centred label stays in the middle for any button
    // size.
    AddText(Stretched("Label", o->GetTransform()), label, fontSize);
    return b;
}

SceneObject* Panel(const std::string& name, Transform* parent, bool active) {
    SceneObject* o = Stretched(name, parent);
    // Catching the pointer over the whole area keeps presses from reaching interface elements
    // beneath an open panel.
    AddImage(o, kPanel, true);
    // Applied after the image is in place, so a panel that starts hidden is already complete when
    // it is first shown.
    o->SetActive(active);
    return o;
}

}  // namespace CanvasParts
