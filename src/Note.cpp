/*
 * A note window. init builds a label in a box and connects a left click to hide, and the other
 * methods move the window and report whether it is shown.
 */
#include "Note.h"

#include "gui/Box.h"

void Note::init(std::string text)
{
    window = gui::Window::Create(gui::Window::BACKGROUND);
    window->SetTitle(" ");
    window->SetPosition(sf::Vector2f(100.f, 100.f));
    window->SetClass("note");
    label = gui::Label::Create(text);
    label->SetClass("note");
    gui::Box::Ptr box = gui::Box::Create(gui::Box::Orientation::VERTICAL, 5.f);
    box->Pack(label, true, true);
    window->Add(box);
    // The connection holds this pointer, so the Note must outlive its window's signal.
    window->GetSignal(gui::Widget::OnLeftClick).Connect(&Note::hide, this);
}

void Note::hide()
{
    window->Show(false);
}

gui::Window::Ptr Note::getWindow()
{
    return window;
}

void Note::setPosition(sf::Vector2f position)
{
    window->SetPosition(position);
}

bool Note::isVisible()
{
    return window->IsGloballyVisible();
}
