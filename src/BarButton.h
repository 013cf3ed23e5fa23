#ifndef BARBUTTON_H
#define BARBUTTON_H

#include <string>

#include "gui/Button.h"

class Note;
class Object;

// One button of either bar: the widget plus what the hub needs to know about a click on it.
// A button with a note text belongs to the notification bar; any other to the template bar.
class BarButton
{
public:
    BarButton();

    gui::Button::Ptr button;
    int index;
    std::string noteText;
    Note* note;
    Object* templateObject;

    void onLeftClick();
    void onRightClick();
};

#endif
