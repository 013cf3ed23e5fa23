#ifndef GAMEOVER_H
#define GAMEOVER_H

#include "gui/Label.h"
#include "gui/Window.h"

// The window in the middle of the screen that announces a win or a loss.
class GameOver
{
public:
    gui::Window::Ptr window;
    gui::Label::Ptr label;

    void init(bool won);
    gui::Window::Ptr getWindow();
};

#endif
