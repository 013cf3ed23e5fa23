#ifndef ROGUEBUTTON_H
#define ROGUEBUTTON_H

#include "gui/Button.h"

class RogueWindow;

// One one-character cell of the rogue editor: a grid cell or an inventory cell.
// Made with new (value-initialised), then set up by init. Its clicks go to its owner.
class RogueButton
{
public:
    gui::Button::Ptr button;
    char symbol;
    int x;
    int y;
    bool inInventory;
    RogueWindow* owner;

    void init(RogueWindow* owner, char symbol);
    void onLeftClick();
    void onRightClick();
    void setChar(char symbol);
};

#endif
