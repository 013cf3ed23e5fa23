// The editor's costs: redrawing a design of eight rooms with its corridors (and the layout the
// widget layer then does), and a whole frame with the editor open against one with it hidden.
// Needs a display: run under xvfb-run from the project root.
#include <benchmark/benchmark.h>

#include "Eventfulness.h"
#include "GameSession.h"
#include "RogueButton.h"
#include "RogueWindow.h"

namespace
{
// The game, with the mash window hidden so that number keys reach the template bar.
GameSession& game()
{
    static GameSession* session = nullptr;
    if (session == nullptr)
    {
        session = new GameSession(1);
        session->press(sf::Keyboard::Space);
        session->frame();
    }
    return *session;
}

RogueWindow* editor()
{
    return game().hub->rogueWindow;
}

void select(char symbol)
{
    for (RogueButton* cell : editor()->inventoryCells)
        if (cell->symbol == symbol)
            editor()->onCellLeftClick(cell);
}

// Opens the editor as the player does and draws eight rooms on it.
void openEightRoomDesign()
{
    GameSession& g = game();
    if (editor()->window->IsLocallyVisible())
        return;
    g.press(sf::Keyboard::Num1);
    struct Placement
    {
        char symbol;
        int x;
        int y;
    };
    for (Placement p : {Placement{'@', 0, 0}, Placement{'l', 6, 0}, Placement{'p', 12, 0}, Placement{'R', 22, 0},
                        Placement{'f', 35, 0}, Placement{'R', 0, 8}, Placement{'p', 14, 9}, Placement{'l', 26, 10}})
    {
        select(p.symbol);
        editor()->placeRoom(p.x, p.y);
    }
    g.frame();
}

void closeEditor()
{
    GameSession& g = game();
    if (editor()->window->IsLocallyVisible())
        editor()->onDelete();
    g.frame();
}
}

static void BM_RedrawEightRooms(benchmark::State& state)
{
    openEightRoomDesign();
    if (editor()->rooms.size() != 8)
    {
        state.SkipWithError("the design did not get its eight rooms");
        return;
    }
    for (auto _ : state)
    {
        editor()->redraw();
        game().layout();
    }
}
BENCHMARK(BM_RedrawEightRooms)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

static void BM_FrameEditorOpen(benchmark::State& state)
{
    openEightRoomDesign();
    for (auto _ : state)
        game().frame();
}
BENCHMARK(BM_FrameEditorOpen)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

static void BM_FrameBare(benchmark::State& state)
{
    closeEditor();
    for (auto _ : state)
        game().frame();
}
BENCHMARK(BM_FrameBare)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

BENCHMARK_MAIN();
