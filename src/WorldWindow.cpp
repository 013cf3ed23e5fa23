#include "WorldWindow.h"

#include <iostream>

#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Err.hpp>

#include "Glob.h"
#include "Object.h"

namespace
{
// Size of the world map in pixels; object positions lie on it.
const unsigned mapWidth = 490;
const unsigned mapHeight = 240;
const char* const mapFile = "worldmap.png";

// Anything but a regular file counts as missing (a pipe would block the game here), and gets
// the very line SFML writes for a missing picture.
bool loadMap(sf::Image& map)
{
    if (!Glob::isRegularFile(mapFile))
    {
        sf::err() << "Failed to load image \"" << mapFile << "\". Reason: Unable to open file" << std::endl;
        return false;
    }
    return map.loadFromFile(mapFile);
}
}

void WorldWindow::init()
{
    window = gui::Window::Create(gui::Window::TOPLEVEL);
    window->SetTitle(" ");
    window->SetPosition(sf::Vector2f(104.f, 40.f));
    window->SetClass("worldmap");
    image = gui::Image::Create(sf::Image());
    sf::Image map;
    if (loadMap(map))
    {
        image->SetImage(map);
        // Object positions are pixels of a 490 x 240 map: on a picture of another size the labels
        // do not sit on the land it shows. It is still shown, but the player should know why.
        if (map.getSize() != sf::Vector2u(mapWidth, mapHeight))
            std::cerr << "worldmap.png is " << map.getSize().x << " x " << map.getSize().y << " pixels, not "
                      << mapWidth << " x " << mapHeight << ": objects will not stand on its land." << std::endl;
    }
    fixed = gui::Fixed::Create();
    fixed->Put(image, sf::Vector2f(0.f, 0.f));
    window->Add(fixed);
}

gui::Window::Ptr WorldWindow::getWindow()
{
    return window;
}

void WorldWindow::refresh(std::list<Object*> objects)
{
    for (const gui::Label::Ptr& label : labels)
        fixed->Remove(label);
    labels.clear();
    for (Object* o : objects)
    {
        gui::Label::Ptr label = gui::Label::Create(o->name);
        label->SetClass(pingClass(o->pingStrength));
        fixed->Put(label, o->position);
        labels.push_back(label);
    }
}

std::string WorldWindow::pingClass(float strength)
{
    // Sixteen steps of 1/16, freshest first; every test is strict.
    static const char* const classes[16] = {"f", "e", "d", "c", "b", "a", "nine", "eight",
                                            "seven", "six", "five", "four", "three", "two", "one", "zero"};
    for (int i = 0; i < 15; ++i)
    {
        if (strength > (14 - i) / 16.f)
            return classes[i];
    }
    return classes[15];
}
