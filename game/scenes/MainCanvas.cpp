// MainCanvas.cpp: the interface layout of "Main" and the wiring of its references.
#include "game/scenes/MainCanvas.h"

#include <cmath>
#include <string>
#include <tuple>

#include "game/scenes/CanvasParts.h"
#include "game/scenes/MainLooks.h"
#include "game/ui/Burst.h"
#include "game/ui/CanvasController.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/GameOver.h"
#include "game/ui/GameSettings.h"
#include "game/ui/HintButton.h"
#include "game/ui/LeaderBoard.h"
#include "game/ui/LevelBar.h"
#include "game/ui/LevelCompleted.h"
#include "game/ui/Sting.h"
#include "game/ui/UIButton.h"
#include "game/ui/Widgets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRect.h"

namespace {

using namespace CanvasParts;

// Layout units are those of a 1080x1920 reference screen.
// The settings panel, which may open over the pause panel, hides what lies under it.
const Color kSettingsPanel(0.08f, 0.08f, 0.11f, 0.96f);
const Color kDarkInk(0.08f, 0.08f, 0.1f, 1);
const Color kCoin(1, 0.8f, 0.1f, 1);
const Color kBarBack(0.2f, 0.2f, 0.25f, 1);
const Color kBarFill(0.3f, 0.85f, 0.35f, 1);
const Color kBarBest(0.95f, 0.75f, 0.2f, 0.6f);
// Result boards: the height of a row, and how high the won panel's earned coins sit.
constexpr float kResultRow = 78;
constexpr float kCoinRow = 0.26f;

// Rows are the board's direct children: a background image with the name text (child 0) and
// the score text (child 1).
// White letters on a solid band (the game controller's row colours), with the character's
// colour on a mark before the name (child 2). No rim: at a small screen's scale a rim is
// thicker than the strokes it rims, and a dark rim on a dark band hides them.
LeaderBoard* Board(const std::string& name, Transform* parent, const Vector2& pos, bool isHud,
                   int rows, float rowHeight, float width) {
    SceneObject* o = Element(name, parent, Vector2(0.5f, 0.5f), pos,
                             Vector2(width, static_cast<float>(rows) * rowHeight));
    if (isHud) {
        UI::UiRect* rt = UI::UiRect::Of(o);
        rt->AnchorMin(Vector2(0, 1));
        rt->AnchorMax(Vector2(0, 1));
        rt->Pivot(Vector2(0, 1));
        rt->AnchoredPosition(pos);
    }
    // A margin keeps the letters off the row's ends. One line each: a name too long for its
    // row is cut short with an ellipsis rather than broken in two or run over the score.
    // The HUD's scores are one level's buyers, two digits on every shipped level.
    const float margin = 10, scoreWidth = isHud ? 48 : 60;
    // The mark: a square before the name on the result boards; on the HUD's narrow rows a
    // stripe along the row's left edge, which leaves the names nearly the whole row (a wider
    // board would cover the left line and shrink the board's framing).
    const Vector2 mark =
        isHud ? Vector2(8, rowHeight - 4) : Vector2(1, 1) * std::round(rowHeight * 0.36f);
    const float markLeft = isHud ? 0 : margin;
    const float nameLeft = markLeft + mark.x + (isHud ? 0.8f : 1.5f) * margin;
    const float nameWidth = width - nameLeft - 2 * margin - scoreWidth;
    const int fontSize = static_cast<int>(rowHeight * 0.56f);
    for (int i = 0; i < rows; ++i) {
        SceneObject* row = SceneObject::Create("Row" + std::to_string(i), o->GetTransform());
        UI::UiRect* rt = UI::UiRect::Of(row);
        rt->AnchorMin(Vector2(0, 1));
        rt->AnchorMax(Vector2(1, 1));
        rt->Pivot(Vector2(0.5f, 1));
        rt->SizeDelta(Vector2(0, rowHeight - 4));
        rt->AnchoredPosition(Vector2(0, -static_cast<float>(i) * rowHeight));
        AddImage(row, Color(0, 0, 0, 0.4f));
        for (auto [name, anchor, x, w, align] :
             {std::tuple{"Name", 0.0f, nameLeft + nameWidth / 2, nameWidth, TextAnchor::MiddleLeft},
              std::tuple{"Score", 1.0f, -margin - scoreWidth / 2, scoreWidth,
                         TextAnchor::MiddleRight}}) {
            UI::Text* t = AddText(Element(name, row->GetTransform(), Vector2(anchor, 0.5f),
                                          Vector2(x, 0), Vector2(w, rowHeight)),
                                  "", fontSize, align);
            t->HorizontalWrap(UI::Text::HorizontalOverflow::Shorten);
        }
        AddImage(Element("Colour", row->GetTransform(), Vector2(0, 0.5f),
                         Vector2(markLeft + mark.x / 2, 0), mark),
                 Color::White());
    }
    auto* board = o->Add<LeaderBoard>();
    board->isHud = isHud;
    board->nameChild = "0";
    board->scoreChild = "1";
    board->colChild = "2";
    board->nameFormat = isHud ? "(place). (name)" : "(name)";
    return board;
}

LevelBar* BuildLevelBar(Transform* parent) {
    SceneObject* o =
        Element("LevelBar", parent, Vector2(0.5f, 1), Vector2(0, -250), Vector2(640, 40));
    Transform* t = o->GetTransform();
    auto* bar = o->Add<LevelBar>();
    auto image = [t](const std::string& name, const Vector2& pos, const Vector2& size,
                     const Color& col) {
        return Ref<UI::Image>(AddImage(Element(name, t, Vector2(0.5f, 0.5f), pos, size), col));
    };
    bar->bgImg = image("Bg", Vector2(0, 0), Vector2(640, 40), kBarBack);
    bar->bstImg = image("BestFill", Vector2(0, 0), Vector2(640, 40), kBarBest);
    bar->scrImg = image("ScoreFill", Vector2(0, 0), Vector2(640, 40), kBarFill);
    for (UI::Image* fill : {bar->bstImg.Get(), bar->scrImg.Get()}) {
        fill->ImageType(UI::Image::Type::Filled);
        fill->Method(UI::Image::FillMethod::Horizontal);
        fill->FillAmount(0);
    }
    bar->scrPtrImg = image("ScorePointer", Vector2(-320, 30), Vector2(20, 20), kBarFill);
    bar->bstPtrImg = image("BestPointer", Vector2(-320, -30), Vector2(20, 20), kBarBest);
    bar->nxtLvlImg = image("NextLevelBadge", Vector2(370, 0), Vector2(80, 80), kBarBack);
    image("CurLevelBadge", Vector2(-370, 0), Vector2(80, 80), kBarFill);
    bar->curLvlTxt = Ref<UI::Text>(
        Label("CurLevel", t, Vector2(0.5f, 0.5f), Vector2(-370, 0), Vector2(80, 80), "", 44));
    bar->curLvlTxt->SetColor(kDarkInk);  // white would not read on the light green
    // Its badge turns the fill's light green once the level is won: the rim reads on both.
    bar->nxtLvlTxt = Ref<UI::Text>(Rimmed(
        Label("NextLevel", t, Vector2(0.5f, 0.5f), Vector2(370, 0), Vector2(80, 80), "", 44)));
    bar->lvlTxt = Ref<UI::Text>(
        Rimmed(Label("Caption", t, Vector2(0.5f, 0.5f), Vector2(0, 70), Vector2(500, 70), "", 52)));
    bar->dataTxt = Ref<UI::Text>(
        Rimmed(Label("Progress", t, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(600, 40), "", 34)));
    return bar;
}

// The hint button at the bottom left, and the line it says "no way" with.
void BuildHint(Transform* hud) {
    SceneObject* o =
        Element("HintButton", hud, Vector2(0, 0), Vector2(110, 110), Vector2(140, 140));
    AddImage(o, Color(0.95f, 0.7f, 0.15f, 1), true);
    o->Add<UI::Button>();
    AddText(Stretched("Label", o->GetTransform()), "?", 80)->SetColor(kDarkInk);
    auto* hint = o->Add<HintButton>();
    hint->message = Ref<UI::Text>(Rimmed(
        Label("HintMessage", hud, Vector2(0.5f, 0), Vector2(0, 280), Vector2(1000, 100), "", 48)));
}

// A labelled row of the settings panel whose control object is named after its kind.
SceneObject* SettingsRow(Transform* panel, int index, const std::string& label,
                         const std::string& kind) {
    // Rows go down from 560 above the panel's centre in steps of 150: index 0 is at 560, index 3
    // at 110 and index 5 at -190. Controls are 110 high, which leaves 40 between them.
    const float y = 560 - 150.0f * static_cast<float>(index);
    Label(label + "Label", panel, Vector2(0.5f, 0.5f), Vector2(-250, y), Vector2(400, 110), label,
          52);
    // Names can repeat, as three rows have an "InputField", so a control is told apart by its
    // entry in the settings' list and not by its name.
    SceneObject* control =
        Element(kind, panel, Vector2(0.5f, 0.5f), Vector2(200, y), Vector2(460, 110));
    return control;
}

UI::InputField* SettingsInput(SceneObject* o, UI::InputField::ContentType content) {
    AddImage(o, Color(1, 1, 1, 0.9f), true);
    auto* input = o->Add<UI::InputField>();
    UI::Text* text = AddText(Stretched("Text", o->GetTransform()), "", 52);
    text->SetColor(Color::Black());
    input->TextComponent(text);
    input->Content(content);
    input->CharacterLimit(16);
    return input;
}

void BuildSettings(Transform* parent) {
    SceneObject* root = Stretched("Settings", parent);
    auto* settings = root->Add<GameSettings>();
    // The panel is the first child; the component hides it at creation.
    SceneObject* panel = Panel("SettingsPanel", root->GetTransform(), true);
    panel->Get<UI::Image>()->SetColor(kSettingsPanel);
    Transform* pt = panel->GetTransform();
    Label("Title", pt, Vector2(0.5f, 0.88f), Vector2(0, 0), Vector2(800, 140), "SETTINGS", 96);
    auto row = [&](Data key, const std::string& label, const std::string& kind) {
        SceneObject* control =
            SettingsRow(pt, static_cast<int>(settings->datas.size()), label, kind);
        settings->datas.push_back({key, Ref<SceneObject>(control)});
        return control;
    };
    using Content = UI::InputField::ContentType;
    SettingsInput(row(Data::PlayerName, "NAME", "InputField"), Content::Standard);
    SceneObject* level = row(Data::Level, "LEVEL", "InputField");
    SettingsInput(level, Content::IntegerNumber);
    // The board in play stays; a saved level is what the next load plays.
    Label("LevelNote", pt, Vector2(0.5f, 0.5f),
          UI::UiRect::Of(level)->AnchoredPosition() + Vector2(0, -75), Vector2(460, 40),
          "from the next level on", 34);
    SettingsInput(row(Data::Coin, "COINS", "InputField"), Content::IntegerNumber);

    SceneObject* score = row(Data::Score, "SCORE", "Slider");
    AddImage(score, kBarBack, true);
    SceneObject* fill = Stretched("Fill", score->GetTransform());
    AddImage(fill, kBarFill);
    auto* slider = score->Add<UI::Slider>();
    slider->MaxValue(10000);
    slider->WholeNumbers(true);
    slider->FillRect(UI::UiRect::Of(fill));

    // The box alone does not say which state is which: the word beside it does.
    auto toggleRow = [&](Data key, const std::string& label) {
        SceneObject* control = row(key, label, "Toggle");
        AddImage(control, kBarBack, true);
        SceneObject* check = Element("Checkmark", control->GetTransform(), Vector2(0, 0.5f),
                                     Vector2(65, 0), Vector2(90, 90));
        auto* toggle = control->Add<UI::Toggle>();
        toggle->CheckGraphic(AddImage(check, kBarFill));
        UI::Text* state = AddText(Element("State", control->GetTransform(), Vector2(0.5f, 0.5f),
                                          Vector2(55, 0), Vector2(300, 110)),
                                  "", 52);
        toggle->StateLabel(state, "ON", "OFF");
    };
    toggleRow(Data::IsVibration, "VIBRATION");
    toggleRow(Data::IsSound, "SOUND");

    SceneObject* skin = row(Data::PlayerSkinIdx, "SKIN", "Dropdown");
    AddImage(skin, Color(1, 1, 1, 0.9f), true);
    auto* dropdown = skin->Add<UI::Dropdown>();
    UI::Text* caption = AddText(Stretched("Label", skin->GetTransform()), "", 52);
    caption->SetColor(Color::Black());
    dropdown->CaptionText(caption);
    dropdown->AddOptions({"CLASSIC", "CHEF", "ROBOT", "CAT"});

    toggleRow(Data::IsReducedMotion, "LESS MOTION");

    AddButton("SaveButton", pt, Vector2(0.5f, 0.12f), Vector2(-330, 0), Vector2(300, 140), "SAVE",
              UIButtonType::Save);
    AddButton("ClearButton", pt, Vector2(0.5f, 0.12f), Vector2(0, 0), Vector2(300, 140), "CLEAR",
              UIButtonType::Clear);
    AddButton("DoneButton", pt, Vector2(0.5f, 0.12f), Vector2(330, 0), Vector2(300, 140), "DONE",
              UIButtonType::Done);
}

// The start menu: visible until play starts on the first frame.
void BuildMenu(Transform* rt, CanvasController* cc) {
    SceneObject* menu = Panel("Menu", rt, true);
    Label("Title", menu->GetTransform(), Vector2(0.5f, 0.7f), Vector2(0, 0), Vector2(900, 160),
          "TAP TO PLAY", 96)
        ->GetSceneObject()
        ->Add<BlinkText>();
    SceneObject* nameObj = Element("PlayerName", menu->GetTransform(), Vector2(0.5f, 0.5f),
                                   Vector2(0, 0), Vector2(700, 110));
    AddImage(nameObj, Color(1, 1, 1, 0.9f), true);
    auto* input = nameObj->Add<UI::InputField>();
    UI::Text* inputText = AddText(Stretched("Text", nameObj->GetTransform()), "", 56);
    inputText->SetColor(Color::Black());
    input->TextComponent(inputText);
    input->CharacterLimit(16);
    AddButton("PlayButton", menu->GetTransform(), Vector2(0.5f, 0.35f), Vector2(0, 0),
              Vector2(480, 150), "PLAY", UIButtonType::Play);
    AddButton("SettingsButton", menu->GetTransform(), Vector2(0.5f, 0.25f), Vector2(0, 0),
              Vector2(480, 150), "SETTINGS", UIButtonType::Settings);
    cc->menu = Ref<SceneObject>(menu);
}

// The HUD; returns its transform, which the run's coin counter joins later.
Transform* BuildHud(Transform* rt, CanvasController* cc) {
    SceneObject* hud = Stretched("Hud", rt);
    Transform* ht = hud->GetTransform();
    cc->hud = Ref<SceneObject>(hud);
    // Only what play changes is shown: the level bar here, the coins above every panel (below).
    // Score, best, kills, life, diamonds and a countdown are left unassigned: nothing in this
    // game moves them.
    cc->hudLevelBar = Ref<LevelBar>(BuildLevelBar(ht));

    cc->hudLeaderBoard =
        Ref<LeaderBoard>(Board("LeaderBoard", ht, Vector2(20, -300), true, 5, 62, 300));

    AddButton("PauseButton", ht, Vector2(1, 0), Vector2(-110, 110), Vector2(140, 140), "II",
              UIButtonType::Pause);
    AddButton("SettingsButton", ht, Vector2(1, 0), Vector2(-270, 110), Vector2(140, 140), "SET",
              UIButtonType::Settings, 40);
    BuildHint(ht);
    return ht;
}

// The tutorial pointer: placed over the first tutorial unit while level 1 is played. The hand
// circles a little around the pointed place, so the eye finds it.
void BuildTutorialCursor(Transform* rt, CanvasController* cc) {
    SceneObject* cursor = Element("Cursor", rt, Vector2(0, 0), Vector2(0, 0), Vector2(120, 120));
    SceneObject* hand =
        Element("Hand", cursor->GetTransform(), Vector2(0, 0), Vector2(0, 0), Vector2(120, 120));
    AddImage(hand, Color::White())->SetSprite(MainLooks::PointingHand());
    UI::UiRect::Of(hand)->Pivot(Vector2(0.3f, 1));
    auto* circling = cursor->Add<TutorialHand>();
    circling->handTf = Ref<Transform>(hand->GetTransform());
    circling->points = {{0, 0, 0}, {-12, -12, 0}, {0, -24, 0}, {12, -12, 0}};
    circling->smooth = 10;
    circling->spacing = 4;
    circling->speed = 40;
    cursor->SetActive(false);
    cc->cursor = Ref<SceneObject>(cursor);
    cc->IsTtrAc = true;
}

void BuildPause(Transform* rt, CanvasController* cc) {
    SceneObject* pause = Panel("Pause", rt, false);
    Label("Title", pause->GetTransform(), Vector2(0.5f, 0.65f), Vector2(0, 0), Vector2(800, 160),
          "PAUSED", 110);
    AddButton("ResumeButton", pause->GetTransform(), Vector2(0.5f, 0.4f), Vector2(0, 0),
              Vector2(480, 150), "RESUME", UIButtonType::Resume);
    AddButton("SettingsButton", pause->GetTransform(), Vector2(0.5f, 0.3f), Vector2(0, 0),
              Vector2(480, 150), "SETTINGS", UIButtonType::Settings);
    // Starts the level over, as the loss panel's replay does (the hint's "replay?" lands here).
    AddButton("ReplayButton", pause->GetTransform(), Vector2(0.5f, 0.2f), Vector2(0, 0),
              Vector2(480, 150), "REPLAY", UIButtonType::Replay);
    cc->pause = Ref<SceneObject>(pause);
}

// A loss panel: title, score, best, the round's leaderboard and a replay button.
::GameOver* BuildGameOverPanel(Transform* rt, const std::string& name, const std::string& title) {
    SceneObject* o = Panel(name, rt, false);
    Transform* t = o->GetTransform();
    Label("Title", t, Vector2(0.5f, 0.8f), Vector2(0, 0), Vector2(900, 160), title, 100);
    auto* panel = o->Add<::GameOver>();
    panel->score =
        Ref<FormatTxt>(Counter("Score", t, Vector2(0.5f, 0.7f), Vector2(0, 0), "SCORE (data)", 64));
    panel->best =
        Ref<FormatTxt>(Counter("Best", t, Vector2(0.5f, 0.65f), Vector2(0, 0), "BEST (data)", 48));
    panel->leaderBoard =
        Ref<LeaderBoard>(Board("LeaderBoard", t, Vector2(0, 0), false, 5, kResultRow, 700));
    AddButton("ReplayButton", t, Vector2(0.5f, 0.2f), Vector2(0, 0), Vector2(480, 150), "REPLAY",
              UIButtonType::Replay);
    // The loss lands: a red flash over the board and the title knocked into place.
    auto* sting = o->Add<Sting>();
    sting->flash = Ref<UI::Image>(AddImage(Stretched("Flash", t), Color(0.9f, 0.1f, 0.1f, 0)));
    sting->punch = Ref<Transform>(t->GetChild(0));
    return panel;
}

::NewBest* BuildNewBest(Transform* rt) {
    SceneObject* nb = Panel("NewBest", rt, false);
    Label("Title", nb->GetTransform(), Vector2(0.5f, 0.75f), Vector2(0, 0), Vector2(900, 160),
          "NEW BEST!", 110);
    auto* newBest = nb->Add<::NewBest>();
    newBest->score = Ref<FormatTxt>(
        Counter("Score", nb->GetTransform(), Vector2(0.5f, 0.6f), Vector2(0, 0), "(data)", 120));
    AddButton("ReplayButton", nb->GetTransform(), Vector2(0.5f, 0.3f), Vector2(0, 0),
              Vector2(480, 150), "REPLAY", UIButtonType::Replay);
    return newBest;
}

::LevelCompleted* BuildLevelCompleted(Transform* rt) {
    SceneObject* lc = Panel("LevelCompleted", rt, false);
    Transform* lt = lc->GetTransform();
    Label("Title", lt, Vector2(0.5f, 0.82f), Vector2(0, 0), Vector2(900, 140), "COMPLETED!", 100);
    auto* levelCompleted = lc->Add<::LevelCompleted>();
    levelCompleted->level = Ref<FormatTxt>(
        Counter("Level", lt, Vector2(0.5f, 0.74f), Vector2(0, 0), "LEVEL (data)", 72));
    // The board sits between the captions and the earned coins; the place is its heading.
    // The coin copies scatter around the earned coin by up to 0.15 of the screen each way and
    // rest there before they fly to the counter: the coin row is low enough that they rest
    // under the board, clear of the place line, on every screen shape.
    const float boardY = 90, boardTop = boardY + 2.5f * kResultRow;
    levelCompleted->leaderBoard =
        Ref<LeaderBoard>(Board("LeaderBoard", lt, Vector2(0, boardY), false, 5, kResultRow, 700));
    levelCompleted->placeTxt = Ref<UI::Text>(Label(
        "Place", lt, Vector2(0.5f, 0.5f), Vector2(0, boardTop + 45), Vector2(900, 80), "", 56));
    SceneObject* earnedCoin =
        Element("CoinIcon", lt, Vector2(0.5f, kCoinRow), Vector2(-90, 0), Vector2(110, 110));
    levelCompleted->CoinIcon = Ref<UI::Image>(AddImage(earnedCoin, Color::White()));
    levelCompleted->CoinIcon->SetSprite(MainLooks::Coin());
    // Stars and confetti from behind the title, the first time the panel shows.
    auto* burst = Stretched("Burst", lt)->Add<Burst>();
    burst->star = MainLooks::Star();
    burst->colors = {Color(1, 0.85f, 0.2f, 1), Color(0.3f, 0.85f, 0.4f, 1),
                     Color(0.25f, 0.6f, 1, 1), Color(1, 0.4f, 0.55f, 1), Color::White()};
    burst->origin = Vector2(0, 520);
    levelCompleted->tmpTxt = Ref<UI::Text>(
        Label("Earned", lt, Vector2(0.5f, kCoinRow), Vector2(60, 0), Vector2(200, 110), "", 80));
    // Long enough for the coins to land and count up before the next level loads.
    levelCompleted->time = 3.5f;
    return levelCompleted;
}

// The result panels: inactive until shown, so their own start-up runs on first show.
void BuildResultPanels(Transform* rt, CanvasController* cc) {
    // The stuck board's loss shows this panel.
    ::GameOver* failed = BuildGameOverPanel(rt, "GameOverComplete", "LEVEL FAILED");
    Label("Reason", failed->GetTransform(), Vector2(0.5f, 0.74f), Vector2(0, 0), Vector2(900, 90),
          "Out of moves", 60);
    cc->gameOverComplete = Ref<::GameOver>(failed);
    cc->gameOverUnCompleted =
        Ref<::GameOver>(BuildGameOverPanel(rt, "GameOverUnCompleted", "GAME OVER"));
    cc->newBest = Ref<::NewBest>(BuildNewBest(rt));
    cc->levelCompleted = Ref<::LevelCompleted>(BuildLevelCompleted(rt));
}

// The coins: outside the HUD and made after the result panels, so they show over them, where
// the won level's coins fly in and count up.
void BuildCoins(Transform* rt, Transform* hud, CanvasController* cc) {
    SceneObject* coins = Stretched("Coins", rt);
    Transform* ct = coins->GetTransform();
    SceneObject* coinIcon =
        Element("CoinIcon", ct, Vector2(1, 1), Vector2(-300, -80), Vector2(70, 70));
    AddImage(coinIcon, Color::White())->SetSprite(MainLooks::Coin());
    cc->coinPicture = Ref<UI::Image>(coinIcon->Get<UI::Image>());
    cc->hudCoin = Ref<FormatTxt>(Counter("Coin", ct, Vector2(1, 1), Vector2(-150, -80), "(data)"));
    Rimmed(cc->hudCoin->txt.Get());
    // What the running level has earned so far; banked at the win. In the HUD, so it goes
    // with it when a result panel shows.
    cc->hudRunCoin =
        Ref<FormatTxt>(Counter("RunCoin", hud, Vector2(1, 1), Vector2(-150, -150), "+(data)", 44));
    cc->hudRunCoin->txt->SetColor(kCoin);
    Rimmed(cc->hudRunCoin->txt.Get());
    cc->hudRunCoin->GetSceneObject()->SetActive(false);
}

}  // namespace

SceneObject* CreateScreenCanvas(const std::string& name) {
    SceneObject* root = SceneObject::Create(name);
    auto* canvas = root->Add<UI::Canvas>();
    canvas->Mode(UI::Canvas::RenderMode::ScreenSpaceOverlay);
    canvas->Scaling(UI::Canvas::ScaleMode::ScaleToReference);
    canvas->ReferenceResolution(Vector2(1080, 1920));
    canvas->WidthHeightBlend(0.5f);
    return root;
}

Ref<CanvasController> BuildMainCanvas() {
    CreationScope scope;

    SceneObject* root = CreateScreenCanvas("Canvas");
    auto* cc = root->Add<CanvasController>();
    Transform* rt = root->GetTransform();
    // Creation order is drawing order: each panel lies over the ones made before it.
    BuildMenu(rt, cc);
    Transform* hud = BuildHud(rt, cc);
    BuildTutorialCursor(rt, cc);
    BuildPause(rt, cc);
    BuildResultPanels(rt, cc);
    BuildCoins(rt, hud, cc);
    // Last, so it lies over every other panel.
    BuildSettings(rt);
    return Ref<CanvasController>(cc);
}
