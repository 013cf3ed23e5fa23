#include <gtest/gtest.h>

#include "HubStandIn.h"
#include "TestSupport.h"

namespace
{
class RulesTest : public StartedWorldTest
{
};

// A seed whose forage hits and whose find is the given findable type.
unsigned seedFinding(int type)
{
    // The findable types, in the order the find draw indexes them with % 10.
    const std::vector<int> findable{1, 2, 3, 4, 5, 6, 9, 10, 13, 18};
    return findSeed(2, [&](const std::vector<int>& d) {
        // A hit is a first draw with % 100 == 1; the second draw then picks the type, e.g. draws
        // {301, 47} hit and pick index 7, type 10.
        return d[0] % 100 == 1 && findable[static_cast<unsigned>(d[1]) % 10] == type;
    });
}
}

TEST_F(RulesTest, ForageMissMakesOneDraw)
{
    Object* o = makeObject(0, {PlayerBase, Forage});
    // A first draw with % 100 != 1 is a miss, so forage should stop after that single draw.
    const unsigned seed = findSeed(1, [](const std::vector<int>& d) { return d[0] % 100 != 1; });
    Replay replay(seed);
    w.forage(o);
    replay.skip(1);
    EXPECT_DRAWS_MATCH(replay);
    // Five is the size of the starting list, so nothing was learned.
    EXPECT_EQ(w.players[0]->knownTypes.size(), 5u);
}

TEST_F(RulesTest, ForageFindOfKnownTypeChangesNothing)
{
    Object* o = makeObject(0, {PlayerBase, Forage});
    Replay replay(seedFinding(Rock));
    w.forage(o);
    replay.skip(2);
    EXPECT_DRAWS_MATCH(replay);
    // Rock is already in the starting list, so the list stays unchanged and nothing is reported.
    EXPECT_EQ(w.players[0]->knownTypes, (std::vector<int>{1, 2, 4, 9, 3}));
    EXPECT_TRUE(hubCalls().empty());
}

TEST_F(RulesTest, HumanFindIsLearnedAndReported)
{
    // The object's name appears in the report text.
    Object* o = makeObject(0, {PlayerBase, Forage}, "fp12");
    Replay replay(seedFinding(Paper));
    w.forage(o);
    replay.skip(2);
    EXPECT_DRAWS_MATCH(replay);
    // Paper (5) is appended after the five starting types.
    EXPECT_EQ(w.players[0]->knownTypes, (std::vector<int>{1, 2, 4, 9, 3, 5}));
    ASSERT_EQ(hubCalls().size(), 1u);
    EXPECT_EQ(hubCalls()[0].title, "fB");
    EXPECT_EQ(hubCalls()[0].text, "New data: BPaper found by fp12");

    // The same find again teaches nothing.
    std::srand(seedFinding(Paper));
    w.forage(o);
    EXPECT_EQ(w.players[0]->knownTypes.size(), 6u);
    EXPECT_EQ(hubCalls().size(), 1u);
}

TEST_F(RulesTest, ComputerFindIsSilent)
{
    // Owner 2 learns Snoop (13) for itself alone, and the hub is not called.
    Object* o = makeObject(2, {PlayerBase, Forage}, "fp3");
    std::srand(seedFinding(Snoop));
    w.forage(o);
    EXPECT_EQ(w.players[2]->knownTypes, (std::vector<int>{1, 2, 4, 9, 3, 13}));
    EXPECT_EQ(w.players[0]->knownTypes.size(), 5u);
    EXPECT_TRUE(hubCalls().empty());
}

TEST_F(RulesTest, FightWithoutContactsDrawsNothing)
{
    Object* o = makeObject(1, {PlayerBase, Rock});
    // With no contacts, not even a target is drawn.
    Replay replay(12);
    w.fight(o);
    EXPECT_DRAWS_MATCH(replay);
}

TEST_F(RulesTest, FightAgainstOwnSideStopsAfterTheTargetDraw)
{
    Object* o = makeObject(1, {PlayerBase, Rock});
    Object* mate = makeObject(1, {});
    o->contacts = {mate};
    Replay replay(12);
    w.fight(o);
    // A single draw picks the target; since the target is on the same side, no outcome roll
    // follows and both objects live.
    replay.skip(1);
    EXPECT_DRAWS_MATCH(replay);
    EXPECT_TRUE(mate->alive);
    EXPECT_TRUE(o->alive);
}

namespace
{
struct FightCase
{
    const char* what;
    std::vector<int> attacker;
    std::vector<int> target; // empty list with targetIsLair means a lair of player 2
    bool targetIsLair;
    int roll;       // rand() % 3 of the outcome draw
    int secondRoll; // rand() % 3 of the survival draw, -1 when none is made
    bool targetDestroyed;
    bool attackerDestroyed;
};

// The draws are the target pick, the outcome roll and, in some cases, a survival roll for the
// attacker; each comment gives the score the two sides' components add up to.
const FightCase fightCases[] = {
    // A = 1: one Rock against a lair.
    {"rock vs lair, roll 0: draw", {1, 4}, {}, true, 0, -1, false, false},
    {"rock vs lair, roll 1: lair falls", {1, 4}, {}, true, 1, -1, true, false},
    {"rock vs lair, roll 2: lair falls", {1, 4}, {}, true, 2, -1, true, false},
    // A = 0: Rock against Rock (+1, 0, -1).
    {"rock vs rock, roll 0, survives", {1, 4}, {1, 4}, false, 0, 0, false, false},
    {"rock vs rock, roll 0, destroyed", {1, 4}, {1, 4}, false, 0, 1, false, true},
    {"rock vs rock, roll 0, survives (2)", {1, 4}, {1, 4}, false, 0, 2, false, false},
    {"rock vs rock, roll 1: nothing", {1, 4}, {1, 4}, false, 1, -1, false, false},
    {"rock vs rock, roll 2: target falls", {1, 4}, {1, 4}, false, 2, -1, true, false},
    // A = -1: two Papers hold off one Rock.
    {"rock vs two papers, roll 2: nothing", {1, 4}, {1, 5, 5}, false, 2, -1, false, false},
    {"rock vs two papers, roll 1, destroyed", {1, 4}, {1, 5, 5}, false, 1, 1, false, true},
    // A = 3: all three kinds against a bare object.
    {"RBX vs bare, roll 0: target falls", {4, 5, 6}, {}, false, 0, -1, true, false},
    // A = -3: nothing against all three kinds.
    {"bare vs RBX, roll 2, destroyed", {1}, {4, 5, 6}, false, 2, 1, false, true},
    {"bare vs RBX, roll 2, survives", {1}, {4, 5, 6}, false, 2, 0, false, false},
};
}

TEST_F(RulesTest, FightOutcomes)
{
    for (const FightCase& c : fightCases)
    {
        SCOPED_TRACE(c.what);
        // lair2 and its player are shared by every case, so both are revived before each case.
        w.players[2]->alive = true;
        Object* o = makeObject(1, {});
        for (int t : c.attacker)
            o->components.push_back(new Component(t));
        Object* target = lair2;
        if (!c.targetIsLair)
        {
            target = makeObject(2, {});
            for (int t : c.target)
                target->components.push_back(new Component(t));
        }
        target->alive = true;
        o->contacts = {target};

        // E.g. roll 0 with secondRoll 1 needs a seed whose second draw is 0 mod 3 and whose third
        // draw is 1 mod 3; the first draw is the target pick over the single contact.
        const unsigned seed = findSeed(3, [&c](const std::vector<int>& d) {
            return d[1] % 3 == c.roll && (c.secondRoll < 0 || d[2] % 3 == c.secondRoll);
        });
        Replay replay(seed);
        w.fight(o);
        // Two draws without a survival roll, three with one.
        replay.skip(c.secondRoll < 0 ? 2 : 3);
        EXPECT_DRAWS_MATCH(replay);
        EXPECT_EQ(target->alive, !c.targetDestroyed);
        EXPECT_EQ(o->alive, !c.attackerDestroyed);
        if (c.targetIsLair)
        {
            EXPECT_EQ(w.players[2]->alive, !c.targetDestroyed);
            // A fallen lair is removed from the attacker's contacts, while a fallen ordinary
            // target stays.
            EXPECT_EQ(o->contacts.size(), c.targetDestroyed ? 0u : 1u) << "a fallen lair leaves the contacts";
        }
        else
        {
            EXPECT_EQ(o->contacts, std::vector<Object*>{target}) << "other targets stay, fallen or not";
            EXPECT_TRUE(w.players[2]->alive);
        }
    }
}

TEST_F(RulesTest, FallenLairLeavesOnlyTheDrawnEntry)
{
    Object* o = makeObject(2, {PlayerBase, Rock});
    Object* rogue = makeObject(0, {});
    o->contacts = {lair0, rogue, lair0, lair0};
    // d[0] % 4 == 2 picks the second lair0 entry, and an outcome roll of 1 or 2 brings the lair
    // down.
    const unsigned seed = findSeed(2, [](const std::vector<int>& d) { return d[0] % 4 == 2 && d[1] % 3 != 0; });
    std::srand(seed);
    w.fight(o);
    EXPECT_FALSE(lair0->alive);
    EXPECT_FALSE(w.players[0]->alive) << "the human is out";
    // Only the drawn entry goes, so the other two lair0 entries remain.
    EXPECT_EQ(o->contacts, (std::vector<Object*>{lair0, rogue, lair0}));

    // A fallen lair can be drawn and fought again; its player stays out.
    const unsigned again = findSeed(2, [](const std::vector<int>& d) { return d[0] % 3 == 0 && d[1] % 3 != 0; });
    std::srand(again);
    w.fight(o);
    EXPECT_EQ(o->contacts, (std::vector<Object*>{rogue, lair0}));
    EXPECT_FALSE(w.players[0]->alive);
}

TEST(ForageUninitialised, HitWithNothingFindableLearnsNothing)
{
    // resetHub creates the global context if it is missing, so World and the hub calls have
    // something to use.
    resetHub();
    World w; // init not called: nothing can be found
    w.players.push_back(new Player(0));
    Object* o = makeObject(0, {PlayerBase, Forage});
    Replay replay(findSeed(1, [](const std::vector<int>& d) { return d[0] % 100 == 1; }));
    // A hit with an uninitialised world makes only the one draw, because there is nothing to pick
    // from.
    w.forage(o);
    replay.skip(1);
    EXPECT_DRAWS_MATCH(replay);
    EXPECT_EQ(w.players[0]->knownTypes.size(), 5u);
    EXPECT_TRUE(hubCalls().empty());
}
