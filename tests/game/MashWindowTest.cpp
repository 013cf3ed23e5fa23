// The mash window: shown and active after start-up, its text trimmed, fed and scrolled.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "Eventfulness.h"
#include "GameFixture.h"
#include "MashWindow.h"
#include "Render.h"
#include "WorldWindow.h"

using MashWindowTest = GameFixture;

TEST_F(MashWindowTest, IsBuiltShownAndActive)
{
    MashWindow* mash = game->hub->mashWindow;
    game->layout();
    EXPECT_TRUE(mash->active);
    EXPECT_EQ(mash->window->GetClass(), "mashwindow");
    EXPECT_EQ(mash->label->GetClass(), "mashwindow");
    EXPECT_EQ(mash->window->GetAbsolutePosition(), sf::Vector2f(384, 240));
    EXPECT_TRUE(mash->label->GetLineWrap());
    EXPECT_EQ(mash->viewport->GetVerticalAdjustment()->GetLower(), 0.f);
    EXPECT_EQ(mash->viewport->GetVerticalAdjustment()->GetUpper(), 1e8f);
    EXPECT_EQ(mash->window->GetChildren().at(0), mash->viewport);
}

// Each case fills the text with a repeating a-z run of the given length. After one step, only the
// last 1024 characters must be left, followed by the fed characters. Example: with 1031
// characters, substr(7) keeps 1024, and then 3 to 7 fed characters follow.
TEST_F(MashWindowTest, StepTrimsToTheLast1024ThenAppendsFromTheFeeder)
{
    MashWindow* mash = game->hub->mashWindow;
    struct Case
    {
        std::size_t length;
        std::size_t kept;
    };
    const Case cases[] = {{0, 0}, {1023, 1023}, {1024, 1024}, {1025, 1024}, {1031, 1024}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.length);
        std::string before;
        for (std::size_t i = 0; i < c.length; ++i)
            before += static_cast<char>('a' + i % 26);
        mash->text = before;
        // The feeder is copied before step so that its draws can be replayed on the copy.
        // Comparing pos afterwards shows that step moved the real feeder on by the same amount.
        mashtextgen feeder = mash->textGen;
        // Each case gets its own seed. Seeding again after step reproduces exactly the draws that
        // step made.
        unsigned s = 4242 + static_cast<unsigned>(c.length);
        srand(s);
        mash->step();
        // Replay: the count first, then whatever the feeder draws.
        srand(s);
        // rand() % 5 + 3 gives a count from 3 to 7, and the size check below confirms that getText
        // returns exactly that many characters.
        int n = rand() % 5 + 3;
        std::string fed = feeder.getText(n);
        EXPECT_EQ(fed.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(mash->text, before.substr(c.length - c.kept) + fed);
        EXPECT_EQ(mash->label->GetText(), mash->text);
        EXPECT_EQ(mash->textGen.pos, feeder.pos);
    }
}

// After 300 steps the text is at most 1024 kept characters plus 7 fed ones, which is 1031. The
// adjustment value must equal the label's height minus 256, which is where the view stands when
// scrolled to the bottom.
TEST_F(MashWindowTest, ScrollsToTheEndOfTheText)
{
    MashWindow* mash = game->hub->mashWindow;
    for (int i = 0; i < 300; ++i)
        mash->step();
    EXPECT_LE(mash->text.size(), 1031u);
    float value = mash->viewport->GetVerticalAdjustment()->GetValue();
    EXPECT_EQ(value, mash->label->GetRequisition().y - 256.f);
    EXPECT_GT(value, 0.f) << "a kilobyte of source text is taller than the window";
}

// The world window is raised first. Any raise of the mash window would then show up as a change of
// the last desktop widget.
TEST_F(MashWindowTest, SetActiveOnlyActsOnAChange)
{
    MashWindow* mash = game->hub->mashWindow;
    const auto& widgets = game->render->desktop.GetWidgets();
    game->render->desktop.BringToFront(game->hub->worldWindow->getWindow());
    mash->setActive(true);
    EXPECT_NE(widgets.back(), mash->window) << "already active: the hub is not asked to raise it";
    // The second false is a repeat. The window must still read as inactive and hidden, not toggled
    // back.
    mash->setActive(false);
    mash->setActive(false);
    EXPECT_FALSE(mash->active);
    EXPECT_FALSE(mash->window->IsGloballyVisible());
    mash->setActive(true);
    EXPECT_TRUE(mash->active);
    EXPECT_TRUE(mash->window->IsGloballyVisible());
    // Going from inactive to active raises the window to the front of the desktop.
    EXPECT_EQ(widgets.back(), mash->window);
}
