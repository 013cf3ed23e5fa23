#ifndef GAME_SESSION_H
#define GAME_SESSION_H

#include <string>

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

#include "gui/Widget.h"

class Render;
class Eventfulness;
class World;

// One running game, built in-process by the same calls in the same order as main
// (with a fixed seed instead of the clock and without music), in a 1024 x 768 window.
// Needs a display (tests run under Xvfb).
class GameSession
{
public:
    // Changes to the project root (where src/, Themes/ and the data files are), unless
    // a folder is given, then seeds the generator and builds the game.
    explicit GameSession(unsigned seed, const std::string& folder = "");
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // One pass of the main loop: a frame, then the clamp of the movable windows.
    bool frame();
    // A key press as the render loop hands it to the hub.
    void press(sf::Keyboard::Key key);
    // Lays out the desktop without drawing.
    void layout();

    // Synthetic mouse events through the desktop, at a screen point or at a widget's centre.
    void mouseMove(sf::Vector2f point);
    void mouseDown(sf::Vector2f point, sf::Mouse::Button button = sf::Mouse::Left);
    void mouseUp(sf::Vector2f point, sf::Mouse::Button button = sf::Mouse::Left);
    void clickAt(sf::Vector2f point, sf::Mouse::Button button = sf::Mouse::Left);
    void click(const gui::Widget::Ptr& widget, sf::Mouse::Button button = sf::Mouse::Left);
    void drag(sf::Vector2f from, sf::Vector2f to);
    static sf::Vector2f centre(const gui::Widget::Ptr& widget);

    Render* render;
    Eventfulness* hub;
    World* world;
};

#endif
