// GameBench.cpp: cost of a frame of "Main" in play, of loading it, and of the board's path search.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/Aggregate.h"
#include "game/main/ExtensionData.h"
#include "game/main/GameController.h"
#include "game/main/Statics.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/BoardSnapshot.h"
#include "game/puzzle/GridManager.h"
#include "game/puzzle/GridMap.h"
#include "game/puzzle/LevelInfo.h"
#include "game/puzzle/Rules.h"
#include "game/puzzle/TableGrid.h"
#include "game/scenes/MainScene.h"
#include "game/solver/LiveBoard.h"
#include "game/solver/Solver.h"
#include "game/ui/HintButton.h"
#include "platform/anim/Tween.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/HeadlessSession.h"
#include "platform/backend/sdl/SdlOffscreen.h"
#include "platform/core/Input.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Transform.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Assets.h"

namespace {

double CpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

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
        for (Food* f : Board::StandingUnits()) {
            if (!Board::MarkedToLeave(f)) continue;
            if (std::optional<Vector3> s = Board::TapPoint(f)) {
                backend.QueueTap(s->x, s->y);
                return;
            }
        }
    }
    /// The largest board, 30 s into play.
    void MidPlayLargestBoard() {
        Load(kLargestLevel, 10);
        PlayFor(60 * 30);
    }
    /// That many frames with a player tapping (TapSomeone before each).
    void PlayFor(int frames) {
        for (int i = 0; i < frames; ++i) {
            TapSomeone();
            Engine::RunFrame();
        }
    }
};

// True when the next frame moves something: a unit with a walk ahead of it, or a tween running
// (buyers stepping up their line, served items flying to a unit's stack).
bool SomethingMoves() {
    if (Tween::ActiveCount() > 0) return true;
    const std::vector<BoardSnapshot::Unit> units = BoardSnapshot::Read().units;
    return std::any_of(units.begin(), units.end(),
                       [](const BoardSnapshot::Unit& u) { return u.roadLength > 0; });
}

// One frame of the largest board in the middle of play, in which units walk and serve. Each
// repetition starts from a fresh load and plays 30 s in, a player tapping a unit whenever a
// table is free. Between measured frames, outside the measurement, play goes on (and an ended
// level is loaded again) until the next frame will move something, so every measured frame has
// a unit walking or a tween running; "waits" counts the frames played in between.
void BM_MainFrameMidPlayLargestBoard(benchmark::State& state) {
    MainRun run;
    run.MidPlayLargestBoard();
    long waits = 0, reloads = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int guard = 0; guard < 60 * 60; ++guard) {
            if (GameController::State() != GameState::Playing) {
                run.Load(kLargestLevel, 10);
                ++reloads;
            }
            run.TapSomeone();
            if (SomethingMoves()) break;
            Engine::RunFrame();
            ++waits;
        }
        state.ResumeTiming();
        Engine::RunFrame();
    }
    state.counters["waits"] = double(waits);
    state.counters["reloads"] = double(reloads);
}
BENCHMARK(BM_MainFrameMidPlayLargestBoard)->Apply(Aggregate<benchmark::kMicrosecond, 5, 600>);

// The offscreen GL context the render benchmarks draw into; skips the benchmark without one.
bool OpenPictures(SdlOffscreen& pictures, benchmark::State& state) {
    std::string why;
    if (pictures.Open(why)) return true;
    state.SkipWithError(("no offscreen GL context: " + why).c_str());
    return false;
}

// Draws the scene as it stands at 540x960 once per iteration, waiting for the rasteriser.
void DrawEachIteration(SdlOffscreen& pictures, benchmark::State& state, DrawList& list) {
    const double thread0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double process0 = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    for (auto _ : state) {
        list.Build(Vector2Int(540, 960));
        pictures.Draw(list, Vector2Int(540, 960));
        pictures.Renderer().Finish();
    }
    // CPU per frame: this thread (draw list, GL calls, the driver's work) and the rest of the
    // process, which is the rasteriser's threads.
    const double ours = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - thread0;
    const double all = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process0;
    const double n = double(state.iterations());
    state.counters["our_thread_ms"] = n > 0 ? ours * 1e3 / n : 0;
    state.counters["rasteriser_ms"] = n > 0 ? (all - ours) * 1e3 / n : 0;
    state.counters["draw_calls"] = pictures.DrawCalls();
}

// Drawing that frame at 540x960 through the GPU renderer in an offscreen context (Mesa's
// llvmpipe here; run with LP_NUM_THREADS=2): the render step's draw list, the GL calls and the
// wait for the rasteriser to finish; the counters split the CPU time between this thread and
// the rasteriser's. The simulation does not step, so every repetition draws
// the same busy frame.
void BM_RenderMainFrameMidPlayLargestBoard(benchmark::State& state) {
    SdlOffscreen pictures;
    if (!OpenPictures(pictures, state)) return;
    MainRun run;
    run.MidPlayLargestBoard();
    DrawList list;
    DrawEachIteration(pictures, state, list);
    state.counters["meshes"] = double(list.meshes.size());
    // Vertex-shader runs: each draw shades the distinct vertices its triangles use (an indexed
    // draw shades a shared corner once), twice for outlined meshes (the outline pass).
    std::map<std::pair<const Mesh*, int>, std::size_t> distinct;
    std::size_t runs = 0;
    for (const MeshDraw& d : list.meshes) {
        auto [it, fresh] = distinct.try_emplace({d.mesh.get(), d.subMesh}, 0);
        if (fresh) {
            std::vector<int> used = d.mesh->GetTriangles(d.subMesh);
            std::sort(used.begin(), used.end());
            it->second = std::size_t(std::unique(used.begin(), used.end()) - used.begin());
        }
        runs += it->second * (d.outline > 0 ? 2 : 1);
    }
    state.counters["vertex_shader_runs"] = double(runs);
}
BENCHMARK(BM_RenderMainFrameMidPlayLargestBoard)->Apply(Aggregate<benchmark::kMillisecond, 5, 200>);

// Drawing the won-level panel over the board as its star and confetti burst flies (arg: frames
// after the panel showed; at 75 the earned coins fly in as well), as the render benchmark
// above does. The level is won by following the hints.
void BM_RenderWinPanelWithBurst(benchmark::State& state) {
    SdlOffscreen pictures;
    if (!OpenPictures(pictures, state)) return;
    MainRun run;
    run.Load(kLargestLevel, 10);
    // Following the hints wins every shipped level.
    for (int i = 0; i < 60 * 600 && A::IsPlaying(); ++i) {
        HintButton* hint = Objects::FindFirst<HintButton>();
        if (hint && hint->GetStatus() != HintButton::Status::Waiting) {
            if (Food* f = hint->TargetUnit()) {
                if (std::optional<Vector3> s = Board::TapPoint(f)) run.backend.QueueTap(s->x, s->y);
            } else if (Board::Settled()) {
                hint->Ask();
            }
        }
        Engine::RunFrame();
    }
    if (!A::IsLevelCompleted()) {
        state.SkipWithError("the level was not won");
        return;
    }
    for (int i = 0; i < 2 + state.range(0); ++i) Engine::RunFrame();
    DrawList list;
    DrawEachIteration(pictures, state, list);
    state.counters["ui_draws"] = double(list.ui.size());
}
BENCHMARK(BM_RenderWinPanelWithBurst)
    ->Arg(12)
    ->Arg(75)
    ->Apply(Aggregate<benchmark::kMillisecond, 5, 200>);

// The part of that frame spent deciding whether the pointer is over an interactive interface
// element: the interface layer's hit test, which the input poll asks in frames with pointer
// events, so each poll has one pointer move over the middle of the board queued.
void BM_MainPointerPollMidPlayLargestBoard(benchmark::State& state) {
    MainRun run;
    run.MidPlayLargestBoard();
    const PointerEvent move{PointerEvent::Kind::Move, Engine::ScreenWidth() * 0.5f,
                            Engine::ScreenHeight() * 0.5f};
    for (auto _ : state) {
        Input::Queue(move);
        Input::Poll();
    }
    state.counters["overUi"] = Input::OverInteractiveUI();
}
BENCHMARK(BM_MainPointerPollMidPlayLargestBoard)->Apply(Aggregate<benchmark::kMicrosecond, 5>);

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
// nodesPerFrame states a frame until it answers, its tables drawing on memory kept from one
// hint to the next; the frame that answers also ends the search. lost:0 at the start of play
// (it points at a unit), lost:1 on a position that can no longer be won (it says so); lost:2 on
// the corpus's hardest board, for the heaviest frames the search makes. Counters: the frames it
// takes to answer and the work of the frames (the first hint's, with memory still to fault in,
// among them).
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
    SolverMemory memory;
    for (auto _ : state) {
        frames = 0;
        // The first frame builds the search and runs its first slice, as the button does.
        double t0 = cpuMs();
        std::optional<SolverRun> search;
        search.emplace(*board, hint->nodeBudget, std::nullopt, &memory);
        for (;;) {
            answer = search->Step(hint->nodesPerFrame);
            if (answer != SolverRun::State::Running) search.reset();
            const double t1 = cpuMs();
            frameMs.push_back(t1 - t0);
            ++frames;
            if (!search) break;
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

// The first build of "Main" in a process, with the largest level: what a player waits for at
// start, when the process-wide look (meshes, materials, textures) is made; a reload
// (BM_MainSceneLoadAndLayout) reuses it. Each iteration runs this program again with only this
// benchmark and TAPSERVE_BENCH_FIRST_BUILD set: in that fresh process the benchmark builds the
// scene once, prints the seconds it took and exits.
void BM_MainSceneFirstBuild(benchmark::State& state) {
    if (std::getenv("TAPSERVE_BENCH_FIRST_BUILD")) {
        MainRun run;
        ExtensionData::Set(Data::Level, kLargestLevel);
        const auto t0 = std::chrono::steady_clock::now();
        Scenes::Load("Main");
        Engine::RunFrame();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - t0;
        std::printf("first-build-seconds %.9f\n", took.count());
        std::fflush(stdout);
        std::_Exit(0);
    }
    char self[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        state.SkipWithError("cannot find this program to run it again");
        return;
    }
    const std::string command = "TAPSERVE_BENCH_FIRST_BUILD=1 '" +
                                std::string(self, std::size_t(n)) +
                                "' --benchmark_filter='^BM_MainSceneFirstBuild' 2>/dev/null";
    for (auto _ : state) {
        double seconds = -1;
        if (FILE* child = popen(command.c_str(), "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, child))
                if (std::sscanf(line, "first-build-seconds %lf", &seconds) == 1) break;
            pclose(child);
        }
        if (seconds < 0) {
            state.SkipWithError("the fresh process did not report its build time");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_MainSceneFirstBuild)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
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
BENCHMARK(BM_MainSceneLoadAndLayout)->Apply(Aggregate<benchmark::kMillisecond, 5>);

// Framework group: the board's path search on its own, on an 8x8 board (the size of the largest
// shipped boards) of empty cells (the start cell in a corner away from the exit row, every exit
// cell empty).
void BM_Framework_PathSearch8x8(benchmark::State& state) {
    HeadlessSession::Options options;
    options.save = HeadlessSession::Save::None;
    HeadlessSession session(options);
    const int n = 8;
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
BENCHMARK(BM_Framework_PathSearch8x8)->Apply(Aggregate<benchmark::kMicrosecond, 5>);

}  // namespace
