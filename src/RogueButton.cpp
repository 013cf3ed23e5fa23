/*
 * Wraps one labelled button of the rogue editor. init stores the symbol and the owner and routes
 * left and right clicks to the owner's cell handlers. setChar keeps the label and the symbol in
 * step.
 */
#include "RogueButton.h"

#include <string>

#include "RogueWindow.h"

void RogueButton::init(RogueWindow* ownerWindow, char cellSymbol)
{
    symbol = cellSymbol;
    owner = ownerWindow;
    button = gui::Button::Create(sf::String(std::string(1, symbol)));
    button->SetClass("available");
    button->GetSignal(gui::Widget::OnLeftClick).Connect(&RogueButton::onLeftClick, this);
    button->GetSignal(gui::Widget::OnRightClick).Connect(&RogueButton::onRightClick, this);
    inInventory = false;
    x = 0;
    y = 0;
}

void RogueButton::onLeftClick()
{
    owner->onCellLeftClick(this);
}

void RogueButton::onRightClick()
{
    owner->onCellRightClick(this);
}

void RogueButton::setChar(char cellSymbol)
{
    button->SetLabel(sf::String(std::string(1, cellSymbol)));
    symbol = cellSymbol;
}
