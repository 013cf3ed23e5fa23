/*
 * Runs a rogue-style design editor. The player picks a known type from the inventory column and
 * places rooms of it on a 46 by 18 grid. The design can then be saved to the create bar or spawned
 * into the world. rooms keeps the rooms in placement order, and redraw repaints every grid cell
 * from them. The corridors between rooms take their shape from a fixed shuffled table, so the same
 * rooms always draw the same way.
 */
#include "RogueWindow.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>

#include "BarButton.h"
#include "CreateBar.h"
#include "Eventfulness.h"
#include "Glob.h"
#include "Object.h"
#include "Player.h"
#include "RogueButton.h"
#include "World.h"

namespace
{
const int gridWidth = 46;
const int gridHeight = 18;
// The shuffled table behind every pseudo-random choice of the drawing.
const int tableSize = 40;

sf::IntRect roomRect(const Room* room)
{
    return sf::IntRect(room->x, room->y, room->width, room->height);
}

// Width and height of a room, in cells, by its component type.
sf::Vector2i roomSize(int type)
{
    // Types not listed here, Look and Forage among them, get the 5 by 5 base size.
    switch (type)
    {
    case PlayerBase:
        return sf::Vector2i(5, 5);
    case Rock:
    case Paper:
    case Scissors:
        return sf::Vector2i(12, 7);
    case Template:
    case Create:
        return sf::Vector2i(14, 9);
    case Ping:
    case PingFake:
        return sf::Vector2i(9, 5);
    default:
        return sf::Vector2i(5, 5);
    }
}

bool hasBase(const Object* o)
{
    for (const Component* c : o->components)
    {
        if (c->type == PlayerBase)
            return true;
    }
    return false;
}

// A design refused by "Inventory" or "Spawn": nothing refers to the object built for it,
// so it goes, together with the components made for it.
void discard(Object* o)
{
    for (Component* c : o->components)
        delete c;
    delete o;
}

// One step from u toward v: +1, -1 or 0.
int stepToward(int u, int v)
{
    return u < v ? 1 : (u > v ? -1 : 0);
}
}

void RogueWindow::init(CreateBar* bar)
{
    createBar = bar;
    selectedType = PlayerBase;
    editedButton = nullptr;

    // A Fisher-Yates shuffle of 0 to 39, done once; tableRandom reads it for the rest of the
    // window's life.
    for (int i = 0; i < tableSize; ++i)
        randomTable.push_back(i);
    for (int k = 1; k < tableSize; ++k)
    {
        int j = rand() % (k + 1);
        std::swap(randomTable[k], randomTable[j]);
    }

    window = gui::Window::Create(gui::Window::TOPLEVEL);
    window->SetTitle(" ");
    window->SetPosition(sf::Vector2f(404.f, 340.f));
    window->SetClass("rogue");

    mainBox = gui::Box::Create(gui::Box::Orientation::VERTICAL, 0.f);
    bodyBox = gui::Box::Create(gui::Box::Orientation::HORIZONTAL, 0.f);
    controls = gui::Fixed::Create();
    inventoryBox = gui::Box::Create(gui::Box::Orientation::VERTICAL, 0.f);
    gridTable = gui::Table::Create();

    bodyBox->Pack(inventoryBox, true, true);
    bodyBox->Pack(gridTable, true, true);

    nameLabel = gui::Label::Create("");
    inventoryButton = gui::Button::Create("Inventory");
    deleteButton = gui::Button::Create("Delete");
    spawnButton = gui::Button::Create("Spawn");

    inventoryButton->GetSignal(gui::Widget::OnLeftClick).Connect(&RogueWindow::onInventory, this);
    deleteButton->GetSignal(gui::Widget::OnLeftClick).Connect(&RogueWindow::onDelete, this);
    spawnButton->GetSignal(gui::Widget::OnLeftClick).Connect(&RogueWindow::onSpawn, this);

    nameLabel->SetClass("rogue");
    inventoryButton->SetClass("rogue");
    deleteButton->SetClass("rogue");
    spawnButton->SetClass("rogue");

    nameLabel->SetRequisition(sf::Vector2f(138.f, 0.f));
    inventoryButton->SetRequisition(sf::Vector2f(138.f, 40.f));
    deleteButton->SetRequisition(sf::Vector2f(138.f, 40.f));
    spawnButton->SetRequisition(sf::Vector2f(138.f, 40.f));

    controls->Put(nameLabel, sf::Vector2f(20.f, 10.f));
    controls->Put(inventoryButton, sf::Vector2f(287.f, 0.f));
    controls->Put(deleteButton, sf::Vector2f(433.f, 0.f));
    controls->Put(spawnButton, sf::Vector2f(579.f, 0.f));

    mainBox->Pack(bodyBox, true, true);
    mainBox->Pack(controls, true, true);
    window->Add(mainBox);

    // The inventory reads the human player's known types, so the world must already hold that
    // player.
    rebuildInventory();
    // Fills cells with 46 times 18, that is 828, grid buttons before the first redraw indexes
    // them.
    buildGrid();
    redraw();
    show(false);
}

gui::Window::Ptr RogueWindow::getWindow()
{
    return window;
}

void RogueWindow::show(bool visible)
{
    // Every call, whether it shows or hides the window, drops the current design.
    clear();
    window->Show(visible);
    if (visible)
        window->GrabFocus();
}

void RogueWindow::clear()
{
    for (Room* room : rooms)
        delete room;
    rooms.clear();
    // Rebuilt so that types learned since the last clear appear as inventory cells.
    rebuildInventory();
    redraw();
}

void RogueWindow::rebuildInventory()
{
    for (RogueButton* cell : inventoryCells)
        delete cell;
    inventoryCells.clear();
    inventoryBox->RemoveAll();

    std::vector<int> known = glob->world->humanPlayer()->knownTypes;
    for (int type : known)
    {
        RogueButton* cell = new RogueButton();
        // The cell shows the type's symbol, and a click turns it back through symbolType, where
        // '@' always gives PlayerBase.
        cell->init(this, typeSymbol(type));
        cell->inInventory = true;
        inventoryBox->Pack(cell->button, true, true);
        inventoryCells.push_back(cell);
    }
}

Object* RogueWindow::buildObject()
{
    Object* o = new Object();
    // One component per room, in placement order; owner stays 0 from the Object constructor.
    for (Room* room : rooms)
        o->components.push_back(new Component(room->type));
    // The label holds the name that redraw built from the symbols of the non-base rooms.
    o->name = nameLabel->GetText().toAnsiString();
    o->contacts = glob->world->humanPlayer()->knownObjects;
    return o;
}

void RogueWindow::onInventory()
{
    Object* o = buildObject();
    // A design without a base room is dropped, and the editor stays open.
    if (!hasBase(o))
    {
        discard(o);
        return;
    }
    // The first save asks the create bar for a button. After each save a fresh button is fetched
    // and held for the next design.
    if (editedButton == nullptr)
        editedButton = createBar->addNewButton();
    editedButton->templateObject = o;
    editedButton->button->SetLabel(nameLabel->GetText());
    editedButton = createBar->addNewButton();
    clear();
    show(false);
}

void RogueWindow::onDelete()
{
    clear();
    show(false);
}

void RogueWindow::onSpawn()
{
    Object* o = buildObject();
    if (!hasBase(o))
    {
        discard(o);
        return;
    }
    // The spawned object gets a suffix from 0 to 998, while objectCreated receives the label text
    // without it as the template name. The design stays in the editor.
    o->name += std::to_string(rand() % 999);
    std::cout << o->name << std::endl;
    glob->events->objectCreated(o, nameLabel->GetText().toAnsiString());
}

int RogueWindow::cellIndex(int x, int y)
{
    // Cells are stored column by column, matching the loop order of buildGrid: (2, 3) is 18 times
    // 2 plus 3, that is 39.
    return gridHeight * x + y;
}

int RogueWindow::tableRandom(int m, int s)
{
    // Deterministic: the same m and s always give the same value from 0 to m minus 1. With m = 10
    // and s = 35 it reads slot 5 and takes that entry modulo 10.
    return randomTable[(m + s) % static_cast<int>(randomTable.size())] % m;
}

void RogueWindow::buildGrid()
{
    for (int x = 0; x < gridWidth; ++x)
    {
        for (int y = 0; y < gridHeight; ++y)
        {
            RogueButton* cell = new RogueButton();
            cell->init(this, ' ');
            cell->inInventory = false;
            cell->x = x;
            cell->y = y;
            gridTable->Attach(cell->button, sf::Rect<sf::Uint32>(x, y, 1, 1), gui::Table::FILL,
                              gui::Table::FILL, sf::Vector2f(0.f, 0.f));
            cells.push_back(cell);
        }
    }
}

void RogueWindow::onCellLeftClick(RogueButton* cell)
{
    // An inventory cell changes the selected type; a grid cell tries to place a room with its
    // top-left corner at that cell.
    if (cell->inInventory)
        selectedType = symbolType(cell->symbol);
    else
        placeRoom(cell->x, cell->y);
}

void RogueWindow::onCellRightClick(RogueButton* cell)
{
    if (!cell->inInventory)
        removeRoomAt(cell->x, cell->y);
}

void RogueWindow::placeRoom(int x, int y)
{
    bool baseFound = false;
    for (Room* room : rooms)
    {
        if (room->type == PlayerBase)
            baseFound = true;
    }
    // Nothing but a base until there is one, and one base per design.
    if (!baseFound && selectedType != PlayerBase)
        return;
    if (baseFound && selectedType == PlayerBase)
        return;

    sf::Vector2i size = roomSize(selectedType);
    sf::IntRect candidate(x, y, size.x, size.y);
    for (Room* room : rooms)
    {
        // sf::IntRect::intersects ignores shared edges, so rooms may touch but never overlap.
        if (candidate.intersects(roomRect(room)))
            return;
    }
    // The one-cell strips just right of and just below the grid catch rooms that would run off it;
    // a 12-wide Rock at x = 40 reaches column 46 and is refused.
    if (candidate.intersects(sf::IntRect(gridWidth, 0, 1, gridHeight)))
        return;
    if (candidate.intersects(sf::IntRect(0, gridHeight, gridWidth, 1)))
        return;

    rooms.push_back(new Room{x, y, size.x, size.y, selectedType});
    redraw();
}

void RogueWindow::removeRoomAt(int x, int y)
{
    for (std::size_t i = 0; i < rooms.size(); ++i)
    {
        Room* room = rooms[i];
        // The first room that contains the cell is removed; a click on an empty cell only causes a
        // redraw.
        if (room->x <= x && x < room->x + room->width && room->y <= y && y < room->y + room->height)
        {
            rooms.erase(rooms.begin() + i);
            delete room;
            break;
        }
    }
    redraw();
}

void RogueWindow::redraw()
{
    std::string name;

    // Only cells that are not already blank are reset, so blank cells keep their label untouched.
    for (RogueButton* cell : cells)
    {
        if (cell->symbol != ' ')
            cell->setChar(' ');
    }

    if (rooms.size() >= 2)
    {
        // Corridors run from the first room to each other room, plus from the third room to the
        // fourth. They are drawn before the rooms, so room cells overwrite them.
        for (std::size_t i = 1; i < rooms.size(); ++i)
            drawCorridor(roomRect(rooms[0]), roomRect(rooms[i]));
        if (rooms.size() >= 4)
            drawCorridor(roomRect(rooms[2]), roomRect(rooms[3]));
    }

    for (Room* room : rooms)
    {
        char symbol = typeSymbol(room->type);
        // The base adds no letter, so a base followed by a Rock room and a Ping room names the
        // design "Rp".
        if (room->type != PlayerBase)
            name += symbol;
        int midC = room->width / 2;
        int midR = room->height / 2;
        for (int r = 0; r < room->height; ++r)
        {
            for (int c = 0; c < room->width; ++c)
            {
                char shown = '.';
                // The top and bottom rows take precedence over the side walls, so the corners show
                // '-'.
                if (r == 0 || r == room->height - 1)
                    shown = '-';
                else if (c == 0 || c == room->width - 1)
                    shown = '|';
                else if (c == midC && r == midR)
                    shown = symbol;
                else if (room->type == Ping)
                {
                    // Ping rooms mark their centre row with '<' and '>', two cells either side of
                    // the symbol.
                    if (r == midR && c == midC - 2)
                        shown = '<';
                    else if (r == midR && c == midC + 2)
                        shown = '>';
                }
                else if (room->type == Rock || room->type == Paper || room->type == Scissors)
                {
                    // Rock, Paper and Scissors rooms scatter extra symbols wherever the table
                    // gives 1, which is 4 of its 40 slots. The same cells are picked on every
                    // redraw.
                    if (tableRandom(10, r + 15 * c + 12 * room->x + 34 * room->y) == 1)
                        shown = symbol;
                }
                cells[cellIndex(room->x + c, room->y + r)]->setChar(shown);
            }
        }
    }

    nameLabel->SetText(name);
}

void RogueWindow::drawCorridor(sf::IntRect a, sf::IntRect b)
{
    // Endpoints fall inside each room's walls; a 5-wide room at left 0 gives an x from 1 to 3.
    int xa = a.left + 1 + tableRandom(a.width - 2, a.left);
    int ya = a.top + 1 + tableRandom(a.height - 2, a.top);
    int xb = b.left + 1 + tableRandom(b.width - 2, b.left);
    int yb = b.top + 1 + tableRandom(b.height - 2, b.top);
    // The style picks the corridor shape. 0 runs horizontal then vertical, 1 runs vertical then
    // horizontal, and 2 runs horizontal halfway, then vertical, then horizontal to the end.
    int style = tableRandom(3, b.left);
    int dx = stepToward(xa, xb);
    int dy = stepToward(ya, yb);

    if (style == 0)
    {
        for (int x = xa; x != xb; x += dx)
            cells[cellIndex(x, ya)]->setChar('#');
        for (int y = ya; y != yb; y += dy)
            cells[cellIndex(xb, y)]->setChar('#');
    }
    else if (style == 1)
    {
        for (int y = ya; y != yb; y += dy)
            cells[cellIndex(xa, y)]->setChar('#');
        for (int x = xa; x != xb; x += dx)
            cells[cellIndex(x, yb)]->setChar('#');
    }
    else
    {
        // h is half the horizontal distance; from xa = 2 to xb = 11, h is 4 and the vertical leg
        // runs at x = 6.
        int h = std::abs(xa - xb) / 2;
        for (int i = 0; i < h; ++i)
            cells[cellIndex(xa + i * dx, ya)]->setChar('#');
        int xt = xa + h * dx;
        cells[cellIndex(xt, ya)]->setChar('#');
        for (int y = ya; y != yb; y += dy)
            cells[cellIndex(xt, y)]->setChar('#');
        for (int x = xt; x != xb; x += dx)
            cells[cellIndex(x, yb)]->setChar('#');
    }
}
