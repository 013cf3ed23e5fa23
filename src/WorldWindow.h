#ifndef WORLDWINDOW_H
#define WORLDWINDOW_H

#include <list>
#include <string>

#include "gui/Fixed.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/Window.h"

class Object;

// The map window: the world map image with one label per object the human may see,
// styled by the strength of the object's last ping.
class WorldWindow
{
public:
    gui::Window::Ptr window;
    gui::Fixed::Ptr fixed;
    std::list<gui::Label::Ptr> labels;
    gui::Image::Ptr image;

    void init();
    gui::Window::Ptr getWindow();
    void refresh(std::list<Object*> objects);

    // The label style class for a ping strength: "f" for a fresh ping down to "zero".
    static std::string pingClass(float strength);
};

#endif
