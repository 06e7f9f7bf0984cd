// LevelBar.cpp: plain and stage-mode drawing of the level progress bar.
#include "game/ui/LevelBar.h"

#include <algorithm>

#include "framework/extensions/AFormat.h"
#include "platform/core/Objects.h"
#include "platform/math/MathUtil.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace {
// Draws level progress in one of two ways, chosen by isStage in Data. The plain way updates
// widgets that already exist, skipping those switched off by their own flag, which Own reads
// without regard to parents. The stage way rebuilds a centred row of Stage clones on each call and
// derives their states from the progress. Caption serves both, though stage mode uses it only when
// there are no level markers at the ends.
bool Own(const Component* c) { return c->GetSceneObject()->ActiveSelf(); }
}  // namespace

void LevelBar::Data(int level, float progressScore, float progressBest,
                    const std::string& progressText, int stage) {
    if (isStage)
        StageData(level, progressScore, stage);
    else
        PlainData(level, progressScore, progressBest, progressText);
}

// Puts the number in place of "(data)" in the format: level 7 with the default gives "LEVEL 7".
void LevelBar::Caption(int level) {
    if (Own(lvlTxt.Checked()))
        lvlTxt->SetText(A::Format(format, {"(data)", std::to_string(level)}));
}

void LevelBar::PlainData(int level, float progressScore, float progressBest,
                         const std::string& progressText) {
    if (Own(curLvlTxt.Checked())) curLvlTxt->SetText(std::to_string(level));
    if (Own(nxtLvlTxt.Checked()))
        nxtLvlTxt->SetText(std::to_string(MathUtil::SaturatingAdd(level, 1)));
    Caption(level);
    if (Own(dataTxt.Checked())) dataTxt->SetText(progressText);

    if (Own(bstImg.Checked())) bstImg->FillAmount(progressBest);
    if (Own(scrImg.Checked())) scrImg->FillAmount(progressScore);

    // The background's width is the scale for both pointers, so they stay where they are while it
    // is switched off.
    if (Own(bgImg.Checked())) {
        const float width = UI::UiRect::Of(bgImg->GetSceneObject())->GetRect().width;
        auto place = [width](UI::Image* ptr, float progress) {
            if (!Own(ptr)) return;
            UI::UiRect* rt = UI::UiRect::Of(ptr->GetSceneObject());
            Vector2 p = rt->AnchoredPosition();
            // Offsets count from the middle of the bar: on a width of 400, progress 0.25 gives
            // (0.25 - 0.5) * 400 = -100. The pointer's own height is kept.
            rt->AnchoredPosition(Vector2((progress - 0.5f) * width, p.y));
        };
        place(scrPtrImg.Checked(), progressScore);
        place(bstPtrImg.Checked(), progressBest);
    }

    // The threshold sits just under 1 so that a float rounded slightly below full still counts as
    // reached.
    if (progressScore >= 0.999f && Own(nxtLvlImg.Checked()) && Own(scrImg.Checked()))
        nxtLvlImg->SetColor(scrImg->GetColor());
}

void LevelBar::StageData(int level, float progressScore, int stage) {
    // Only direct children carrying a Stage go; other decoration under the bar stays.
    for (Transform* child : tf()->Children())
        if (child->Get<Stage>()) Objects::Destroy(child->GetSceneObject());

    // The x of the first marker, chosen so the row is centred on 0. With 5 stages and spc 80 it is
    // -160, and the markers run from -160 to 160.
    const float a = static_cast<float>(1 - stage) * 0.5f * spc;
    auto make = [this](Stage* pf, float x) {
        Stage* s = Objects::Clone(pf, tf());
        s->tf()->LocalPosition(Vector3(x, 0, 0));
        s->tf()->LocalRotation(Quaternion::Identity());
        return s;
    };

    Stage* cur = nullptr;
    Stage* nxt = nullptr;
    // The end markers lie dSpc outside the row: with 5 stages and the default spacings at -255 and
    // 255. Without a level prefab both pointers stay null, which the code below allows for.
    if (isCurNxtLvl) {
        if (Stage* pf = stgLvlPf.Get()) {
            cur = make(pf, a - dSpc);
            cur->SetState(StageState::Done);
            nxt = make(pf, a + spc * static_cast<float>(stage - 1) + dSpc);
        }
    } else {
        Caption(level);
    }

    std::vector<Stage*> markers;
    // A negative stage cast straight to size_t would ask for an enormous reservation.
    markers.reserve(static_cast<std::size_t>(std::max(stage, 0)));
    for (int i = 0; i < stage; ++i)
        markers.push_back(make(stgPf.Checked(), a + spc * static_cast<float>(i)));

    if (cur && cur->levelTxt) cur->levelTxt->SetText(std::to_string(level));
    if (nxt && nxt->levelTxt)
        nxt->levelTxt->SetText(std::to_string(MathUtil::SaturatingAdd(level, 1)));

    // The number of finished stages, rounded down. With 5 stages and progress 0.5, d is 2: markers
    // 0 and 1 are Done, 2 is Selected, 3 and 4 are None. At progress 1, d is 5, so no marker is
    // Selected and the next level's marker turns Done.
    const int d = static_cast<int>(static_cast<float>(stage) * progressScore);
    for (int i = 0; i < stage; ++i)
        markers[static_cast<std::size_t>(i)]->SetState(i < d    ? StageState::Done
                                                       : i == d ? StageState::Selected
                                                                : StageState::None);
    if (nxt) nxt->SetState(d >= stage ? StageState::Done : StageState::None);
}

// Covers the prefab references as well as the widgets; a new Ref field has to be added here too.
void LevelBar::OnCloned(const CloneMap& map) {
    for (Ref<UI::Image>* r : {&bgImg, &bstImg, &scrImg, &scrPtrImg, &bstPtrImg, &nxtLvlImg})
        map.Remap(*r);
    for (Ref<UI::Text>* r : {&curLvlTxt, &nxtLvlTxt, &lvlTxt, &dataTxt}) map.Remap(*r);
    map.Remap(stgLvlPf);
    map.Remap(stgPf);
}
