// After every frame the windows with a title bar come back to the corner when dragged off
// the top or left edge; the others stay where they are.
#include <gtest/gtest.h>

#include "CreateBar.h"
#include "Eventfulness.h"
#include "GameFixture.h"
#include "MashWindow.h"
#include "NotificationBar.h"
#include "RogueWindow.h"
#include "Stat.h"
#include "WorldWindow.h"

using ClampTest = GameFixture;

TEST_F(ClampTest, MovableWindowsComeBackToTheCorner)
{
    Eventfulness* hub = game->hub;
    struct Case
    {
        const char* name;
        gui::Window::Ptr window;
        sf::Vector2f moved;
        sf::Vector2f after;
    };
    const Case cases[] = {
        {"map left", hub->worldWindow->getWindow(), {-5, 300}, {0, 0}},
        {"map far right", hub->worldWindow->getWindow(), {900, 700}, {900, 700}},
        {"editor up", hub->rogueWindow->getWindow(), {10, -1}, {0, 0}},
        {"mash up and left", hub->mashWindow->getWindow(), {-300, -20}, {0, 0}},
        {"mash inside", hub->mashWindow->getWindow(), {0, 0}, {0, 0}},
        {"template bar", hub->createBar->getWindow(), {-10, 64}, {-10, 64}},
        {"notification bar", hub->notificationBar->getWindow(), {-3, -3}, {-3, -3}},
        {"stat", hub->stat->getWindow(), {876, -5}, {876, -5}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.window->SetPosition(c.moved);
        EXPECT_TRUE(game->frame());
        EXPECT_EQ(c.window->GetAbsolutePosition(), c.after);
    }
}

TEST_F(ClampTest, MapDraggedByItsTitleBarOffTheLeftEdge)
{
    gui::Window::Ptr map = game->hub->worldWindow->getWindow();
    game->frame();
    sf::FloatRect bar = map->GetTitleBarRect();
    ASSERT_GT(bar.height, 0.f);
    sf::Vector2f grip = map->GetAbsolutePosition() + sf::Vector2f(bar.left + 30.f, bar.top + bar.height / 2.f);
    game->drag(grip, grip + sf::Vector2f(-200.f, 100.f));
    EXPECT_EQ(map->GetAbsolutePosition(), sf::Vector2f(104 - 200, 40 + 100)) << "the drag moved it";
    game->frame();
    EXPECT_EQ(map->GetAbsolutePosition(), sf::Vector2f(0, 0));

    // Dragged within the screen it stays.
    game->frame();
    bar = map->GetTitleBarRect();
    grip = map->GetAbsolutePosition() + sf::Vector2f(bar.left + 30.f, bar.top + bar.height / 2.f);
    game->drag(grip, grip + sf::Vector2f(50.f, 60.f));
    game->frame();
    EXPECT_EQ(map->GetAbsolutePosition(), sf::Vector2f(50, 60));
}
