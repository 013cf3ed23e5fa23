// Keys through the hub, in and out of mash mode, and spawning from the template bar.
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BarButton.h"
#include "CreateBar.h"
#include "Designs.h"
#include "Eventfulness.h"
#include "GameFixture.h"
#include "MashWindow.h"
#include "NotificationBar.h"
#include "Object.h"
#include "Player.h"
#include "Render.h"
#include "RogueWindow.h"
#include "Stat.h"
#include "World.h"
#include "WorldWindow.h"

namespace
{
// The human's risk after k world steps from 100 with nothing built: risk - risk / 20 - 1.
int humanRiskAfter(int risk, int steps)
{
    for (int i = 0; i < steps; ++i)
    {
        if (risk > 10)
            risk = risk - risk / 20 - 1;
    }
    return risk;
}

struct KeyCase
{
    sf::Keyboard::Key key;
    const char* name;
};

const KeyCase steppingKeys[] = {
    {sf::Keyboard::Num1, "Num1"}, {sf::Keyboard::Num5, "Num5"},   {sf::Keyboard::Num9, "Num9"},
    {sf::Keyboard::Num0, "Num0"}, {sf::Keyboard::Unknown, "Unknown"}, {sf::Keyboard::Escape, "Escape"},
    {sf::Keyboard::A, "A"},       {sf::Keyboard::Return, "Return"}, {sf::Keyboard::Numpad1, "Numpad1"},
};
}

using HubKeysTest = GameFixture;

TEST_F(HubKeysTest, EveryKeyButSpaceStepsOnceWhileMashIsActive)
{
    MashWindow* mash = game->hub->mashWindow;
    int steps = 0;
    for (const KeyCase& c : steppingKeys)
    {
        SCOPED_TRACE(c.name);
        std::size_t before = mash->text.size();
        gui::Label::Ptr oldLairLabel = game->hub->worldWindow->labels.front();
        game->press(c.key);
        ++steps;
        EXPECT_TRUE(mash->active);
        // One step: the human's risk decayed once, the map and the stat window were refreshed
        // and the mash text grew by 3 to 7 characters.
        EXPECT_EQ(game->world->players[0]->risk, humanRiskAfter(100, steps));
        EXPECT_EQ(game->hub->stat->riskLabel->GetText().toAnsiString(), std::to_string(humanRiskAfter(100, steps)));
        EXPECT_NE(game->hub->worldWindow->labels.front(), oldLairLabel);
        EXPECT_GE(mash->text.size(), before + 3);
        EXPECT_LE(mash->text.size(), before + 7);
        // In mash mode the number keys do not reach the bars.
        EXPECT_FALSE(game->hub->rogueWindow->window->IsGloballyVisible());
        EXPECT_TRUE(game->hub->notificationBar->buttons.empty() ||
                    game->hub->notificationBar->buttons[0]->note == nullptr);
    }
}

TEST_F(HubKeysTest, SpaceTogglesTheMashWindowWithoutAStep)
{
    MashWindow* mash = game->hub->mashWindow;
    game->press(sf::Keyboard::Space);
    EXPECT_FALSE(mash->active);
    EXPECT_FALSE(mash->window->IsGloballyVisible());
    EXPECT_EQ(game->world->players[0]->risk, 100);

    // Showing it again brings it in front of everything.
    game->render->desktop.BringToFront(game->hub->worldWindow->getWindow());
    game->press(sf::Keyboard::Space);
    EXPECT_TRUE(mash->active);
    EXPECT_TRUE(mash->window->IsGloballyVisible());
    EXPECT_EQ(game->render->desktop.GetWidgets().back(), mash->window);
    EXPECT_EQ(game->world->players[0]->risk, 100);
    EXPECT_EQ(mash->text, "");
}

TEST_F(HubKeysTest, KeysThatNameNothingDoNothingWhileMashIsHidden)
{
    game->press(sf::Keyboard::Space);
    const KeyCase idle[] = {{sf::Keyboard::Num2, "Num2 beyond the bar"}, {sf::Keyboard::Num0, "Num0 beyond the bar"},
                            {sf::Keyboard::Unknown, "Unknown on an empty bar"}, {sf::Keyboard::Escape, "Escape"},
                            {sf::Keyboard::A, "A"}, {sf::Keyboard::Numpad1, "Numpad1"}};
    for (const KeyCase& c : idle)
    {
        SCOPED_TRACE(c.name);
        game->press(c.key);
        EXPECT_EQ(game->world->players[0]->risk, 100);
        EXPECT_EQ(game->world->objects.size(), 3u);
        EXPECT_EQ(game->hub->mashWindow->text, "");
        EXPECT_FALSE(game->hub->rogueWindow->window->IsGloballyVisible());
        EXPECT_FALSE(game->hub->mashWindow->active);
    }
}

TEST_F(HubKeysTest, KeyOneOpensTheEditorFromTheNewButton)
{
    game->press(sf::Keyboard::Space);
    game->press(sf::Keyboard::Num1);
    BarButton* marker = game->hub->createBar->buttons[0];
    EXPECT_EQ(game->hub->rogueWindow->editedButton, marker);
    EXPECT_TRUE(game->hub->rogueWindow->window->IsGloballyVisible());
    EXPECT_EQ(game->render->desktop.GetWidgets().back(), game->hub->rogueWindow->window);
    EXPECT_EQ(game->world->players[0]->risk, 100);
}

TEST_F(HubKeysTest, NumberKeySpawnsFromItsTemplate)
{
    CreateBar* bar = game->hub->createBar;
    addDesign(bar, "lp", {PlayerBase, Look, Ping});
    addDesign(bar, "lRp", {PlayerBase, Look, Rock, Ping});
    game->press(sf::Keyboard::Space);
    game->press(sf::Keyboard::Num2);

    // The copy is the first object added after the three lairs (a computer spawn of the
    // step comes after it).
    ASSERT_GE(game->world->objects.size(), 4u);
    Object* copy = *std::next(game->world->objects.begin(), 3);
    EXPECT_TRUE(std::regex_match(copy->name, std::regex("lRp[0-9]{1,3}"))) << copy->name;
    EXPECT_EQ(copy->owner, 0);
    EXPECT_EQ(copy->components, bar->buttons[1]->templateObject->components);

    ASSERT_EQ(game->hub->notificationBar->buttons.size(), 1u);
    BarButton* report = game->hub->notificationBar->buttons[0];
    EXPECT_EQ(report->button->GetLabel(), "clRp");
    EXPECT_EQ(report->noteText, "New object created: " + copy->name + ".");
    EXPECT_EQ(report->index, 100);

    // 100 + 10 * 4 * 4 = 260 before the step, whose decay then takes 260 / 20 + 1.
    EXPECT_EQ(game->world->players[0]->risk, 246);
    EXPECT_EQ(game->hub->stat->riskLabel->GetText(), "246");
    // The map shows the copy; the hidden mash window's text still advanced.
    bool shown = false;
    for (const gui::Label::Ptr& label : game->hub->worldWindow->labels)
        shown = shown || label->GetText() == copy->name;
    EXPECT_TRUE(shown);
    EXPECT_GE(game->hub->mashWindow->text.size(), 3u);
    EXPECT_FALSE(game->hub->mashWindow->active);
}

TEST_F(HubKeysTest, KeyZeroActsOnTheTenthButton)
{
    CreateBar* bar = game->hub->createBar;
    for (int i = 0; i < 10; ++i)
        addDesign(bar, std::string(i + 1, 'R'), {PlayerBase, Rock});
    game->press(sf::Keyboard::Space);
    game->press(sf::Keyboard::Num0);
    Object* copy = *std::next(game->world->objects.begin(), 3);
    EXPECT_TRUE(std::regex_match(copy->name, std::regex("RRRRRRRRRR[0-9]{1,3}"))) << copy->name;
    // 100 + 10 * 2 * 2 = 140, then one decay.
    EXPECT_EQ(game->world->players[0]->risk, 140 - 7 - 1);
}

TEST_F(HubKeysTest, SpawnDrawsTheCopyThenSteps)
{
    // The spawn's draws come first (position, then its number), then the step's.
    CreateBar* bar = game->hub->createBar;
    BarButton* design = addDesign(bar, "lRp", {PlayerBase, Look, Rock, Ping});
    game->press(sf::Keyboard::Space);
    unsigned s = 777;
    srand(s);
    Object* expected = design->templateObject->spawn();
    srand(s);
    game->press(sf::Keyboard::Num1);
    Object* copy = *std::next(game->world->objects.begin(), 3);
    EXPECT_EQ(copy->name, expected->name);
    EXPECT_EQ(copy->position, expected->position);
}
