/*
 * Runs World::tick on small worlds and checks each step's phases through the shared rand()
 * sequence. findSeed picks a seed whose first draws give the case wanted, Replay reseeds to it,
 * and after the tick EXPECT_DRAWS_MATCH proves the code drew exactly as many values as the test
 * skipped. The order the tests fix is one spawn chance per live computer player, one turn draw per
 * lair, then each later object's draws in world order. Results are read from object and player
 * fields and from the hub's record of notices and game-over calls.
 */
#include <gtest/gtest.h>

#include "HubStandIn.h"
#include "TestSupport.h"

namespace
{
// Neither computer player spawns: both first draws miss the one-in-ten chance.
bool quiet(const std::vector<int>& d)
{
    // Index 0 is player 1's spawn draw and index 1 is player 2's; a remainder of 1 would spawn a
    // copy and add draws the tests do not walk.
    return d[0] % 10 != 1 && d[1] % 10 != 1;
}

class StepTest : public StartedWorldTest
{
protected:
    // Counts only game-over entries, so notices in the same record do not disturb the once-only
    // checks.
    std::size_t gameOverCalls() const
    {
        std::size_t n = 0;
        for (const HubCall& c : hubCalls())
            n += (c.kind == HubCall::GameOver);
        return n;
    }
};
}

TEST(StepWithoutObjects, RunsPlayerPhasesAndEndTest)
{
    resetHub();
    World w;
    w.init();
    // Players are pushed straight into the list instead of being added, so no lairs exist and the
    // step draws only the two spawn chances.
    for (int i = 0; i < 3; ++i)
        w.players.push_back(new Player(i));
    Replay replay(findSeed(2, quiet));
    w.tick();
    // Matching after the two spawn draws shows nothing else in the step draws, and an empty hub
    // record shows no result while all three players live.
    replay.skip(2);
    EXPECT_DRAWS_MATCH(replay);
    EXPECT_EQ(w.players[0]->risk, 94);
    EXPECT_EQ(w.players[1]->risk, 95);
    EXPECT_EQ(w.players[2]->risk, 95);
    EXPECT_TRUE(hubCalls().empty());

    // Dead computer players neither spawn (no draw) nor cool down; their loss is the win.
    w.players[1]->alive = false;
    w.players[2]->alive = false;
    // A fresh replay checked with nothing skipped proves the step makes no draws at all.
    Replay after(77);
    w.tick();
    EXPECT_DRAWS_MATCH(after);
    // Player 1 keeps the 95 it reached in the previous step.
    EXPECT_EQ(w.players[1]->risk, 95);
    ASSERT_EQ(hubCalls().size(), 1u);
    EXPECT_EQ(hubCalls()[0].kind, HubCall::GameOver);
    EXPECT_TRUE(hubCalls()[0].won);
    EXPECT_TRUE(w.gameOver);
}

TEST_F(StepTest, LairsOnlyDrawOneTurnEachAndStayFresh)
{
    // Lowered first, so the check below shows the step brings every lair back to full strength
    // whatever its turn draw gave.
    lair1->pingStrength = 0.5f;
    Replay replay(findSeed(2, quiet));
    w.tick();
    // Two spawn chances plus one turn draw per lair; the lairs draw nothing more.
    replay.skip(2 + 3);
    EXPECT_DRAWS_MATCH(replay);
    // Still three objects, so neither computer player spawned.
    EXPECT_EQ(w.objects.size(), 3u);
    for (Object* lair : w.objects)
        EXPECT_EQ(lair->pingStrength, 1.0f);
    EXPECT_TRUE(hubCalls().empty());
}

TEST_F(StepTest, RiskDecay)
{
    struct RiskCase
    {
        int player;
        int before;
        int after;
    };
    // Each case sets one risk and reads it one step later: player 0 loses 6 from 100 and 1 from 11
    // but holds at 10 and 3; player 1 loses 5 from 100 and 1 from 20 but holds at 19, and player 2
    // holds at 11.
    const RiskCase cases[] = {{0, 100, 94}, {0, 11, 10}, {0, 10, 10}, {0, 3, 3},
                              {1, 100, 95}, {1, 20, 19}, {1, 19, 19}, {2, 11, 11}};
    const unsigned seed = findSeed(2, quiet);
    for (const RiskCase& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "player " << c.player << " risk " << c.before);
        w.players[c.player]->risk = c.before;
        // Reseeding before each step keeps both spawn draws missing, so no copy joins the world
        // between cases.
        std::srand(seed);
        w.tick();
        EXPECT_EQ(w.players[c.player]->risk, c.after);
    }
}

TEST_F(StepTest, DeadComputerPlayerNeitherSpawnsNorCools)
{
    w.players[1]->alive = false;
    // Only player 2 draws a spawn chance now, so the first draw alone must miss.
    Replay replay(findSeed(1, [](const std::vector<int>& d) { return d[0] % 10 != 1; }));
    w.tick();
    replay.skip(1 + 3);
    EXPECT_DRAWS_MATCH(replay);
    // A dead player does not cool down, while live player 2 goes from 100 to 95.
    EXPECT_EQ(w.players[1]->risk, 100);
    EXPECT_EQ(w.players[2]->risk, 95);
}

TEST_F(StepTest, LookThenPingOnATurn)
{
    for (bool turn : {true, false})
    {
        SCOPED_TRACE(turn);
        // SetUp runs again so each pass starts from a fresh world and an empty hub record.
        SetUp();
        Object* scout = add(makeObject(0, {PlayerBase, Look, Ping}, "lp4"));
        // Draws: two spawn chances, three lair turns, the scout's turn, then its look at lair 1
        // (seen: at most player 1's risk, 95 after this step's cool-down) and at lair 2 (missed).
        const unsigned seed = findSeed(8, [turn](const std::vector<int>& d) {
            // Index 5 decides the scout's turn; the two look draws are compared against 95, so
            // lair 1 must fall at or below it and lair 2 above it.
            return quiet(d) && (d[5] % 6 == 1) == turn && d[6] % 10000 <= 95 && d[7] % 10000 > 95;
        });
        Replay replay(seed);
        w.tick();
        replay.skip(8);
        EXPECT_DRAWS_MATCH(replay);
        // A turn turns the sighting into a contact: the hub gets a discovery notice, lair 1 takes
        // the notice's title as its name and the ping resets; without a turn the sighting waits in
        // seen and the ping decays by one pingDecay.
        if (turn)
        {
            ASSERT_EQ(hubCalls().size(), 1u);
            EXPECT_EQ(hubCalls()[0].title, "?@");
            EXPECT_EQ(hubCalls()[0].text, "New enemy Base discovered");
            EXPECT_EQ(lair1->name, "?@");
            EXPECT_EQ(scout->contacts, std::vector<Object*>{lair1});
            EXPECT_TRUE(scout->seen.empty()) << "a turn ends with seen emptied";
            EXPECT_EQ(scout->pingStrength, 1.0f);
        }
        else
        {
            EXPECT_TRUE(hubCalls().empty());
            EXPECT_EQ(scout->seen, std::vector<Object*>{lair1});
            EXPECT_TRUE(scout->contacts.empty());
            EXPECT_EQ(scout->pingStrength, 1.0f - pingDecay);
        }
    }
}

TEST_F(StepTest, SpawnedObjectActsInTheSameStepAfterEveryone)
{
    // Player 1 picks template 1 (lp) and spawns; player 2 misses; the copy draws no turn.
    int number = -1;
    // The predicate walks the spawn's draws itself: the template pick, a placement, the name
    // number, a second placement, then player 2's spawn draw and, past the three lair draws, the
    // copy's turn draw.
    const unsigned seed = findSeed(64, [&number](const std::vector<int>& d) {
        if (d[0] % 10 != 1 || d[1] % 14 != 0)
            return false;
        // A replay with no recorded draws whose list is then replaced by the candidate's, so
        // placement() and next() walk those draws.
        Replay r(0, 0);
        r.d = d;
        r.skip(2);
        r.placement();
        number = r.next() % 999;
        r.placement();
        // Indexing at i + 3 peeks past the three lair draws without advancing.
        return r.next() % 10 != 1 && (r.d[r.i + 3] % 6 != 1);
    });
    Replay replay(seed);
    w.tick();
    replay.skip(2);
    replay.placement();
    replay.next();
    // The second placement, not the first, is where the copy stands.
    const sf::Vector2f kept = replay.placement();
    replay.skip(1 + 3 + 1 + 2); // player 2, three lairs, the copy's turn and its look at two enemy lairs
    EXPECT_DRAWS_MATCH(replay);

    ASSERT_EQ(w.objects.size(), 4u);
    // The copy is appended after the lairs, which is why it acts last in the step.
    Object* copy = w.objects.back();
    EXPECT_EQ(copy->name, "lp" + std::to_string(number));
    EXPECT_EQ(copy->owner, 1);
    EXPECT_EQ(copy->position, kept);
    // No turn for the copy, so it decays once from 1 in the step it was made.
    EXPECT_EQ(copy->pingStrength, 1.0f - pingDecay);
    EXPECT_EQ(w.players[1]->risk, 181) << "100 + 10 * 3 * 3, then cooled by 190 / 20";
    EXPECT_EQ(w.players[2]->risk, 95);
}

TEST_F(StepTest, ObjectDestroyedEarlierInTheStepNeitherDrawsNorActs)
{
    Object* attacker = add(makeObject(0, {PlayerBase, Rock}));
    Object* victim = add(makeObject(1, {PlayerBase, Look}));
    // Set by hand so the Rock has a target without any look.
    attacker->contacts = {victim};
    // Draws: spawns (2), lairs (3), attacker's turn, its target, its roll (1 or 2 wins).
    const unsigned seed = findSeed(8, [](const std::vector<int>& d) { return quiet(d) && d[7] % 3 != 0; });
    Replay replay(seed);
    w.tick();
    replay.skip(8);
    EXPECT_DRAWS_MATCH(replay);
    EXPECT_FALSE(victim->alive);
    // Player 1 keeps its lair, so losing one base leaves the player alive.
    EXPECT_TRUE(w.players[1]->alive);
    EXPECT_EQ(victim->pingStrength, 1.0f - pingDecay) << "a destroyed object still decays";
    // Empty because the victim's Look never ran.
    EXPECT_TRUE(victim->seen.empty());
}

TEST_F(StepTest, ObjectDestroyedByItsOwnFightRunsItsRemainingComponents)
{
    Object* attacker = add(makeObject(0, {PlayerBase, Rock, Ping}));
    Object* wall = add(makeObject(1, {PlayerBase, Paper, Paper}));
    attacker->contacts = {wall};
    // Both lists hold the wall, so the turn appends a second copy to contacts rather than merging,
    // as the check on contacts shows.
    attacker->seen = {wall};
    attacker->pingStrength = 0.5f;
    // Draws: spawns (2), lairs (3), attacker's turn (a turn), target, roll 0 (score -2),
    // survival roll 1 (destroyed), then the wall's turn; the wall has no contacts to fight.
    const unsigned seed = findSeed(10, [](const std::vector<int>& d) {
        // Index 7 mod 3 of 0 loses the fight and index 8 mod 3 of 1 loses the survival roll.
        return quiet(d) && d[5] % 6 == 1 && d[7] % 3 == 0 && d[8] % 3 == 1;
    });
    Replay replay(seed);
    w.tick();
    replay.skip(10);
    EXPECT_DRAWS_MATCH(replay);
    EXPECT_FALSE(attacker->alive);
    EXPECT_TRUE(wall->alive);
    EXPECT_EQ(attacker->contacts, (std::vector<Object*>{wall, wall}));
    EXPECT_TRUE(attacker->seen.empty());
    // Ping comes after Rock in the component list and still resets the strength, so destruction
    // does not stop the object's later components.
    EXPECT_EQ(attacker->pingStrength, 1.0f);
    ASSERT_EQ(hubCalls().size(), 1u);
    // The single notice's title matches the name the wall now carries.
    EXPECT_EQ(hubCalls()[0].title, "?");
    EXPECT_EQ(wall->name, "?");
}

TEST_F(StepTest, TwoRocksFightTwiceWithTheirOwnTargetDraws)
{
    Object* attacker = add(makeObject(0, {PlayerBase, Rock, Rock}));
    // With no components the targets add no draws of their own.
    Object* first = add(makeObject(2, {}));
    Object* second = add(makeObject(2, {}));
    attacker->contacts = {first, second};
    // Each fight: target draw and roll; A = +1, so no survival roll. Both targets fall.
    const unsigned seed = findSeed(10, [](const std::vector<int>& d) {
        // Index 6 even picks the first contact and index 8 odd the second; indexes 7 and 9 are the
        // two rolls.
        return quiet(d) && d[6] % 2 == 0 && d[7] % 3 != 0 && d[8] % 2 == 1 && d[9] % 3 != 0;
    });
    Replay replay(seed);
    w.tick();
    replay.skip(10);
    EXPECT_DRAWS_MATCH(replay);
    EXPECT_FALSE(first->alive);
    EXPECT_FALSE(second->alive);
}

TEST_F(StepTest, PingTimeoutsAndReturnsInWorldOrder)
{
    struct ReportCase
    {
        int owner;
        std::vector<int> types;
        const char* name;
        float strength;
        bool responding;
        const char* title; // nullptr: no report
        const char* text;
    };
    // Only owner 0's objects are reported: a responding ping that the decay takes to zero or below
    // reports a timeout, with wording that depends on the components, and a non-responding ping
    // still above zero reports a return.
    const std::vector<ReportCase> cases = {
        {0, {1, 10, 9}, "wF", 0.01f, true, "!p", "wF ping timeout, possible relay disruption"},
        {0, {1, 2, 9, 10}, "lpF", 0.01f, true, "!p", "lpF ping timeout, presumed destroyed"},
        {0, {1, 2}, "l", 0.025f, true, "!p", "l ping timeout"},
        {0, {}, "e", 0.02f, true, "!p", "e ping timeout"},
        {1, {1, 9}, "enemy", 0.01f, true, nullptr, nullptr},
        {0, {1, 9}, "back", 0.5f, false, "p", "back ping returned"},
        {2, {1, 9}, "enemyBack", 0.5f, false, nullptr, nullptr},
        {0, {1, 9}, "fine", 0.5f, true, nullptr, nullptr},
        {0, {1, 9}, "zero", 0.025f, false, nullptr, nullptr}, // exactly 0 after the decay: no return
    };
    std::vector<Object*> made;
    for (const ReportCase& c : cases)
    {
        Object* o = add(makeObject(c.owner, {}, c.name));
        for (int t : c.types)
            o->components.push_back(new Component(t));
        o->pingStrength = c.strength;
        o->responding = c.responding;
        o->alive = false; // no actions, no draws: only the decay
        made.push_back(o);
    }
    std::srand(findSeed(2, quiet));
    w.tick();

    std::vector<std::pair<std::string, std::string>> expected;
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(cases[i].name);
        if (cases[i].title)
            expected.emplace_back(cases[i].title, cases[i].text);
        // Whatever was reported, each object ends responding exactly when its strength is above
        // zero.
        EXPECT_EQ(made[i]->responding, made[i]->pingStrength > 0.0f);
    }
    std::vector<std::pair<std::string, std::string>> actual;
    for (const HubCall& c : hubCalls())
        actual.emplace_back(c.title, c.text);
    // Comparing whole lists also checks that reports follow the order the objects were added.
    EXPECT_EQ(actual, expected);
}

TEST_F(StepTest, PingResetOnATurnBringsTheReturn)
{
    for (bool turn : {false, true})
    {
        SCOPED_TRACE(turn);
        SetUp();
        Object* o = add(makeObject(0, {PlayerBase, Ping}, "sleeper"));
        // Negative and not responding: only the reset a Ping makes on a turn brings it above zero
        // within one step.
        o->pingStrength = -0.5f;
        o->responding = false;
        std::srand(findSeed(6, [turn](const std::vector<int>& d) { return quiet(d) && (d[5] % 6 == 1) == turn; }));
        w.tick();
        EXPECT_EQ(o->responding, turn);
        if (turn)
        {
            ASSERT_EQ(hubCalls().size(), 1u);
            EXPECT_EQ(hubCalls()[0].title, "p");
            EXPECT_EQ(hubCalls()[0].text, "sleeper ping returned");
        }
        else
        {
            EXPECT_TRUE(hubCalls().empty());
        }
    }
}

TEST_F(StepTest, LossIsAnnouncedOnceAndTheFallenLairTimesOutAfter41Steps)
{
    // Player 0 is already dead, so the loss comes on step 1; dead lair 0 keeps decaying from 1,
    // stays above zero through step 40 and times out on step 41.
    lair0->alive = false;
    w.players[0]->alive = false;
    std::srand(4242);
    for (int step = 1; step <= 45; ++step)
    {
        SCOPED_TRACE(step);
        // Cleared every step so each step's record is checked alone.
        hubCalls().clear();
        w.tick();
        if (step == 1)
        {
            ASSERT_EQ(hubCalls().size(), 1u);
            EXPECT_EQ(hubCalls()[0].kind, HubCall::GameOver);
            EXPECT_FALSE(hubCalls()[0].won);
        }
        else if (step == 41)
        {
            ASSERT_EQ(hubCalls().size(), 1u);
            EXPECT_EQ(hubCalls()[0].kind, HubCall::Notify);
            EXPECT_EQ(hubCalls()[0].title, "!p");
            EXPECT_EQ(hubCalls()[0].text, "@ ping timeout");
        }
        else
        {
            EXPECT_TRUE(hubCalls().empty());
        }
        EXPECT_EQ(lair0->pingStrength > 0.0f, step <= 40);
    }
    EXPECT_TRUE(w.gameOver);
}

TEST_F(StepTest, LossBeatsWinInTheSameStepAndNothingMoreIsAnnounced)
{
    // With all three dead both the loss and the win hold, and the loss is what is announced.
    for (Player* p : w.players)
        p->alive = false;
    w.tick();
    ASSERT_EQ(hubCalls().size(), 1u);
    EXPECT_EQ(hubCalls()[0].kind, HubCall::GameOver);
    EXPECT_FALSE(hubCalls()[0].won);
    EXPECT_TRUE(w.gameOver);

    // Later steps go on (risks change, pings decay) without another announcement.
    w.players[0]->alive = true;
    w.players[0]->risk = 50;
    w.tick();
    EXPECT_EQ(w.players[0]->risk, 47);
    EXPECT_EQ(gameOverCalls(), 1u);
}

TEST_F(StepTest, WinIsAnnouncedOnce)
{
    w.players[1]->alive = false;
    w.players[2]->alive = false;
    w.tick();
    // The second step adds no further game-over call.
    w.tick();
    ASSERT_EQ(gameOverCalls(), 1u);
    EXPECT_TRUE(hubCalls().back().won);
    EXPECT_TRUE(w.gameOver);
}

TEST(StepWithoutPlayers, DoesNothingAndAnnouncesNothing)
{
    resetHub();
    World w;
    w.init();
    // No players means no human and no enemies, yet neither result is announced.
    EXPECT_EQ(w.humanPlayer(), nullptr);
    EXPECT_EQ(w.enemiesAlive(), 0);
    Replay replay(3);
    w.tick();
    // Nothing skipped, so the step made no draws.
    EXPECT_DRAWS_MATCH(replay);
    EXPECT_TRUE(hubCalls().empty());
    EXPECT_FALSE(w.gameOver);
}

TEST_F(StepTest, PingSetsOffSnoopSeeThenSnoopTrace)
{
    Object* scout = add(makeObject(0, {PlayerBase, Ping}));
    Object* snooper = add(makeObject(1, {PlayerBase, Snoop}));
    // Draws: spawns (2), lairs (3), scout's turn (a turn), snoop-see (one per enemy snoop:
    // caught), snoop-trace (three lairs: all missed), then the snooper's turn (none).
    const unsigned seed = findSeed(11, [](const std::vector<int>& d) {
        // Index 6 mod 25 of 1 catches the scout's ping; indexes 7 to 9, one per lair, must each
        // miss mod 100, and index 10 keeps the snooper from a turn.
        return quiet(d) && d[5] % 6 == 1 && d[6] % 25 == 1 && d[7] % 100 != 1 && d[8] % 100 != 1 &&
               d[9] % 100 != 1 && d[10] % 6 != 1;
    });
    Replay replay(seed);
    w.tick();
    replay.skip(11);
    EXPECT_DRAWS_MATCH(replay);
    // The caught ping puts the scout into the snooper's seen.
    EXPECT_EQ(snooper->seen, std::vector<Object*>{scout});
    EXPECT_EQ(scout->pingStrength, 1.0f);
}

TEST_F(StepTest, FriendPingOnATurnSharesAndSetsOffSnoopSeeOnly)
{
    Object* relay = add(makeObject(0, {PlayerBase, FriendPing}));
    Object* snooper = add(makeObject(1, {Snoop}));
    relay->seen = {lair1};
    relay->pingStrength = 0.5f;
    // Draws: spawns (2), lairs (3), relay's turn (a turn), one snoop-see draw, the snooper's turn.
    const unsigned seed = findSeed(8, [](const std::vector<int>& d) { return quiet(d) && d[5] % 6 == 1; });
    Replay replay(seed);
    w.tick();
    replay.skip(8);
    EXPECT_DRAWS_MATCH(replay);
    // The turn shares the sighting with lair 0, the other object of the relay's owner, and the
    // relay keeps it too.
    EXPECT_EQ(lair0->contacts, std::vector<Object*>{lair1});
    EXPECT_EQ(relay->contacts, std::vector<Object*>{lair1});
    EXPECT_TRUE(snooper->contacts.empty());
    EXPECT_TRUE(relay->seen.empty());
    EXPECT_EQ(relay->pingStrength, 0.5f - pingDecay) << "a friend ping does not reset the ping";
    // Sharing sends no notice and adds nothing to player 0's known objects.
    EXPECT_TRUE(w.players[0]->knownObjects.empty());
    EXPECT_TRUE(hubCalls().empty());
}
