/*
 * Builds the status window in the top right corner and keeps its two values current. init must run
 * before refresh, since it creates the labels that refresh rewrites. The captions are stacked in
 * one column and the values in a second column beside it.
 */
#include "Stat.h"

#include <sstream>

#include "Glob.h"
#include "Player.h"
#include "World.h"

void Stat::init()
{
    window = gui::Window::Create(gui::Window::BACKGROUND);
    window->SetTitle(" ");
    // The window is 148 pixels wide, so it starts 148 pixels left of the screen's right edge; on a
    // 1024-pixel screen that is x = 876.
    window->SetPosition(sf::Vector2f(static_cast<float>(glob->screenWidth - 148), 0.f));
    window->SetClass("stat");
    window->SetRequisition(sf::Vector2f(148.f, 64.f));
    box = gui::Box::Create(gui::Box::Orientation::HORIZONTAL, 0.f);
    captionBox = gui::Box::Create(gui::Box::Orientation::VERTICAL, 0.f);
    valueBox = gui::Box::Create(gui::Box::Orientation::VERTICAL, 0.f);
    enemiesCaption = gui::Label::Create("Enemies:");
    // These texts show only until the first refresh replaces them.
    enemiesLabel = gui::Label::Create("2");
    riskCaption = gui::Label::Create("Risk:");
    riskLabel = gui::Label::Create("100");
    enemiesCaption->SetClass("stat");
    enemiesLabel->SetClass("stat");
    riskCaption->SetClass("stat");
    riskLabel->SetClass("stat");
    captionBox->Pack(enemiesCaption, true, true);
    captionBox->Pack(riskCaption, true, true);
    valueBox->Pack(enemiesLabel, true, true);
    valueBox->Pack(riskLabel, true, true);
    box->Pack(captionBox, true, true);
    box->Pack(valueBox, true, true);
    window->Add(box);
}

gui::Window::Ptr Stat::getWindow()
{
    return window;
}

void Stat::refresh()
{
    std::ostringstream risk;
    // humanPlayer gives null when no player has been added, so refresh is meant to run only after
    // the players exist.
    risk << glob->world->humanPlayer()->risk;
    riskLabel->SetText(risk.str());
    std::ostringstream enemies;
    enemies << glob->world->enemiesAlive();
    enemiesLabel->SetText(enemies.str());
}
