// LeaderBoardData.h: one leaderboard row per character, and the operations over all rows.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"

/// A plain record. Rows belong to their characters and are replaced by each naming.
class LeaderBoardData {
public:
    LeaderBoardData() = default;
    LeaderBoardData(std::string name_, float score_, float score2_, bool isPlayer_, bool isLive_,
                    Color col_)
        : name(std::move(name_)),
          score(score_),
          score2(score2_),
          isPlayer(isPlayer_),
          isLive(isLive_),
          col(col_) {}

    std::string name;
    float score = 0;
    float score2 = 0;
    bool isPlayer = false;
    bool isLive = false;
    Color col{};

    /// Fills "(name)", "(score)", "(score2)" and "(place)" in format; other text is kept and
    /// nothing is appended.
    std::string Format(const std::string& format, int place) const;

    /// A new list with the row of every character (A::Characters), in list order; characters
    /// not named yet are left out.
    static std::vector<LeaderBoardData> GetDatas();
    /// Live rows first, then the others, each part by score, highest first (stable).
    static void Sort(std::vector<LeaderBoardData>& datas);
    /// Index of the first player row, -1 when there is none.
    static int PlayerIdx(const std::vector<LeaderBoardData>& datas);
    /// Gives the scene's player character its row (nothing without a player).
    static void SetPlayerData(const std::string& name);
    /// Gives every character a row: the player its own, bots distinct drawn names and colours.
    static void SetDatas();
    /// Clears every character's name label.
    static void RemoveNames();
};
