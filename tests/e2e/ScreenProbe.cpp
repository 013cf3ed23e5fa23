// Tells the screen-size end-to-end script where to grab and click inside the movable windows. The
// windows' insides do not depend on the screen size, so the points are given relative to each
// window's corner and hold in the real programs on every screen. Measured in-process on the
// program's own start-up, theme and widget layer; before writing anything, plays the script's
// bottom-edge click on a 1024 x 768 screen and checks that it spawns a rogue.
// Output, one line each: "NAME X Y" in whole pixels.
//   mash.grip, editor.grip  a point on the title bar, 10 pixels from its left end
//   mash.bar, editor.bar    the title bar's height (as X; Y is 0)
//   mash.size               the mash window's width and height
//   editor.cell             the middle of a grid cell in which a click places the base room
//   editor.spawn            a point 4 pixels above the bottom edge of the "Spawn" button
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "Eventfulness.h"
#include "GameSession.h"
#include "MashWindow.h"
#include "RogueButton.h"
#include "RogueWindow.h"
#include "World.h"

namespace
{
void fail(const std::string& why)
{
    std::cerr << why << "\n";
    std::exit(1);
}

sf::Vector2f whole(sf::Vector2f point)
{
    return sf::Vector2f(std::floor(point.x), std::floor(point.y));
}

sf::Vector2f grip(const gui::Window::Ptr& window)
{
    return whole(sf::Vector2f(10.f, window->GetTitleBarRect().height / 2.f));
}

// A widget's point relative to its top-level window's corner.
sf::Vector2f inside(const gui::Window::Ptr& window, const gui::Widget::Ptr& widget, sf::Vector2f offset)
{
    return whole(widget->GetAbsolutePosition() - window->GetAbsolutePosition() + offset);
}
}

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3)
    {
        std::cerr << "usage: screen_probe OUTPUT_FILE [WORKING_FOLDER]\n";
        return 2;
    }
    GameSession game(1, argc > 2 ? argv[2] : "");
    game.frame();
    gui::Window::Ptr mash = game.hub->mashWindow->getWindow();
    const sf::Vector2f mashGrip = grip(mash);
    const sf::FloatRect mashArea = mash->GetAllocation();
    const float mashBar = mash->GetTitleBarRect().height;

    game.press(sf::Keyboard::Space);
    game.press(sf::Keyboard::Num1);
    game.frame();
    game.layout();
    RogueWindow* editor = game.hub->rogueWindow;
    gui::Window::Ptr window = editor->getWindow();
    if (!window->IsGloballyVisible())
        fail("the editor did not open");
    const sf::Vector2f editorGrip = grip(window);
    const float editorBar = window->GetTitleBarRect().height;
    gui::Widget::Ptr cellButton = editor->cells[RogueWindow::cellIndex(2, 2)]->button;
    const sf::FloatRect cellArea = cellButton->GetAllocation();
    const sf::Vector2f cell = inside(window, cellButton, sf::Vector2f(cellArea.width / 2.f, cellArea.height / 2.f));
    const sf::FloatRect spawnArea = editor->spawnButton->GetAllocation();
    const sf::Vector2f spawn =
        inside(window, editor->spawnButton, sf::Vector2f(spawnArea.width / 2.f, spawnArea.height - 4.f));

    // The script's clicks: the editor lowered until its "Spawn" button meets the bottom edge.
    const sf::Vector2f corner(100.f, 768.f - spawn.y - 4.f);
    window->SetPosition(corner);
    game.frame();
    if (window->GetAbsolutePosition() != corner)
        fail("the editor did not stay where the script puts it");
    game.clickAt(corner + cell);
    game.frame();
    if (editor->rooms.size() != 1)
        fail("the click on the grid placed no room");
    const std::size_t objects = game.world->objects.size();
    game.clickAt(corner + spawn);
    game.frame();
    if (game.world->objects.size() != objects + 1)
        fail("the click near the bottom edge on \"Spawn\" spawned nothing");

    std::ofstream out(argv[1]);
    auto line = [&out](const char* name, float x, float y) {
        out << name << " " << static_cast<int>(std::ceil(x)) << " " << static_cast<int>(std::ceil(y)) << "\n";
    };
    line("mash.grip", mashGrip.x, mashGrip.y);
    line("mash.bar", mashBar, 0.f);
    line("mash.size", mashArea.width, mashArea.height);
    line("editor.grip", editorGrip.x, editorGrip.y);
    line("editor.bar", editorBar, 0.f);
    line("editor.cell", cell.x, cell.y);
    line("editor.spawn", spawn.x, spawn.y);
    return out.good() ? 0 : 1;
}
