/*
 * Builds and drives editor games for tests. startGame records whatever glob holds once the session
 * is built, and useGame restores it, so the game being driven must be in use before any other
 * helper is called, since all of them reach the editor through glob. Clicks are emitted through
 * the buttons' signals rather than screen positions, and the grid is read back from button labels.
 */
#include "EditorGame.h"

#include "Eventfulness.h"
#include "GameSession.h"
#include "Glob.h"
#include "RogueButton.h"
#include "RogueWindow.h"

namespace
{
// Every game built here, kept (like everything the game makes) until the process ends.
std::vector<EditorGame*>* games = new std::vector<EditorGame*>();
}

EditorGame* startGame(unsigned seed)
{
    EditorGame* game = new EditorGame();
    games->push_back(game);
    game->session = new GameSession(seed);
    // Read after the session is built, so context holds the glob its construction left.
    game->context = glob;
    return game;
}

void useGame(EditorGame* game)
{
    glob = game->context;
}

RogueWindow* editor()
{
    return glob->events->rogueWindow;
}

void leftClick(RogueButton* cell)
{
    cell->button->GetSignal(gui::Widget::OnLeftClick).Emit();
}

void rightClick(RogueButton* cell)
{
    cell->button->GetSignal(gui::Widget::OnRightClick).Emit();
}

void clickGrid(int x, int y)
{
    leftClick(editor()->cells[RogueWindow::cellIndex(x, y)]);
}

void rightClickGrid(int x, int y)
{
    rightClick(editor()->cells[RogueWindow::cellIndex(x, y)]);
}

bool selectSymbol(char symbol)
{
    for (RogueButton* cell : editor()->inventoryCells)
    {
        if (cell->symbol == symbol)
        {
            leftClick(cell);
            return true;
        }
    }
    return false;
}

void placeAll(const std::vector<Placement>& placements)
{
    for (const Placement& p : placements)
    {
        // When the symbol is absent, the click still lands with the earlier selection.
        selectSymbol(p.symbol);
        clickGrid(p.x, p.y);
    }
}

std::vector<std::string> gridPicture()
{
    std::vector<std::string> lines(18, std::string(46, '?'));
    for (RogueButton* cell : editor()->cells)
    {
        std::string label = cell->button->GetLabel().toAnsiString();
        // Labels of any other length show as '?', as do positions no cell covers.
        lines[cell->y][cell->x] = label.size() == 1 ? label[0] : '?';
    }
    return lines;
}

int symbolLabelMismatches()
{
    int count = 0;
    for (RogueButton* cell : editor()->cells)
    {
        if (cell->button->GetLabel().toAnsiString() != std::string(1, cell->symbol))
            ++count;
    }
    return count;
}

std::vector<std::string> padded(std::vector<std::string> lines)
{
    // Both resizes also cut extra lines and characters; "ab" becomes "ab" plus 44 blanks.
    lines.resize(18);
    for (std::string& line : lines)
        line.resize(46, ' ');
    return lines;
}
