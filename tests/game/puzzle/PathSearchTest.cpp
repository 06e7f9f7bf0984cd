// PathSearchTest.cpp: the depth-first walk, the recorded walks and the choice of the shortest one.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "game/puzzle/GridManager.h"
#include "game/puzzle/GridMap.h"

namespace {

// A board drawn in text, row 0 (the exit row) first:
//   'e' empty exit cell, 'x' occupied exit cell, '.' empty cell, '#' occupied cell,
//   'S' the start cell (occupied), ' ' no cell.
// Cells touch their four orthogonal neighbours, ordered as the board orders them: decreasing
// world z (the row towards the exit first), then left before right, then the row behind.
struct Board {
    std::vector<std::string> rows;
    std::map<std::pair<int, int>, GridMap*> cells;
    GridMap* start = nullptr;

    GridMap* At(int r, int c) const {
        auto it = cells.find({r, c});
        return it == cells.end() ? nullptr : it->second;
    }
    std::string NameOf(const GridMap* g) const { return g ? g->GetSceneObject()->Name() : "none"; }
};

class PathSearchTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        CreationScope scope;
        gm = SceneObject::Create("GridManager")->Add<GridManager>();
    }

    Board Build(std::vector<std::string> rows) {
        Board b;
        b.rows = rows;
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
                char k = rows[r][c];
                if (k == ' ') continue;
                SceneObject* o = SceneObject::Create(std::to_string(r) + "," + std::to_string(c));
                o->GetTransform()->Position(Vector3(c * 0.5f, 0, -r * 0.5f));
                GridMap* g = o->Add<GridMap>();
                g->isExit = (k == 'e' || k == 'x');
                g->isEmpty = (k == 'e' || k == '.');
                if (k == 'S') b.start = g;
                b.cells[{r, c}] = g;
            }
        for (auto& [rc, g] : b.cells) {
            auto [r, c] = rc;
            for (auto [dr, dc] : {std::pair{-1, 0}, {0, -1}, {0, 1}, {1, 0}})
                if (GridMap* n = b.At(r + dr, c + dc)) g->Nieghbours.emplace_back(n);
        }
        return b;
    }

    // Runs the search from the start cell as a move request does, without the 0.1 s wait.
    std::vector<std::string> Search(const Board& b) {
        gm->isFinding = true;
        b.start->StartFind(nullptr);
        std::vector<std::string> walk;
        if (gm->PickRoad())
            for (const Ref<GridMap>& g : gm->RoadGrids) walk.push_back(b.NameOf(g.Get()));
        return walk;
    }

    GridManager* gm = nullptr;
};

using Walk = std::vector<std::string>;

TEST_F(PathSearchTest, ChoosesTheShortestRecordedWalk) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        Walk walk;  // exit cell first, start cell last; empty: no way out
    };
    const Case cases[] = {
        {"an empty exit beside the start is taken at once", {"e", "S"}, {"0,0", "1,0"}},
        {"the walk goes round an occupied exit", {"xe", ".S"}, {"0,1", "1,1"}},
        {"straight up a column",
         {"xxe", "##.", "##.", "S..", "###"},
         {"0,2", "1,2", "2,2", "3,2", "3,1", "3,0"}},
        // Depth first towards the exit, then left: the walk to the left exit records 3 cells,
        // the one to the right exit 5; the shorter wins.
        {"3 beats 5", {"ex#xe", ".#.#.", ".S...", "#####"}, {"0,0", "1,0", "2,0", "2,1"}},
        // Two walks of 3 cells: the exit registered first (left) wins.
        {"ties go to the exit registered first", {"e#e", ".S.", "###"}, {"0,0", "1,0", "1,1"}},
        {"no empty exit reachable", {"xxx", "#.#", "#S#"}, {}},
        {"walled in", {"eee", "###", "#S#"}, {}},
        {"every exit taken", {"xx", "..", ".S"}, {}},
    };
    for (const Case& c : cases) {
        Board b = Build(c.rows);
        EXPECT_EQ(Search(b), c.walk) << c.what;
        gm->FindDone();
        for (auto& [rc, g] : b.cells) Objects::Destroy(g->GetSceneObject());
        Frames(1);
        gm->GridMaps.clear();
    }
}

TEST_F(PathSearchTest, TouchingEmptyExitIsTakenBeforeExploringFurther) {
    // Start at (2,1). Up is (1,1), which touches the empty exit (0,1) and so ends there, without
    // looking at its neighbour (1,2). The right-hand branch (2,2) -> (1,2) then reaches (1,2)
    // and records a 3-cell walk to exit (0,2); the 2-cell walk wins.
    Board b = Build({"xee", "x..", "#S.", "###"});
    EXPECT_EQ(Search(b), (Walk{"0,1", "1,1", "2,1"}));
    // (1,1) ended at the exit: its other neighbour (1,2) was reached from (2,2) instead.
    EXPECT_EQ(b.At(1, 2)->CallerGrid.Get(), b.At(2, 2));
}

TEST_F(PathSearchTest, SecondArrivalAtAnExitAppendsTheNewCells) {
    // Graph (not a square board): start S touches A and B; A and B both touch exit E. Depth
    // first: S -> A (A touches E: walk A,S), then S -> B (B touches E: B is new, S is there).
    Board b = Build({"e", "S"});
    GridMap* e = b.At(0, 0);
    GridMap* s = b.start;
    SceneObject* ao = SceneObject::Create("A");
    SceneObject* bo = SceneObject::Create("B");
    GridMap* a = ao->Add<GridMap>();
    GridMap* bb = bo->Add<GridMap>();
    for (GridMap* g : {a, bb}) {
        g->isEmpty = true;
        g->Nieghbours = {Ref<GridMap>(e), Ref<GridMap>(s)};
    }
    s->Nieghbours = {Ref<GridMap>(a), Ref<GridMap>(bb)};
    gm->isFinding = true;
    s->StartFind(nullptr);
    std::vector<GridMap*> road;
    for (const Ref<GridMap>& r : e->ExitRoad) road.push_back(r.Get());
    EXPECT_EQ(road, (std::vector<GridMap*>{a, s, bb}));
}

TEST_F(PathSearchTest, NothingHappensWithoutARunningSearch) {
    Board b = Build({"e", "S"});
    gm->isFinding = false;
    b.start->StartFind(nullptr);
    EXPECT_FALSE(b.start->imFinding);
    EXPECT_TRUE(b.At(0, 0)->ExitRoad.empty());
}

TEST_F(PathSearchTest, FindDoneClearsEveryMark) {
    Board b = Build({"e.", ".S"});
    Search(b);
    gm->FindDone();
    EXPECT_FALSE(gm->isFinding);
    for (auto& [rc, g] : b.cells) {
        EXPECT_FALSE(g->imFinding);
        EXPECT_FALSE(g->CallerGrid);
        EXPECT_TRUE(g->ExitRoad.empty());
    }
}

// ---- the walk keeps its own stack: it must do exactly what the recursive walk does ----

namespace {

struct Node {
    bool exit = false, empty = false;
    std::vector<int> next;
};

// The recursive walk, written as the plain description reads, over an abstract graph.
struct Reference {
    const std::vector<Node>& g;
    std::vector<int> caller;
    std::vector<bool> visiting;
    std::vector<std::vector<int>> road;
    explicit Reference(const std::vector<Node>& graph)
        : g(graph), caller(graph.size(), -1), visiting(graph.size()), road(graph.size()) {}

    void Find(int cell, int from) {
        if (visiting[cell]) return;
        caller[cell] = from;
        visiting[cell] = true;
        for (int n : g[cell].next)
            if (g[n].exit && g[n].empty) {
                for (int c = cell; c != -1; c = caller[c])
                    if (std::find(road[n].begin(), road[n].end(), c) == road[n].end())
                        road[n].push_back(c);
                return;
            }
        for (int n : g[cell].next)
            if (n != caller[cell] && g[n].empty) Find(n, cell);
    }
};

}  // namespace

TEST_F(PathSearchTest, MatchesTheRecursiveWalkOnRandomGraphs) {
    std::mt19937 rng(20240611);
    for (int round = 0; round < 60; ++round) {
        int n = 2 + static_cast<int>(rng() % 40);
        std::vector<Node> graph(n);
        for (Node& v : graph) {
            v.exit = rng() % 4 == 0;
            v.empty = rng() % 5 != 0;
        }
        int start = static_cast<int>(rng() % n);
        graph[start].empty = false;
        graph[start].exit = false;
        for (int i = 0; i < n; ++i)
            for (int k = 0, deg = static_cast<int>(rng() % 5); k < deg; ++k) {
                int j = static_cast<int>(rng() % n);
                if (j == i) continue;
                graph[i].next.push_back(j);  // order and repeats as they come, one way or both
                if (rng() % 3) graph[j].next.push_back(i);
            }

        std::vector<GridMap*> cells;
        for (int i = 0; i < n; ++i) {
            GridMap* g = SceneObject::Create("n" + std::to_string(i))->Add<GridMap>();
            g->isExit = graph[i].exit;
            g->isEmpty = graph[i].empty;
            cells.push_back(g);
        }
        for (int i = 0; i < n; ++i)
            for (int j : graph[i].next) cells[i]->Nieghbours.emplace_back(cells[j]);

        Reference ref(graph);
        ref.Find(start, -1);
        gm->isFinding = true;
        cells[start]->StartFind(nullptr);
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(cells[i]->imFinding, static_cast<bool>(ref.visiting[i]))
                << "round " << round << " cell " << i;
            GridMap* caller = ref.caller[i] < 0 ? nullptr : cells[ref.caller[i]];
            ASSERT_EQ(cells[i]->CallerGrid.Get(), ref.visiting[i] ? caller : nullptr)
                << "round " << round;
            std::vector<GridMap*> road;
            for (const Ref<GridMap>& r : cells[i]->ExitRoad) road.push_back(r.Get());
            std::vector<GridMap*> want;
            for (int c : ref.road[i]) want.push_back(cells[c]);
            ASSERT_EQ(road, want) << "round " << round << " exit " << i;
        }
        gm->FindDone();
        for (GridMap* g : cells) Objects::Destroy(g->GetSceneObject());
        Frames(1);
        gm->GridMaps.clear();
    }
}

TEST_F(PathSearchTest, LargeBoardNeedsNoDeepCallStack) {
    // A 64x64 board of empty cells walked depth first snakes through thousands of cells; the
    // recursion would nest that deep.
    std::vector<std::string> rows(64, std::string(64, '.'));
    rows[0] = std::string(64, 'x');
    rows[0][63] = 'e';
    rows[63][0] = 'S';
    Board b = Build(rows);
    Walk walk = Search(b);
    ASSERT_FALSE(walk.empty());
    EXPECT_EQ(walk.front(), "0,63");
    EXPECT_EQ(walk.back(), "63,0");
}

}  // namespace
