// The stat window and the game-over windows.
#include <string>

#include <gtest/gtest.h>

#include "Eventfulness.h"
#include "GameFixture.h"
#include "GameOver.h"
#include "Glob.h"
#include "Player.h"
#include "Render.h"
#include "Stat.h"
#include "World.h"

using StatTest = GameFixture;

// After layout the stat window sits at x 876 at the top of the screen. With three players and the
// human first, the start-up world counts two enemies.
TEST_F(StatTest, ShowsEnemiesAndRiskInTheTopRightCorner)
{
    Stat* stat = game->hub->stat;
    game->layout();
    EXPECT_EQ(stat->window->GetAbsolutePosition(), sf::Vector2f(876, 0));
    EXPECT_EQ(stat->window->GetClass(), "stat");
    EXPECT_EQ(stat->enemiesCaption->GetText(), "Enemies:");
    EXPECT_EQ(stat->enemiesLabel->GetText(), "2");
    EXPECT_EQ(stat->riskCaption->GetText(), "Risk:");
    EXPECT_EQ(stat->riskLabel->GetText(), "100");
    for (const gui::Label::Ptr& l : {stat->enemiesCaption, stat->enemiesLabel, stat->riskCaption, stat->riskLabel})
        EXPECT_EQ(l->GetClass(), "stat");
    // Captions on the left, values on the right, enemies above risk.
    EXPECT_LT(stat->enemiesCaption->GetAbsolutePosition().x, stat->enemiesLabel->GetAbsolutePosition().x);
    EXPECT_LT(stat->enemiesCaption->GetAbsolutePosition().y, stat->riskCaption->GetAbsolutePosition().y);
    // It does not reach down over the template bar, which starts at y = 64.
    EXPECT_LE(stat->window->GetAllocation().height, 64.f);
}

// Each case sets the human's risk and the two enemies' alive flags, then calls refresh. Risk must
// be written as a plain decimal, including INT_MAX and negative values. Only living enemies are
// counted, and the captions never change.
TEST_F(StatTest, RefreshWritesTheCurrentNumbers)
{
    Stat* stat = game->hub->stat;
    struct Case
    {
        int risk;
        bool player1Alive;
        bool player2Alive;
        const char* riskText;
        const char* enemiesText;
    };
    const Case cases[] = {{100, true, true, "100", "2"}, {2147483647, true, false, "2147483647", "1"},
                          {-42, false, false, "-42", "0"}, {0, false, true, "0", "1"}};
    for (const Case& c : cases)
    {
        game->world->players[0]->risk = c.risk;
        game->world->players[1]->alive = c.player1Alive;
        game->world->players[2]->alive = c.player2Alive;
        stat->refresh();
        EXPECT_EQ(stat->riskLabel->GetText(), c.riskText);
        EXPECT_EQ(stat->enemiesLabel->GetText(), c.enemiesText);
        EXPECT_EQ(stat->enemiesCaption->GetText(), "Enemies:");
        EXPECT_EQ(stat->riskCaption->GetText(), "Risk:");
    }
}

// Each gameOver call adds its own window to the desktop, in call order: the win text for true and
// the loss text for false. Each window holds one box, and the box's first child is the label.
TEST_F(StatTest, EveryAnnouncementOpensItsOwnGameOverWindow)
{
    const auto& widgets = game->render->desktop.GetWidgets();
    std::size_t before = widgets.size();
    game->hub->gameOver(true);
    game->hub->gameOver(false);
    ASSERT_EQ(widgets.size(), before + 2);
    const char* texts[] = {"ALL ENEMY BASES DESTROYED - CONGRATULATIONS", "YOUR BASE WAS DESTROYED - GAME OVER"};
    for (int i = 0; i < 2; ++i)
    {
        auto window = std::dynamic_pointer_cast<gui::Window>(widgets[before + i]);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetClass(), "stat");
        EXPECT_TRUE(window->IsGloballyVisible());
        // On the 1024 x 768 screen set by start-up, every game-over window lands at (112, 334).
        EXPECT_EQ(window->GetAbsolutePosition(), sf::Vector2f(112, 334));
        ASSERT_EQ(window->GetChildren().size(), 1u);
        auto box = std::dynamic_pointer_cast<gui::Container>(window->GetChildren()[0]);
        ASSERT_NE(box, nullptr);
        auto label = std::dynamic_pointer_cast<gui::Label>(box->GetChildren().at(0));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetText(), texts[i]);
        EXPECT_EQ(label->GetClass(), "gameover");
    }
    // Announcements step nothing.
    EXPECT_EQ(game->world->players[0]->risk, 100);
}

// The position moves by half of each screen-size change, halved as an integer. For 1366 wide:
// (1366 - 1024) / 2 = 171, and 112 + 171 = 283. For 1025 high: 257 / 2 = 128, and 334 + 128 = 462.
// A 640-wide screen gives x = -80, so the position is not clamped to the screen.
TEST_F(StatTest, GameOverWindowIsCentredOnAnyScreen)
{
    struct Case
    {
        int width;
        int height;
        sf::Vector2f position;
    };
    const Case cases[] = {{1024, 768, {112, 334}}, {1366, 768, {283, 334}}, {1920, 1080, {560, 490}},
                          {1024, 1025, {112, 462}}, {640, 480, {-80, 190}}};
    for (const Case& c : cases)
    {
        glob->screenWidth = c.width;
        glob->screenHeight = c.height;
        GameOver* over = new GameOver();
        over->init(true);
        EXPECT_EQ(over->getWindow()->GetAbsolutePosition(), c.position) << c.width << " x " << c.height;
        EXPECT_EQ(over->label->GetText(), "ALL ENEMY BASES DESTROYED - CONGRATULATIONS");
    }
}

// With both enemies dead, one A press steps the game. That step adds exactly one game-over window
// and refreshes the enemy count to 0. A second step must not add another window.
TEST_F(StatTest, WinningStepShowsNoEnemiesLeft)
{
    // Both enemy lairs fall: the next step announces the win, and its stat refresh shows 0.
    for (int p = 1; p < 3; ++p)
        game->world->players[p]->alive = false;
    const auto& widgets = game->render->desktop.GetWidgets();
    std::size_t before = widgets.size();
    game->press(sf::Keyboard::A);
    EXPECT_EQ(widgets.size(), before + 1);
    EXPECT_EQ(game->hub->stat->enemiesLabel->GetText(), "0");
    game->press(sf::Keyboard::A);
    EXPECT_EQ(widgets.size(), before + 1) << "the end is announced once";
}
