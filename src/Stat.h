#ifndef STAT_H
#define STAT_H

#include "gui/Box.h"
#include "gui/Label.h"
#include "gui/Window.h"

// The scoreboard in the top right corner: enemies alive and the human's risk.
class Stat
{
public:
    gui::Window::Ptr window;
    gui::Box::Ptr box;
    gui::Box::Ptr captionBox;
    gui::Box::Ptr valueBox;
    gui::Label::Ptr enemiesCaption;
    gui::Label::Ptr enemiesLabel;
    gui::Label::Ptr riskCaption;
    gui::Label::Ptr riskLabel;

    void init();
    gui::Window::Ptr getWindow();
    void refresh();
};

#endif
