// ButtonsAndSettingsTest.cpp: the typed buttons and the settings panel of the real "Main" scene,
// pressed through the pointer and typed into through the keyboard text events.
#include "../scenes/MainFixture.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/ui/CanvasController.h"
#include "game/ui/GameSettings.h"
#include "game/ui/UIButton.h"
#include "platform/backend/headless/HeadlessDevice.h"
#include "platform/core/Time.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRect.h"

namespace {

class SettingsTest : public MainTest {
protected:
    /// Presses the showing button of that type: a tap at its centre, seen in the next frame,
    /// and one frame more for the 0-second waits of pause and resume.
    void Press(UIButtonType type) {
        UIButton* b = UIButton::FirstShowing(type);
        ASSERT_NE(b, nullptr) << "no button of type " << static_cast<int>(type) << " shows";
        Vector3 c = b->ScreenCentre();
        backend.QueueTap(c.x, c.y);
        Frames(2);
    }
    /// The settings control of a key.
    static SceneObject* Control(Data key) {
        for (const PlayerPrefsData& d : A::GS()->datas)
            if (d.key == key) return d.go.Get();
        return nullptr;
    }
    /// Taps the control of a key (focusing an input field), then types `text` into it.
    void Type(Data key, const std::string& text) {
        Vector3 c = Centre(Control(key));
        backend.QueueTap(c.x, c.y);
        backend.QueueText(text);
        Frames(1);
    }
    static Vector3 Centre(SceneObject* o) {
        ::Rect r = UI::UiRect::Of(o)->ScreenRect();
        return Vector3(r.x + r.width / 2, r.y + r.height / 2, 0);
    }
    static std::string Text(Data key) { return Control(key)->Get<UI::InputField>()->GetText(); }
};

}  // namespace

TEST_F(SettingsTest, PauseSettingsDoneResumeAndReplayButtonsDoTheirActions) {
    Load(1);
    ASSERT_TRUE(A::IsPlaying());

    Press(UIButtonType::Pause);
    EXPECT_TRUE(A::IsPause());
    EXPECT_EQ(Time::TimeScale(), 0);

    // Settings over the pause, and back to the same pause: the board stays held.
    Press(UIButtonType::Settings);
    EXPECT_TRUE(A::IsSettings());
    EXPECT_TRUE(A::GS()->IsShowing());
    Press(UIButtonType::Done);
    EXPECT_TRUE(A::IsPause());
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_FALSE(A::GS()->IsShowing());

    Press(UIButtonType::Resume);
    EXPECT_TRUE(A::IsPlaying());
    EXPECT_EQ(Time::TimeScale(), 1);

    // Settings during play (the HUD's button): time stops, Done gives play back with time running.
    Press(UIButtonType::Settings);
    EXPECT_TRUE(A::IsSettings());
    EXPECT_EQ(Time::TimeScale(), 0);
    Press(UIButtonType::Done);
    EXPECT_TRUE(A::IsPlaying());
    EXPECT_EQ(Time::TimeScale(), 1);

    // Replay shows on the result panel and reloads the scene in the next frame.
    A::GameOver(false);
    Frames(2);
    const std::uint64_t before = A::LS()->InstanceId();
    Press(UIButtonType::Replay);
    Frames(1);
    EXPECT_NE(A::LS()->InstanceId(), before);
    EXPECT_TRUE(A::IsPlaying());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(SettingsTest, PlayButtonOnTheMenuStartsPlay) {
    Load(1);
    A::CC()->Show(A::CC()->menu.Get());
    GameController::State(GameState::Starting);
    Press(UIButtonType::Play);
    EXPECT_TRUE(A::IsPlaying());
    EXPECT_FALSE(A::CC()->menu->ActiveSelf());
}

TEST_F(SettingsTest, TypedCoinsAreSavedAndTextThatIsNoNumberSavesZero) {
    ExtensionData::Set(Data::Coin, 12);
    Load(1);
    Press(UIButtonType::Settings);
    EXPECT_EQ(Text(Data::Coin), "12") << "the row shows the live coin count";

    Type(Data::Coin, "\b\b250");
    EXPECT_EQ(Text(Data::Coin), "250");
    Press(UIButtonType::Save);
    EXPECT_EQ(GameController::Coin, 250);
    EXPECT_EQ(ExtensionData::Get<int>(Data::Coin), 250);

    Type(Data::Coin, "\b\b\babc");
    Press(UIButtonType::Save);
    EXPECT_EQ(GameController::Coin, 0);
    EXPECT_EQ(ExtensionData::Get<int>(Data::Coin), 0);

    // The name takes any text.
    Type(Data::PlayerName, "\b\b\b\b\b\bAnn");
    Press(UIButtonType::Save);
    EXPECT_EQ(ExtensionData::Get<std::string>(Data::PlayerName), "Ann");
}

TEST_F(SettingsTest, ClearDeletesEveryEntryAndResetsTheRowsToTheDefaults) {
    ExtensionData::Set(Data::IsVibration, false);
    ExtensionData::Set(Data::Coin, 40);
    Prefs::SetInt("level_zero", 1);
    Load(1);
    Press(UIButtonType::Settings);
    auto* toggle = Control(Data::IsVibration)->Get<UI::Toggle>();
    EXPECT_FALSE(toggle->IsOn());

    Press(UIButtonType::Clear);
    EXPECT_FALSE(Prefs::HasKey("level_zero"));
    EXPECT_FALSE(Prefs::HasKey("Coin"));
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(GameController::IsVibration);
    EXPECT_EQ(Text(Data::Coin), "0");
    EXPECT_EQ(GameController::Coin, 0);
    EXPECT_EQ(Text(Data::Level), "1");
}

TEST_F(SettingsTest, TheLevelFieldRefusesLevelsBelowOneAndClampsHugeOnes) {
    ExtensionData::Set(Data::Coin, 5);
    Load(1);
    Press(UIButtonType::Settings);
    auto* text = Control(Data::Level)->Get<UI::InputField>()->TextComponent();
    const Color shown = text->GetColor();
    Type(Data::Coin, "\b7");
    for (const char* typed : {"\b", "\b0", "\b-3", "\b-"}) {
        SCOPED_TRACE(typed);
        Type(Data::Level, typed);
        Press(UIButtonType::Save);
        EXPECT_TRUE(A::GS()->FieldInvalid(Data::Level));
        EXPECT_NE(text->GetColor(), shown) << "the field shows it is invalid";
        EXPECT_EQ(ExtensionData::Get<int>(Data::Level), 1) << "nothing is saved";
        EXPECT_EQ(ExtensionData::Get<int>(Data::Coin), 5) << "not even the other rows";
        Type(Data::Level, "\b\b\b1");
    }
    Type(Data::Level, "\b99999999999999");
    Press(UIButtonType::Save);
    EXPECT_FALSE(A::GS()->FieldInvalid(Data::Level));
    EXPECT_EQ(text->GetColor(), shown);
    EXPECT_EQ(ExtensionData::Get<int>(Data::Level), 2147483647);
    EXPECT_EQ(ExtensionData::Get<int>(Data::Coin), 7);
}

// A level below 1 can still come from outside the panel: the next load reports it.
TEST_F(SettingsTest, ASavedLevelBelowOneIsReportedAtTheNextLoadAndPlayGoesOn) {
    Load(1);
    ExtensionData::Set(Data::Level, 0);
    ASSERT_EQ(Errors(), 0);

    A::Replay(0);
    Frames(3);
    int reported = 0;
    for (const Entry& e : log)
        reported += e.message.find("saved level 0 selects no level asset") != std::string::npos;
    EXPECT_EQ(reported, 1);
    // The frame loop and the screens go on, so the player can put the level right.
    EXPECT_TRUE(A::IsPlaying());
    Press(UIButtonType::Settings);
    EXPECT_TRUE(A::IsSettings());
    Type(Data::Level, "\b3");
    Press(UIButtonType::Save);
    Press(UIButtonType::Done);
    A::Replay(0);
    Frames(3);
    EXPECT_EQ(A::LS()->levelIndex, 2);
    EXPECT_EQ(reported, 1);
}

TEST_F(SettingsTest, TheSoundSwitchIsSavedOnItsOwnAndSilencesTheButtons) {
    Load(1);
    ASSERT_TRUE(GameController::IsSound);
    RecordingSpeaker& speaker = backend.GetSpeaker();
    speaker.Clear();
    Press(UIButtonType::Settings);
    ASSERT_EQ(speaker.Log().size(), 1u);
    EXPECT_EQ(speaker.Log()[0].name, "Button");

    auto* sound = Control(Data::IsSound)->Get<UI::Toggle>();
    ASSERT_TRUE(sound->IsOn());
    Vector3 c = Centre(Control(Data::IsSound));
    backend.QueueTap(c.x, c.y);
    Frames(1);
    EXPECT_FALSE(sound->IsOn());
    Press(UIButtonType::Save);
    EXPECT_EQ(Prefs::GetInt("IsSound", -7), 0);
    EXPECT_FALSE(GameController::IsSound);
    EXPECT_EQ(Prefs::GetInt("IsVibration", -7), 1) << "vibration keeps its own value";
    EXPECT_TRUE(GameController::IsVibration);

    speaker.Clear();
    Press(UIButtonType::Done);
    EXPECT_TRUE(speaker.Log().empty());
}
