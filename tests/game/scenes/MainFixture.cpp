// MainFixture.cpp: the Main scene fixture's helpers that read the puzzle's components.
#include "MainFixture.h"

#include <algorithm>
#include <optional>

#include "game/puzzle/Board.h"
#include "game/puzzle/BoardSnapshot.h"
#include "game/puzzle/FoodsManager.h"
#include "game/puzzle/GridManager.h"
#include "platform/backend/headless/HeadlessDevice.h"

// Gives scene tests their view of the puzzle and a simple player. Lookups go through Board and the
// manager instances, while AnyTableFree, WantedTypes and StateHash read a BoardSnapshot. Taps are
// real input: ScreenOf finds the point, TapUnit queues it and runs the frame that sees it, and
// PlayToEnd repeats this with the units it picks.
Food* MainTest::Unit(int r, int c) { return Board::PlacedAt(r, c); }

Vector3 MainTest::ScreenOf(const Food* f) {
    if (std::optional<Vector3> p = Board::TapPoint(f)) return *p;
    // The failure is recorded but does not stop the test, so TapUnit still goes on to tap at the
    // zero point.
    ADD_FAILURE() << "a unit of type " << BoardSnapshot::ReadUnit(*f).type
                  << " cannot be tapped anywhere";
    return Vector3::Zero();
}

void MainTest::TapUnit(const Food* f) {
    Vector3 s = ScreenOf(f);
    backend.QueueTap(s.x, s.y);
    Frames(1);
}

GridManager* MainTest::GM() { return GridManager::Instance(); }
FoodsManager* MainTest::FM() { return FoodsManager::Instance(); }
GridMap* MainTest::CellOf(int r, int c) { return Board::CellAt(r, c); }

std::vector<Food*> MainTest::BoardUnits() { return Board::StandingUnits(); }

bool MainTest::AnyTableFree() {
    const std::vector<BoardSnapshot::Table> tables = BoardSnapshot::Read().tables;
    return std::any_of(tables.begin(), tables.end(),
                       [](const BoardSnapshot::Table& t) { return t.free; });
}

std::vector<bool> MainTest::WantedTypes() {
    std::vector<bool> want(16);
    // Only the first three places of a line count, and served buyers still take up a place. With
    // types 2, 2, 5, 1 and the first one served, slots 2 and 5 are set and 1 is not.
    for (const std::vector<BoardSnapshot::Buyer>& line : BoardSnapshot::Read().lines)
        for (std::size_t i = 0; i < line.size() && i < 3; ++i)
            if (const BoardSnapshot::Buyer& b = line[i]; !b.served && b.type >= 0 && b.type < 16)
                want[static_cast<std::size_t>(b.type)] = true;
    return want;
}

bool MainTest::PlayToEnd(int maxFrames) {
    // Each pass runs exactly one frame, either inside TapUnit or by Frames(1), so maxFrames bounds
    // the frames played. That is why a tap is followed by continue.
    for (int i = 0; i < maxFrames; ++i) {
        if (!A::IsPlaying() && !A::IsStarting()) return true;
        if (!GM()->Finding() && !GM()->HaveEmptyTable()) {
            std::vector<bool> want = WantedTypes();
            Food* pick = nullptr;
            auto wanted = [&](const Food* f) {
                return want[static_cast<std::size_t>(BoardSnapshot::ReadUnit(*f).type)];
            };
            for (Food* f : BoardUnits()) {
                if (!Board::MarkedToLeave(f)) continue;
                // The first marked unit is kept until a wanted one replaces it; a wanted pick is
                // never replaced, so board order decides ties.
                if (!pick || (wanted(f) && !wanted(pick))) pick = f;
            }
            if (pick) {
                TapUnit(pick);
                continue;
            }
        }
        Frames(1);
    }
    return !A::IsPlaying();
}

std::uint64_t MainTest::StateHash(bool itemFlights) {
    const BoardSnapshot s = BoardSnapshot::Read();
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](const void* p, std::size_t n) {
        const unsigned char* b = static_cast<const unsigned char*>(p);
        // FNV-1a style mixing, xor then multiply per byte, makes the result depend on order as
        // well as values. Floats go in as raw bytes, so the slightest difference changes the
        // input.
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    auto mixv = [&](const Vector3& v) { mix(&v, sizeof v); };
    auto mixi = [&](int v) { mix(&v, sizeof v); };
    mixi(static_cast<int>(s.state));
    mixi(s.coins);
    for (const BoardSnapshot::Unit& u : s.units) {
        mixv(u.position);
        mix(&u.rotation, sizeof u.rotation);
        // The three flags fill the low bits, buyers start at 8 and items at 64, so fields stay
        // apart while buyers is below 8. Two items, one buyer and only arrived set give 128 + 8 +
        // 2 = 138.
        mixi(u.items * 64 + u.buyers * 8 + u.waitingForItem * 4 + u.arrived * 2 + u.done);
        mixi(u.roadLength);
    }
    for (const BoardSnapshot::Buyer& b : s.buyers) {
        mixv(b.position);
        mixi(b.served);
        if (b.item && itemFlights) mixv(*b.item);
    }
    for (const BoardSnapshot::Table& t : s.tables) mixi(t.free);
    mixi(s.searching);
    mix(&s.loseTimer, sizeof s.loseTimer);
    mix(&s.serveDelay, sizeof s.serveDelay);
    mixi(static_cast<int>(s.ready.size()));
    return h;
}
