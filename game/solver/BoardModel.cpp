// BoardModel.cpp: the settled-tap model of the puzzle's rules.
#include "game/solver/BoardModel.h"

#include <algorithm>

#include "game/puzzle/LevelInfo.h"
#include "game/puzzle/Rules.h"

// Decodes a level asset into plain numbers and plays the puzzle on them without a scene. A
// BoardModel is built from a ModelLevel; TapUnit then checks a tap, lets Leave empty or refill the
// cell, seats the unit and runs Settle, so the board is at rest when it returns. Moves and
// GetStatus read that settled state, and Hash condenses it for the solver. The queues and buyer
// lines stay as loaded: progress is kept in the cursors liftNext_ and heads_.
ModelLevel ModelLevel::FromLevel(const LevelInfo& level, int tables) {
    ModelLevel m;
    m.rows = std::max(0, level.numberOfRows);
    m.columns = std::max(0, level.numberOnEachRow);
    m.tables = tables;
    for (int r = 0; r < m.rows; ++r)
        for (int c = 0; c < m.columns; ++c) {
            const std::string& row = level.StickManPositions.at(static_cast<std::size_t>(r));
            m.cells.push_back(CharValue(row.at(static_cast<std::size_t>(c))));
        }
    for (int i = 0; i < level.numberOfBallPlacements; ++i) {
        std::vector<int> line;
        for (char ch : level.BallPositions.at(static_cast<std::size_t>(i)))
            line.push_back(CharValue(ch));
        m.lines.push_back(std::move(line));
    }
    int liftIndex = 0;
    for (int code : m.cells)
        if (code <= -2) {
            std::vector<int> queue;
            if (liftIndex < static_cast<int>(level.StickMansInsideLift.size()))
                for (char ch : level.StickMansInsideLift[static_cast<std::size_t>(liftIndex)])
                    queue.push_back(CharValue(ch));
            m.lifts.push_back(std::move(queue));
            ++liftIndex;
        }
    return m;
}

// Units already seated are taken over with their items, but nothing is settled here: the first
// Settle runs inside the first accepted tap.
BoardModel::BoardModel(const ModelLevel& level)
    : rows_(level.rows),
      columns_(level.columns),
      cells_(level.cells.size(), kEmpty),
      liftOf_(level.cells.size(), -1),
      lifts_(level.lifts),
      liftNext_(level.lifts.size(), 0),
      lines_(level.lines),
      heads_(level.lines.size(), 0),
      tables_(level.tables) {
    for (const ModelLevel::SeatedUnit& s : level.seated) seated_.push_back({s.type, s.shots});
    int lift = 0;
    for (std::size_t i = 0; i < level.cells.size(); ++i) {
        int code = level.cells[i];
        if (code >= 0) {
            // Has to be tested before the lift branch, because kEmptyCell (-1000) would otherwise
            // count as a lift code.
            cells_[i] = code;
        } else if (code == ModelLevel::kEmptyCell) {
            cells_[i] = kEmpty;
        } else if (code == -1) {
            cells_[i] = kObstacle;
        } else {
            cells_[i] = kLift;
            // A lift feeds the cell in front of it, towards the exit row.
            int r = static_cast<int>(i) / columns_;
            // With 7 columns, a lift at index 10 (row 1, column 3) feeds index 3. A lift in row 0
            // has no cell ahead and feeds nothing, yet it is still counted so that later lifts
            // keep matching their queues.
            if (r > 0 && lift < static_cast<int>(lifts_.size()))
                liftOf_[i - static_cast<std::size_t>(columns_)] = lift;
            ++lift;
        }
    }
}

int BoardModel::CellAt(int row, int column) const {
    // Positions off the board read as obstacles, so a tap there is refused like one on a wall.
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return kObstacle;
    return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                  static_cast<std::size_t>(column)];
}

int BoardModel::FreeTables() const {
    int held = 0;
    // A fully served unit stays in seated_ but no longer holds a table.
    for (const Seated& s : seated_)
        if (s.shots < Rules::kItemsPerUnit) ++held;
    return tables_ - held;
}

std::size_t BoardModel::BuyersLeft() const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) n += lines_[i].size() - heads_[i];
    return n;
}

bool BoardModel::CanReachExit(int row, int column) const {
    if (row == 0) return true;
    // Breadth-first over empty cells; the real search is depth-first, but whether some empty
    // exit cell can be reached does not depend on the order.
    std::vector<char> seen(cells_.size(), 0);
    // The start cell is not tested for being empty, since the tapped unit stands on it. Cells are
    // queued as row * columns_ + column: with 7 columns, row 2, column 3 is 17, and 17 / 7 and 17
    // % 7 give 2 and 3 back.
    std::vector<int> queue{row * columns_ + column};
    seen[static_cast<std::size_t>(queue[0])] = 1;
    for (std::size_t q = 0; q < queue.size(); ++q) {
        int r = queue[q] / columns_, c = queue[q] % columns_;
        const int dr[] = {-1, 1, 0, 0}, dc[] = {0, 0, -1, 1};
        for (int k = 0; k < 4; ++k) {
            int nr = r + dr[k], nc = c + dc[k];
            if (nr < 0 || nr >= rows_ || nc < 0 || nc >= columns_) continue;
            std::size_t n = static_cast<std::size_t>(nr) * static_cast<std::size_t>(columns_) +
                            static_cast<std::size_t>(nc);
            if (seen[n] || cells_[n] != kEmpty) continue;
            // The check above has already let only empty cells through, so reaching row 0 here
            // means an open exit.
            if (nr == 0) return true;
            seen[n] = 1;
            queue.push_back(static_cast<int>(n));
        }
    }
    return false;
}

std::vector<Tap> BoardModel::Moves() const {
    std::vector<Tap> out;
    if (FreeTables() <= 0) return out;
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c)
            if (CellAt(r, c) >= 0 && CanReachExit(r, c)) out.push_back({r, c});
    return out;
}

void BoardModel::Leave(int row, int column) {
    std::size_t i = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                    static_cast<std::size_t>(column);
    int lift = liftOf_[i];
    // The next queued unit takes the cell at once, so a cell fed by a lift becomes empty only when
    // a unit leaves it after the queue has run out.
    if (lift >= 0 &&
        liftNext_[static_cast<std::size_t>(lift)] < lifts_[static_cast<std::size_t>(lift)].size()) {
        cells_[i] =
            lifts_[static_cast<std::size_t>(lift)][liftNext_[static_cast<std::size_t>(lift)]++];
    } else {
        cells_[i] = kEmpty;
    }
}

bool BoardModel::TapUnit(int row, int column) {
    // The type is read before Leave, which overwrites the cell with the next lift unit or kEmpty.
    int type = CellAt(row, column);
    if (type < 0 || FreeTables() <= 0 || !CanReachExit(row, column)) return false;
    Leave(row, column);
    seated_.push_back({type, 0});
    Settle();
    return true;
}

void BoardModel::Settle() {
    // Picks in order of arrival: the first unit that can take a head takes every free head of
    // its type, one per line, up to three in all; then the picking starts over.
    for (bool progress = true; progress;) {
        progress = false;
        for (Seated& s : seated_) {
            if (s.shots >= Rules::kItemsPerUnit) continue;
            bool took = false;
            // With lines {1,1,2} and {1}, a type 1 unit takes both heads in one pass, then the
            // restart gives it the second 1 of the first line, its third item. Restarting from the
            // first unit lets earlier arrivals have first claim on newly exposed heads. Each
            // repeat has advanced at least one head, so the loop ends.
            for (std::size_t l = 0; l < lines_.size() && s.shots < Rules::kItemsPerUnit; ++l) {
                if (heads_[l] < lines_[l].size() && lines_[l][heads_[l]] == s.type) {
                    ++heads_[l];
                    ++s.shots;
                    took = true;
                }
            }
            if (took) {
                progress = true;
                break;
            }
        }
    }
}

BoardModel::Status BoardModel::GetStatus() const {
    bool allEmpty = true;
    // A line that had no buyers from the start also rules out a win; UnwinnableReason reports such
    // a level.
    for (std::size_t l = 0; l < lines_.size(); ++l)
        if (heads_[l] < lines_[l].size() || lines_[l].empty()) allEmpty = false;
    if (allEmpty) return Status::Won;
    // Tested after the win, so serving the last buyer counts as won even if units still hold all
    // the tables.
    if (FreeTables() <= 0) return Status::Lost;
    return Moves().empty() ? Status::Stuck : Status::Playing;
}

// Comparable only between boards built from the same ModelLevel: the lift queues, buyer lines and
// table count are not mixed in.
std::uint64_t BoardModel::Hash() const {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    // The offset brings the negative codes back to small values after the unsigned cast: kEmpty
    // (-3) wraps around to 5.
    for (int v : cells_) mix(static_cast<std::uint64_t>(v) + 8);
    for (std::size_t n : liftNext_) mix(n);
    for (std::size_t n : heads_) mix(n);
    // Units at tables matter by type and items still wanted; their order only matters while
    // they still want items.
    for (const Seated& s : seated_)
        if (s.shots < Rules::kItemsPerUnit)
            mix(static_cast<std::uint64_t>(s.type) * 4 + static_cast<std::uint64_t>(s.shots));
    return h;
}
