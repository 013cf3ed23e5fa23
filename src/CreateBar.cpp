/*
 * Keeps the template bar: a background window at the right edge holding a vertical box of buttons,
 * each tied to a template object, with a "~new" button created first. Buttons are found by
 * position, and remove renumbers them so each button's index stays equal to its place.
 */
#include "CreateBar.h"

#include "BarButton.h"
#include "Eventfulness.h"
#include "Glob.h"
#include "Object.h"
#include "Player.h"
#include "World.h"

void CreateBar::init()
{
    window = gui::Window::Create(gui::Window::BACKGROUND);
    window->SetTitle(" ");
    window->SetPosition(sf::Vector2f(static_cast<float>(glob->screenWidth - 64), 64.f));
    window->SetRequisition(sf::Vector2f(64.f, static_cast<float>(glob->screenHeight)));
    window->SetClass("vbar");
    box = gui::Box::Create(gui::Box::Orientation::VERTICAL, 5.f);
    window->Add(box);
    addNewButton();
}

gui::Window::Ptr CreateBar::getWindow()
{
    return window;
}

void CreateBar::activate(int i)
{
    // A negative index becomes a huge unsigned value, so it returns here too.
    if (static_cast<unsigned>(i) >= buttons.size())
        return;
    BarButton* b = buttons[i];
    Object* t = b->templateObject;
    // A template whose first component is NewMarker opens the editor; any other spawns as a left
    // click would.
    if (!t->components.empty() && t->components[0]->type == NewMarker)
        glob->events->openEditor(b);
    else
        b->onLeftClick();
}

void CreateBar::remove(int i)
{
    if (i >= 0 && static_cast<unsigned>(i) < buttons.size())
    {
        buttons[i]->button->Show(false);
        box->Remove(buttons[i]->button);
        buttons.erase(buttons.begin() + i);
    }
    for (std::size_t j = 0; j < buttons.size(); ++j)
        buttons[j]->index = static_cast<int>(j);
}

BarButton* CreateBar::addNewButton()
{
    Object* o = new Object();
    o->components.push_back(new Component(NewMarker));
    o->contacts = glob->world->humanPlayer()->knownObjects;
    o->name = "~new";
    BarButton* b = new BarButton();
    b->button->SetLabel(o->name);
    b->templateObject = o;
    b->index = static_cast<int>(buttons.size());
    buttons.push_back(b);
    box->Pack(b->button, false, true);
    return b;
}
