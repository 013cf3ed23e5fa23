#ifndef NOTIFICATIONBAR_H
#define NOTIFICATIONBAR_H

#include <string>
#include <vector>

#include "gui/Box.h"
#include "gui/Window.h"

class BarButton;

// The notification bar: a column of report buttons at the left edge, oldest on top.
class NotificationBar
{
public:
    gui::Window::Ptr window;
    gui::Box::Ptr box;
    std::vector<BarButton*> buttons;

    void init();
    gui::Window::Ptr getWindow();
    void addNote(std::string title, std::string text);
    void click(int i);
    void remove(int i);
};

#endif
