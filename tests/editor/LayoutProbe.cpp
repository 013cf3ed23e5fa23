// Plays the end-to-end script's mouse actions in-process, on a game built by the program's own
// start-up with the same theme and widget layer, and writes where each action lands (game window
// coordinates) to the file named by its argument. The cells' widths change with what they show,
// so every point is taken right before its own action, after the ones before it have run.
// Checks on the way that each action did what the script expects, and says so when it did not.
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>

#include "BarButton.h"
#include "CreateBar.h"
#include "Eventfulness.h"
#include "GameSession.h"
#include "RogueButton.h"
#include "RogueWindow.h"
#include "World.h"

namespace
{
GameSession* game;
std::ofstream out;

RogueWindow* editor()
{
    return game->hub->rogueWindow;
}

gui::Widget::Ptr inventoryCell(char symbol)
{
    for (RogueButton* cell : editor()->inventoryCells)
        if (cell->symbol == symbol)
            return cell->button;
    return nullptr;
}

gui::Widget::Ptr gridCell(int x, int y)
{
    return editor()->cells[RogueWindow::cellIndex(x, y)]->button;
}

void fail(const std::string& why)
{
    std::cerr << why << "\n";
    std::exit(1);
}

// Writes the point of one click and makes it, then checks its effect.
void click(const std::string& name, const gui::Widget::Ptr& widget, const std::function<bool()>& done)
{
    game->layout();
    if (!widget)
        fail(name + ": no such widget");
    sf::Vector2f point = GameSession::centre(widget);
    sf::FloatRect area = widget->GetAllocation();
    if (area.width < 1.f || area.height < 1.f)
        fail(name + ": the widget is " + std::to_string(area.width) + " x " + std::to_string(area.height) +
             " pixels and cannot be clicked");
    out << name << " " << static_cast<int>(point.x) << " " << static_cast<int>(point.y) << "\n";
    game->clickAt(sf::Vector2f(static_cast<int>(point.x), static_cast<int>(point.y)));
    game->frame();
    if (!done())
        fail(name + ": the click at " + std::to_string(point.x) + "," + std::to_string(point.y) +
             " did not do its work");
}
}

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3)
    {
        std::cerr << "usage: editor_layout_probe OUTPUT_FILE [WORKING_FOLDER]\n";
        return 2;
    }
    out.open(argv[1]);
    // The same working folder as the program it stands for: the same theme and data files.
    game = new GameSession(1, argc > 2 ? argv[2] : "");
    game->frame();
    game->press(sf::Keyboard::Space);
    game->press(sf::Keyboard::Num1);
    game->frame();
    game->layout();
    if (!editor()->window->IsGloballyVisible())
        fail("the editor did not open");

    // The editor opens at (404, 340) and reaches past the right edge of a 1024 x 768 window;
    // drag it by its title bar up and to the left.
    sf::Vector2f corner = editor()->window->GetAbsolutePosition();
    sf::Vector2f content = editor()->mainBox->GetAbsolutePosition();
    sf::Vector2f from(corner.x + 40.f, static_cast<int>((corner.y + content.y) / 2.f));
    sf::Vector2f to = from - sf::Vector2f(380.f, 300.f);
    out << "drag " << from.x << " " << from.y << " " << to.x << " " << to.y << "\n";
    game->drag(from, to);
    game->frame();
    if (editor()->window->GetAbsolutePosition() != corner + (to - from))
        fail("dragging the editor by its title bar did not move it");

    auto rooms = [](std::size_t n) { return [n] { return editor()->rooms.size() == n; }; };
    auto selected = [](int type) { return [type] { return editor()->selectedType == type; }; };
    std::size_t objects = game->world->objects.size();
    auto spawned = [&objects] {
        bool grown = game->world->objects.size() > objects;
        objects = game->world->objects.size();
        return grown;
    };

    click("inv@", inventoryCell('@'), selected(1));
    click("base", gridCell(2, 2), rooms(1));
    click("spawn1", editor()->spawnButton, spawned);
    click("invl", inventoryCell('l'), selected(2));
    click("look", gridCell(8, 2), rooms(2));
    click("invp", inventoryCell('p'), selected(9));
    click("ping", gridCell(2, 8), rooms(3));
    click("invR", inventoryCell('R'), selected(4));
    click("rock", gridCell(12, 9), rooms(4));
    click("spawn2", editor()->spawnButton, spawned);
    click("save", editor()->inventoryButton,
          [] { return !editor()->window->IsGloballyVisible() && game->hub->createBar->buttons.size() == 2; });
    out.close();
    return 0;
}
