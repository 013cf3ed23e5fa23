#ifndef EDITOR_GAME_H
#define EDITOR_GAME_H

#include <string>
#include <vector>

class GameSession;
class Glob;
class RogueButton;
class RogueWindow;

// A whole game, built by the program's own start-up, and the global context it made.
// Several can live side by side; glob points at the one in use.
struct EditorGame
{
    GameSession* session;
    Glob* context;
};

// Seeds rand with seed and builds a game (windowed build); glob then points at it.
// The game lives until the test program ends.
EditorGame* startGame(unsigned seed);
// Points glob at an already built game.
void useGame(EditorGame* game);

RogueWindow* editor();

// Clicks as the widgets deliver them: through the button's signal.
void leftClick(RogueButton* cell);
void rightClick(RogueButton* cell);
void clickGrid(int x, int y);
void rightClickGrid(int x, int y);
// Left click on the inventory cell showing symbol; false when the inventory has none.
bool selectSymbol(char symbol);
// Selects each symbol and clicks its top left cell, in order: e.g. {{'@', 0, 0}, {'l', 10, 2}}.
struct Placement
{
    char symbol;
    int x;
    int y;
};
void placeAll(const std::vector<Placement>& placements);

// The grid as 18 lines of 46 characters, read from the cells' button labels.
std::vector<std::string> gridPicture();
// Number of cells whose stored symbol differs from their button's label.
int symbolLabelMismatches();
// Pads each line with blanks to 46 characters.
std::vector<std::string> padded(std::vector<std::string> lines);

#endif
