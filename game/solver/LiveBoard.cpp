// LiveBoard.cpp: the running scene's board snapshot in the rules model's terms.
#include "game/solver/LiveBoard.h"

#include "game/puzzle/BoardSnapshot.h"
#include "game/puzzle/Rules.h"

namespace {

// A lift cell's queue: the units still inside the lifts that release onto the cell in front.
std::vector<int> QueueOfLiftAt(const BoardSnapshot& s, int row, int column) {
    std::vector<int> queue;
    for (const BoardSnapshot::Lift& lift : s.lifts)
        if (lift.row && *lift.row == row - 1 && lift.column == column)
            queue.insert(queue.end(), lift.units.begin(), lift.units.end());
    return queue;
}

}  // namespace

namespace LiveBoard {

std::optional<ModelLevel> Snapshot() {
    const BoardSnapshot s = BoardSnapshot::Read();
    if (!s.laidOut) return std::nullopt;
    ModelLevel m;
    m.rows = s.rows;
    m.columns = s.columns;
    m.tables = static_cast<int>(s.tables.size());

    // Units where they stand now; obstacles and lifts stay where the level put them.
    for (int r = 0; r < s.rows; ++r)
        for (int c = 0; c < s.columns; ++c) {
            const BoardSnapshot::Cell& cell = s.At(r, c);
            if (cell.Lift()) m.lifts.push_back(QueueOfLiftAt(s, r, c));
            m.cells.push_back(cell.Obstacle() || cell.Lift() ? *cell.code
                              : cell.unit                    ? *cell.unit
                                                             : ModelLevel::kEmptyCell);
        }

    // Buyers still waiting, head first; a line served to the end leaves the model.
    for (const std::vector<BoardSnapshot::Buyer>& line : s.lines) {
        std::vector<int> waiting;
        for (const BoardSnapshot::Buyer& b : line)
            if (!b.served) waiting.push_back(b.type);
        if (!waiting.empty()) m.lines.push_back(std::move(waiting));
    }

    // Units at tables still wanting items: the dispatcher's ready ones in order of arrival, then
    // those still walking to their table.
    std::vector<bool> seen(s.units.size());
    auto seat = [&](std::size_t i) {
        const BoardSnapshot::Unit& u = s.units[i];
        if (seen[i] || u.table < 0 || u.done || u.buyers >= Rules::kItemsPerUnit) return;
        seen[i] = true;
        m.seated.push_back({u.type, u.buyers});
    };
    for (int i : s.ready) seat(static_cast<std::size_t>(i));
    for (std::size_t i = 0; i < s.units.size(); ++i) seat(i);
    return m;
}

}  // namespace LiveBoard
