// After every frame the windows with a title bar come back to the corner when dragged off the top
// or left edge, and come back just far enough to stay grabbable when dragged past the right or
// bottom edge; the others stay where they are.
#include <cmath>

#include <gtest/gtest.h>

#include "CreateBar.h"
#include "Eventfulness.h"
#include "GameFixture.h"
#include "MashWindow.h"
#include "NotificationBar.h"
#include "RogueWindow.h"
#include "Stat.h"
#include "WorldWindow.h"

namespace
{
// The farthest a movable window may go on the 1024 x 768 screen: 32 pixels of its title bar's
// width and the bar's whole height stay on the screen.
sf::Vector2f farthest(const gui::Window::Ptr& window)
{
    return sf::Vector2f(1024.f - 32.f, 768.f - window->GetTitleBarRect().height);
}

// Drags a window by its title bar far past the bottom right corner of the screen, then by what
// is left of its title bar on the screen back to where it was.
void dragPastTheCornerAndBack(GameSession& game, const gui::Window::Ptr& window)
{
    game.frame();
    const sf::Vector2f start = window->GetAbsolutePosition();
    const float barHeight = window->GetTitleBarRect().height;
    ASSERT_GT(barHeight, 0.f);
    const sf::Vector2f grab(10.f, std::floor(barHeight / 2.f));  // whole pixels, as a pointer moves
    game.drag(start + grab, sf::Vector2f(3000.f, 2000.f));
    EXPECT_EQ(window->GetAbsolutePosition(), sf::Vector2f(3000.f, 2000.f) - grab) << "the drag moved it";
    game.frame();
    const sf::Vector2f left = window->GetAbsolutePosition();
    EXPECT_EQ(left, sf::Vector2f(1024.f - 32.f, 768.f - barHeight));
    game.drag(left + grab, start + grab);
    game.frame();
    EXPECT_EQ(window->GetAbsolutePosition(), start) << "dragged back by the part left on the screen";
}
}

using ClampTest = GameFixture;

TEST_F(ClampTest, MovableWindowsStayGrabbable)
{
    Eventfulness* hub = game->hub;
    gui::Window::Ptr map = hub->worldWindow->getWindow();
    gui::Window::Ptr editor = hub->rogueWindow->getWindow();
    gui::Window::Ptr mash = hub->mashWindow->getWindow();
    game->frame();
    const sf::Vector2f mapMost = farthest(map);
    const sf::Vector2f editorMost = farthest(editor);
    const sf::Vector2f mashMost = farthest(mash);
    ASSERT_LT(mapMost.y, 768.f);
    ASSERT_LT(editorMost.y, 768.f);
    ASSERT_LT(mashMost.y, 768.f);
    struct Case
    {
        const char* name;
        gui::Window::Ptr window;
        sf::Vector2f moved;
        sf::Vector2f after;
    };
    const Case cases[] = {
        // Off the top or left edge: back to the corner, both coordinates, whatever else.
        {"map left", map, {-5, 300}, {0, 0}},
        {"editor up", editor, {10, -1}, {0, 0}},
        {"mash up and left", mash, {-300, -20}, {0, 0}},
        {"map left and past the bottom", map, {-5, 5000}, {0, 0}},
        {"mash up and past the right", mash, {5000, -5}, {0, 0}},
        // Inside, or partly past the edge with the title bar still grabbable: left alone.
        {"mash inside", mash, {0, 0}, {0, 0}},
        {"map far right", map, {900, 700}, {900, 700}},
        {"editor at its opening place", editor, {404, 340}, {404, 340}},
        {"map at the limits", map, mapMost, mapMost},
        {"editor at the limits", editor, editorMost, editorMost},
        // Past the right or bottom edge: back only as far as needed.
        {"map past the right", map, {1000, 300}, {mapMost.x, 300}},
        {"editor past the bottom", editor, {200, 760}, {200, editorMost.y}},
        {"editor one pixel past both", editor, editorMost + sf::Vector2f(1, 1), editorMost},
        {"mash far past both", mash, {3000, 2000}, mashMost},
        // Windows without a title bar are never moved.
        {"template bar", hub->createBar->getWindow(), {-10, 64}, {-10, 64}},
        {"template bar past the corner", hub->createBar->getWindow(), {3000, 3000}, {3000, 3000}},
        {"notification bar", hub->notificationBar->getWindow(), {-3, -3}, {-3, -3}},
        {"stat", hub->stat->getWindow(), {876, -5}, {876, -5}},
        {"stat past the right", hub->stat->getWindow(), {2000, 760}, {2000, 760}},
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

TEST_F(ClampTest, WindowsDraggedPastTheBottomRightCornerCanBeDraggedBack)
{
    Eventfulness* hub = game->hub;
    // The editor opens where it always does, reaching past the screen, and is not moved for it.
    game->press(sf::Keyboard::Space);
    game->press(sf::Keyboard::Num1);
    for (int i = 0; i < 3; ++i)
        game->frame();
    ASSERT_TRUE(hub->rogueWindow->window->IsGloballyVisible());
    EXPECT_EQ(hub->rogueWindow->window->GetAbsolutePosition(), sf::Vector2f(404, 340));

    {
        SCOPED_TRACE("map");
        dragPastTheCornerAndBack(*game, hub->worldWindow->getWindow());
    }
    {
        SCOPED_TRACE("editor");
        dragPastTheCornerAndBack(*game, hub->rogueWindow->getWindow());
    }
    game->press(sf::Keyboard::Space);
    ASSERT_TRUE(hub->mashWindow->window->IsGloballyVisible());
    {
        SCOPED_TRACE("mash");
        dragPastTheCornerAndBack(*game, hub->mashWindow->getWindow());
    }
}
