// Mouse clicks through the desktop, as the player makes them: the cells must be laid out where
// they can be hit, and a click on one must reach the editor.
#include <gtest/gtest.h>

#include "EditorGame.h"
#include "Eventfulness.h"
#include "GameSession.h"
#include "Glob.h"
#include "Object.h"
#include "RogueButton.h"
#include "RogueWindow.h"

TEST(EditorClicks, GridCellsAreLaidOutInColumnsAndRows)
{
    EditorGame* game = startGame(31);
    game->session->press(sf::Keyboard::Space);
    game->session->press(sf::Keyboard::Num1);
    game->session->layout();
    ASSERT_TRUE(editor()->window->IsGloballyVisible());

    // Even a blank cell has an area, and columns and rows follow the grid's order.
    auto button = [](int x, int y) { return editor()->cells[RogueWindow::cellIndex(x, y)]->button; };
    for (int x = 0; x < 46; ++x)
    {
        for (int y = 0; y < 18; ++y)
        {
            sf::FloatRect area = button(x, y)->GetAllocation();
            sf::Vector2f at = button(x, y)->GetAbsolutePosition();
            ASSERT_GE(area.width, 1.f) << "cell " << x << "," << y << " has no width";
            ASSERT_GE(area.height, 1.f) << "cell " << x << "," << y << " has no height";
            if (x > 0)
            {
                float leftEnd = button(x - 1, y)->GetAbsolutePosition().x + button(x - 1, y)->GetAllocation().width;
                EXPECT_GE(at.x, leftEnd) << "cell " << x << "," << y;
            }
            if (y > 0)
            {
                float aboveEnd = button(x, y - 1)->GetAbsolutePosition().y + button(x, y - 1)->GetAllocation().height;
                EXPECT_GE(at.y, aboveEnd) << "cell " << x << "," << y;
            }
        }
    }
}

TEST(EditorClicks, ClicksReachTheEditor)
{
    EditorGame* game = startGame(37);
    GameSession* s = game->session;
    s->press(sf::Keyboard::Space);
    s->press(sf::Keyboard::Num1);
    ASSERT_TRUE(editor()->window->IsGloballyVisible());
    auto cell = [](int x, int y) { return editor()->cells[RogueWindow::cellIndex(x, y)]->button; };

    s->click(editor()->inventoryCells.at(1)->button);  // "l"
    EXPECT_EQ(editor()->selectedType, Look);
    s->click(editor()->inventoryCells.at(0)->button);  // "@"
    EXPECT_EQ(editor()->selectedType, PlayerBase);

    s->click(cell(3, 4));
    ASSERT_EQ(editor()->rooms.size(), 1u);
    EXPECT_EQ(editor()->rooms[0]->x, 3);
    EXPECT_EQ(editor()->rooms[0]->y, 4);

    s->click(editor()->inventoryCells.at(3)->button);  // "p"
    s->click(cell(10, 4));
    ASSERT_EQ(editor()->rooms.size(), 2u);
    EXPECT_EQ(editor()->nameLabel->GetText().toAnsiString(), "p");

    // A right click on the inventory does nothing; on a room's cell it removes the room.
    s->click(editor()->inventoryCells.at(2)->button, sf::Mouse::Right);
    EXPECT_EQ(editor()->selectedType, Ping);
    s->click(cell(14, 6), sf::Mouse::Right);
    ASSERT_EQ(editor()->rooms.size(), 1u);
    EXPECT_EQ(editor()->nameLabel->GetText().toAnsiString(), "");

    s->click(editor()->deleteButton);
    EXPECT_FALSE(editor()->window->IsGloballyVisible());
    EXPECT_TRUE(editor()->rooms.empty());
}
