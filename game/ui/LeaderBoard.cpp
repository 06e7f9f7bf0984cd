// LeaderBoard.cpp: collecting a board's rows and drawing sorted leaderboard entries into them.
#include "game/ui/LeaderBoard.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "game/main/GameController.h"
#include "platform/core/FloatBits.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace {

// Turns a list of leaderboard entries into widget updates on a fixed set of rows. OnCreate
// resolves each child's widgets through digit paths into places, and Data sorts a copy of the
// entries, decides which entry and rank each row gets, and hands every row to
// LeaderBoardUIDataActive to be hidden or coloured and filled. Two caches keep the per-frame HUD
// refresh cheap: the rows last handed in, and the text last formatted for each label. OnCreate has
// to run before Data, since the row count comes from places.
UI::Text* TextAt(Transform* row, const std::string& path) {
    Transform* t = LeaderBoard::AtDigitPath(row, path);
    return t ? t->Get<UI::Text>() : nullptr;
}

// A colour this close to (0, 0, 0, 0) stands for "no colour".
bool IsNone(const Color& c) { return c == Color(); }

// Bit compares: -0 and 0 print differently, and a NaN score still matches itself.
bool SameRows(const std::vector<LeaderBoardData>& a, const std::vector<LeaderBoardData>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.name == y.name && SameBits(x.score, y.score) && SameBits(x.score2, y.score2) &&
               x.isPlayer == y.isPlayer && x.isLive == y.isLive && SameBits(x.col.r, y.col.r) &&
               SameBits(x.col.g, y.col.g) && SameBits(x.col.b, y.col.b) &&
               SameBits(x.col.a, y.col.a);
    });
}

}  // namespace

// Each part present ends in ", ", the last one too. The colour mark is not listed.
std::string LeaderBoardUIData::ToString() const {
    std::string out;
    if (UI::Image* i = bgImg.Get()) out += "bgImg:" + i->GetSceneObject()->Name() + ", ";
    if (UI::Text* t = nameTxt.Get()) out += "nameTxt:" + t->GetText() + ", ";
    if (UI::Text* t = scoreTxt.Get()) out += "scoreTxt:" + t->GetText() + ", ";
    if (UI::Text* t = score2Txt.Get()) out += "score2Txt:" + t->GetText() + ", ";
    return out;
}

Transform* LeaderBoard::AtDigitPath(Transform* root, const std::string& path) {
    Transform* at = nullptr;
    std::size_t i = 0;
    while (i < path.size()) {
        // Any character that is not a digit just separates indices, so "0/2/1" and "a0b2c1" take
        // the same route.
        if (!std::isdigit(static_cast<unsigned char>(path[i]))) {
            ++i;
            continue;
        }
        long long index = 0;
        while (i < path.size() && std::isdigit(static_cast<unsigned char>(path[i]))) {
            // The cap keeps a long run of digits from overflowing. It is still far above any int
            // child count, so such an index fails the range check below.
            index = std::min<long long>(index * 10 + (path[i] - '0'), 1LL << 40);
            ++i;
        }
        // Only the first index starts from root; at stays null until then, which is how a path
        // without digits returns nullptr.
        Transform* from = at ? at : root;
        if (index >= from->ChildCount())
            throw IndexOutOfRangeError(index, static_cast<std::size_t>(from->ChildCount()),
                                       "child");
        at = from->GetChild(static_cast<int>(index));
    }
    return at;
}

// Takes the children as they are now; a row added to the board later is not in places until this
// runs again.
void LeaderBoard::OnCreate() {
    places.clear();
    for (Transform* row : tf()->Children()) {
        LeaderBoardUIData ui;
        ui.bgImg = Ref<UI::Image>(row->Get<UI::Image>());
        ui.nameTxt = Ref<UI::Text>(TextAt(row, nameChild));
        ui.scoreTxt = Ref<UI::Text>(TextAt(row, scoreChild));
        ui.score2Txt = Ref<UI::Text>(TextAt(row, score2Child));
        if (Transform* mark = AtDigitPath(row, colChild))
            ui.colImg = Ref<UI::Image>(mark->Get<UI::Image>());
        places.push_back(ui);
    }
}

void LeaderBoard::Data(const std::vector<LeaderBoardData>& datas) {
    // The HUD board is handed the rows every frame; they change only when a score steps.
    if (isHud) {
        // The flag matters for a first call with no entries: it would equal the empty hudRows_ and
        // leave the rows undrawn instead of hiding them. The compare is on the unsorted input, so
        // the same entries in another order are drawn again.
        if (hudDrawn_ && SameRows(datas, hudRows_)) return;
        hudRows_ = datas;
        hudDrawn_ = true;
    }
    std::vector<LeaderBoardData> sorted = datas;
    LeaderBoardData::Sort(sorted);
    const int rows = static_cast<int>(places.size());
    const int count = static_cast<int>(sorted.size());

    if (isHud) {
        // An index into the sorted copy, so the rank shown is p + 1. With 5 rows and the player at
        // index 7, the last row (i = 4) shows the player as place 8; at index 1 the player already
        // has row 1 and the last row is hidden.
        const int p = LeaderBoardData::PlayerIdx(sorted);
        for (int i = 0; i < rows; ++i) {
            if (i >= count) {
                LeaderBoardUIDataActive(i, false, 0, {});
                continue;
            }
            const LeaderBoardData& entry = sorted[static_cast<std::size_t>(i)];
            if (i < rows - 1) {
                if (entry.isLive)
                    LeaderBoardUIDataActive(i, true, i + 1, entry);
                else
                    LeaderBoardUIDataActive(i, false, 0, {});
            } else if (entry.isLive && p >= i) {
                // The last row is the player's own line when the player ranks below the rows
                // above it.
                LeaderBoardUIDataActive(i, true, p + 1, sorted[static_cast<std::size_t>(p)]);
            } else {
                LeaderBoardUIDataActive(i, false, 0, {});
            }
        }
        return;
    }

    // Also keeps the division by rows below from dividing by zero.
    if (rows == 0) throw ContentError("result leaderboard \"" + go()->Name() + "\" has no rows");
    UI::UiRect* rt = UI::UiRect::Of(go());
    // A board 500 high with 10 rows and 4 entries becomes 500 / 10 * 4 = 200 high. The current
    // height is the input, so a second call would shrink the 200 again, to 80.
    const float height =
        rt->GetRect().height / static_cast<float>(rows) * static_cast<float>(std::min(count, rows));
    rt->SetSizeWithCurrentAnchors(UI::UiRect::Axis::Vertical, std::max(height, 0.0f));
    for (int i = 0; i < rows; ++i) {
        if (i < count && sorted[static_cast<std::size_t>(i)].isLive)
            LeaderBoardUIDataActive(i, true, 0, sorted[static_cast<std::size_t>(i)]);
        else
            LeaderBoardUIDataActive(i, false, 0, {});
    }
}

// The memo is keyed on everything the text is made from, so a new input to the formatting must
// join this compare. Places passed in are 0 or more, so a fresh memo with place -1 never matches
// and its text is made on first use. The result refers into the memo and changes with it.
const std::string& LeaderBoard::Format(Formatted& memo, const std::string& format,
                                       const LeaderBoardData& data, int place) {
    if (memo.place != place || !SameBits(memo.score, data.score) ||
        !SameBits(memo.score2, data.score2) || memo.name != data.name || memo.format != format) {
        memo.format = format;
        memo.name = data.name;
        memo.score = data.score;
        memo.score2 = data.score2;
        memo.place = place;
        memo.text = data.Format(format, place);
    }
    return memo.text;
}

// Hiding switches off only the background's object and leaves texts, colours and memos as they
// were. A row without a background image is therefore not hidden by this.
void LeaderBoard::LeaderBoardUIDataActive(int idx, bool active, int place,
                                          const LeaderBoardData& data) {
    const LeaderBoardUIData& row = At(places, idx);
    UI::Image* bg = row.bgImg.Get();
    if (!active) {
        if (bg) bg->GetSceneObject()->SetActive(false);
        return;
    }
    if (bg) bg->GetSceneObject()->SetActive(true);

    const GameController* gc = A::GC();
    Color bgCol;
    Color nameCol;
    // In the HUD, background and name swap roles: with isLbhBgColConst the background tells player
    // from bot and the name may take the entry's colour; without it the background takes the
    // entry's colour and the name tells player from bot. A name colour of (0, 0, 0, 0) means the
    // label keeps the colour it has.
    if (isHud) {
        const Color kind = data.isPlayer ? gc->LbhPlayerCol : gc->LbhBotCol;
        bgCol = gc->isLbhBgColConst ? kind : data.col;
        nameCol = !gc->isLbhBgColConst ? kind : gc->isLbhNameUseCol ? data.col : Color(0, 0, 0, 0);
    } else {
        bgCol = data.isPlayer ? gc->LbgPlayerCol : gc->LbgBotCol;
        nameCol = gc->isLbgNameUseCol ? data.col : Color(0, 0, 0, 0);
    }

    if (bg) bg->SetColor(bgCol);
    if (UI::Image* mark = row.colImg.Get()) mark->SetColor(data.col);
    // Grown before memo is taken, because a resize can move the elements. Row idx owns slots idx *
    // 3 to idx * 3 + 2, so row 2 uses 6, 7 and 8.
    if (formatted_.size() < places.size() * 3) formatted_.resize(places.size() * 3);
    Formatted* memo = &formatted_[static_cast<std::size_t>(idx) * 3];
    if (UI::Text* t = row.nameTxt.Get()) {
        if (!IsNone(nameCol)) t->SetColor(nameCol);
        t->SetText(Format(memo[0], nameFormat, data, place));
    }
    if (UI::Text* t = row.scoreTxt.Get()) t->SetText(Format(memo[1], scoreFormat, data, place));
    if (UI::Text* t = row.score2Txt.Get()) t->SetText(Format(memo[2], score2Format, data, place));
}

// A widget reference added to LeaderBoardUIData needs its own Remap here; the cached rows and
// texts are plain values and need none.
void LeaderBoard::OnCloned(const CloneMap& map) {
    for (LeaderBoardUIData& row : places) {
        map.Remap(row.bgImg);
        map.Remap(row.nameTxt);
        map.Remap(row.scoreTxt);
        map.Remap(row.score2Txt);
        map.Remap(row.colImg);
    }
}
