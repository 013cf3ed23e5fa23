#ifndef EVENTFULNESS_H
#define EVENTFULNESS_H

#include <memory>
#include <string>

#include <SFML/Window/Event.hpp>

namespace gui { class Window; }

class World;
class NotificationBar;
class CreateBar;
class WorldWindow;
class MashWindow;
class RogueWindow;
class Render;
class Stat;
class BarButton;
class Object;

// The event hub: joins the windows and the world. Made value-initialised by Glob,
// so every pointer starts null; main sets each one once.
class Eventfulness
{
public:
    World* world;
    NotificationBar* notificationBar;
    CreateBar* createBar;
    WorldWindow* worldWindow;
    MashWindow* mashWindow;
    RogueWindow* rogueWindow;
    Render* render;
    Stat* stat;

    // The world's only ways out.
    void notify(std::string title, std::string text);
    void gameOver(bool won);

    void bringToFront(std::shared_ptr<gui::Window> window);
    void openEditor(BarButton* button);
    void objectCreated(Object* object, std::string templateName);
    void onButtonLeft(BarButton* button);
    void onButtonRight(BarButton* button);
    void onKeyPressed(sf::Event::KeyEvent key);

    void setWorld(World* w);
    void setNotificationBar(NotificationBar* bar);
    void setCreateBar(CreateBar* bar);
    void setWorldWindow(WorldWindow* window);
    void setMashWindow(MashWindow* window);
    void setRogueWindow(RogueWindow* window);
    void setRender(Render* r);
    void setStat(Stat* s);
};

#endif
