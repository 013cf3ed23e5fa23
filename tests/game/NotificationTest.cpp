// The notification bar and its notes, driven by clicks through the desktop.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BarButton.h"
#include "Eventfulness.h"
#include "GameFixture.h"
#include "Note.h"
#include "NotificationBar.h"
#include "Player.h"
#include "Render.h"
#include "World.h"

namespace
{
// Collects the button labels in bar order, converted from the GUI string type to std::string so
// they can be compared.
std::vector<std::string> titlesOf(NotificationBar* bar)
{
    std::vector<std::string> titles;
    for (BarButton* b : bar->buttons)
        titles.push_back(b->button->GetLabel().toAnsiString());
    return titles;
}

// Collects each button's index in bar order. The tests use it to check that indices stay
// contiguous after removals.
std::vector<int> indicesOf(NotificationBar* bar)
{
    std::vector<int> indices;
    for (BarButton* b : bar->buttons)
        indices.push_back(b->index);
    return indices;
}
}

class NotificationTest : public GameFixture
{
protected:
    // Three reports are added in order, so their buttons carry indices 100, 101 and 102. Space is
    // pressed before layout so that the positions read by the tests are final.
    void SetUp() override
    {
        GameFixture::SetUp();
        bar = game->hub->notificationBar;
        game->hub->notify("fB", "Found BPaper.");
        game->hub->notify("?", "Enemy object discovered.");
        game->hub->notify("?", "Another one.");
        // The mash window would cover nothing here, but keys must reach the bars.
        game->press(sf::Keyboard::Space);
        game->layout();
    }

    NotificationBar* bar = nullptr;
};

TEST_F(NotificationTest, ReportsStackUpInTheLeftBar)
{
    EXPECT_EQ(bar->window->GetAbsolutePosition(), sf::Vector2f(0, 0));
    EXPECT_EQ(bar->window->GetClass(), "vbar");
    // Titles keep insertion order, and two reports with the same title stay separate buttons.
    EXPECT_EQ(titlesOf(bar), (std::vector<std::string>{"fB", "?", "?"}));
    EXPECT_EQ(indicesOf(bar), (std::vector<int>{100, 101, 102}));
    EXPECT_EQ(bar->buttons[1]->noteText, "Enemy object discovered.");
    // Report buttons carry no template object, unlike the buttons of the template bar.
    EXPECT_EQ(bar->buttons[0]->templateObject, nullptr);
    EXPECT_LT(bar->buttons[0]->button->GetAbsolutePosition().y, bar->buttons[1]->button->GetAbsolutePosition().y);
    // Reports step nothing.
    EXPECT_EQ(game->world->players[0]->risk, 100);
}

// The first click creates a note 64 pixels to the right of its button and raises it. The second
// click on the same button hides the note and removes the button. The third button then moves into
// the freed slot with index 101.
TEST_F(NotificationTest, LeftClickOpensTheNoteBesideItsButtonThenClosesBoth)
{
    BarButton* second = bar->buttons[1];
    BarButton* third = bar->buttons[2];
    game->click(second->button);
    ASSERT_NE(second->note, nullptr);
    Note* note = second->note;
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->window->GetClass(), "note");
    EXPECT_EQ(note->label->GetClass(), "note");
    EXPECT_EQ(note->label->GetText(), "Enemy object discovered.");
    EXPECT_EQ(note->window->GetAbsolutePosition(), second->button->GetAbsolutePosition() + sf::Vector2f(64, 0));
    EXPECT_EQ(game->render->desktop.GetWidgets().back(), note->window);

    game->click(second->button);
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(titlesOf(bar), (std::vector<std::string>{"fB", "?"}));
    EXPECT_EQ(indicesOf(bar), (std::vector<int>{100, 101}));
    EXPECT_EQ(bar->buttons[1], third);
    // The removed button is hidden and taken out of the box's children as well as the buttons
    // list.
    EXPECT_FALSE(second->button->IsLocallyVisible());
    EXPECT_EQ(bar->box->GetChildren().size(), 2u);
}

// Clicking the note itself only hides it and keeps the button. A later click on the button builds
// a new Note object instead of reopening the old one.
TEST_F(NotificationTest, ClickOnTheNoteHidesItAndTheNextClickOpensAFreshOne)
{
    BarButton* first = bar->buttons[0];
    game->click(first->button);
    Note* note = first->note;
    ASSERT_NE(note, nullptr);
    game->click(note->window);
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(bar->buttons.size(), 3u);

    game->click(first->button);
    ASSERT_NE(first->note, nullptr);
    EXPECT_NE(first->note, note);
    EXPECT_TRUE(first->note->isVisible());
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(first->note->window->GetAbsolutePosition(), first->button->GetAbsolutePosition() + sf::Vector2f(64, 0));
    EXPECT_EQ(bar->buttons.size(), 3u);
}

// A right-click removes the first button and moves the others up. The note opened afterwards for
// the third button must use its new position, not the one it had after SetUp.
TEST_F(NotificationTest, NoteFollowsTheButtonsPositionAfterRenumbering)
{
    BarButton* third = bar->buttons[2];
    float before = third->button->GetAbsolutePosition().y;
    game->click(bar->buttons[0]->button, sf::Mouse::Right);
    game->layout();
    EXPECT_LT(third->button->GetAbsolutePosition().y, before);
    game->click(third->button);
    ASSERT_NE(third->note, nullptr);
    EXPECT_EQ(third->note->window->GetAbsolutePosition(), third->button->GetAbsolutePosition() + sf::Vector2f(64, 0));
}

// Removing a button by right-click leaves its open note alone: the note stays visible after its
// button is gone.
TEST_F(NotificationTest, RightClickRemovesTheButtonAndLeavesItsNoteOpen)
{
    BarButton* first = bar->buttons[0];
    game->click(first->button);
    Note* note = first->note;
    ASSERT_NE(note, nullptr);
    game->click(first->button, sf::Mouse::Right);
    EXPECT_EQ(titlesOf(bar), (std::vector<std::string>{"?", "?"}));
    EXPECT_EQ(indicesOf(bar), (std::vector<int>{100, 101}));
    EXPECT_TRUE(note->isVisible());
}

// Once out of mash mode, an unknown key acts as a left click on the first button. The first press
// opens its note, and the second press hides the note and removes the button. Risk stays at 100,
// so no world step is taken.
TEST_F(NotificationTest, UnnamedKeyClicksTheFirstButton)
{
    game->press(sf::Keyboard::Unknown);
    BarButton* first = bar->buttons[0];
    ASSERT_NE(first->note, nullptr);
    EXPECT_TRUE(first->note->isVisible());
    EXPECT_EQ(first->note->label->GetText(), "Found BPaper.");
    game->press(sf::Keyboard::Unknown);
    EXPECT_FALSE(first->note->isVisible());
    EXPECT_EQ(titlesOf(bar), (std::vector<std::string>{"?", "?"}));
    EXPECT_EQ(game->world->players[0]->risk, 100);
}

// Positions -1, 3 (one past the last) and 100 lie outside 0..2. Both click and remove must ignore
// them, keep the numbering and open no note.
TEST_F(NotificationTest, PositionsOutsideTheBarChangeNothing)
{
    for (int i : {-1, 3, 100})
    {
        SCOPED_TRACE(i);
        bar->click(i);
        bar->remove(i);
        EXPECT_EQ(indicesOf(bar), (std::vector<int>{100, 101, 102}));
        for (BarButton* b : bar->buttons)
            EXPECT_EQ(b->note, nullptr);
    }
}
