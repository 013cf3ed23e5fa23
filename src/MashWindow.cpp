/*
 * Runs a scrolling text pane. init wraps a line-wrapping label in a viewport and shows the window.
 * Each step appends generated text, trims old text and scrolls to the bottom, and setActive shows
 * or hides the window.
 */
#include "MashWindow.h"

#include <cstdlib>

#include "gui/Box.h"

#include "Eventfulness.h"
#include "Glob.h"

void MashWindow::init()
{
    text = "";
    window = gui::Window::Create(gui::Window::TOPLEVEL);
    window->SetTitle(" ");
    window->SetPosition(sf::Vector2f(384.f, 240.f));
    window->SetClass("mashwindow");
    viewport = gui::Viewport::Create();
    viewport->SetRequisition(sf::Vector2f(510.f, 254.f));
    viewport->GetVerticalAdjustment()->SetLower(0.f);
    // A huge upper bound keeps the scroll values set by step from being cut off by the
    // adjustment's range.
    viewport->GetVerticalAdjustment()->SetUpper(100000000.f);
    gui::Box::Ptr box = gui::Box::Create(gui::Box::Orientation::VERTICAL, 0.f);
    label = gui::Label::Create(text);
    label->SetClass("mashwindow");
    label->SetRequisition(sf::Vector2f(512.f, 256.f));
    label->SetLineWrap(true);
    box->Pack(label, true, true);
    viewport->Add(box);
    window->Add(viewport);
    setActive(true);
}

gui::Window::Ptr MashWindow::getWindow()
{
    return window;
}

void MashWindow::setActive(bool on)
{
    // Acts only on a change of state, so repeated calls neither raise the window again nor hide it
    // twice.
    if (on && !active)
    {
        window->Show(true);
        glob->events->bringToFront(window);
        active = true;
    }
    else if (!on && active)
    {
        window->Show(false);
        active = false;
    }
}

void MashWindow::step()
{
    // Keep the last 1024 characters; a step adds at most 7.
    if (text.size() > 1024)
        text.erase(0, text.size() - 1024);
    int n = rand() % 5 + 3;
    text += textGen.getText(n);
    label->SetText(text);
    // Scrolls so the last 256 pixels of the label are in view; a label 600 tall gives a value of
    // 344.
    viewport->GetVerticalAdjustment()->SetValue(label->GetRequisition().y - 256.f);
}
