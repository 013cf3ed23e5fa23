/*
 * Builds a bar button styled with the vbar class and hands both its clicks, with the button
 * itself, to the shared event hub.
 */
#include "BarButton.h"

#include "Eventfulness.h"
#include "Glob.h"

BarButton::BarButton()
{
    button = gui::Button::Create("hi");
    button->SetClass("vbar");
    button->GetSignal(gui::Widget::OnLeftClick).Connect(&BarButton::onLeftClick, this);
    button->GetSignal(gui::Widget::OnRightClick).Connect(&BarButton::onRightClick, this);
    noteText = "";
    note = nullptr;
    index = 0;
    templateObject = nullptr;
}

void BarButton::onLeftClick()
{
    glob->events->onButtonLeft(this);
}

void BarButton::onRightClick()
{
    glob->events->onButtonRight(this);
}
