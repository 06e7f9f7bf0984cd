// LeaderBoardData.cpp: gathering, ordering and filling the rows of the characters.
#include "game/main/LeaderBoardData.h"

#include <algorithm>

#include "framework/extensions/AFormat.h"
#include "framework/extensions/NumText.h"
#include "framework/random/Rnd.h"
#include "game/main/ANames.h"
#include "game/main/GameController.h"
#include "game/ui/BotSpawner.h"
#include "game/ui/Character.h"

// Rows are copied out of the characters, then ordered and searched as plain vectors, so sorting a
// gathered list leaves the characters as they were. A caller takes GetDatas, passes the list to
// Sort and then asks PlayerIdx, whose index holds only for that order. Naming goes the other way:
// SetDatas and SetPlayerData build fresh rows with zero scores and hand them to CreateName.
std::string LeaderBoardData::Format(const std::string& format, int place) const {
    return A::Format(format, {"(name)", name, "(score)", NumText::Str(score), "(score2)",
                              NumText::Str(score2), "(place)", std::to_string(place)});
}

std::vector<LeaderBoardData> LeaderBoardData::GetDatas() {
    const std::vector<Ref<Character>>& characters = A::Characters();
    std::vector<LeaderBoardData> out;
    out.reserve(characters.size());  // asked for every frame by the HUD board
    for (const Ref<Character>& c : characters)
        if (Character* ch = c.Get(); ch && ch->data) out.push_back(*ch->data);
    return out;
}

void LeaderBoardData::Sort(std::vector<LeaderBoardData>& datas) {
    // The boundary returned here lets each part be sorted on its own: live 10, not live 90, live
    // 30 ends as 30, 10, 90.
    auto mid = std::stable_partition(datas.begin(), datas.end(),
                                     [](const LeaderBoardData& d) { return d.isLive; });
    // The comparison must stay strict, as the sort requires; equal scores then keep the order they
    // came in.
    auto byScore = [](const LeaderBoardData& a, const LeaderBoardData& b) {
        return a.score > b.score;
    };
    std::stable_sort(datas.begin(), mid, byScore);
    std::stable_sort(mid, datas.end(), byScore);
}

int LeaderBoardData::PlayerIdx(const std::vector<LeaderBoardData>& datas) {
    for (std::size_t i = 0; i < datas.size(); ++i)
        if (datas[i].isPlayer) return static_cast<int>(i);
    return -1;
}

void LeaderBoardData::SetPlayerData(const std::string& name) {
    if (Player* player = A::Player())
        player->CreateName(LeaderBoardData(name, 0, 0, true, true, A::GC()->playerCol));
}

void LeaderBoardData::SetDatas() {
    // Copied, unlike in GetDatas, so the loop walks a fixed list whatever naming does to the
    // registered one.
    std::vector<Ref<Character>> characters = A::Characters();
    const int count = static_cast<int>(characters.size());
    if (count == 0) return;
    // Names and colours are requested for every slot, the player's included, so that index i
    // serves all three lists.
    std::vector<std::string> names = Rnd::List(A::Names(), count);
    std::vector<Color> cols = Rnd::List(A::GC()->botCols, count);
    for (int i = 0; i < count; ++i) {
        Character* c = characters[static_cast<std::size_t>(i)].Get();
        if (!c) continue;
        if (dynamic_cast<Player*>(c))
            SetPlayerData("");
        else
            c->CreateName(LeaderBoardData(names[static_cast<std::size_t>(i)], 0, 0, false, true,
                                          cols[static_cast<std::size_t>(i)]));
    }
}

void LeaderBoardData::RemoveNames() {
    for (const Ref<Character>& c : A::Characters())
        if (Character* ch = c.Get()) ch->RemoveName();
}
