/*
 * Runs a whole game in-process for tests: the constructor performs the start-up steps in order,
 * and the other methods feed synthetic keyboard and mouse input into it. Keys go straight to the
 * hub's key handler. Mouse events go through the render's desktop, which passes them to its
 * widgets. The click and drag helpers lay the desktop out before and after their events, so widget
 * positions are current when a point is computed and the effects are laid out afterwards.
 */
#include "GameSession.h"

#include <cstdlib>
#include <stdexcept>

#include <unistd.h>

#include "Eventfulness.h"
#include "GameStartup.h"
#include "Glob.h"
#include "Render.h"

GameSession::GameSession(unsigned seed, const std::string& folder)
{
    // The directory change is process-wide and is not undone by the destructor.
    const std::string dir = folder.empty() ? std::string(GAME_PROJECT_ROOT) : folder;
    if (chdir(dir.c_str()) != 0)
        throw std::runtime_error("cannot change to " + dir);
    // Seeding before the build makes every random draw of the start-up repeat for the same seed.
    srand(seed);
    createContext();
    render = new Render();
    openRender(*render);
    buildGame(*render);
    // hub and world are read from the global context only after the build has run; the destructor
    // deletes render alone.
    hub = glob->events;
    world = glob->world;
}

GameSession::~GameSession()
{
    delete render;
}

bool GameSession::frame()
{
    // The result of step is kept before the clamp runs, and the clamp runs either way.
    bool open = render->step();
    clampWindows();
    return open;
}

void GameSession::press(sf::Keyboard::Key key)
{
    // Zero-initialised, so no modifier key counts as held.
    sf::Event::KeyEvent event{};
    event.code = key;
    hub->onKeyPressed(event);
}

void GameSession::layout()
{
    render->desktop.Update(0.f);
}

void GameSession::mouseMove(sf::Vector2f point)
{
    sf::Event event{};
    event.type = sf::Event::MouseMoved;
    // The cast truncates, so 12.7 becomes 12.
    event.mouseMove.x = static_cast<int>(point.x);
    event.mouseMove.y = static_cast<int>(point.y);
    render->desktop.HandleEvent(event);
}

namespace
{
sf::Event mouseButtonEvent(sf::Event::EventType type, sf::Vector2f point, sf::Mouse::Button button)
{
    sf::Event event{};
    event.type = type;
    event.mouseButton.button = button;
    event.mouseButton.x = static_cast<int>(point.x);
    event.mouseButton.y = static_cast<int>(point.y);
    return event;
}
}

void GameSession::mouseDown(sf::Vector2f point, sf::Mouse::Button button)
{
    render->desktop.HandleEvent(mouseButtonEvent(sf::Event::MouseButtonPressed, point, button));
}

void GameSession::mouseUp(sf::Vector2f point, sf::Mouse::Button button)
{
    render->desktop.HandleEvent(mouseButtonEvent(sf::Event::MouseButtonReleased, point, button));
}

void GameSession::clickAt(sf::Vector2f point, sf::Mouse::Button button)
{
    layout();
    mouseMove(point);
    mouseDown(point, button);
    mouseUp(point, button);
    layout();
}

void GameSession::click(const gui::Widget::Ptr& widget, sf::Mouse::Button button)
{
    // centre reads the widget's allocation, so the layout has to come first.
    layout();
    clickAt(centre(widget), button);
}

void GameSession::drag(sf::Vector2f from, sf::Vector2f to)
{
    layout();
    mouseMove(from);
    mouseDown(from);
    // A midway move, e.g. (50, 20) on a drag from (0, 0) to (100, 40).
    mouseMove((from + to) / 2.f);
    mouseMove(to);
    mouseUp(to);
    layout();
}

sf::Vector2f GameSession::centre(const gui::Widget::Ptr& widget)
{
    sf::FloatRect area = widget->GetAllocation();
    // E.g. a widget at (200, 100) with an 80 x 30 allocation gives (240, 115).
    return widget->GetAbsolutePosition() + sf::Vector2f(area.width / 2.f, area.height / 2.f);
}
