// SolverBench.cpp: the solver over the committed corpus of boards (bench/corpus/solver), one
// board after another on one core: every board must be decided, and the figures are the time
// and states per board (median, p95, max).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/driver/Autoplay.h"
#include "game/puzzle/LevelInfo.h"
#include "game/puzzle/Rules.h"
#include "game/solver/BoardModel.h"
#include "game/solver/Solver.h"

namespace {

std::vector<ModelLevel> LoadCorpus() {
    std::vector<std::string> files;
    for (const auto& e :
         std::filesystem::directory_iterator(TAPSERVE_SOURCE_DIR "/bench/corpus/solver"))
        if (e.path().extension() == ".json") files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    std::vector<ModelLevel> out;
    for (const std::string& f : files) {
        std::ifstream in(f);
        std::ostringstream text;
        text << in.rdbuf();
        const LevelInfo level = LevelInfo::Parse(text.str(), f);
        // The file's level number says which tables it is played with.
        out.push_back(ModelLevel::FromLevel(level, Rules::TablesAtLevel(level.levelNumber)));
    }
    return out;
}

double At(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

void BM_SolverCorpus(benchmark::State& state) {
    const std::vector<ModelLevel> corpus = LoadCorpus();
    std::vector<double> ms, nodes;
    long winnable = 0, lost = 0, undecided = 0;
    for (auto _ : state) {
        ms.clear();
        nodes.clear();
        winnable = lost = undecided = 0;
        for (const ModelLevel& level : corpus) {
            const SolveResult r = Solve(level, 50000000, 10, SteadySeconds);
            ms.push_back(r.seconds * 1000);
            nodes.push_back(static_cast<double>(r.nodes + r.linesNodes));
            (r.solved ? winnable : r.exhausted ? lost : undecided) += 1;
            if (r.solved) {
                // A win on the rules model, or the figures mean nothing.
                BoardModel b(level);
                for (const Tap& t : r.taps)
                    if (!b.TapUnit(t.row, t.column)) state.SkipWithError("a found tap is refused");
                if (b.GetStatus() != BoardModel::Status::Won)
                    state.SkipWithError("a found tap order does not win");
            }
        }
    }
    state.counters["boards"] = static_cast<double>(corpus.size());
    state.counters["winnable"] = static_cast<double>(winnable);
    state.counters["lost"] = static_cast<double>(lost);
    state.counters["undecided"] = static_cast<double>(undecided);
    state.counters["median_ms"] = At(ms, 0.5);
    state.counters["p95_ms"] = At(ms, 0.95);
    state.counters["max_ms"] = At(ms, 1.0);
    state.counters["median_states"] = At(nodes, 0.5);
    state.counters["p95_states"] = At(nodes, 0.95);
    state.counters["max_states"] = At(nodes, 1.0);
}
BENCHMARK(BM_SolverCorpus)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace
