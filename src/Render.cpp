#include "Render.h"

#include "Eventfulness.h"
#include "Glob.h"

Render::~Render()
{
    // Members go in reverse order: desktop, window, then the widget context.
}

void Render::init()
{
    sf::VideoMode mode(static_cast<unsigned>(glob->screenWidth), static_cast<unsigned>(glob->screenHeight), 32);
    sf::ContextSettings settings(0, 0, 0, 2, 0);
    window.create(mode, sf::String("World map test"), style, settings);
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
