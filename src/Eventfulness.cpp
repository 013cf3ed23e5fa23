/*
 * Routes the game's events among its windows and bars: bar clicks, key presses, new objects and
 * the end of the game. The setters must all run before events arrive, since the handlers use the
 * stored pointers directly. Creating an object adds it to the world, posts a note, raises the
 * human player's risk and advances the world one step with every view refreshed.
 */
#include "Eventfulness.h"

#include "BarButton.h"
#include "CreateBar.h"
#include "GameOver.h"
#include "MashWindow.h"
#include "Note.h"
#include "NotificationBar.h"
#include "Object.h"
#include "Player.h"
#include "Render.h"
#include "RogueWindow.h"
#include "Stat.h"
#include "World.h"
#include "WorldWindow.h"

namespace
{
bool isNewMarker(const Object* o)
{
    return !o->components.empty() && o->components[0]->type == NewMarker;
}
}

void Eventfulness::notify(std::string title, std::string text)
{
    notificationBar->addNote(title, text);
}

void Eventfulness::gameOver(bool won)
{
    GameOver* g = new GameOver();
    g->init(won);
    render->add(g->getWindow());
}

void Eventfulness::bringToFront(std::shared_ptr<gui::Window> window)
{
    render->bringToFront(window);
}

void Eventfulness::openEditor(BarButton* button)
{
    rogueWindow->editedButton = button;
    rogueWindow->show(true);
    bringToFront(rogueWindow->getWindow());
}

// One world step, then the map, the scoreboard and the mash text catch up.
static void stepAndRefresh(Eventfulness* hub)
{
    hub->world->tick();
    hub->worldWindow->refresh(hub->world->visibleTo(0));
    hub->stat->refresh();
    hub->mashWindow->step();
}

void Eventfulness::objectCreated(Object* object, std::string templateName)
{
    world->addObject(object);
    std::string title = "c" + templateName;
    std::string text = "New object created: " + object->name + ".";
    notificationBar->addNote(title, text);
    // Risk grows with the square of the component count: with a factor of 2 and three components
    // it rises by 18, and the sum is cut to a whole number.
    double n = static_cast<double>(object->components.size());
    Player* human = world->humanPlayer();
    human->risk = static_cast<std::int32_t>(human->risk + riskGrowthFactor * n * n);
    stepAndRefresh(this);
}

void Eventfulness::onButtonLeft(BarButton* button)
{
    // A button with note text is a notification; a second click while its note is open hides the
    // note and removes the button, whose place in the bar is its index less 100.
    if (!button->noteText.empty())
    {
        if (button->note != nullptr && button->note->isVisible())
        {
            button->note->hide();
            notificationBar->remove(button->index - 100);
            return;
        }
        Note* note = new Note();
        note->init(button->noteText);
        // The note opens 64 pixels to the right of the button.
        note->setPosition(button->button->GetAbsolutePosition() + sf::Vector2f(64.f, 0.f));
        render->add(note->getWindow());
        button->note = note;
        return;
    }
    Object* t = button->templateObject;
    if (isNewMarker(t))
    {
        openEditor(button);
        return;
    }
    // Any other template spawns a new object, which objectCreated adds to the world.
    Object* o = t->spawn();
    objectCreated(o, t->name);
}

void Eventfulness::onButtonRight(BarButton* button)
{
    // The "~new" button is never removed by a right click.
    if (!button->noteText.empty())
        notificationBar->remove(button->index - 100);
    else if (!isNewMarker(button->templateObject))
        createBar->remove(button->index);
}

void Eventfulness::onKeyPressed(sf::Event::KeyEvent key)
{
    // While the mash window is active, Space leaves it and any other key advances the world one
    // step.
    if (mashWindow->active)
    {
        if (key.code == sf::Keyboard::Space)
            mashWindow->setActive(false);
        else
            stepAndRefresh(this);
        return;
    }
    if (key.code == sf::Keyboard::Space)
        mashWindow->setActive(true);
    else if (key.code >= sf::Keyboard::Num1 && key.code <= sf::Keyboard::Num9)
        createBar->activate(key.code - sf::Keyboard::Num1);
    else if (key.code == sf::Keyboard::Num0)
        createBar->activate(9);
    else if (key.code == sf::Keyboard::Unknown)
        notificationBar->click(0);
}

void Eventfulness::setWorld(World* w)
{
    world = w;
}

void Eventfulness::setNotificationBar(NotificationBar* bar)
{
    notificationBar = bar;
}

void Eventfulness::setCreateBar(CreateBar* bar)
{
    createBar = bar;
}

void Eventfulness::setWorldWindow(WorldWindow* window)
{
    worldWindow = window;
}

void Eventfulness::setMashWindow(MashWindow* window)
{
    mashWindow = window;
}

void Eventfulness::setRogueWindow(RogueWindow* window)
{
    rogueWindow = window;
}

void Eventfulness::setRender(Render* r)
{
    render = r;
}

void Eventfulness::setStat(Stat* s)
{
    stat = s;
}
