// BoardModel.cpp: the settled-tap model of the puzzle's rules.
#include "game/solver/BoardModel.h"

#include <algorithm>
#include <stdexcept>

#include "game/puzzle/LevelInfo.h"
#include "game/puzzle/Rules.h"

// Decodes a level into integer cell codes and plays it one settled tap at a time. The constructor
// checks sizes and moves the lift queues into a constant block that copies share, so a copy
// carries its own cells, lift positions and serving state. TapUnit checks a tap and passes it to
// SendOut, which empties or refills the cell through Leave and then gives the food type to
// serving_. Moves and EverReachable rest on the same flood from the exit row, and GetStatus builds
// on Moves. Position and Key write the current state out again.
ModelLevel ModelLevel::FromLevel(const LevelInfo& level, int tables) {
    ModelLevel m;
    m.rows = std::max(0, level.numberOfRows);
    m.columns = std::max(0, level.numberOnEachRow);
    m.tables = tables;
    for (int r = 0; r < m.rows; ++r)
        for (int c = 0; c < m.columns; ++c) {
            // Both at() calls throw std::out_of_range when the level has fewer rows or shorter
            // strings than its declared size; surplus characters are ignored.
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
    // The cells were pushed in row-major order, so the first lift cell met takes the first queue
    // string, the second the next. A lift without a string gets an empty queue, which keeps the
    // numbering aligned.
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

namespace {

std::vector<Serving::Seat> Seats(const ModelLevel& level) {
    std::vector<Serving::Seat> out;
    // A unit that already has its full number of items takes no seat in the model.
    for (const ModelLevel::SeatedUnit& s : level.seated)
        if (s.shots < Rules::kItemsPerUnit) out.push_back({s.type, s.shots});
    return out;
}

constexpr int kDr[] = {-1, 1, 0, 0};
constexpr int kDc[] = {0, 0, -1, 1};

}  // namespace

BoardModel::BoardModel(const ModelLevel& level)
    : rows_(level.rows),
      columns_(level.columns),
      cells_(level.cells.size(), kEmpty),
      liftNext_(level.lifts.size(), 0),
      serving_(level.lines, level.tables, Seats(level)) {
    // Index and the flood's row and column arithmetic stay inside cells_ because of this match.
    if (static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_) != cells_.size())
        throw std::length_error("the board's cells do not match its rows and columns");
    // The key holds a bit per cell and five per lift besides the lines and the tables.
    if (cells_.size() > 64 || level.lifts.size() > 8 || level.lines.size() > 8)
        throw std::length_error("the board is too large for the solver");
    auto fixed = std::make_shared<Fixed>();
    fixed->liftOf.assign(cells_.size(), -1);
    fixed->lifts = level.lifts;
    // liftNext_ runs from 0 up to the queue's size, so 30 units need values up to 30, which fit
    // the five bits Key writes (at most 31).
    for (const auto& q : fixed->lifts)
        if (q.size() > 30) throw std::length_error("a lift holds too many units for the solver");
    int lift = 0;
    for (std::size_t i = 0; i < level.cells.size(); ++i) {
        int code = level.cells[i];
        if (code > Serving::kMaxType) throw std::length_error("a unit's food type is out of range");
        if (code >= 0) {
            cells_[i] = code;
        } else if (code == ModelLevel::kEmptyCell) {
            cells_[i] = kEmpty;
        } else if (code == -1) {
            cells_[i] = kObstacle;
        } else {
            cells_[i] = kLift;
            // A lift feeds the cell in front of it, towards the exit row.
            int r = static_cast<int>(i) / columns_;
            // With 3 columns, a lift at index 7 is in row 2 and feeds index 4. A lift on the exit
            // row feeds no cell but still uses up its number.
            if (r > 0 && lift < static_cast<int>(fixed->lifts.size()))
                fixed->liftOf[i - static_cast<std::size_t>(columns_)] = lift;
            ++lift;
        }
    }
    // Leave copies queue entries straight into cells_, so a -1 here would later turn the output
    // cell into an obstacle.
    for (const auto& q : fixed->lifts)
        for (int t : q)
            if (t < 0 || t > Serving::kMaxType)
                throw std::length_error("a lift unit's food type is out of range");
    fixed_ = std::move(fixed);
}

int BoardModel::CellAt(int row, int column) const {
    // Positions off the board read as obstacles, so TapUnit refuses them without a check of its
    // own.
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return kObstacle;
    return cells_[Index(row, column)];
}

int BoardModel::LiftOf(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return -1;
    return fixed_->liftOf[Index(row, column)];
}

// Breadth-first over the four neighbours. The queue is read by a moving index and never popped,
// and a cell is marked when it is pushed, so it enters at most once.
template <class Passable>
std::vector<char> BoardModel::FloodFromExitRow(Passable passable) const {
    std::vector<char> flooded(cells_.size(), 0);
    std::vector<int> queue;
    // Without the rows_ test, a board with columns but no rows would index past the end. On row 0
    // the index equals the column, so c is pushed as it is.
    for (int c = 0; c < columns_ && rows_ > 0; ++c)
        if (passable(Index(0, c))) {
            flooded[Index(0, c)] = 1;
            queue.push_back(c);
        }
    for (std::size_t q = 0; q < queue.size(); ++q) {
        const int r = queue[q] / columns_, c = queue[q] % columns_;
        for (int k = 0; k < 4; ++k) {
            const int nr = r + kDr[k], nc = c + kDc[k];
            if (nr < 0 || nr >= rows_ || nc < 0 || nc >= columns_) continue;
            const std::size_t n = Index(nr, nc);
            if (flooded[n] || !passable(n)) continue;
            flooded[n] = 1;
            queue.push_back(static_cast<int>(n));
        }
    }
    return flooded;
}

std::vector<char> BoardModel::OpenToExit() const {
    // One flood from every empty exit cell over empty cells: a unit can leave when it stands on
    // the exit row or beside a flooded cell. (The real search is depth-first from the unit, but
    // whether some empty exit cell can be reached does not depend on the order.)
    return FloodFromExitRow([&](std::size_t i) { return cells_[i] == kEmpty; });
}

// The unit's own cell is occupied and so never flooded; its neighbours are tested instead. On the
// exit row no open cell is needed.
bool BoardModel::CanLeave(int row, int column, const std::vector<char>& open) const {
    if (row == 0) return true;
    for (int k = 0; k < 4; ++k) {
        const int nr = row + kDr[k], nc = column + kDc[k];
        if (nr >= 0 && nr < rows_ && nc >= 0 && nc < columns_ && open[Index(nr, nc)]) return true;
    }
    return false;
}

std::vector<char> BoardModel::EverReachable() const {
    // Every unit gone: the same flood over every cell that is no obstacle and no lift.
    return FloodFromExitRow(
        [&](std::size_t i) { return cells_[i] != kObstacle && cells_[i] != kLift; });
}

// The lift's queue is counted from liftNext_ on, since earlier units are already out. An output
// cell holding type 1, fed by the queue {0, 1, 1} with one unit released, gives three of type 1
// and none of type 0.
Serving::PerType BoardModel::UnitsLeftPerType(const std::vector<char>& reachable) const {
    Serving::PerType out{};
    auto count = [&](int t) {
        if (t >= 0 && t <= Serving::kMaxType) ++out[static_cast<std::size_t>(t)];
    };
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (!reachable[i]) continue;
        count(cells_[i]);
        if (int lift = fixed_->liftOf[i]; lift >= 0) {
            const auto& q = fixed_->lifts[static_cast<std::size_t>(lift)];
            for (std::size_t k = liftNext_[static_cast<std::size_t>(lift)]; k < q.size(); ++k)
                count(q[k]);
        }
    }
    return out;
}

std::vector<Tap> BoardModel::Moves() const {
    std::vector<Tap> out;
    // Every tap needs a free table, so the flood is skipped when there is none.
    if (FreeTables() <= 0) return out;
    const std::vector<char> open = OpenToExit();
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c)
            if (cells_[Index(r, c)] >= 0 && CanLeave(r, c, open)) out.push_back({r, c});
    return out;
}

// liftNext_ counts the units released. With the queue {0, 1}, the first departure puts 0 in the
// cell, the second puts 1, and the third leaves it empty.
void BoardModel::Leave(int row, int column) {
    const std::size_t i = Index(row, column);
    const int lift = fixed_->liftOf[i];
    if (lift >= 0) {
        const auto l = static_cast<std::size_t>(lift);
        if (liftNext_[l] < fixed_->lifts[l].size()) {
            cells_[i] = fixed_->lifts[l][liftNext_[l]++];
            return;
        }
    }
    cells_[i] = kEmpty;
}

bool BoardModel::TapUnit(int row, int column) {
    const int type = CellAt(row, column);
    // The flood comes last, so it runs only when the cell holds a unit and a table is free.
    if (type < 0 || FreeTables() <= 0 || !CanLeave(row, column, OpenToExit())) return false;
    SendOut(row, column);
    return true;
}

void BoardModel::SendOut(int row, int column) {
    const int type = CellAt(row, column);
    if (type < 0 || FreeTables() <= 0) throw std::logic_error("no unit can be sent out there");
    // The type was read above because Leave overwrites the cell.
    Leave(row, column);
    serving_.Arrive(type);
}

// The order matters: the last buyer may be served while tables are still taken, so Won comes
// first. Moves is also empty when no table is free, so Lost must be ruled out before Stuck.
BoardModel::Status BoardModel::GetStatus() const {
    if (serving_.Won()) return Status::Won;
    if (FreeTables() <= 0) return Status::Lost;
    return Moves().empty() ? Status::Stuck : Status::Playing;
}

ModelLevel BoardModel::Position() const {
    ModelLevel m;
    m.rows = rows_;
    m.columns = columns_;
    m.tables = serving_.Tables();
    // kEmpty has to be translated: the constructor would read -3 as a lift, since it takes codes
    // below -1 other than kEmptyCell for lifts.
    for (int v : cells_)
        m.cells.push_back(v == kEmpty ? ModelLevel::kEmptyCell : v == kLift ? -2 : v);
    // An exhausted lift still adds an empty queue, so queues and lift cells keep matching by
    // position.
    for (std::size_t l = 0; l < fixed_->lifts.size(); ++l)
        m.lifts.emplace_back(fixed_->lifts[l].begin() + static_cast<std::ptrdiff_t>(liftNext_[l]),
                             fixed_->lifts[l].end());
    m.lines = serving_.Remaining();
    for (int i = 0; i < serving_.SeatedCount(); ++i)
        m.seated.push_back({serving_.SeatedAt(i).type, serving_.SeatedAt(i).shots});
    return m;
}

// Food types and obstacles are not written, so keys can be compared only between states reached
// from the same starting level.
StateKey BoardModel::Key() const {
    StateKeyWriter key;
    // The cells change only by units leaving; a lift's output cell is told apart by its lift.
    for (std::size_t i = 0; i < cells_.size(); ++i) key.Put(cells_[i] == kEmpty ? 1 : 0, 1);
    // A refilled output cell still writes 0 as its bit; this count is what separates the states
    // before and after the refill.
    for (std::size_t n : liftNext_) key.Put(n, 5);
    serving_.WriteKey(key);
    return key.Key();
}
