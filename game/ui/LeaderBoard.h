// LeaderBoard.h: a board widget that draws sorted leaderboard rows, live in the HUD or as a result.
#pragma once

#include <string>
#include <vector>

#include "game/main/LeaderBoardData.h"
#include "game/main/MB.h"
#include "platform/core/CloneMap.h"

namespace UI {
class Image;
class Text;
}  // namespace UI

/// One row of a board: its background (whose object is the row's visibility) and three texts,
/// each of which may be absent.
struct LeaderBoardUIData {
    Ref<UI::Image> bgImg;
    Ref<UI::Text> nameTxt;
    Ref<UI::Text> scoreTxt;
    Ref<UI::Text> score2Txt;
    /// A mark that takes the row's own colour (the character's), where the name does not.
    Ref<UI::Image> colImg;

    /// "bgImg:<name>, nameTxt:<text>, scoreTxt:<text>, score2Txt:<text>, ", absent parts left out.
    std::string ToString() const;
};

/// The rows are the board's direct children, collected once at creation; the three texts are
/// found in each row by digit paths of child indices ("0/2/1", "a0b2c1": child 0, its child 2,
/// that one's child 1). An empty path names no text (or no colour mark).
class LeaderBoard : public MB {
public:
    bool isHud = false;
    std::string nameChild;
    std::string nameFormat = "(name)";
    std::string scoreChild;
    std::string scoreFormat = "(score)";
    std::string score2Child;
    std::string score2Format = "(score2)";
    /// Digit path of the row's colour mark; empty: the rows have none.
    std::string colChild;

    void OnCreate() override;
    void OnCloned(const CloneMap& map) override;

    /// Draws a sorted copy of datas. A HUD board keeps its last row for the player when the
    /// player ranks below the rows above it; a result board shrinks its height to the rows
    /// given (so it is meant to be filled once) and throws ContentError when it has no rows.
    void Data(const std::vector<LeaderBoardData>& datas);
    void LeaderBoardUIDataActive(int idx, bool active, int place, const LeaderBoardData& data);

    const std::vector<LeaderBoardUIData>& Places() const { return places; }

    /// The object at a digit path below root, or nullptr for a path without digits. A child
    /// index out of range throws IndexOutOfRangeError.
    static Transform* AtDigitPath(Transform* root, const std::string& path);

private:
    /// The text last made from one format for one row: the HUD board is refreshed every frame
    /// and its rows rarely change, so a row's text is made again only when an input changed.
    struct Formatted {
        std::string format;
        std::string name;
        float score = 0;
        float score2 = 0;
        int place = -1;
        std::string text;
    };
    const std::string& Format(Formatted& memo, const std::string& format,
                              const LeaderBoardData& data, int place);

    std::vector<LeaderBoardUIData> places;
    std::vector<Formatted> formatted_;  // three per row: name, score, score2
    // The rows the HUD board last drew, to skip a frame that brings the same ones.
    std::vector<LeaderBoardData> hudRows_;
    bool hudDrawn_ = false;
};
