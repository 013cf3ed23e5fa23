// The editor's grid: placing and removing rooms, and the picture that redraw leaves on the cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <SFML/Graphics/Rect.hpp>

#include "EditorGame.h"
#include "Object.h"
#include "RogueButton.h"
#include "RogueWindow.h"

namespace
{
using Cell = std::pair<int, int>;

// Shares one game across its tests and starts each from an empty shown editor, the base selected
// and the identity random table, so drawings can be traced by hand.
class EditorDrawing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Static, so the game is made once, on the first SetUp; later tests reuse its state and
        // rely on show(true) to clear the design.
        static EditorGame* game = startGame(7);
        useGame(game);
        editor()->show(true);
        // The selection survives show(true), so it is reset here instead of carrying over from the
        // previous test.
        editor()->selectedType = PlayerBase;
        // The table in increasing order makes every choice of the drawing easy to follow by hand.
        editor()->randomTable.resize(40);
        std::iota(editor()->randomTable.begin(), editor()->randomTable.end(), 0);
    }

    // Cuts the rectangle out of the grid picture: rows top to top+height-1, columns left to
    // left+width-1.
    std::vector<std::string> roomPicture(const sf::IntRect& r)
    {
        std::vector<std::string> grid = gridPicture();
        std::vector<std::string> lines;
        for (int y = r.top; y < r.top + r.height; ++y)
            lines.push_back(grid[y].substr(r.left, r.width));
        return lines;
    }

    std::string name()
    {
        return editor()->nameLabel->GetText().toAnsiString();
    }
};

// Where a corridor runs, worked out from the rules independently of the editor: from the inner
// point of a toward the inner point of b, that end cell left out.
std::vector<Cell> corridorPath(const std::vector<int>& table, sf::IntRect a, sf::IntRect b)
{
    // Picks a value in 0..m-1 from the table entry at (m + s) % 40; e.g. with the identity table
    // and a 5-wide room at left 10, pick(3, 10) = table[13] % 3 = 1.
    auto pick = [&](int m, int s) { return table[(m + s) % 40] % m; };
    // Walls are skipped: the inner point lies in left+1..left+width-2, so the example above gives
    // x = 10 + 1 + 1 = 12, the centre.
    int xa = a.left + 1 + pick(a.width - 2, a.left);
    int ya = a.top + 1 + pick(a.height - 2, a.top);
    int xb = b.left + 1 + pick(b.width - 2, b.left);
    int yb = b.top + 1 + pick(b.height - 2, b.top);
    // The shape is seeded by b's left edge: 0 runs horizontally first, 1 vertically first, 2 turns
    // halfway across.
    int style = pick(3, b.left);
    std::vector<Cell> path;
    // Steps from 'from' toward 'to', leaving 'to' out, and adds nothing when they are equal.
    auto run = [&](int from, int to, auto cellAt) {
        for (int v = from; v != to; v += (to > from ? 1 : -1))
            path.push_back(cellAt(v));
    };
    if (style == 0)
    {
        run(xa, xb, [&](int x) { return Cell(x, ya); });
        run(ya, yb, [&](int y) { return Cell(xb, y); });
    }
    else if (style == 1)
    {
        run(ya, yb, [&](int y) { return Cell(xa, y); });
        run(xa, xb, [&](int x) { return Cell(x, yb); });
    }
    else
    {
        // E.g. xa = 1, xb = 21 gives h = 10 and xt = 11: row ya from x 1 to 10, then column 11
        // from ya to yb, then row yb from x 11 to 20. Cells added twice at the turns collapse in
        // the set that visibleCorridors builds.
        int h = std::abs(xa - xb) / 2;
        int xt = xa + (xb > xa ? h : -h);
        run(xa, xt, [&](int x) { return Cell(x, ya); });
        path.push_back(Cell(xt, ya));
        run(ya, yb, [&](int y) { return Cell(xt, y); });
        run(xt, xb, [&](int x) { return Cell(x, yb); });
    }
    return path;
}

// Reads every cell of the 46 by 18 picture, so the picture needs 18 rows, each at least 46 wide.
std::set<Cell> hashCells(const std::vector<std::string>& picture)
{
    std::set<Cell> cells;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 46; ++x)
            if (picture[y][x] == '#')
                cells.insert(Cell(x, y));
    return cells;
}

// IntRect::contains counts the walls too, since a room's rectangle includes them.
bool insideAnyRoom(const Cell& c, const std::vector<sf::IntRect>& rooms)
{
    for (const sf::IntRect& r : rooms)
        if (r.contains(c.first, c.second))
            return true;
    return false;
}

// The "#" cells that corridors between the given pairs of rooms leave visible.
std::set<Cell> visibleCorridors(const std::vector<int>& table, const std::vector<sf::IntRect>& rooms,
                                const std::vector<Cell>& pairs)
{
    std::set<Cell> cells;
    // The first room of each pair is the a end; cells on or inside any room are dropped, as the
    // picture shows no '#' there.
    for (const Cell& p : pairs)
        for (const Cell& c : corridorPath(table, rooms[p.first], rooms[p.second]))
            if (!insideAnyRoom(c, rooms))
                cells.insert(c);
    return cells;
}

// Rectangles in the editor's room order, with the walls included in width and height.
std::vector<sf::IntRect> roomRects()
{
    std::vector<sf::IntRect> rects;
    for (Room* r : editor()->rooms)
        rects.push_back(sf::IntRect(r->x, r->y, r->width, r->height));
    return rects;
}
}

TEST(EditorStart, HiddenEmptyWithStartingInventory)
{
    // Runs on its own game, not the shared one, so it sees the editor as built.
    EditorGame* game = startGame(11);
    useGame(game);
    RogueWindow* w = editor();
    EXPECT_FALSE(w->window->IsLocallyVisible());
    std::string inventory;
    for (RogueButton* cell : w->inventoryCells)
    {
        EXPECT_TRUE(cell->inInventory);
        EXPECT_EQ(cell->button->GetLabel().toAnsiString(), std::string(1, cell->symbol));
        inventory += cell->symbol;
    }
    EXPECT_EQ(inventory, "@lRpf");
    EXPECT_EQ(w->inventoryBox->GetChildren().size(), 5u);
    EXPECT_EQ(w->nameLabel->GetText().toAnsiString(), "");
    EXPECT_EQ(w->selectedType, PlayerBase);
    EXPECT_EQ(w->editedButton, nullptr);
    EXPECT_TRUE(w->rooms.empty());

    // 828 = 46 columns times 18 rows.
    ASSERT_EQ(w->cells.size(), 828u);
    for (int x = 0; x < 46; ++x)
    {
        for (int y = 0; y < 18; ++y)
        {
            // Cells are stored column by column: (x, y) sits at 18 * x + y, e.g. (2, 3) at 39.
            RogueButton* cell = w->cells[18 * x + y];
            EXPECT_EQ(RogueWindow::cellIndex(x, y), 18 * x + y);
            EXPECT_EQ(cell->x, x);
            EXPECT_EQ(cell->y, y);
            EXPECT_FALSE(cell->inInventory);
            EXPECT_EQ(cell->symbol, ' ');
        }
    }
    EXPECT_EQ(gridPicture(), padded({}));

    // Sorting must give exactly 0..39, so the shuffled table is a permutation with no value
    // repeated or lost.
    std::vector<int> sorted = w->randomTable;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(40);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);
}

TEST_F(EditorDrawing, WorkedExampleCellByCell)
{
    // Traced with corridorPath: the base's inner point is (1, 1), as pick(3, 0) = table[3] % 3 =
    // 0. Toward the look, style pick(3, 10) = 1 runs down column 1 inside the base, then along row
    // 5 to the look's wall. Toward the rock, style pick(3, 20) = table[23] % 3 = 2 turns at column
    // 11, giving the '#' run on row 1 from column 5 to 11 and column 11 below the look room.
    placeAll({{'@', 0, 0}, {'l', 10, 2}, {'R', 20, 8}});

    // clang-format off
    std::vector<std::string> expected = padded({
        "-----",
        "|...|#######",
        "|.@.|     -----",
        "|...|     |...|",
        "-----     |.l.|",
        " #########|...|",
        "          -----",
        "           #",
        "           #        ------------",
        "           #        |..........|",
        "           #        |..........|",
        "           #        |.....R....|",
        "           #########|R.R.R.R.R.|",
        "                    |..........|",
        "                    ------------",
    });
    // clang-format on
    EXPECT_EQ(gridPicture(), expected);
    EXPECT_EQ(symbolLabelMismatches(), 0);
    // The name lists the rooms placed after the base: "lR".
    EXPECT_EQ(name(), "lR");
}

TEST_F(EditorDrawing, RoomShapes)
{
    struct Case
    {
        const char* what;
        std::vector<Placement> placements;
        sf::IntRect room;
        std::vector<std::string> lines;
    };
    // Rooms other than the base are placed well clear of it; the ping room is 9 wide and shows '<'
    // and '>' on its middle row.
    std::vector<Case> cases = {
        {"base", {{'@', 0, 0}}, {0, 0, 5, 5}, {"-----", "|...|", "|.@.|", "|...|", "-----"}},
        {"look", {{'@', 30, 10}, {'l', 3, 4}}, {3, 4, 5, 5}, {"-----", "|...|", "|.l.|", "|...|", "-----"}},
        {"forage", {{'@', 30, 10}, {'f', 12, 1}}, {12, 1, 5, 5}, {"-----", "|...|", "|.f.|", "|...|", "-----"}},
        {"ping", {{'@', 0, 0}, {'p', 20, 3}}, {20, 3, 9, 5},
         {"---------", "|.......|", "|.<.p.>.|", "|.......|", "---------"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // show(true) clears the previous case's rooms.
        editor()->show(true);
        placeAll(c.placements);
        ASSERT_EQ(editor()->rooms.size(), c.placements.size());
        EXPECT_EQ(roomPicture(c.room), c.lines);
    }
}

TEST_F(EditorDrawing, RockFloorFollowsTheShuffledTable)
{
    // The same Rock room drawn with a different table, and drawn again after a redraw: the
    // scattered symbols depend on the table and the room's position only.
    std::vector<int> reversed(40);
    for (int i = 0; i < 40; ++i)
        reversed[i] = 39 - i;
    editor()->randomTable = reversed;
    placeAll({{'@', 0, 0}, {'R', 10, 5}});
    std::vector<std::string> rock = roomPicture({10, 5, 12, 7});
    for (int r = 1; r < 6; ++r)
    {
        for (int c = 1; c < 11; ++c)
        {
            // E.g. r = 1, c = 1: s = 1 + 15 + 120 + 170 = 306, entry (10 + 306) % 40 = 36,
            // reversed[36] = 3, and 3 % 10 is not 1, so that cell is floor.
            int s = r + 15 * c + 12 * 10 + 34 * 5;
            bool scattered = reversed[(10 + s) % 40] % 10 == 1;
            // The centre cell, column 6 of row 3, always holds the symbol; the other inner cells
            // hold it where the drawn entry % 10 is 1.
            char expected = (c == 6 && r == 3) || scattered ? 'R' : '.';
            EXPECT_EQ(rock[r][c], expected) << "r " << r << " c " << c;
        }
    }
    std::vector<std::string> before = gridPicture();
    // No room lies at (40, 0), so nothing is removed, and the picture must come out identical.
    rightClickGrid(40, 0);
    EXPECT_EQ(gridPicture(), before);
}

TEST_F(EditorDrawing, FitLimitsAndOverlaps)
{
    struct Case
    {
        const char* what;
        std::vector<Placement> before;
        Placement candidate;
        bool accepted;
    };
    // The limits follow from the 46 by 18 grid: a 5 by 5 base fits at column 41 since 41 + 5 = 46,
    // and at row 13 since 13 + 5 = 18; a 12 by 7 rock fits at 34 and 11, a 9-wide ping at 37.
    // Rooms may touch wall to wall or at a corner but may not share a cell.
    std::vector<Case> cases = {
        {"base at the last column that fits", {}, {'@', 41, 0}, true},
        {"base one column further", {}, {'@', 42, 0}, false},
        {"base at the last row that fits", {}, {'@', 0, 13}, true},
        {"base one row further", {}, {'@', 0, 14}, false},
        {"base in the bottom right corner", {}, {'@', 41, 13}, true},
        {"rock at the last column", {{'@', 20, 0}}, {'R', 34, 0}, true},
        {"rock past the right edge", {{'@', 20, 0}}, {'R', 35, 0}, false},
        {"rock at the last row", {{'@', 20, 0}}, {'R', 0, 11}, true},
        {"rock past the bottom edge", {{'@', 20, 0}}, {'R', 0, 12}, false},
        {"rock in the bottom right corner", {{'@', 0, 0}}, {'R', 34, 11}, true},
        {"ping at the last column", {{'@', 0, 0}}, {'p', 37, 0}, true},
        {"ping past the right edge", {{'@', 0, 0}}, {'p', 38, 0}, false},
        {"look touching the base on the right", {{'@', 0, 0}}, {'l', 5, 0}, true},
        {"look touching the base below", {{'@', 0, 0}}, {'l', 0, 5}, true},
        {"look touching the base at a corner only", {{'@', 0, 0}}, {'l', 5, 5}, true},
        {"look sharing a column with the base", {{'@', 0, 0}}, {'l', 4, 0}, false},
        {"look sharing one corner cell", {{'@', 0, 0}}, {'l', 4, 4}, false},
        {"look over a look", {{'@', 0, 0}, {'l', 10, 10}}, {'l', 12, 8}, false},
        {"rock whose wall would cover a room", {{'@', 0, 0}, {'l', 20, 3}}, {'R', 9, 2}, false},
        {"second base", {{'@', 0, 0}}, {'@', 20, 10}, false},
        {"look before any base", {}, {'l', 20, 10}, false},
        {"rock before any base", {}, {'R', 0, 0}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        editor()->show(true);
        // After show(true), the earlier rooms are rebuilt from scratch for each case.
        placeAll(c.before);
        ASSERT_EQ(editor()->rooms.size(), c.before.size());
        std::vector<std::string> before = gridPicture();
        std::string nameBefore = name();

        placeAll({c.candidate});

        if (c.accepted)
        {
            ASSERT_EQ(editor()->rooms.size(), c.before.size() + 1);
            Room* room = editor()->rooms.back();
            EXPECT_EQ(room->x, c.candidate.x);
            EXPECT_EQ(room->y, c.candidate.y);
            EXPECT_EQ(room->type, symbolType(c.candidate.symbol));
            EXPECT_NE(gridPicture(), before);
        }
        else
        {
            // A refused placement leaves rooms, picture and name untouched.
            EXPECT_EQ(editor()->rooms.size(), c.before.size());
            EXPECT_EQ(gridPicture(), before);
            EXPECT_EQ(name(), nameBefore);
        }
    }
}

TEST_F(EditorDrawing, RoomSizesByType)
{
    editor()->show(true);
    // Placed edge to edge, so each left position is the previous one plus its width; e.g. the rock
    // from 10 spans 12 columns and the ping starts at 22.
    placeAll({{'@', 0, 0}, {'l', 5, 0}, {'R', 10, 0}, {'p', 22, 0}, {'f', 31, 0}});
    std::vector<sf::IntRect> expected = {
        {0, 0, 5, 5}, {5, 0, 5, 5}, {10, 0, 12, 7}, {22, 0, 9, 5}, {31, 0, 5, 5}};
    EXPECT_EQ(roomRects(), expected);
}

TEST_F(EditorDrawing, CorridorSetsForTwoToFiveRooms)
{
    // With the table in increasing order, every corridor of this design shows somewhere.
    std::vector<Placement> design = {{'@', 15, 11}, {'l', 25, 6}, {'R', 32, 1}, {'p', 31, 11}, {'f', 1, 7}};
    std::vector<Cell> allPairs;
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j)
            allPairs.push_back(Cell(i, j));

    for (std::size_t n = 2; n <= 5; ++n)
    {
        SCOPED_TRACE(n);
        editor()->show(true);
        placeAll(std::vector<Placement>(design.begin(), design.begin() + n));
        ASSERT_EQ(editor()->rooms.size(), n);
        std::vector<sf::IntRect> rooms = roomRects();

        // Expected corridors run from the base, room 0, to each other room, and from room 2 to
        // room 3 once there are four or more; five rooms give 0-1, 0-2, 0-3, 0-4 and 2-3.
        std::vector<Cell> pairs;
        for (std::size_t i = 1; i < n; ++i)
            pairs.push_back(Cell(0, static_cast<int>(i)));
        if (n >= 4)
            pairs.push_back(Cell(2, 3));

        std::set<Cell> expected = visibleCorridors(editor()->randomTable, rooms, pairs);
        EXPECT_EQ(hashCells(gridPicture()), expected);

        // The design is chosen so that dropping any of these corridors, or adding any other
        // one, would show in the picture.
        for (const Cell& p : allPairs)
        {
            // Pairs naming a room not yet placed are skipped.
            if (p.second >= static_cast<int>(n))
                continue;
            // Toggles one pair: drops it if expected, adds it otherwise.
            std::vector<Cell> changed = pairs;
            auto it = std::find(changed.begin(), changed.end(), p);
            if (it != changed.end())
                changed.erase(it);
            else
                changed.push_back(p);
            EXPECT_NE(visibleCorridors(editor()->randomTable, rooms, changed), expected)
                << "pair " << p.first << "-" << p.second << " does not show";
        }
    }
}

TEST_F(EditorDrawing, NoCorridorInsideRooms)
{
    placeAll({{'@', 0, 0}, {'l', 10, 2}, {'R', 20, 8}, {'p', 34, 0}, {'f', 36, 12}});
    std::vector<std::string> picture = gridPicture();
    // The loops cover the full width and height, so walls are checked too.
    for (Room* r : editor()->rooms)
        for (int y = r->y; y < r->y + r->height; ++y)
            for (int x = r->x; x < r->x + r->width; ++x)
                EXPECT_NE(picture[y][x], '#') << x << "," << y;
    EXPECT_EQ(symbolLabelMismatches(), 0);
}

TEST_F(EditorDrawing, DesignNames)
{
    struct Case
    {
        std::vector<Placement> placements;
        std::string name;
    };
    // The base adds nothing to the name, and the other rooms follow placement order, not position
    // or type, as "flpR" shows.
    std::vector<Case> cases = {
        {{}, ""},
        {{{'@', 0, 0}}, ""},
        {{{'@', 0, 0}, {'l', 10, 0}, {'p', 20, 0}}, "lp"},
        {{{'@', 0, 0}, {'R', 10, 0}, {'R', 10, 8}}, "RR"},
        {{{'@', 20, 10}, {'f', 0, 0}, {'l', 6, 0}, {'p', 12, 0}, {'R', 22, 0}}, "flpR"},
    };
    for (const Case& c : cases)
    {
        editor()->show(true);
        placeAll(c.placements);
        EXPECT_EQ(name(), c.name);
    }
}

TEST_F(EditorDrawing, RemovingTheBase)
{
    placeAll({{'@', 0, 0}, {'l', 10, 2}, {'p', 20, 8}});
    ASSERT_EQ(editor()->rooms.size(), 3u);

    // (4, 4) is a wall corner of the 5 by 5 base, so a click on a wall hits the room too.
    rightClickGrid(4, 4);  // a corner of the base

    ASSERT_EQ(editor()->rooms.size(), 2u);
    EXPECT_EQ(editor()->rooms[0]->type, Look);
    EXPECT_EQ(editor()->rooms[1]->type, Ping);
    EXPECT_EQ(name(), "lp");
    std::vector<std::string> picture = gridPicture();
    EXPECT_EQ(roomPicture({0, 0, 5, 5}), std::vector<std::string>(5, "     "));
    std::vector<sf::IntRect> rooms = roomRects();
    // The two remaining rooms are still joined, as the pair 0-1 of the new order.
    EXPECT_EQ(hashCells(picture), visibleCorridors(editor()->randomTable, rooms, {Cell(0, 1)}));
    // Keeps the check above from passing on two empty sets.
    EXPECT_FALSE(hashCells(picture).empty());

    // Without a base only a base can be placed.
    placeAll({{'l', 30, 0}, {'R', 30, 0}, {'p', 30, 0}});
    EXPECT_EQ(editor()->rooms.size(), 2u);
    EXPECT_EQ(gridPicture(), picture);

    placeAll({{'@', 0, 0}});
    ASSERT_EQ(editor()->rooms.size(), 3u);
    // The new base goes to the end of the list, and the name still leaves it out.
    EXPECT_EQ(editor()->rooms[2]->type, PlayerBase);
    EXPECT_EQ(name(), "lp");
}

TEST_F(EditorDrawing, RemovingOtherRoomsAndMissingCells)
{
    placeAll({{'@', 0, 0}, {'l', 10, 2}, {'R', 20, 8}});
    std::vector<std::string> withThree = gridPicture();

    // (6, 6) lies outside every room: the base spans columns 0..4 and the look room columns
    // 10..14.
    rightClickGrid(6, 6);  // no room there
    EXPECT_EQ(editor()->rooms.size(), 3u);
    EXPECT_EQ(gridPicture(), withThree);

    rightClickGrid(12, 4);  // the look room's centre
    ASSERT_EQ(editor()->rooms.size(), 2u);
    EXPECT_EQ(editor()->rooms[1]->type, Rock);
    EXPECT_EQ(name(), "R");

    // Placed again, it comes last, and the picture is the one of base, rock, look.
    placeAll({{'l', 10, 2}});
    EXPECT_EQ(name(), "Rl");
    std::vector<std::string> reordered = gridPicture();
    editor()->show(true);
    placeAll({{'@', 0, 0}, {'R', 20, 8}, {'l', 10, 2}});
    EXPECT_EQ(gridPicture(), reordered);
}

TEST_F(EditorDrawing, InventoryClicksChangeOnlyTheSelection)
{
    placeAll({{'@', 0, 0}, {'l', 10, 2}});
    std::vector<std::string> before = gridPicture();
    std::size_t roomCount = editor()->rooms.size();

    struct Case
    {
        char symbol;
        int type;
    };
    // Each symbol selects its type; no room is placed and nothing is redrawn.
    for (Case c : std::vector<Case>{{'l', Look}, {'R', Rock}, {'p', Ping}, {'f', Forage}, {'@', PlayerBase}})
    {
        ASSERT_TRUE(selectSymbol(c.symbol));
        EXPECT_EQ(editor()->selectedType, c.type);
        EXPECT_EQ(gridPicture(), before);
        EXPECT_EQ(editor()->rooms.size(), roomCount);
    }

    // Set by hand to a type no right click would pick, so any change to the selection would show.
    editor()->selectedType = Rock;
    for (RogueButton* cell : editor()->inventoryCells)
        rightClick(cell);
    EXPECT_EQ(editor()->selectedType, Rock);
    EXPECT_EQ(gridPicture(), before);
    EXPECT_EQ(editor()->rooms.size(), roomCount);
}

TEST_F(EditorDrawing, ShowingAndHidingClearTheDesignButKeepTheSelection)
{
    placeAll({{'@', 0, 0}, {'l', 10, 2}});
    // Hiding clears rooms, picture and name but keeps Look, the last placed type.
    editor()->show(false);
    EXPECT_FALSE(editor()->window->IsLocallyVisible());
    EXPECT_TRUE(editor()->rooms.empty());
    EXPECT_EQ(gridPicture(), padded({}));
    EXPECT_EQ(name(), "");
    EXPECT_EQ(editor()->selectedType, Look);

    editor()->show(true);
    EXPECT_TRUE(editor()->window->IsLocallyVisible());
    clickGrid(0, 0);  // look still selected, and there is no base
    EXPECT_TRUE(editor()->rooms.empty());
}
