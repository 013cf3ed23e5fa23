/*
 * Builds the end-of-game window. init picks the win or loss line, packs it into a vertical box and
 * raises the window through the event hub. getWindow returns that same window, so init must run
 * first.
 */
#include "GameOver.h"

#include "gui/Box.h"

#include "Eventfulness.h"
#include "Glob.h"

void GameOver::init(bool won)
{
    window = gui::Window::Create(gui::Window::BACKGROUND);
    window->SetTitle(" ");
    // On a 1920 by 1080 screen the corner lands at (560, 490).
    window->SetPosition(sf::Vector2f(static_cast<float>(glob->screenWidth / 2 - 400),
                                     static_cast<float>(glob->screenHeight / 2 - 50)));
    window->SetClass("stat");
    label = gui::Label::Create(won ? "ALL ENEMY BASES DESTROYED - CONGRATULATIONS"
                                   : "YOUR BASE WAS DESTROYED - GAME OVER");
    label->SetClass("gameover");
    gui::Box::Ptr box = gui::Box::Create(gui::Box::Orientation::VERTICAL, 5.f);
    box->Pack(label, true, true);
    window->Add(box);
    glob->events->bringToFront(window);
}

gui::Window::Ptr GameOver::getWindow()
{
    return window;
}
