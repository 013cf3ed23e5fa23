/*
 * Keeps a bar of notification buttons. init builds the full-height window, and addNote appends a
 * button that carries its text. click and remove address buttons by their position in buttons,
 * which matches their order in the box.
 */
#include "NotificationBar.h"

#include "BarButton.h"
#include "Glob.h"

void NotificationBar::init()
{
    window = gui::Window::Create(gui::Window::BACKGROUND);
    window->SetTitle(" ");
    window->SetRequisition(sf::Vector2f(64.f, static_cast<float>(glob->screenHeight)));
    window->SetClass("vbar");
    box = gui::Box::Create(gui::Box::Orientation::VERTICAL, 5.f);
    window->Add(box);
}

gui::Window::Ptr NotificationBar::getWindow()
{
    return window;
}

void NotificationBar::addNote(std::string title, std::string text)
{
    BarButton* b = new BarButton();
    b->button->SetLabel(title);
    b->noteText = text;
    // The index is 100 plus the position, and remove keeps it that way.
    b->index = 100 + static_cast<int>(buttons.size());
    buttons.push_back(b);
    box->Pack(b->button, false, true);
}

void NotificationBar::click(int i)
{
    if (static_cast<unsigned>(i) >= buttons.size())
        return;
    buttons[i]->onLeftClick();
}

void NotificationBar::remove(int i)
{
    if (i >= 0 && static_cast<unsigned>(i) < buttons.size())
    {
        buttons[i]->button->Show(false);
        box->Remove(buttons[i]->button);
        buttons.erase(buttons.begin() + i);
    }
    // Renumbers after an erase so each index stays 100 plus its position; removing the middle of
    // three buttons leaves 100 and 101.
    for (std::size_t j = 0; j < buttons.size(); ++j)
        buttons[j]->index = 100 + static_cast<int>(j);
}
