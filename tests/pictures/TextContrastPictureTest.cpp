// Every text of the HUD, the panels and the loading screen reads against what is drawn around
// its letters (a contrast ratio of at least 4.5:1) and is at least 11 pixels high on a 360x640
// phone. The text runs come from the frame's draw list; each one is drawn alone to find its
// letters, and the real picture is measured there and in the band of pixels touching them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "../backend/OffscreenFixture.h"
#include "../game/scenes/MainFixture.h"
#include "game/main/A.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/GridManager.h"
#include "game/scenes/LoadingScene.h"
#include "game/ui/CanvasController.h"
#include "game/ui/GameOver.h"
#include "game/ui/GameSettings.h"
#include "game/ui/LeaderBoard.h"
#include "game/ui/LevelCompleted.h"
#include "platform/backend/headless/HeadlessDevice.h"
#include "platform/math/ColorUtility.h"
#include "platform/packages/nuvari/VeltricNuvari.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace {

constexpr float kMinContrast = 4.5f;
constexpr float kMinPixels = 11;  // letter size at 360x640
// Pixels of the band around the letters that may fall short: where two runs' letters meet, or
// where the band reaches a neighbouring edge of the same backing.
constexpr float kAllowedShort = 0.03f;

float Luminance(const Rgb& p) { return ColorUtility::RelativeLuminance(Color(p.r, p.g, p.b, 1)); }

class TextContrastTest : public OffscreenTest<MainTest> {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        if (IsSkipped()) return;
        backend.KeepDrawLists(true);
        backend.Resize(360, 640);
        Assets::SetFolderOverride("LevelData", "");  // the shipped levels
    }

    /// Sends a few units that can leave, then lets them walk: the HUD as it looks mid-play.
    void PlayALittle() {
        for (int sent = 0; sent < 2; ++sent) {
            ASSERT_TRUE(RunUntil([&] { return !GM()->Finding() && AnyTableFree(); }, 120))
                << "no table came free for tap " << sent + 1;
            Food* pick = nullptr;
            for (Food* f : BoardUnits())
                if (Board::MarkedToLeave(f)) pick = pick ? pick : f;
            ASSERT_TRUE(pick);
            TapUnit(pick);
        }
        Frames(90);
        ASSERT_TRUE(A::IsPlaying());
    }

    /// Measures every text run of the frame just presented; one failure per run that falls
    /// short, named by its text.
    void ExpectReadable(const std::string& screen) {
        SCOPED_TRACE(screen);
        const Image picture = ScreenCapture::CaptureScreenshotAsImage();
        if (const char* dir = std::getenv("TAPSERVE_PICTURES"))  // to look at them
            ImageCodec::WritePngFile(std::string(dir) + "/" + screen + ".png", picture);
        const DrawList list = backend.LastDrawList();
        int measured = 0;
        for (std::size_t i = 0; i < list.ui.size(); ++i) {
            const UiDraw& run = list.ui[i];
            if (run.kind != UiDraw::Kind::Text || run.text.empty() || run.color.a <= 0) continue;
            const std::vector<float> ink = Letters(list, run);
            const Rect box = InkBox(ink, picture.width, picture.height);
            if (!(box.width > 0) || Covered(list, i, box)) continue;
            ++measured;
            SCOPED_TRACE("text \"" + run.text + "\"");
            EXPECT_GE(run.pixelSize, kMinPixels);
            MeasureContrast(picture, ink);
        }
        EXPECT_GT(measured, 0) << "no text on screen";
    }

    /// Coverage (0..1) of the run's letters alone, per pixel, rows from the top.
    std::vector<float> Letters(const DrawList& frame, const UiDraw& run) {
        DrawList alone;
        alone.screen = frame.screen;
        UiDraw d = run;
        d.color = Color::White();
        d.rim = 0;
        d.caret = false;
        alone.ui.push_back(d);
        pictures->Draw(alone, alone.screen);
        Image img;
        EXPECT_TRUE(pictures->ReadPixels(img));
        std::vector<float> out(std::size_t(img.width) * std::size_t(img.height));
        for (std::size_t p = 0; p < out.size(); ++p) out[p] = img.rgba[4 * p] / 255.0f;
        return out;
    }

    static Rect InkBox(const std::vector<float>& ink, int w, int h) {
        int x0 = w, y0 = h, x1 = -1, y1 = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (ink[std::size_t(y * w + x)] >= 0.5f)
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y),
                    y1 = std::max(y1, y);
        if (x1 < 0) return Rect(0, 0, 0, 0);
        // Back to pixels from the bottom-left, as the draw list has them.
        return Rect(float(x0), float(h - 1 - y1), float(x1 - x0 + 1), float(y1 - y0 + 1));
    }

    /// Hidden or dimmed on purpose: a plain quad drawn later that covers the letters with at
    /// least half alpha (a panel over the HUD).
    static bool Covered(const DrawList& list, std::size_t i, const Rect& box) {
        for (std::size_t j = i + 1; j < list.ui.size(); ++j) {
            const UiDraw& q = list.ui[j];
            if (q.kind != UiDraw::Kind::Quad || q.sprite || q.texture || q.color.a < 0.5f) continue;
            if (q.rect.x <= box.x && q.rect.y <= box.y && q.rect.XMax() >= box.XMax() &&
                q.rect.YMax() >= box.YMax())
                return true;
        }
        return false;
    }

    /// The letters against the band just outside them: every pixel next to one that is at least
    /// half letter.
    static void MeasureContrast(const Image& picture, const std::vector<float>& ink) {
        const int w = picture.width, h = picture.height;
        std::vector<char> band(ink.size(), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (ink[std::size_t(y * w + x)] < 0.5f) continue;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        if (ink[std::size_t(ny * w + nx)] <= 0.05f)
                            band[std::size_t(ny * w + nx)] = 1;
                    }
            }
        MeasureAgainstBand(picture, ink, band, "around the letters");
    }
    /// Every shown row of a leaderboard, by kind (the player's, a bot's): its name and score
    /// read against the row's own band, not only against a rim. At a phone's scale a rim is as
    /// thick as the strokes it rims; letters that need it to stand out read poorly there.
    void ExpectRowsReadOnTheirBands(const LeaderBoard& board, const std::string& screen) {
        SCOPED_TRACE(screen);
        Frames(1);  // a fresh picture: measuring draws over the last one
        const Image picture = ScreenCapture::CaptureScreenshotAsImage();
        const DrawList list = backend.LastDrawList();
        const int w = picture.width, h = picture.height;
        // Pixel p of a picture row from the top, for x and y from the bottom-left.
        auto index = [&](int x, int y) { return std::size_t((h - 1 - y) * w + x); };
        auto keep = [&](std::vector<char>& band, const Rect& r, int grow, char value) {
            for (int y = std::max(0, int(r.y) - grow); y < std::min(h, int(r.YMax()) + grow); ++y)
                for (int x = std::max(0, int(r.x) - grow); x < std::min(w, int(r.XMax()) + grow);
                     ++x)
                    band[index(x, y)] = value;
        };
        std::vector<LeaderBoardData> rows = LeaderBoardData::GetDatas();
        LeaderBoardData::Sort(rows);
        bool measured[2] = {false, false};  // bot rows, the player's row
        for (std::size_t r = 0; r < board.Places().size() && r < rows.size(); ++r) {
            const LeaderBoardUIData& row = board.Places()[r];
            if (!row.bgImg->GetSceneObject()->ActiveInHierarchy()) continue;
            const bool player = rows[r].isPlayer;
            SCOPED_TRACE(std::string(player ? "player" : "bot") + " row " + std::to_string(r));
            // The band is the row clear of its letters, their rims and its colour mark; its
            // edge pixels blend with what lies around it.
            const Rect rowRect = UI::UiRect::Of(row.bgImg->GetSceneObject())->ScreenRect();
            std::vector<char> band(std::size_t(w) * std::size_t(h), 0);
            keep(band, rowRect, -1, 1);
            if (const UI::Image* mark = row.colImg.Get())
                keep(band, UI::UiRect::Of(mark->GetSceneObject())->ScreenRect(), 1, 0);
            std::vector<std::vector<float>> inks;
            for (const UI::Text* text : {row.nameTxt.Get(), row.scoreTxt.Get()}) {
                const UiDraw* run = nullptr;
                for (const UiDraw& d : list.ui)
                    if (d.kind == UiDraw::Kind::Text && d.text == text->GetText() &&
                        rowRect.Contains(d.rect.Center()))
                        run = &d;
                ASSERT_TRUE(run) << "no run for \"" << text->GetText() << "\"";
                inks.push_back(Letters(list, *run));
                const int reach = int(std::ceil(run->rim)) + 2;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        if (inks.back()[index(x, y)] >= 0.05f)
                            keep(band, Rect(float(x), float(y), 1, 1), reach, 0);
            }
            for (std::size_t t = 0; t < inks.size(); ++t) {
                SCOPED_TRACE(t == 0 ? "name" : "score");
                MeasureAgainstBand(picture, inks[t], band, "of the row");
            }
            measured[player] = true;
        }
        EXPECT_TRUE(measured[0]) << "no bot row shown";
        EXPECT_TRUE(measured[1]) << "no player row shown";
    }

    /// The letters' colour as drawn (the median of the pixels wholly inside them) against every
    /// pixel of the band; both are indexed as the picture is, rows from the top.
    static void MeasureAgainstBand(const Image& picture, const std::vector<float>& ink,
                                   const std::vector<char>& band, const char* where) {
        auto at = [&](std::size_t p) {
            const std::uint8_t* c = &picture.rgba[4 * p];
            return Luminance({c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f});
        };
        std::vector<float> letters;
        for (std::size_t p = 0; p < ink.size(); ++p)
            if (ink[p] >= 0.95f) letters.push_back(at(p));
        ASSERT_FALSE(letters.empty());
        std::nth_element(letters.begin(), letters.begin() + long(letters.size() / 2),
                         letters.end());
        const float text = letters[letters.size() / 2];
        int total = 0, shortOf = 0;
        float worst = 21;
        for (std::size_t p = 0; p < band.size(); ++p) {
            if (!band[p]) continue;
            const float ratio = ColorUtility::ContrastRatio(text, at(p));
            ++total;
            shortOf += ratio < kMinContrast;
            worst = std::min(worst, ratio);
        }
        ASSERT_GT(total, 0);
        EXPECT_LE(float(shortOf), kAllowedShort * float(total))
            << shortOf << " of " << total << " pixels " << where << " are under " << kMinContrast
            << ":1 against the letters (worst " << worst << ":1)";
    }
};

TEST_F(TextContrastTest, HudMidPlayOnLevels2_11And24) {
    for (int level : {2, 11, 24}) {
        Load(level, 10);
        PlayALittle();
        ExpectReadable("hud-level-" + std::to_string(level));
        ExpectRowsReadOnTheirBands(*A::CC()->hudLeaderBoard, "hud rows");
    }
}

TEST_F(TextContrastTest, PauseAndSettingsPanels) {
    Load(2, 10);
    A::CC()->Pause(0);
    Frames(2);
    ASSERT_TRUE(A::IsPause());
    ExpectReadable("pause");
    A::GS()->Settings();
    Frames(2);
    ExpectReadable("settings");

    // The name field with the keyboard: a frame around it, and a caret after the name.
    auto* name = A::GS()->datas.at(0).go->Get<UI::InputField>();
    ASSERT_TRUE(name);
    const Rect field = UI::UiRect::Of(name->GetSceneObject())->ScreenRect();
    // The right-most dark pixel on the field's middle line.
    auto lastInk = [&](const Image& picture) {
        float last = 0;
        for (float x = field.x + 2; x < field.XMax() - 2; ++x)
            if (Luminance(PixelAt(picture, x, field.y + field.height / 2)) < 0.1f) last = x;
        return last;
    };
    Frames(1);  // the measuring drew over the last picture
    const float unfocused = lastInk(ScreenCapture::CaptureScreenshotAsImage());
    UI::EventSystem::SetSelected(name);
    Frames(1);
    ASSERT_TRUE(name->IsFocused());
    ExpectReadable("settings-typing");
    Frames(1);
    const Image picture = ScreenCapture::CaptureScreenshotAsImage();
    const Rgb frame = PixelAt(picture, field.x - 1, field.y + field.height / 2);
    EXPECT_GT(frame.r, 0.9f);
    EXPECT_LT(frame.b, 0.3f) << "no focus frame left of the field";
    EXPECT_GE(lastInk(picture), unfocused + 2) << "no caret after the name";
}

TEST_F(TextContrastTest, WinAndLossPanels) {
    Load(11, 10);
    PlayALittle();
    A::LevelCompleted();
    Frames(90);  // the panel, its coins landing and counting up
    ExpectReadable("win");
    Frames(80);  // the confetti gone
    ExpectRowsReadOnTheirBands(*A::CC()->levelCompleted->leaderBoard, "win rows");

    Load(11, 10);
    PlayALittle();
    A::GameOver(true);
    Frames(30);
    ExpectReadable("loss");
    ExpectRowsReadOnTheirBands(*A::CC()->gameOverComplete->leaderBoard, "loss rows");
}

TEST_F(TextContrastTest, LoadingScreen) {
    RegisterScenes();
    VeltricNuvari::Api().HoldReady(true);
    Scenes::Load(kLoadingSceneName);
    for (int frame : {2, 60}) {  // as it starts, and at the pulse's faintest
        Frames(frame == 2 ? 2 : 58);
        ExpectReadable("loading-" + std::to_string(frame));
    }
    VeltricNuvari::Api().HoldReady(false);
}

}  // namespace
