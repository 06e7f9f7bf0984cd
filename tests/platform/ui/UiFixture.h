// UiFixture.h: a clean engine with one screen-space canvas, and helpers to place elements.
#pragma once

#include <string>
#include <type_traits>

#include "../EngineFixture.h"
#include "UiPlace.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas("Canvas");
    }

    static UI::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto* c = SceneObject::Create(name)->Add<UI::Canvas>();
        c->SortingOrder(sortingOrder);
        return c;
    }

    /// An element with its lower-left corner at screen pixel (x, y) and the given size, placed
    /// under `parent` (the canvas when null), whose rectangle is the canvas's at scale 1.
    static UI::UiRect* Place(SceneObject* o, float x, float y, float w, float h) {
        return PlaceAt(o, x, y, w, h);
    }

    /// A raycast-target image with component T beside it (T = UI::Image for a bare image).
    template <class T>
    T* Widget(const std::string& name, float x, float y, float w, float h,
              Transform* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent ? parent : canvas->GetTransform());
        Place(o, x, y, w, h);
        if constexpr (std::is_same_v<T, UI::Image>) {
            return o->Add<UI::Image>();
        } else {
            o->Add<UI::Image>();
            return o->Add<T>();
        }
    }

    UI::Canvas* canvas = nullptr;
};
