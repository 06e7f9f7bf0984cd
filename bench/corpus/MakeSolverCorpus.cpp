// MakeSolverCorpus.cpp: writes the solver benchmark's corpus of level files (fixed seed).
//
// Boards up to the scene's largest (8x7, four lines, three lifts, five tables). Each starts as a
// level made winnable by construction: a random order in which units can leave is played out,
// and every unit sent gets three buyers of its type appended to the lines, so that order serves
// them. Some units are left out of that order (spares that only take tables). Then one of:
//   - kept as it is;
//   - a unit that order serves is walled in by crates;
//   - the last buyers of the lines are shuffled, so the jam, if any, comes late;
//   - those shuffled and one table fewer;
//   - two tables fewer.
// The solver sorts the results into winnable and not (an undecided board is kept as well, and
// counts against the benchmark's target), until each side has kPerSide boards.
//
// usage: make_solver_corpus DIR
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "game/puzzle/LevelInfo.h"
#include "game/puzzle/Rules.h"
#include "game/scenes/MainLayout.h"
#include "game/solver/BoardModel.h"
#include "game/solver/Solver.h"

namespace {

constexpr int kPerSide = 110;

struct Candidate {
    LevelInfo level;
    int tables = 5;
    const char* kind = "";
};

char Code(int v) { return static_cast<char>('0' + v); }

/// The draws of one construction, in the order they are made (the corpus depends on it).
struct Draw {
    std::mt19937& rng;
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }
};

/// A board's cells before their types are known: 'u' a unit, '/' a crate, '-' a lift (with a
/// unit above it).
struct Layout {
    int rows = 0, cols = 0, types = 0, lines = 0;
    std::vector<std::string> grid;
};

Layout RandomLayout(Draw& draw) {
    Layout l;
    const bool largest = draw.Chance(0.6);
    l.rows = largest ? MainLayout::kRows : draw.Pick(3, MainLayout::kRows);
    l.cols = largest ? MainLayout::kColumns : draw.Pick(3, MainLayout::kColumns);
    l.types = draw.Pick(4, 9);
    l.lines = draw.Pick(2, MainLayout::kLines);
    l.grid.assign(static_cast<std::size_t>(l.rows), std::string(l.cols, 'u'));
    for (int r = 1; r < l.rows; ++r)
        for (int c = 0; c < l.cols; ++c)
            if (draw.Chance(0.14)) l.grid[r][c] = '/';
    for (int k = 0; k < MainLayout::kLifts; ++k) {
        if (!draw.Chance(0.5)) continue;
        const int r = draw.Pick(1, l.rows - 1), c = draw.Pick(0, l.cols - 1);
        if (l.grid[r][c] != 'u' || l.grid[r - 1][c] != 'u') continue;
        l.grid[r][c] = '-';
    }
    return l;
}

/// For each lift, in row-major order of the lift cells: the cell it fills (the one above) and
/// the length of its queue.
struct Lifts {
    std::vector<int> cell, length;
};

Lifts RandomLifts(const Layout& l, Draw& draw) {
    Lifts lifts;
    for (int r = 0; r < l.rows; ++r)
        for (int c = 0; c < l.cols; ++c)
            if (l.grid[r][c] == '-') {
                lifts.cell.push_back((r - 1) * l.cols + c);
                lifts.length.push_back(draw.Pick(1, 5));
            }
    return lifts;
}

/// Plays the board out in a random order, every unit of one type and lines long enough that
/// each is served at once, so only the board decides who can leave when. Each departure is its
/// cell and the number of units that left that cell before.
std::vector<std::pair<int, int>> RandomDepartures(const Layout& l, const Lifts& lifts, Draw& draw) {
    ModelLevel play;
    play.rows = l.rows;
    play.columns = l.cols;
    play.tables = 5;
    for (const auto& row : l.grid)
        for (char ch : row) play.cells.push_back(ch == 'u' ? 0 : CharValue(ch));
    for (int n : lifts.length) play.lifts.emplace_back(static_cast<std::size_t>(n), 0);
    play.lines.assign(4, std::vector<int>(250, 0));
    std::vector<std::pair<int, int>> order;
    std::vector<int> departures(play.cells.size(), 0);
    BoardModel b(play);
    for (std::vector<Tap> moves; !(moves = b.Moves()).empty();) {
        const Tap t =
            moves[static_cast<std::size_t>(draw.Pick(0, static_cast<int>(moves.size()) - 1))];
        const std::size_t i = static_cast<std::size_t>(t.row * l.cols + t.column);
        order.emplace_back(static_cast<int>(i), departures[i]++);
        b.SendOut(t.row, t.column);
    }
    return order;
}

/// The lines' buyers: the first `served` of the typed units get three buyers each, in random
/// lines with room.
std::vector<std::string> RandomWants(const std::vector<int>& type, int lines, Draw& draw) {
    const int room = lines * MainLayout::kBuyersPerLine / 3;
    const int served =
        std::min<int>(room, static_cast<int>(type.size() * draw.Pick(75, 100) / 100));
    std::vector<std::string> wants(static_cast<std::size_t>(lines));
    for (int u = 0; u < served; ++u)
        for (int k = 0; k < 3; ++k) {
            std::size_t l;
            do l = static_cast<std::size_t>(draw.Pick(0, lines - 1));
            while (wants[l].size() >= static_cast<std::size_t>(MainLayout::kBuyersPerLine));
            wants[l] += Code(type[static_cast<std::size_t>(u)]);
        }
    return wants;
}

/// Writes each departing unit's type into its cell (the first to leave it) or its lift queue
/// (the later ones); returns the queues.
std::vector<std::string> PlaceTypes(Layout& l, const Lifts& lifts,
                                    const std::vector<std::pair<int, int>>& order,
                                    const std::vector<int>& type) {
    std::vector<std::string> queues;
    for (int n : lifts.length) queues.emplace_back(static_cast<std::size_t>(n), '0');
    for (std::size_t u = 0; u < order.size(); ++u) {
        const auto [cell, before] = order[u];
        if (before == 0) {
            l.grid[static_cast<std::size_t>(cell / l.cols)]
                  [static_cast<std::size_t>(cell % l.cols)] = Code(type[u]);
            continue;
        }
        for (std::size_t k = 0; k < lifts.cell.size(); ++k)
            if (lifts.cell[k] == cell)
                queues[k][static_cast<std::size_t>(before - 1)] = Code(type[u]);
    }
    return queues;
}

Candidate Construct(std::mt19937& rng) {
    Draw draw{rng};
    Layout l = RandomLayout(draw);
    const Lifts lifts = RandomLifts(l, draw);
    const std::vector<std::pair<int, int>> order = RandomDepartures(l, lifts, draw);
    // Types by that order.
    std::vector<int> type(order.size());
    for (int& t : type) t = draw.Pick(0, l.types - 1);
    std::vector<std::string> wants = RandomWants(type, l.lines, draw);
    std::vector<std::string> queues = PlaceTypes(l, lifts, order, type);
    // Units the play never reached (walled in from the start) keep a random type.
    for (auto& row : l.grid)
        for (char& ch : row)
            if (ch == 'u') ch = Code(draw.Pick(0, l.types - 1));
    Candidate out;
    out.level.numberOfRows = l.rows;
    out.level.numberOnEachRow = l.cols;
    out.level.StickManPositions = l.grid;
    out.level.numberOfBallPlacements = l.lines;
    out.level.BallPositions = wants;
    out.level.numberOfLifts = static_cast<int>(queues.size());
    out.level.StickMansInsideLift = queues;
    out.level.cameraDistance = 19;
    out.kind = "constructed";
    return out;
}

// Crates on every side of one unit off the exit row that the construction serves.
bool WallIn(Candidate& c, std::mt19937& rng) {
    auto& g = c.level.StickManPositions;
    const int rows = c.level.numberOfRows, cols = c.level.numberOnEachRow;
    std::vector<std::pair<int, int>> units;
    for (int r = 1; r < rows; ++r)
        for (int col = 0; col < cols; ++col)
            if (CharValue(g[r][col]) >= 0) units.emplace_back(r, col);
    if (units.empty()) return false;
    const auto [r, col] =
        units[std::uniform_int_distribution<std::size_t>(0, units.size() - 1)(rng)];
    const int dr[] = {-1, 1, 0, 0}, dc[] = {0, 0, -1, 1};
    for (int k = 0; k < 4; ++k) {
        const int nr = r + dr[k], nc = col + dc[k];
        if (nr < 0 || nr >= rows || nc < 0 || nc >= cols || CharValue(g[nr][nc]) <= -2) continue;
        // A lift's output cell stays (the lift would face a crate).
        if (nr + 1 < rows && CharValue(g[nr + 1][nc]) <= -2) continue;
        g[nr][nc] = '/';
    }
    c.kind = "walled-in";
    return true;
}

// The last buyers of every line shuffled among themselves.
void ShuffleTail(Candidate& c, std::mt19937& rng) {
    std::string tail;
    std::vector<std::size_t> keep;
    for (auto& line : c.level.BallPositions) {
        const std::size_t k = line.size() * 3 / 4;
        keep.push_back(k);
        tail += line.substr(k);
    }
    std::shuffle(tail.begin(), tail.end(), rng);
    std::size_t at = 0;
    for (std::size_t l = 0; l < c.level.BallPositions.size(); ++l) {
        std::string& line = c.level.BallPositions[l];
        const std::size_t n = line.size() - keep[l];
        line = line.substr(0, keep[l]) + tail.substr(at, n);
        at += n;
    }
    c.kind = "late-shuffle";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_solver_corpus DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    std::mt19937 rng(20270102);
    int winnable = 0, lost = 0, undecided = 0, n = 0, walledLost = 0;
    for (int attempt = 0; winnable < kPerSide || lost < kPerSide; ++attempt) {
        Candidate c = Construct(rng);
        switch (attempt % 5) {
            case 1:
                if (!WallIn(c, rng)) continue;
                break;
            case 2:
                ShuffleTail(c, rng);
                break;
            case 3:
                ShuffleTail(c, rng);
                c.tables = 4;
                c.kind = "late-shuffle-four-tables";
                break;
            case 4:
                c.tables = 3;
                c.kind = "three-tables";
                break;
            default:
                break;
        }
        ModelLevel m = ModelLevel::FromLevel(c.level, c.tables);
        const SolveResult r = Solve(m, 50000000);
        const char* verdict = r.solved ? "winnable" : r.exhausted ? "lost" : "undecided";
        if (r.solved && winnable >= kPerSide) continue;
        if (r.exhausted && lost >= kPerSide) continue;
        // Walled-in units are mostly decided by counting alone: keep room for late jams.
        if (r.exhausted && c.kind == std::string("walled-in") && walledLost++ >= kPerSide / 4)
            continue;
        (r.solved ? winnable : r.exhausted ? lost : undecided) += 1;
        char name[64];
        std::snprintf(name, sizeof name, "board_%03d.json", n++);
        c.level.levelNumber =
            c.tables == 5 ? Rules::kSecondExtraTableLevel : Rules::kFirstExtraTableLevel;
        std::ofstream(dir / name) << c.level.ToJson();
        std::printf("%s %dx%d %s tables=%d %s nodes=%ld lines=%ld %.4fs\n", name,
                    c.level.numberOfRows, c.level.numberOnEachRow, c.kind, c.tables, verdict,
                    r.nodes, r.linesNodes, r.seconds);
    }
    std::printf("winnable %d, lost %d, undecided %d\n", winnable, lost, undecided);
    return 0;
}
