// LevelCompleted.cpp: coin fly-in, count-up, banking of the earned coins and the next level.
#include "game/ui/LevelCompleted.h"

#include <algorithm>

#include "game/main/ExtensionData.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/ui/CanvasController.h"
#include "game/ui/Sound.h"
#include "platform/anim/Tween.h"
#include "platform/core/BackendInUse.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/math/MathUtil.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Runs the level-end panel: shows the results, flies coin icons to the HUD counter and banks the
// earned coins. OnStart fixes the starting balance and launches the coin routine; each clone
// scatters, pauses, then flies to the counter, and an arrival sets isFirstCoinIn, which lets
// OnFrame begin the count-up. Banking does not wait for the animation.
int LevelCompleted::TmpCoin() { return A::LS()->TmpCoin; }

void LevelCompleted::DataLC(int lvl, const std::vector<LeaderBoardData>& rows) {
    if (FormatTxt* l = level.Get()) l->Data(static_cast<float>(lvl));
    if (LeaderBoard* lb = leaderBoard.Get()) lb->Data(rows);
    if (UI::Text* place = placeTxt.Get()) {
        std::vector<LeaderBoardData> sorted = rows;
        LeaderBoardData::Sort(sorted);
        // The index is 0-based: 2 among 10 entries reads "PLACE 3 OF 10". A negative index, with
        // no player to place, blanks the label.
        const int p = LeaderBoardData::PlayerIdx(sorted);
        place->SetText(
            p < 0 ? "" : "PLACE " + std::to_string(p + 1) + " OF " + std::to_string(sorted.size()));
    }
    if (time > 0) A::Replay(time);
}

void LevelCompleted::OnStart() {
    tmpTxt->SetText(std::to_string(TmpCoin()));
    StartRoutine(AnimatedCoinCountCor());
    // Read once, before OnFrame starts writing the same key. Reading it again later would add the
    // earned coins a second time.
    startCoinNum = ExtensionTypeCast::I(::Data::Coin);
    shownCoins_ = startCoinNum;
}

// The stored balance is set to start plus earned rather than increased, so writing it every frame
// never adds the coins twice.
void LevelCompleted::OnFrame() {
    const int earned = TmpCoin();
    if (isFirstCoinIn) {
        // The timer runs at double speed, so the count takes half a second. From 100 with 40
        // earned, t = 0.5 shows 120. The sum is made in double, so it cannot overflow an int
        // before it is saturated.
        tmr += 2 * DT();
        const float t = std::clamp(tmr, 0.0f, 1.0f);
        const int shown = MathUtil::SaturatingToInt(startCoinNum + static_cast<double>(earned) * t);
        A::CC()->HudCoin(shown);
        // One tick per step of the count, but no more than one every kTickFrames: a fast
        // count-up is a rattle, not a tone.
        constexpr std::int64_t kTickFrames = 3;
        const std::int64_t frame = Time::FrameCount();
        if (shown != shownCoins_ && (lastTickFrame_ < 0 || frame - lastTickFrame_ >= kTickFrames)) {
            A::Sound(Sfx::CoinTick);
            lastTickFrame_ = frame;
        }
        // Updated even when the tick was held back, so skipped ticks are not made up later.
        shownCoins_ = shown;
    }
    // Saturates: a bank near the int maximum stops there instead of wrapping negative.
    ExtensionData::Set(::Data::Coin, MathUtil::SaturatingAdd(startCoinNum, earned));
}

Routine LevelCompleted::AnimatedCoinCountCor() {
    co_await WaitSeconds(1);
    // However many coins were earned, at most 20 fly.
    const int count = std::min(std::max(TmpCoin(), 0), 20);
    for (int i = 0; i < count; ++i) {
        // Staggers the launches instead of releasing all the coins at once.
        co_await WaitSeconds(0.001f);
        UI::Image* icon = CoinIcon.Checked();
        Transform* iconTf = icon->GetTransform();
        SceneObject* copy = Objects::Clone(icon->GetSceneObject(), iconTf->Position(),
                                           Quaternion::Identity(), iconTf->Parent());
        const float w = static_cast<float>(Engine::ScreenWidth());
        const float h = static_cast<float>(Engine::ScreenHeight());
        // Up to 15% of the screen each way: on a width of 1000, between -150 and 150.
        const Vector3 spread(Random::Range(-0.15f * w, 0.15f * w),
                             Random::Range(-0.15f * h, 0.15f * h), 0);
        // The tween may finish after the panel or the coin is gone, so the callback holds Refs and
        // checks the panel before using it.
        Ref<LevelCompleted> self(this);
        Ref<SceneObject> image(copy);
        Tween::Move(copy->GetTransform(), iconTf->Position() + spread, 0.2f)
            .OnComplete([self, image] {
                if (LevelCompleted* panel = self.Get())
                    panel->StartRoutine(panel->WaitAndMoveCoinsCor(image));
            });
    }
}

Routine LevelCompleted::WaitAndMoveCoinsCor(Ref<SceneObject> image) {
    co_await WaitSeconds(0.5f);
    SceneObject* coin = image.Get();
    // The coin may have been destroyed during the wait.
    if (!coin) co_return;
    // Taken after the wait, so the coin heads for where the counter is now.
    const Vector3 target = A::CC()->hudCoin->tf()->Position();
    Tween::Scale(coin->GetTransform(), Vector3(0.73f, 0.73f, 0.73f), 0.7f);
    Ref<LevelCompleted> self(this);
    Tween::Move(coin->GetTransform(), target, 0.7f).OnComplete([self, image] {
        // Each arrival sets this, but only the first has an effect. That is about 2.4 seconds
        // after OnStart: waits of 1 and 0.5, moves of 0.2 and 0.7. With no coins earned none fly,
        // and the count-up never starts.
        if (LevelCompleted* panel = self.Get()) panel->isFirstCoinIn = true;
        Objects::Destroy(image);
    });
}

void LevelCompleted::OnCloned(const CloneMap& map) {
    map.Remap(level);
    map.Remap(leaderBoard);
    map.Remap(tmpTxt);
    map.Remap(CoinIcon);
    map.Remap(placeTxt);
}
