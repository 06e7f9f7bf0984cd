// GameBench.cpp: cost of a frame of "Main" in play, of loading it, and of the board's path search.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/main/ExtensionData.h"
#include "game/main/GameController.h"
#include "game/main/Statics.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/Food.h"
#include "game/puzzle/GridManager.h"
#include "game/puzzle/GridMap.h"
#include "game/puzzle/LevelInfo.h"
#include "game/puzzle/Rules.h"
#include "game/puzzle/TableGrid.h"
#include "game/scenes/MainScene.h"
#include "game/solver/LiveBoard.h"
#include "game/solver/Solver.h"
#include "game/ui/HintButton.h"
#include "platform/backend/headless/HeadlessSession.h"
#include "platform/backend/sdl/SdlOffscreen.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Outline.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Assets.h"

namespace {

// The shipped level with the most board cells (then the most buyers): the heaviest frame.
int LargestShippedLevel() {
    HeadlessBackend backend;  // the files are read through a backend
    Engine::Use(&backend);
    Assets::SetRoot(TAPSERVE_SOURCE_DIR "/assets");
    std::vector<LevelInfo> all = LevelInfo::LoadAll("LevelData");
    Engine::Use(nullptr);
    int best = 1;
    long bestCells = -1, bestBuyers = -1;
    for (std::size_t i = 0; i < all.size() && i < 23; ++i) {
        long cells = long(all[i].numberOfRows) * all[i].numberOnEachRow, buyers = 0;
        for (const auto& line : all[i].BallPositions) buyers += long(line.size());
        if (cells > bestCells || (cells == bestCells && buyers > bestBuyers)) {
            best = static_cast<int>(i) + 1;
            bestCells = cells;
            bestBuyers = buyers;
        }
    }
    return best;
}
const int kLargestLevel = LargestShippedLevel();

HeadlessSession::Options MainOptions() {
    HeadlessSession::Options o;
    o.save = HeadlessSession::Save::None;
    o.assetsRoot = TAPSERVE_SOURCE_DIR "/assets";
    o.resetStatics = ResetStatics;
    return o;
}

struct MainRun {
    HeadlessSession session{MainOptions()};
    HeadlessBackend& backend = session.Backend();
    MainRun() { RegisterMainScene(); }
    void Load(int level, int frames) {
        ExtensionData::Set(Data::Level, level);
        Scenes::Load("Main");
        for (int i = 0; i < frames; ++i) Engine::RunFrame();
    }
    // Taps a unit that may leave whenever a table is free and no search runs, as a player would.
    void TapSomeone() {
        GridManager* gm = GridManager::Instance();
        if (gm->Finding() || gm->HaveEmptyTable()) return;
        for (Food* f : Objects::FindAll<Food>()) {
            if (!f->MyGrid || f->targetTable || f->foodType < 0) continue;
            if (f->AllSkinnedMeshes.at(0)->Get<Outline>()->OutlineWidth() < 1.0f) continue;
            if (std::optional<Vector3> s = Board::TapPoint(f)) {
                backend.QueueTap(s->x, s->y);
                return;
            }
        }
    }
};

// One frame of the largest board in the middle of play: units walking, serving and waiting at
// every table, lines moving up. Each repetition starts from a fresh load and plays 30 s in.
void BM_MainFrameMidPlayLargestBoard(benchmark::State& state) {
    MainRun run;
    run.Load(kLargestLevel, 10);
    for (int i = 0; i < 60 * 30; ++i) {
        run.TapSomeone();
        Engine::RunFrame();
    }
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 20 == 0) {
            state.PauseTiming();
            run.TapSomeone();
            state.ResumeTiming();
        }
        Engine::RunFrame();
    }
    state.counters["playing"] = GameController::State() == GameState::Playing;
}
BENCHMARK(BM_MainFrameMidPlayLargestBoard)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Drawing that frame at 540x960 through the GPU renderer in an offscreen context (Mesa's
// llvmpipe here; run with LP_NUM_THREADS=2): the render step's draw list, the GL calls and the
// wait for the rasteriser to finish. The simulation does not step, so every repetition draws
// the same busy frame.
void BM_RenderMainFrameMidPlayLargestBoard(benchmark::State& state) {
    SdlOffscreen pictures;
    std::string why;
    if (!pictures.Open(why)) {
        state.SkipWithError(("no offscreen GL context: " + why).c_str());
        return;
    }
    MainRun run;
    run.Load(kLargestLevel, 10);
    for (int i = 0; i < 60 * 30; ++i) {
        run.TapSomeone();
        Engine::RunFrame();
    }
    DrawList list;
    for (auto _ : state) {
        list.Build(Vector2Int(540, 960));
        pictures.Draw(list, Vector2Int(540, 960));
        pictures.Renderer().Finish();
    }
    state.counters["draw_calls"] = pictures.DrawCalls();
    state.counters["meshes"] = double(list.meshes.size());
    // Vertices the vertex shader runs on: every index drawn, twice for outlined meshes.
    std::size_t vertices = 0;
    for (const MeshDraw& d : list.meshes)
        vertices += d.mesh->GetTriangles(d.subMesh).size() * (d.outline > 0 ? 2 : 1);
    state.counters["vertices"] = double(vertices);
}
BENCHMARK(BM_RenderMainFrameMidPlayLargestBoard)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The part of that frame spent deciding whether the pointer is over an interactive interface
// element: the interface layer's hit test, which the input poll asks in frames with pointer
// events, so each poll has one pointer move over the middle of the board queued.
void BM_MainPointerPollMidPlayLargestBoard(benchmark::State& state) {
    MainRun run;
    run.Load(kLargestLevel, 10);
    for (int i = 0; i < 60 * 30; ++i) {
        run.TapSomeone();
        Engine::RunFrame();
    }
    const PointerEvent move{PointerEvent::Kind::Move, Engine::ScreenWidth() * 0.5f,
                            Engine::ScreenHeight() * 0.5f};
    for (auto _ : state) {
        Input::Queue(move);
        Input::Poll();
    }
    state.counters["overUi"] = Input::OverInteractiveUI();
}
BENCHMARK(BM_MainPointerPollMidPlayLargestBoard)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The board of the solver corpus that takes the longest to decide (no tap order wins).
ModelLevel HardestCorpusBoard() {
    std::ifstream in(TAPSERVE_SOURCE_DIR "/bench/corpus/solver/board_218.json");
    std::ostringstream text;
    text << in.rdbuf();
    const LevelInfo level = LevelInfo::Parse(text.str(), "board_218.json");
    return ModelLevel::FromLevel(level, Rules::TablesAtLevel(level.levelNumber));
}

// A position of the largest level that can no longer be won although taps are still possible:
// from its start, seeded random taps on the rules model until the solver proves, by searching
// (not by counting alone), that no tap order wins.
std::optional<ModelLevel> LostPosition(const ModelLevel& start) {
    // The hardest of the lost positions that 100 random plays run into.
    std::optional<ModelLevel> hardest;
    long most = -1;
    std::mt19937 rng(7);
    for (int attempt = 0; attempt < 100; ++attempt) {
        BoardModel b(start);
        while (b.GetStatus() == BoardModel::Status::Playing) {
            const std::vector<Tap> moves = b.Moves();
            const Tap t =
                moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(rng)];
            b.SendOut(t.row, t.column);
            if (b.GetStatus() != BoardModel::Status::Playing) break;
            ModelLevel p = b.Position();
            if (!UnwinnableReason(p).empty()) break;
            const SolveResult r = Solve(p, 1000000);
            if (!r.exhausted) continue;
            if (r.nodes + r.linesNodes > most) {
                most = r.nodes + r.linesNodes;
                hardest = p;
            }
            break;
        }
    }
    return hardest;
}

// The hint on the largest board as the button runs it: a search on the snapshot of the board,
// nodesPerFrame states a frame until it answers. lost:0 at the start of play (it points at a
// unit), lost:1 on a position that can no longer be won (it says so); lost:2 on the corpus's
// hardest board, for the heaviest frames the search makes. Counters: the frames it takes to
// answer and the longest frame's work.
void BM_HintLargestBoard(benchmark::State& state) {
    MainRun run;
    run.Load(kLargestLevel, 10);
    HintButton* hint = Objects::FindFirst<HintButton>();
    std::optional<ModelLevel> board = LiveBoard::Snapshot();
    if (state.range(0) == 1) board = LostPosition(*board);
    if (state.range(0) == 2) board = HardestCorpusBoard();
    if (!board) {
        state.SkipWithError("no lost position found");
        return;
    }
    // The thread's CPU time: the work of a frame, not the other programs sharing the machine.
    auto cpuMs = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
    };
    std::vector<double> frameMs;
    long frames = 0;
    SolverRun::State answer = SolverRun::State::Running;
    for (auto _ : state) {
        frames = 0;
        // The first frame builds the search and runs its first slice, as the button does.
        double t0 = cpuMs();
        SolverRun search(*board, hint->nodeBudget);
        for (;;) {
            answer = search.Step(hint->nodesPerFrame);
            const double t1 = cpuMs();
            frameMs.push_back(t1 - t0);
            ++frames;
            if (answer != SolverRun::State::Running) break;
            t0 = t1;
        }
    }
    state.counters["frames"] = static_cast<double>(frames);
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["worst_frame_ms"] = frameMs.empty() ? 0 : frameMs.back();
    state.counters["p99_frame_ms"] = frameMs.empty() ? 0 : frameMs[frameMs.size() * 99 / 100];
    state.counters["no_win"] = answer == SolverRun::State::NoWin;
    state.counters["nodesPerFrame"] = static_cast<double>(hint->nodesPerFrame);
}
BENCHMARK(BM_HintLargestBoard)
    ->ArgName("lost")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Reloading "Main" with the largest level: the frame that tears the last scene down, builds the
// new one, reads the level assets, lays the level out and creates the board cells.
void BM_MainSceneLoadAndLayout(benchmark::State& state) {
    MainRun run;
    ExtensionData::Set(Data::Level, kLargestLevel);
    for (auto _ : state) {
        Scenes::Load("Main");
        Engine::RunFrame();  // load, then every OnStart: the level layout and the cells
    }
}
BENCHMARK(BM_MainSceneLoadAndLayout)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The depth-first walk, the choice of the shortest walk and the clean-up on a 64x64 board of
// empty cells (the start cell in a corner away from the exit row, every exit cell empty).
void BM_PathSearch64x64(benchmark::State& state) {
    HeadlessSession::Options options;
    options.save = HeadlessSession::Save::None;
    HeadlessSession session(options);
    const int n = 64;
    GridManager* gm = SceneObject::Create("GridManager")->Add<GridManager>();
    std::vector<GridMap*> cells;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            SceneObject* o = SceneObject::Create("cell");
            o->GetTransform()->Position(Vector3(c * 0.5f, 0, -r * 0.5f));
            GridMap* g = o->Add<GridMap>();
            g->isExit = r == 0;
            g->isEmpty = true;
            cells.push_back(g);
        }
    auto at = [&](int r, int c) { return cells[static_cast<std::size_t>(r * n + c)]; };
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            for (auto [dr, dc] : {std::pair{-1, 0}, {0, -1}, {0, 1}, {1, 0}})
                if (r + dr >= 0 && r + dr < n && c + dc >= 0 && c + dc < n)
                    at(r, c)->Nieghbours.emplace_back(at(r + dr, c + dc));
    GridMap* start = at(n - 1, 0);
    start->isEmpty = false;
    std::size_t walk = 0;
    for (auto _ : state) {
        gm->isFinding = true;
        start->StartFind(nullptr);
        gm->PickRoad();
        walk = gm->RoadGrids.size();
        gm->FindDone();
    }
    state.counters["walk"] = static_cast<double>(walk);
}
BENCHMARK(BM_PathSearch64x64)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
