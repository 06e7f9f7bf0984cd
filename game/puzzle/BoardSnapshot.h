// BoardSnapshot.h: the running board, its lines, lifts, tables and dispatcher, read once as values.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/main/Enum.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

class Food;

/// What the "Main" scene's puzzle holds at one moment, as plain values that keep no pointer into
/// the scene. Reading it changes nothing and never creates a scene-wide component: a part whose
/// component is missing reads as empty. Board positions are Board's (row 0 is the exit row).
/// The state dump, the solver's view of the board and the tests' state hash are all made from it.
struct BoardSnapshot {
    /// A board position: what the level put there, and the unit standing there now.
    struct Cell {
        std::optional<int> code;  // the level's cell code; nullopt where its row string ends early
        std::optional<int> unit;  // food type of the unit standing there (Board::UnitAt)
        bool Obstacle() const { return code && *code == -1; }
        bool Lift() const { return code && *code <= -2; }
    };
    /// A unit of the scene: on the board, walking, or at a table.
    struct Unit {
        int type = 0;
        Vector3 position;     // world space
        Quaternion rotation;  // world space
        int items = 0;        // items on its stack
        int buyers = 0;       // buyers assigned to it so far
        bool waitingForItem = false;
        bool arrived = false;  // standing at its table
        bool done = false;     // served all it could and left
        int roadLength = 0;    // cells of the walk it was given
        int table = -1;        // index in tables of the table it is bound for; -1 for none
    };
    struct Buyer {
        int type = 0;
        bool served = false;
        Vector3 position;             // world space
        std::optional<Vector3> item;  // where its item is while it has one
    };
    struct Table {
        bool free = true;
        int unit = -1;  // index in units of the unit it holds (bound to it, not done), or -1
    };
    struct Lift {
        std::vector<int> units;  // food types of the units still inside, first out first
        /// The board position it releases its units onto, when that cell is on the board.
        std::optional<int> row, column;
    };

    GameState state = GameState::Starting;
    int coins = 0;         // earned in the running level
    bool laidOut = false;  // a level is laid out; without one the board parts are empty
    std::string source;    // resource path of the level laid out
    int rows = 0;

    int columns = 0;
    std::vector<Cell> cells;    // rows * columns, row 0 first
    std::vector<Unit> units;    // every active unit, in creation order
    std::vector<int> ready;     // the dispatcher's ready list as indices in units, oldest first
    std::vector<Table> tables;  // the tables in play, left to right
    /// Per buyer line, head first: every buyer the line still holds, served ones included.
    std::vector<std::vector<Buyer>> lines;
    std::vector<Buyer> buyers;  // every active buyer, in creation order (also those leaving)
    std::vector<Lift> lifts;    // the switched-on lifts, in the spawner's order
    bool searching = false;     // a path search for a tapped unit is running
    float loseTimer = 0;        // seconds the dispatcher has seen nothing left to serve
    float serveDelay = 0;       // seconds since the dispatcher's last assignment

    /// Reads the scene as it stands. Cost: one pass over the units, buyers, cells and lifts.
    static BoardSnapshot Read();

    /// One unit as Read() lists it; `table` counts the same tables in play. Cost: the unit and
    /// the list of tables.
    static Unit ReadUnit(const Food& unit);

    /// The cell at a board position (inside rows x columns).
    const Cell& At(int row, int column) const;
};
