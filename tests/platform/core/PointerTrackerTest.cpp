// PointerTrackerTest.cpp: one finger or the mouse is the pointer, in drawable pixels.
#include <gtest/gtest.h>

#include "platform/core/PointerTracker.h"

namespace {

using Kind = PointerEvent::Kind;

void ExpectEvent(const std::optional<PointerEvent>& e, Kind kind, float x, float y) {
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->kind, kind);
    EXPECT_FLOAT_EQ(e->x, x);
    EXPECT_FLOAT_EQ(e->y, y);
}

TEST(PointerTrackerTest, ScalesByThePixelRatioAndFlipsToTheBottomLeft) {
    PointerTracker t;
    t.SetSurface(360, 640, 1080, 1920);  // device pixel ratio 3
    ExpectEvent(t.TouchStart(7, 10, 20), Kind::Down, 30, 1920 - 60);
    ExpectEvent(t.TouchMove(7, 360, 640), Kind::Move, 1080, 0);
    ExpectEvent(t.TouchEnd(7, 0, 0), Kind::Up, 0, 1920);
}

TEST(PointerTrackerTest, OnlyTheFirstFingerOrTheMouseOwnsThePointer) {
    PointerTracker t;
    t.SetSurface(100, 100, 100, 100);
    ExpectEvent(t.TouchStart(1, 10, 10), Kind::Down, 10, 90);
    EXPECT_FALSE(t.TouchStart(2, 50, 50));  // a second finger
    EXPECT_FALSE(t.TouchMove(2, 60, 60));
    EXPECT_FALSE(t.TouchEnd(2, 60, 60));
    EXPECT_FALSE(t.MouseDown(5, 5));  // the mouse while a finger is down
    EXPECT_FALSE(t.MouseMove(5, 5));
    EXPECT_FALSE(t.MouseUp(5, 5));
    ExpectEvent(t.TouchEnd(1, 20, 20), Kind::Up, 20, 80);

    ExpectEvent(t.MouseDown(1, 1), Kind::Down, 1, 99);
    EXPECT_FALSE(t.TouchStart(3, 10, 10));  // a finger while the button is down
    ExpectEvent(t.MouseMove(2, 2), Kind::Move, 2, 98);
    ExpectEvent(t.MouseUp(3, 3), Kind::Up, 3, 97);
    EXPECT_FALSE(t.MouseUp(3, 3));                      // no second release
    ExpectEvent(t.MouseMove(4, 4), Kind::Move, 4, 96);  // hovering moves the pointer
}

TEST(PointerTrackerTest, ReleaseLetsGoOfAHeldPointerWhereItWas) {
    PointerTracker t;
    t.SetSurface(100, 100, 200, 200);
    EXPECT_FALSE(t.Release());
    ASSERT_TRUE(t.TouchStart(4, 10, 10));
    ASSERT_TRUE(t.TouchMove(4, 30, 40));
    ExpectEvent(t.Release(), Kind::Up, 60, 120);
    EXPECT_FALSE(t.TouchEnd(4, 30, 40));  // the touch no longer owns the pointer
    EXPECT_TRUE(t.TouchStart(5, 1, 1));
}

}  // namespace
