#ifndef MASHWINDOW_H
#define MASHWINDOW_H

#include <string>

#include "gui/Label.h"
#include "gui/Viewport.h"
#include "gui/Window.h"

#include "mashtextgen.h"

// The window that fills with scrolling source text while every key press steps the world.
class MashWindow
{
public:
    bool active;
    gui::Window::Ptr window;
    gui::Label::Ptr label;
    mashtextgen textGen;
    std::string text;
    gui::Viewport::Ptr viewport;

    void init();
    gui::Window::Ptr getWindow();
    void setActive(bool on);
    void step();
};

#endif
