#ifndef NOTE_H
#define NOTE_H

#include <string>

#include <SFML/System/Vector2.hpp>

#include "gui/Label.h"
#include "gui/Window.h"

// A small pop-up showing the text behind a notification button; a click on it hides it.
class Note
{
public:
    gui::Window::Ptr window;
    gui::Label::Ptr label;

    void init(std::string text);
    void hide();
    gui::Window::Ptr getWindow();
    void setPosition(sf::Vector2f position);
    bool isVisible();
};

#endif
