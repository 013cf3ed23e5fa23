#ifndef CREATEBAR_H
#define CREATEBAR_H

#include <vector>

#include "gui/Box.h"
#include "gui/Window.h"

class BarButton;

// The template bar: a column of design buttons at the right edge, ending with one "~new" button.
class CreateBar
{
public:
    gui::Window::Ptr window;
    gui::Box::Ptr box;
    std::vector<BarButton*> buttons;

    void init();
    gui::Window::Ptr getWindow();
    void activate(int i);
    void remove(int i);
    BarButton* addNewButton();
};

#endif
