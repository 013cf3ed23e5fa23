// The map window: one label per visible object, at its position, styled by its ping strength.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Eventfulness.h"
#include "GameFixture.h"
#include "Object.h"
#include "Player.h"
#include "World.h"
#include "WorldWindow.h"

// The classes step down in sixteenths, and each threshold belongs to the lower class. Exactly
// 0.875 is e while 0.9 is f, and 0.0625 is one. Any strength above 0 up to 0.0625 is one, and 0 or
// any negative strength is zero.
TEST(PingClassTest, SixteenStepsWithStrictThresholds)
{
    struct Case
    {
        float strength;
        const char* styleClass;
    };
    const Case cases[] = {
        {1.0f, "f"},      {0.9f, "f"},       {0.875f, "e"},    {0.8125f, "d"},  {0.75f, "c"},
        {0.6875f, "b"},   {0.625f, "a"},     {0.5625f, "nine"}, {0.5f, "eight"}, {0.4375f, "seven"},
        {0.375f, "six"},  {0.3125f, "five"}, {0.25f, "four"},  {0.1875f, "three"}, {0.125f, "two"},
        {0.0625f, "one"}, {0.0001f, "one"},  {0.0f, "zero"},   {-0.5f, "zero"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorldWindow::pingClass(c.strength), c.styleClass) << c.strength;
}

using WorldWindowTest = GameFixture;

// At start the human sees only its own lair. It is drawn as "@" in class f, at its world position
// measured from the fixed container's corner.
TEST_F(WorldWindowTest, StartsWithTheHumansLairOnTheMap)
{
    WorldWindow* map = game->hub->worldWindow;
    game->layout();
    EXPECT_EQ(map->window->GetClass(), "worldmap");
    EXPECT_EQ(map->window->GetAbsolutePosition(), sf::Vector2f(104, 40));
    ASSERT_EQ(map->labels.size(), 1u);
    gui::Label::Ptr lair = map->labels.front();
    EXPECT_EQ(lair->GetText(), "@");
    EXPECT_EQ(lair->GetClass(), "f");
    Object* humanLair = game->world->objects.front();
    EXPECT_EQ(lair->GetAbsolutePosition() - map->fixed->GetAbsolutePosition(), humanLair->position);
    // The map image lies under the labels at the fixed container's corner.
    EXPECT_EQ(map->image->GetAbsolutePosition(), map->fixed->GetAbsolutePosition());
    EXPECT_EQ(map->fixed->GetChildren().front(), map->image);
}

// The expected list gives the class after 0, 1, 2, … steps: six steps in f, then runs of two and
// three, ending with four in zero, for 45 entries in all.
TEST_F(WorldWindowTest, LabelFadesStepByStep)
{
    // A human object without ping keeps losing strength; its label class follows the steps.
    Object* o = new Object();
    o->components.push_back(new Component(PlayerBase));
    o->name = "faded";
    game->world->addObject(o);
    std::vector<std::string> expected;
    const std::pair<int, const char*> runs[] = {{6, "f"},     {2, "e"},     {3, "d"},    {2, "c"},   {3, "b"},
                                                {2, "a"},     {3, "nine"},  {2, "eight"}, {3, "seven"}, {2, "six"},
                                                {3, "five"},  {2, "four"},  {3, "three"}, {2, "two"},  {3, "one"},
                                                {4, "zero"}};
    for (const auto& run : runs)
        expected.insert(expected.end(), run.first, run.second);

    WorldWindow* map = game->hub->worldWindow;
    // The first refresh is made by hand for step 0. After that each A press steps the game, and
    // that step must refresh the map itself.
    map->refresh(game->world->visibleTo(0));
    for (std::size_t k = 0; k < expected.size(); ++k)
    {
        if (k > 0)
            game->press(sf::Keyboard::A);
        gui::Label::Ptr label;
        // The label is looked up by its text on every pass, because refresh replaces every label
        // object.
        for (const gui::Label::Ptr& l : map->labels)
        {
            if (l->GetText() == "faded")
                label = l;
        }
        ASSERT_NE(label, nullptr) << "after " << k << " steps";
        EXPECT_EQ(label->GetClass(), expected[k]) << "after " << k << " steps";
        // The lair resets its own ping every step.
        EXPECT_EQ(map->labels.front()->GetClass(), "f");
    }
}

// Adds a dead object at (100, 50) with strength 0.5, and marks the enemy lair as discovered by
// player 0. visibleTo(0) then yields the own lair, the discovered lair and the dead object, giving
// three labels. Strength 0.5 maps to eight.
TEST_F(WorldWindowTest, RefreshReplacesEveryLabel)
{
    WorldWindow* map = game->hub->worldWindow;
    Object* enemy = *std::next(game->world->objects.begin(), 1);
    Object* mine = new Object();
    mine->name = "mine";
    mine->position = sf::Vector2f(100, 50);
    mine->pingStrength = 0.5f;
    mine->alive = false;
    game->world->addObject(mine);
    enemy->discoveredBy.push_back(0);
    enemy->name = "?@";

    // Running the refresh twice shows that labels do not pile up: the fixed container always holds
    // the image plus one label per object.
    for (int round = 0; round < 2; ++round)
    {
        map->refresh(game->world->visibleTo(0));
        game->layout();
        ASSERT_EQ(map->labels.size(), 3u);
        EXPECT_EQ(map->fixed->GetChildren().size(), 4u) << "the image and one label per object";
        std::vector<std::string> texts;
        for (const gui::Label::Ptr& l : map->labels)
            texts.push_back(l->GetText().toAnsiString());
        EXPECT_EQ(texts, (std::vector<std::string>{"@", "?@", "mine"}));
        gui::Label::Ptr last = map->labels.back();
        EXPECT_EQ(last->GetClass(), "eight");
        EXPECT_EQ(last->GetAbsolutePosition() - map->fixed->GetAbsolutePosition(), sf::Vector2f(100, 50));
    }
    // Refreshing with an empty list drops every label and leaves only the image in the fixed
    // container.
    map->refresh({});
    EXPECT_TRUE(map->labels.empty());
    EXPECT_EQ(map->fixed->GetChildren().size(), 1u);
}
