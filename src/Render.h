#ifndef RENDER_H
#define RENDER_H

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/WindowStyle.hpp>

#include "gui/Desktop.h"
#include "gui/GUI.h"
#include "gui/Window.h"

// Owns the one SFML window, the widget context and the desktop; draws one frame per step.
class Render
{
public:
    gui::GUI sfgui;
    sf::RenderWindow window;
    gui::Desktop desktop;
    sf::Event event;
    sf::Clock clock;
    // Window style of the build: borderless full screen or a window with title bar and close
    // button. main sets it before init.
    sf::Uint32 style = sf::Style::None;

    ~Render();

    void init();
    bool step();
    void add(gui::Window::Ptr w);
    void bringToFront(gui::Window::Ptr w);
};

#endif
