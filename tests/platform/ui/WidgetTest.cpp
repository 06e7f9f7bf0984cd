// Widget value models: clamping, validation, notifications and copies.
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

using namespace UI;

// Sets widget properties directly and checks the stored value, the notifications sent and the
// parts the widget drives. Listeners append to vectors or counters, so that a missing, repeated or
// misordered event shows up. Make adds a bare component under the canvas, without an image or a
// chosen place; the drawing test uses Widget instead because it depends on both. The last tests
// cover cloning widgets and changing an event's listeners while it runs.
class UiWidgetTest : public UiTest {
protected:
    template <class T>
    T* Make(const std::string& name = "widget") {
        return SceneObject::Create(name, canvas->GetTransform())->Add<T>();
    }
};

TEST_F(UiWidgetTest, SliderClampsRoundsAndNotifiesOnChange) {
    struct Case {
        float min, max;
        bool whole;
        float set, want;
    };
    // Whole numbers round ties to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. 10.7
    // would round to 11 but ends at the limit 10. Limits given in reverse, 10 and 0, still clamp
    // to the range between them.
    const Case cases[] = {
        {0, 1, false, 0.4f, 0.4f}, {0, 1, false, -3, 0},   {0, 1, false, 7, 1},
        {0, 10, true, 2.5f, 2},    {0, 10, true, 3.5f, 4}, {0, 10, true, 10.7f, 10},
        {10, 0, false, 12, 10},    {10, 0, false, -1, 0},  {-5, 5, true, -2.4f, -2},
    };
    for (const Case& c : cases) {
        auto* s = Make<Slider>();
        // The limits go in before the value. Set earlier, the value would be clamped to the
        // default range of 0 to 1.
        s->MinValue(c.min);
        s->MaxValue(c.max);
        s->WholeNumbers(c.whole);
        s->Value(c.set);
        EXPECT_FLOAT_EQ(s->Value(), c.want) << c.min << ".." << c.max << " set " << c.set;
    }
    auto* s = Make<Slider>();
    std::vector<float> seen;
    s->OnValueChanged().AddListener([&](float v) { seen.push_back(v); });
    s->Value(0.5f);
    s->Value(0.5f);
    s->Value(2);
    s->SetValueWithoutNotify(0.2f);
    s->MinValue(0.3f);  // re-clamps 0.2 up
    // Five changes give three events: the repeated 0.5 is no change, and 0.2 was set silently. The
    // 2 is reported as the clamped 1, and raising the minimum does notify because it moves the
    // value.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1, 0.3f}));
    // NaN and infinity are refused with an exception, and the value read afterwards is still 0.3.
    EXPECT_THROW(s->Value(std::nanf("")), ContentError);
    EXPECT_THROW(s->MaxValue(INFINITY), ContentError);
    EXPECT_FLOAT_EQ(s->Value(), 0.3f);
}

TEST_F(UiWidgetTest, SliderLaysOutItsFillAndHandle) {
    auto* s = Make<Slider>();
    auto* area = UiRect::Of(SceneObject::Create("area", s->GetTransform()));
    auto* fill = UiRect::Of(SceneObject::Create("fill", area->GetTransform()));
    auto* handle = UiRect::Of(SceneObject::Create("handle", area->GetTransform()));
    s->FillRect(fill);
    s->HandleRect(handle);
    s->Value(0.25f);
    EXPECT_EQ(fill->AnchorMin(), Vector2(0, 0));
    // The slider shows its value through the anchors of its parts: the fill ends at 0.25 of the
    // area's width, and both sides of the handle sit there.
    EXPECT_EQ(fill->AnchorMax(), Vector2(0.25f, 1));
    EXPECT_EQ(handle->AnchorMin(), Vector2(0.25f, 0));
    // Zero is now at the top, so a quarter fills from 0.75 up to 1 and the handle sits at 1 - 0.25
    // = 0.75. The parts move on the change of direction, without a new value.
    s->SlideDirection(Slider::Direction::TopToBottom);
    EXPECT_EQ(fill->AnchorMin(), Vector2(0, 0.75f));
    EXPECT_EQ(fill->AnchorMax(), Vector2(1, 1));
    EXPECT_EQ(handle->AnchorMax(), Vector2(1, 0.75f));
}

TEST_F(UiWidgetTest, InputFieldKeepsOnlyValidCharacters) {
    using CT = InputField::ContentType;
    struct Case {
        CT type;
        // Zero means no limit.
        int limit;
        const char* in;
        const char* want;
    };
    // A minus sign counts only as the first kept character, and a decimal keeps its first point.
    // The limit counts characters, not bytes: three two-byte letters cut to 2 leave four bytes. It
    // also counts what is kept, so in "x-1-2" the dropped letter uses up none of the 2 places.
    const Case cases[] = {
        {CT::IntegerNumber, 0, "-12-3", "-123"},
        {CT::IntegerNumber, 0, "1.5", "15"},
        {CT::IntegerNumber, 0, "+7", "7"},
        {CT::DecimalNumber, 0, "-1.2.3", "-1.23"},
        {CT::DecimalNumber, 0, "a1,5", "15"},
        {CT::DecimalNumber, 0, ".5", ".5"},
        {CT::Standard, 0, "hi\tthere\n", "hithere"},
        {CT::Alphanumeric, 0, "a_b 9", "ab9"},
        {CT::Standard, 3, "abcdef", "abc"},
        {CT::Standard, 2, "\xc3\xa9\xc3\xa0\xc3\xbc", "\xc3\xa9\xc3\xa0"},
        {CT::IntegerNumber, 2, "x-1-2", "-1"},
        {CT::Standard, 0, "", ""},
    };
    for (const Case& c : cases) {
        auto* f = Make<InputField>();
        f->Content(c.type);
        f->CharacterLimit(c.limit);
        f->SetText(c.in);
        EXPECT_EQ(f->GetText(), c.want) << "input \"" << c.in << "\"";
    }
    EXPECT_THROW(Make<InputField>()->CharacterLimit(-1), ContentError);
}

TEST_F(UiWidgetTest, InputFieldTypingShowsTextAndPlaceholder) {
    auto* f = Make<InputField>();
    auto* shown = Make<Text>("text");
    auto* hint = Make<Text>("placeholder");
    f->TextComponent(shown);
    f->Placeholder(hint);
    f->CharacterLimit(4);
    EXPECT_TRUE(hint->Enabled());
    std::vector<std::string> changes, ends;
    f->OnValueChanged().AddListener([&](const std::string& t) { changes.push_back(t); });
    f->OnEndEdit().AddListener([&](const std::string& t) { ends.push_back(t); });

    f->ActivateInputField();
    f->TypeText("ab\xc3\xa9");
    f->TypeText("\b");  // removes the two-byte character whole
    // The text is "ab" again and the limit is 4, so c and d fit while e and f are dropped without
    // an event.
    f->TypeText("cdef");
    EXPECT_EQ(f->GetText(), "abcd");
    EXPECT_EQ(shown->GetText(), "abcd");
    EXPECT_FALSE(hint->Enabled());
    // There is one entry per character that changed the text, including the backspace, and not one
    // per TypeText call.
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab", "ab\xc3\xa9", "ab", "abc", "abcd"}));
    // The line break ends the edit in the middle of the string: the end is reported once and the
    // rest is ignored.
    f->TypeText("\nzz");
    EXPECT_FALSE(f->IsFocused());
    EXPECT_EQ(f->GetText(), "abcd") << "text after Enter is not typed";
    EXPECT_EQ(ends, (std::vector<std::string>{"abcd"}));
    f->SetText("abcd");
    EXPECT_EQ(changes.size(), 6u) << "setting the same text does not notify";
    f->SetText("");
    EXPECT_TRUE(hint->Enabled());
    f->ReadOnly(true);
    // Activating a read-only field does nothing, so it never gains the focus.
    f->ActivateInputField();
    EXPECT_FALSE(f->IsFocused());
}

TEST_F(UiWidgetTest, FocusedFieldDrawsAFrameAndACaretEvenWhenEmpty) {
    auto* f = Widget<InputField>("field", 10, 10, 200, 40);
    auto* shown = SceneObject::Create("text", f->GetTransform())->Add<Text>();
    PlaceAt(shown->GetSceneObject(), 10, 10, 200, 40);
    f->TextComponent(shown);
    struct Case {
        const char* text;
        bool focused;
        // Focused gives 1 background + 1 text + 4 frame sides = 6. Empty and unfocused leaves the
        // background alone, but empty and focused is 6 again, since a text entry is still needed
        // to carry the caret.
        std::size_t draws;  // background, text (when shown), four sides of the frame
        bool caret;
    };
    // One field serves all the cases in turn, so each case sets both the text and the focus and
    // takes nothing over from the one before.
    for (Case c : {Case{"Ann", false, 2, false},
                   {"Ann", true, 6, true},
                   {"", false, 1, false},
                   {"", true, 6, true}}) {
        SCOPED_TRACE(std::string(c.text) + (c.focused ? " focused" : ""));
        f->SetText(c.text);
        if (c.focused)
            f->ActivateInputField();
        else
            f->DeactivateInputField();
        DrawList list;
        list.Build(Vector2Int(540, 960));
        ASSERT_EQ(list.ui.size(), c.draws);
        bool caret = false;
        for (const UiDraw& d : list.ui) caret = caret || (d.kind == UiDraw::Kind::Text && d.caret);
        EXPECT_EQ(caret, c.caret);
        if (c.focused) {  // right after the background: the frame, around the field, not over it
            // The field's left edge is at x = 10, so the first frame side must start at 8 or
            // further left.
            EXPECT_LE(list.ui[1].rect.x, 10 - 2.0f);
        }
    }
}

TEST_F(UiWidgetTest, DropdownValueStaysInsideTheOptions) {
    auto* d = Make<Dropdown>();
    auto* caption = Make<Text>("caption");
    d->CaptionText(caption);
    std::vector<int> seen;
    d->OnValueChanged().AddListener([&](int i) { seen.push_back(i); });
    d->Value(3);
    EXPECT_EQ(d->Value(), 0) << "no options: 0";
    d->AddOptions({"easy", "normal", "hard"});
    EXPECT_EQ(caption->GetText(), "easy");
    // Indices outside the three options move to the nearest end, -1 to 0 and 5 to 2. The last pair
    // sets 2 when the value is 2 already, which is why three events are seen for four calls.
    const std::pair<int, int> cases[] = {{1, 1}, {-1, 0}, {5, 2}, {2, 2}};
    for (auto [set, want] : cases) {
        d->Value(set);
        EXPECT_EQ(d->Value(), want) << "set " << set;
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(caption->GetText(), "hard");
    // The value was 2 and the new list has one entry, so it falls back to 0. This adds no event:
    // the count is still 3 after the clearing below.
    d->Options({{"only", nullptr}});
    EXPECT_EQ(d->Value(), 0);
    d->ClearOptions();
    EXPECT_EQ(caption->GetText(), "");
    EXPECT_EQ(seen.size(), 3u) << "clearing does not notify";
    EXPECT_THROW(d->ItemScreenRect(0), IndexOutOfRangeError);
}

TEST_F(UiWidgetTest, ToggleAndImageValues) {
    auto* t = Make<Toggle>();
    auto* check = Make<UI::Image>("check");
    t->CheckGraphic(check);
    int events = 0;
    t->OnValueChanged().AddListener([&](bool) { ++events; });
    // A new toggle is on already, so this changes nothing and sends no event.
    t->IsOn(true);
    EXPECT_EQ(events, 0);
    t->IsOn(false);
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(check->Enabled());
    // The state word follows every change, also those made without notifying.
    auto* word = Make<Text>("state");
    // Attaching the label writes the current state at once. The toggle is off here, so the word
    // reads OFF before any further change.
    t->StateLabel(word, "ON", "OFF");
    EXPECT_EQ(word->GetText(), "OFF");
    t->OnPointerClick();
    EXPECT_EQ(word->GetText(), "ON");
    t->SetIsOnWithoutNotify(false);
    EXPECT_EQ(word->GetText(), "OFF");

    auto* img = Make<UI::Image>();
    // Fill amounts are clamped to 0 to 1, and NaN counts as 0 instead of throwing as the slider
    // does.
    const std::pair<float, float> fills[] = {{0.3f, 0.3f}, {-1, 0}, {1.5f, 1}, {std::nanf(""), 0}};
    for (auto [set, want] : fills) {
        img->FillAmount(set);
        EXPECT_FLOAT_EQ(img->FillAmount(), want) << set;
    }
    img->Method(UI::Image::FillMethod::Horizontal);
    // An origin of 2 is out of range for the horizontal method and is refused, not clamped.
    EXPECT_THROW(img->FillOrigin(2), ContentError);
}

TEST_F(UiWidgetTest, CopiesDropHandlersAndPointAtTheirOwnParts) {
    int clicks = 0;
    auto* b = Make<Button>("button");
    b->OnClick().AddListener([&] { ++clicks; });
    // Cloning a component copies the object it sits on and returns the matching component of the
    // copy. The listeners stay behind, so pressing the copy does not reach this test's counter.
    auto* copy = Objects::Clone(b);
    EXPECT_EQ(copy->OnClick().ListenerCount(), 0);
    copy->Press();
    EXPECT_EQ(clicks, 0);

    auto* t = Make<Toggle>("toggle");
    // The mark is a child of the toggle, so it is copied along with it, and the copy's reference
    // must then point to the copied child.
    auto* check = SceneObject::Create("check", t->GetTransform())->Add<UI::Image>();
    t->CheckGraphic(check);
    auto* tc = Objects::Clone(t);
    Graphic* copiedCheck = tc->GetTransform()->GetChild(0)->GetSceneObject()->Get<UI::Image>();
    EXPECT_EQ(tc->CheckGraphic(), copiedCheck);
    // Had the copy kept the old reference, switching it off would hide the original's mark.
    tc->IsOn(false);
    EXPECT_TRUE(check->Enabled()) << "the original's check mark is untouched";

    auto* f = Make<InputField>("field");
    f->ReadOnly(true);
    auto* fc = Objects::Clone(f);
    EXPECT_TRUE(fc->ReadOnly()) << "the field's own copy constructor keeps its settings";
    fc->ReadOnly(false);
    EXPECT_TRUE(f->ReadOnly());
}

TEST_F(UiWidgetTest, HandlersMayChangeTheListWhileRunning) {
    UiEvent<int> e;
    std::vector<int> calls;
    // The first handler needs the id of a listener that is added after it. It captures this
    // variable by reference and reads it when it runs, by which time the id is filled in.
    int second = 0;
    e.AddListener([&](int v) {
        calls.push_back(v);
        e.RemoveListener(second);
        e.AddListener([&](int w) { calls.push_back(100 + w); });
    });
    second = e.AddListener([&](int v) { calls.push_back(-v); });
    // The first handler removes the second and adds a third, yet the second still runs and the
    // third does not, because this call works on the listeners it started with.
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1, -1})) << "changes apply from the next call";
    calls.clear();
    e.Invoke(2);
    // The second listener is gone and the one added during the first call runs, giving 100 + 2 =
    // 102. The handler adds another one again here, which also has to wait, and removing the same
    // id twice has no effect.
    EXPECT_EQ(calls, (std::vector<int>{2, 102}));
}

}  // namespace
