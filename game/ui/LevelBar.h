// LevelBar.h: the level progress bar, plain (fills and pointers) or as a row of stage markers.
#pragma once

#include <string>

#include "game/main/MB.h"
#include "game/ui/Stage.h"
#include "platform/core/CloneMap.h"

namespace UI {
class Image;
class Text;
}  // namespace UI

class LevelBar : public MB {
public:
    Ref<UI::Image> bgImg;
    Ref<UI::Image> bstImg;
    Ref<UI::Image> scrImg;
    Ref<UI::Image> scrPtrImg;
    Ref<UI::Image> bstPtrImg;
    Ref<UI::Image> nxtLvlImg;
    Ref<UI::Text> curLvlTxt;
    Ref<UI::Text> nxtLvlTxt;
    Ref<UI::Text> lvlTxt;
    Ref<UI::Text> dataTxt;
    std::string format = "LEVEL (data)";
    bool isStage = false;
    Ref<Stage> stgLvlPf;
    Ref<Stage> stgPf;
    bool isCurNxtLvl = true;
    /// Distance from the row's end markers to the level markers (local units).
    float dSpc = 95;
    /// Distance between neighbouring stage markers (local units).
    float spc = 80;

    void OnCloned(const CloneMap& map) override;

    /// progressScore and progressBest in 0..1. Plain mode writes only elements whose own
    /// active flag is set, and expects every element to be assigned; stage mode replaces the
    /// markers of the previous call.
    void Data(int level, float progressScore, float progressBest, const std::string& progressText,
              int stage);

private:
    void PlainData(int level, float progressScore, float progressBest,
                   const std::string& progressText);
    void StageData(int level, float progressScore, int stage);
    void Caption(int level);
};
