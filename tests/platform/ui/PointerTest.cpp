// Pointer routing: hit testing, clicks, drags, focus and the open dropdown list.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/backend/headless/HeadlessDevice.h"
#include "platform/core/Input.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace {

using namespace UI;

// Feeds presses, moves, releases and text into the headless backend and checks which widget
// receives them. Queued input has no effect until Frames runs, so each test queues, steps a frame
// and then reads counters, widget values or EventSystem state. Widgets sit at fixed pixels on the
// 540x960 screen, and the tapped coordinates are chosen against those rectangles. CountingButton,
// Tap and PressAndRelease cover the common steps; drags are queued by hand because they are
// checked between frames.
class UiPointerTest : public UiTest {
protected:
    Button* CountingButton(const std::string& name, float x, float y, int& clicks,
                           Transform* parent = nullptr) {
        auto* b = Widget<Button>(name, x, y, 200, 80, parent);
        // The listener holds a reference to the caller's counter, so that int has to outlive every
        // frame in which the button can still be clicked.
        b->OnClick().AddListener([&clicks] { ++clicks; });
        return b;
    }
    void Tap(float x, float y) {
        // The press and the release of a tap are both handled in the one frame that follows, so a
        // click has been counted by the time this returns.
        backend.QueueTap(x, y);
        Frames(1);
    }
    /// A press at (x0, y0) and, a frame later, its release at (x1, y1).
    void PressAndRelease(float x0, float y0, float x1, float y1) {
        backend.QueuePress(x0, y0);
        Frames(1);
        backend.QueueRelease(x1, y1);
        Frames(1);
    }
};

TEST_F(UiPointerTest, TapOnAButtonClicksItAndOnlyInteractiveWidgetsClaimThePointer) {
    int clicks = 0;
    Button* button = CountingButton("play", 100, 100, clicks);
    Widget<UI::Image>("backdrop", 100, 300, 200, 200);
    int lockedClicks = 0;
    Button* locked = CountingButton("locked", 100, 600, lockedClicks);
    locked->Interactable(false);

    // The two counts are running totals over the whole table, not clicks per row. The rows depend
    // on their order: a tap that misses repeats the total of the row before.
    struct Case {
        const char* what;
        float x, y;
        int clicks, lockedClicks;
        bool overUi;
    };
    // The button covers x from 100 up to 300 and y from 100 up to 180, with the upper edges
    // outside. So (299, 179) still hits and raises the total to 2, while (300, 120) misses.
    const Case cases[] = {
        {"on the button", 150, 120, 1, 0, true},
        {"on empty screen", 400, 900, 1, 0, false},
        {"on a bare image", 150, 400, 1, 0, false},
        {"on a non-interactable button", 150, 620, 1, 0, false},
        {"on the button's last pixel row", 299, 179, 2, 0, true},
        {"just past the button", 300, 120, 2, 0, false},
    };
    for (const Case& c : cases) {
        Tap(c.x, c.y);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_EQ(lockedClicks, c.lockedClicks) << c.what;
        EXPECT_EQ(Input::OverInteractiveUI(), c.overUi) << c.what;
    }
    // The same point clicked in the first row, so the unchanged count comes from the object being
    // inactive.
    button->GetSceneObject()->SetActive(false);
    Tap(150, 120);
    EXPECT_EQ(clicks, 2) << "inactive buttons take no clicks";
    EXPECT_FALSE(Input::OverInteractiveUI());
}

TEST_F(UiPointerTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    int a = 0, b = 0;
    CountingButton("a", 100, 100, a);
    CountingButton("b", 100, 300, b);
    backend.QueuePress(150, 120);
    // Stepping a frame between press and release makes the pressed state visible to the two checks
    // below.
    Frames(1);
    EXPECT_EQ(a, 0) << "not yet: only pressed";
    EXPECT_EQ(EventSystem::Pressed()->GetSceneObject()->Name(), "a");
    // The pointer moves 10 pixels each way and stays inside the button, which does not cancel the
    // click.
    backend.QueueMove(160, 130);
    Frames(2);
    backend.QueueRelease(160, 130);
    Frames(1);
    EXPECT_EQ(a, 1);
    // Press on a, release on b: neither.
    PressAndRelease(150, 120, 150, 320);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    // Press on nothing, release on b: nothing either.
    PressAndRelease(450, 900, 150, 320);
    EXPECT_EQ(b, 0);
}

TEST_F(UiPointerTest, TopmostTargetWinsAcrossCanvasesAndSiblings) {
    int low = 0, high = 0;
    Canvas* top = MakeCanvas("Top", 1);
    CountingButton("low", 100, 100, low);
    // Both buttons cover the same pixels, so every tap at (150, 120) is decided by order alone.
    Button* highButton = CountingButton("high", 100, 100, high, top->GetTransform());
    Tap(150, 120);
    EXPECT_EQ(high, 1) << "the canvas with the higher sorting order is on top";
    // The other canvas has order 1, so 2 lifts this one above it. Going back to 1 below makes a
    // tie, which the canvas created later wins.
    canvas->SortingOrder(2);
    Tap(150, 120);
    EXPECT_EQ(low, 1);
    canvas->SortingOrder(1);
    Tap(150, 120);
    EXPECT_EQ(high, 2) << "equal orders: the later canvas is on top";

    // Within one canvas the later sibling is on top.
    int first = 0, second = 0;
    CountingButton("first", 100, 500, first);
    Button* secondButton = CountingButton("second", 100, 500, second);
    Tap(150, 520);
    EXPECT_EQ(second, 1);
    // The first sibling is drawn lowest, so this puts the second button behind the first and the
    // next tap goes to the first.
    secondButton->GetTransform()->SetAsFirstSibling();
    Tap(150, 520);
    EXPECT_EQ(first, 1);

    // Letting the pointer through: a group that does not block, or a graphic that is no target.
    auto* group = top->GetSceneObject()->Add<FadeGroup>();
    // The count for the lower button stands at 1 here. Each tap that passes through the upper one
    // adds to it, giving 2 now and 3 below, while the upper count stays at 2.
    group->BlocksRaycasts(false);
    Tap(150, 120);
    EXPECT_EQ(low, 2);
    // Blocking is switched back on first, so that the next tap tests the graphic's own
    // RaycastTarget and not the group.
    group->BlocksRaycasts(true);
    highButton->Get<UI::Image>()->RaycastTarget(false);
    Tap(150, 120);
    EXPECT_EQ(low, 3);
    EXPECT_EQ(high, 2);
}

TEST_F(UiPointerTest, ChildGraphicsPressTheirWidgetAndGroupsCanDisableIt) {
    int clicks = 0;
    Button* b = CountingButton("button", 100, 100, clicks);
    SceneObject* label = SceneObject::Create("label", b->GetTransform());
    Place(label, 0, 0, 50, 20);  // relative to the button's lower-left corner
    label->Add<UI::Image>();
    // The label covers x 100 to 150 and y 100 to 120 on the screen, so this tap lands on the child
    // image. It has no click handler itself, and the press goes to the Button on its parent.
    Tap(110, 105);
    EXPECT_EQ(clicks, 1);
    // The same tap now clicks nothing and does not claim the pointer either, though the button's
    // own Interactable was never changed.
    b->GetSceneObject()->Add<FadeGroup>()->Interactable(false);
    Tap(110, 105);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Input::OverInteractiveUI());
}

TEST_F(UiPointerTest, AFailingHandlerIsReportedAndTheFrameGoesOn) {
    int clicks = 0;
    Button* b = CountingButton("bad", 100, 100, clicks);
    // This joins the same event as the counting listener. The count of 1 shows that the counter
    // ran, and the one reported error shows that the exception did not leave the frame.
    b->OnClick().AddListener([] { throw ContentError("broken handler"); });
    int otherClicks = 0;
    CountingButton("good", 100, 300, otherClicks);
    Tap(150, 120);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Errors(), 1);
    // A second tap in a later frame shows that routing still works after the failure.
    Tap(150, 320);
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(UiPointerTest, ToggleFlipsAndSliderFollowsTheDrag) {
    auto* toggle = Widget<Toggle>("toggle", 100, 700, 60, 60);
    std::vector<bool> seen;
    toggle->OnValueChanged().AddListener([&](bool on) { seen.push_back(on); });
    Tap(130, 730);
    Tap(130, 730);
    // The toggle starts on, so the first tap reports false and the second true.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));

    auto* slider = Widget<Slider>("slider", 100, 100, 200, 20);
    backend.QueuePress(150, 110);
    Frames(1);
    // The slider spans x 100 to 300, so a press at 150 gives (150 - 100) / 200 = 0.25 at once,
    // without waiting for a move.
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    backend.QueueMove(250, 500);  // off the slider vertically: only x counts while dragging
    Frames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    // This is far past the right end: (900 - 100) / 200 = 4, which is clamped to 1.
    backend.QueueMove(900, 500);
    Frames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    backend.QueueRelease(900, 500);
    Frames(1);
    // x = 100 is the slider's left end, so a drag that was still active would pull the value down
    // to 0.
    backend.QueueMove(100, 110);
    Frames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 1) << "released: moves no longer drag";

    slider->MaxValue(10);
    slider->WholeNumbers(true);
    // (167 - 100) / 200 = 0.335, and on a range of 0 to 10 that is 3.35, which whole numbers round
    // to 3.
    Tap(167, 110);  // a third of the way
    EXPECT_FLOAT_EQ(slider->Value(), 3);
}

TEST_F(UiPointerTest, PressingAFieldFocusesItAndPressingElsewhereEndsTheEdit) {
    auto* field = Widget<InputField>("field", 100, 100, 200, 40);
    field->Content(InputField::ContentType::IntegerNumber);
    std::vector<std::string> ended;
    field->OnEndEdit().AddListener([&](const std::string& t) { ended.push_back(t); });
    // Nothing is focused yet, so this text is dropped. It is not kept for later either: the field
    // holds just "123" after the next typing.
    EventSystem::TypeText("5");
    EXPECT_EQ(field->GetText(), "") << "typing reaches only a focused field";
    Tap(150, 120);
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(EventSystem::Selected(), field);
    // The integer filter drops the letter and keeps the digits on both sides of it.
    EventSystem::TypeText("12a3");
    EXPECT_EQ(field->GetText(), "123");
    // The tap hits no widget, which is enough to take the focus away. The edit is reported once,
    // with the final text.
    Tap(450, 900);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"123"}));
}

// A phone's on-screen keyboard follows what the backend hears: the field's kind when it gains
// the focus, its text after typing (filtered as the field keeps it), None when the edit ends.
TEST_F(UiPointerTest, TheBackendHearsWhereTheKeyboardTextGoes) {
    auto* name = Widget<InputField>("name", 100, 100, 200, 40);
    auto* coins = Widget<InputField>("coins", 100, 300, 200, 40);
    coins->Content(InputField::ContentType::IntegerNumber);
    auto* locked = Widget<InputField>("locked", 100, 500, 200, 40);
    locked->ReadOnly(true);
    // These questions come before any tap, so the answer depends on the field under the point and
    // not on the focus. A read-only field answers like empty screen.
    EXPECT_EQ(EventSystem::EntryAt(Vector2(150, 120)), TextEntry::Text);
    EXPECT_EQ(EventSystem::EntryAt(Vector2(150, 320)), TextEntry::Number);
    EXPECT_EQ(EventSystem::EntryAt(Vector2(150, 520)), TextEntry::None);
    EXPECT_EQ(EventSystem::EntryAt(Vector2(450, 900)), TextEntry::None);

    Tap(150, 320);
    EXPECT_EQ(backend.FocusedEntry(), TextEntry::Number);
    backend.QueueText("4x2");
    Frames(1);
    EXPECT_EQ(backend.FocusedText(), "42") << "the text the field kept, not what was typed";
    // The focus goes straight from one field to the other. The backend must now hear the empty
    // text of the new field, not the "42" of the old one.
    Tap(150, 120);
    EXPECT_EQ(backend.FocusedEntry(), TextEntry::Text);
    EXPECT_EQ(backend.FocusedText(), "");
    backend.QueueText("Ann\n");
    Frames(1);
    EXPECT_EQ(backend.FocusedEntry(), TextEntry::None) << "Enter ends the edit";
    // Enter dropped the focus, so the field is focused again here. Otherwise the None below would
    // hold before the object was even switched off.
    Tap(150, 120);
    name->GetSceneObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(backend.FocusedEntry(), TextEntry::None) << "a field that goes away drops it";
    Tap(150, 520);
    EXPECT_EQ(backend.FocusedEntry(), TextEntry::None) << "read-only fields take no keyboard";
}

TEST_F(UiPointerTest, DropdownListTakesTheNextPress) {
    auto* dd = Widget<Dropdown>("dropdown", 100, 500, 200, 40);
    dd->AddOptions({"low", "mid", "high"});
    std::vector<int> picked;
    dd->OnValueChanged().AddListener([&](int i) { picked.push_back(i); });
    int clicks = 0;
    CountingButton("under", 100, 100, clicks);

    Tap(150, 520);
    ASSERT_TRUE(dd->IsExpanded());
    // Rows hang below the widget and have its height of 40. Its bottom is at y = 500, so row 2
    // starts at 500 - 3 * 40 = 380.
    EXPECT_EQ(dd->ItemScreenRect(2), Rect(100, 380, 200, 40));
    // y = 400 lies inside row 2, which runs from 380 to 420. Picking it closes the list and
    // notifies once.
    Tap(150, 400);  // row 2
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(dd->Value(), 2);
    EXPECT_EQ(picked, (std::vector<int>{2}));

    Tap(150, 520);
    ASSERT_TRUE(dd->IsExpanded());
    // The list reaches down to y = 380, so y = 120 is well outside it. Without the open list this
    // press and release would click the button there.
    backend.QueuePress(150, 120);  // outside the list, over a button
    Frames(1);
    EXPECT_TRUE(Input::OverInteractiveUI()) << "an open list takes any press";
    backend.QueueRelease(150, 120);
    Frames(1);
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(clicks, 0) << "the closing press goes to nothing else";
    EXPECT_EQ(dd->Value(), 2);
}

}  // namespace
