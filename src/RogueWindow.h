#ifndef ROGUEWINDOW_H
#define ROGUEWINDOW_H

#include <cstdint>
#include <vector>

#include <SFML/Graphics/Rect.hpp>

#include "gui/Box.h"
#include "gui/Button.h"
#include "gui/Fixed.h"
#include "gui/Label.h"
#include "gui/Table.h"
#include "gui/Window.h"

class BarButton;
class CreateBar;
class Object;
class RogueButton;

// One room of a design: a rectangle of grid cells standing for one component.
struct Room
{
    std::int32_t x;
    std::int32_t y;
    std::int32_t width;
    std::int32_t height;
    std::int32_t type;
};

// The rogue editor: a 46 x 18 grid of one-character cells on which the player draws a design
// as rooms, an inventory of the known component types, and the "Inventory", "Delete" and
// "Spawn" buttons. Made with new (value-initialised), then set up by init.
class RogueWindow
{
public:
    int selectedType;
    BarButton* editedButton;
    gui::Window::Ptr window;
    gui::Box::Ptr inventoryBox;
    gui::Table::Ptr gridTable;
    gui::Label::Ptr nameLabel;
    gui::Button::Ptr inventoryButton;
    gui::Button::Ptr deleteButton;
    gui::Button::Ptr spawnButton;
    gui::Box::Ptr mainBox;
    gui::Box::Ptr bodyBox;
    gui::Fixed::Ptr controls;
    std::vector<RogueButton*> cells;
    std::vector<RogueButton*> inventoryCells;
    std::vector<Room*> rooms;
    CreateBar* createBar;
    std::vector<int> randomTable;

    void init(CreateBar* bar);
    gui::Window::Ptr getWindow();
    void show(bool visible);
    void clear();
    void rebuildInventory();
    Object* buildObject();
    void onInventory();
    void onDelete();
    void onSpawn();

    // The grid and its rooms.
    static int cellIndex(int x, int y);
    int tableRandom(int m, int s);
    void buildGrid();
    void onCellLeftClick(RogueButton* cell);
    void onCellRightClick(RogueButton* cell);
    void placeRoom(int x, int y);
    void removeRoomAt(int x, int y);
    void redraw();
    void drawCorridor(sf::IntRect a, sf::IntRect b);
};

#endif
