// The template bar: clicks through the desktop, removal and renumbering, number-key activation.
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
#include "World.h"

namespace
{
// Collects the button labels in bar order as std::string.
std::vector<std::string> labelsOf(CreateBar* bar)
{
    std::vector<std::string> labels;
    for (BarButton* b : bar->buttons)
        labels.push_back(b->button->GetLabel().toAnsiString());
    return labels;
}

// Collects indices in bar order. The template bar numbers its buttons from 0.
std::vector<int> indicesOf(CreateBar* bar)
{
    std::vector<int> indices;
    for (BarButton* b : bar->buttons)
        indices.push_back(b->index);
    return indices;
}
}

class TemplateBarTest : public GameFixture
{
protected:
    // The three designs go in ahead of the "~new" button that start-up created. This gives labels
    // lp, lR, fp, ~new with indices 0 to 3. The key press comes before layout so that the
    // positions read by the tests are final.
    void SetUp() override
    {
        GameFixture::SetUp();
        bar = game->hub->createBar;
        a = addDesign(bar, "lp", {PlayerBase, Look, Ping});
        b = addDesign(bar, "lR", {PlayerBase, Look, Rock});
        c = addDesign(bar, "fp", {PlayerBase, Forage, Ping});
        // Out of mash mode, so that keys reach the bars.
        game->press(sf::Keyboard::Space);
        game->layout();
    }

    CreateBar* bar = nullptr;
    BarButton* a = nullptr;
    BarButton* b = nullptr;
    BarButton* c = nullptr;
};

// x is the 1024 screen width minus 64, and y is 64, which keeps the bar clear of the stat window.
TEST_F(TemplateBarTest, SitsAtTheRightEdgeBelowTheStatWindow)
{
    EXPECT_EQ(bar->window->GetAbsolutePosition(), sf::Vector2f(1024 - 64, 64));
    EXPECT_EQ(bar->window->GetClass(), "vbar");
    EXPECT_EQ(labelsOf(bar), (std::vector<std::string>{"lp", "lR", "fp", "~new"}));
    EXPECT_EQ(indicesOf(bar), (std::vector<int>{0, 1, 2, 3}));
    for (BarButton* button : bar->buttons)
        EXPECT_EQ(button->button->GetClass(), "vbar");
    // Buttons stand one below the other in the order of the bar.
    EXPECT_LT(a->button->GetAbsolutePosition().y, b->button->GetAbsolutePosition().y);
    EXPECT_LT(b->button->GetAbsolutePosition().y, c->button->GetAbsolutePosition().y);
}

// A right-click on the last button, "~new", is ignored. On a design, it hides that button, drops
// it from both the box and the list, and renumbers the rest 0 to 2, all without stepping the
// world.
TEST_F(TemplateBarTest, RightClickRemovesADesignButNeverTheNewButton)
{
    game->click(bar->buttons[3]->button, sf::Mouse::Right);
    EXPECT_EQ(labelsOf(bar), (std::vector<std::string>{"lp", "lR", "fp", "~new"}));

    game->click(b->button, sf::Mouse::Right);
    EXPECT_EQ(labelsOf(bar), (std::vector<std::string>{"lp", "fp", "~new"}));
    EXPECT_EQ(indicesOf(bar), (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(b->button->IsLocallyVisible());
    const auto& children = bar->box->GetChildren();
    EXPECT_EQ(children.size(), 3u);
    EXPECT_EQ(std::find(children.begin(), children.end(), b->button), children.end());
    // Nothing stepped.
    EXPECT_EQ(game->world->players[0]->risk, 100);

    // The key 2 now addresses the former third button.
    game->press(sf::Keyboard::Num2);
    // The spawned copy is the fourth world object, after the three lairs. Its name is the design
    // label plus one to three digits. After removal the bar reads lp, fp, ~new, so Num2 reaching
    // fp shows that key N acts on position N - 1.
    Object* copy = *std::next(game->world->objects.begin(), 3);
    EXPECT_TRUE(std::regex_match(copy->name, std::regex("fp[0-9]{1,3}"))) << copy->name;
}

// Positions -1, 4 (one past "~new") and 100 are outside 0..3. Activate must spawn nothing and open
// no editor, and remove must drop nothing.
TEST_F(TemplateBarTest, PositionsOutsideTheBarChangeNothing)
{
    for (int i : {-1, 4, 100})
    {
        SCOPED_TRACE(i);
        bar->activate(i);
        bar->remove(i);
        EXPECT_EQ(labelsOf(bar), (std::vector<std::string>{"lp", "lR", "fp", "~new"}));
        EXPECT_EQ(indicesOf(bar), (std::vector<int>{0, 1, 2, 3}));
        EXPECT_EQ(game->world->objects.size(), 3u);
        EXPECT_FALSE(game->hub->rogueWindow->window->IsGloballyVisible());
    }
}

// A left-click on a design spawns a copy and reports it on the notification bar as "c" plus the
// design label. The expected risk is 190 - 9 - 1 = 180. Clicking the "~new" marker instead opens
// the rogue editor on that button.
TEST_F(TemplateBarTest, LeftClickSpawnsOrOpensTheEditor)
{
    game->click(a->button);
    ASSERT_GE(game->world->objects.size(), 4u);
    Object* copy = *std::next(game->world->objects.begin(), 3);
    EXPECT_TRUE(std::regex_match(copy->name, std::regex("lp[0-9]{1,3}"))) << copy->name;
    ASSERT_EQ(game->hub->notificationBar->buttons.size(), 1u);
    EXPECT_EQ(game->hub->notificationBar->buttons[0]->button->GetLabel(), "clp");
    EXPECT_EQ(game->world->players[0]->risk, 190 - 9 - 1);

    BarButton* marker = bar->buttons.back();
    game->click(marker->button);
    EXPECT_EQ(game->hub->rogueWindow->editedButton, marker);
    EXPECT_TRUE(game->hub->rogueWindow->window->IsGloballyVisible());
}

// addNewButton copies the human's known objects into the new template's contacts. After three
// designs and the marker, the new button gets index 4 and starts with no note text and no note.
TEST_F(TemplateBarTest, NewButtonCopiesTheHumansKnownObjects)
{
    Object* enemyLair = *std::next(game->world->objects.begin(), 1);
    game->world->players[0]->knownObjects.push_back(enemyLair);
    BarButton* fresh = bar->addNewButton();
    EXPECT_EQ(fresh->templateObject->contacts, std::vector<Object*>{enemyLair});
    EXPECT_EQ(fresh->index, 4);
    EXPECT_EQ(fresh->button->GetLabel(), "~new");
    EXPECT_EQ(fresh->noteText, "");
    EXPECT_EQ(fresh->note, nullptr);
}
