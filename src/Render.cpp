#include "Render.h"

#include <algorithm>

#include "Eventfulness.h"
#include "Glob.h"

namespace
{
// The corner that centres a window of the given size on the desktop, never left of or above the
// desktop's own corner. A window as large as the desktop lands exactly on it.
sf::Vector2i centredOnDesktop(const sf::VideoMode& mode)
{
    sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    int x = (static_cast<int>(desktop.width) - static_cast<int>(mode.width)) / 2;
    int y = (static_cast<int>(desktop.height) - static_cast<int>(mode.height)) / 2;
    return sf::Vector2i(std::max(0, x), std::max(0, y));
}
}

Render::~Render()
{
    // Members go in reverse order: desktop, window, then the widget context.
}

void Render::init()
{
    sf::VideoMode mode(static_cast<unsigned>(glob->screenWidth), static_cast<unsigned>(glob->screenHeight), 32);
    sf::ContextSettings settings(0, 0, 0, 2, 0);
    window.create(mode, sf::String("World map test"), style, settings);
    // SFML 2.5 centres a new window on X11 as if the screen were as tall as it is wide, which
    // pushes the bottom of a desktop-sized window off the screen. Place it ourselves.
    window.setPosition(centredOnDesktop(mode));
    window.resetGLStates();
    desktop.LoadThemeFromFile("Themes/Cobaltfen.theme");
}

bool Render::step()
{
    if (!window.isOpen())
        return false;
    while (window.pollEvent(event))
    {
        desktop.HandleEvent(event);
        if (event.type == sf::Event::Closed)
        {
            window.close();
        }
        else if (event.type == sf::Event::KeyPressed)
        {
            if (event.key.code == sf::Keyboard::Escape)
                window.close();
            glob->events->onKeyPressed(event.key);
        }
    }
    desktop.Update(clock.restart().asSeconds());
    window.clear(sf::Color(0, 0, 0, 255));
    sfgui.Display(window);
    window.display();
    return true;
}

void Render::add(gui::Window::Ptr w)
{
    desktop.Add(w);
}

void Render::bringToFront(gui::Window::Ptr w)
{
    desktop.BringToFront(w);
}
