#include <gtest/gtest.h>

#include "HubStandIn.h"
#include "TestSupport.h"

namespace
{
class SensingTest : public StartedWorldTest
{
};

// Counts draws in [from, to) that are 1 mod modulus, e.g. {101, 5, 201} with modulus 100 gives 2.
int countOnes(const std::vector<int>& d, std::size_t from, std::size_t to, int modulus)
{
    int n = 0;
    for (std::size_t i = from; i < to; ++i)
        n += (d[i] % modulus == 1);
    return n;
}
}

TEST(LookAlone, NoEnemiesMeansNoDrawButSeenIsEmptied)
{
    World w;
    Object* o = makeObject(0, {PlayerBase, Look});
    Object* mate = makeObject(0, {});
    mate->alive = false;
    w.addObject(o);
    w.addObject(mate);
    o->seen = {mate};
    Replay replay(8);
    w.look(o);
    // seen is cleared even though no enemy exists and nothing is drawn.
    EXPECT_TRUE(o->seen.empty());
    EXPECT_DRAWS_MATCH(replay);
}

TEST_F(SensingTest, LookDrawsOncePerOtherOwnersObjectInWorldOrder)
{
    Object* o = add(makeObject(0, {PlayerBase, Look}));
    Object* bare = add(makeObject(1, {}));
    bare->alive = false;
    add(makeObject(0, {PlayerBase}));
    Object* rogue = add(makeObject(2, {PlayerBase}));
    o->seen = {lair0};

    // World order puts lair1 and lair2 first, so they take the first two draws.
    Replay replay(31);
    // Lair of player 1: seen when the draw is at most its owner's risk; make it exactly equal.
    // Lair of player 2: set its owner's risk one below the draw, so it is missed.
    const int r1 = replay.d[0] % 10000;
    const int r2 = replay.d[1] % 10000;
    // Setting risk equal to the draw shows the comparison includes equality.
    w.players[1]->risk = r1;
    w.players[2]->risk = r2 - 1;
    w.look(o);

    std::vector<Object*> expected{lair1};
    replay.skip(2);
    // The dead bare object and the rogue still get a draw each, with a fixed bar of 50; objects of
    // o's own side get none.
    if (replay.next() % 10000 <= 50)
        expected.push_back(bare);
    if (replay.next() % 10000 <= 50)
        expected.push_back(rogue);
    EXPECT_DRAWS_MATCH(replay);
    EXPECT_EQ(o->seen, expected);
}

TEST_F(SensingTest, LookSeesOtherObjectsAtFiftyOrBelow)
{
    Object* o = makeObject(1, {PlayerBase, Look});
    World small;
    // A separate world sharing the players, holding only the looker and one target.
    small.players = w.players;
    // Risk 0 shows that the bar for an object without components is 50, not its owner's risk.
    w.players[0]->risk = 0;
    Object* target = makeObject(0, {});
    small.addObject(o);
    small.addObject(target);
    for (int value : {50, 51, 0})
    {
        SCOPED_TRACE(value);
        const unsigned seed = findSeed(1, [value](const std::vector<int>& d) { return d[0] % 10000 == value; });
        std::srand(seed);
        small.look(o);
        // Each look starts from an empty seen list, so the size does not build up over the loop.
        EXPECT_EQ(o->seen.size(), value <= 50 ? 1u : 0u);
    }
}

TEST_F(SensingTest, HumanPingDiscoversReportsAndRenamesOnce)
{
    Object* o = add(makeObject(0, {PlayerBase, Look, Ping}, "lp1"));
    Object* wreck = add(makeObject(2, {}, "wreck"));
    wreck->alive = false;
    wreck->pingStrength = 0.2f;
    lair1->pingStrength = -0.5f;
    // wreck appears twice and is dead; both facts must still give two contacts but only one
    // discovery.
    o->seen = {lair1, wreck, wreck};

    Replay replay(17);
    w.ping(o);
    // Ping makes no draws.
    EXPECT_DRAWS_MATCH(replay);

    // Every seen entry becomes a contact, duplicates included.
    EXPECT_EQ(o->contacts, (std::vector<Object*>{lair1, wreck, wreck}));
    ASSERT_EQ(hubCalls().size(), 2u);
    // The lair is renamed "?@" and any other object "?", one report each.
    EXPECT_EQ(hubCalls()[0].title, "?@");
    EXPECT_EQ(hubCalls()[0].text, "New enemy Base discovered");
    EXPECT_EQ(hubCalls()[1].title, "?");
    EXPECT_EQ(hubCalls()[1].text, "New enemy Object discovered");
    EXPECT_EQ(lair1->name, "?@");
    EXPECT_EQ(wreck->name, "?");
    EXPECT_EQ(lair1->pingStrength, 1.0f);
    EXPECT_EQ(wreck->pingStrength, 1.0f);
    EXPECT_EQ(lair1->discoveredBy, std::vector<int>{0});
    EXPECT_EQ(wreck->discoveredBy, std::vector<int>{0});
    EXPECT_EQ(w.players[0]->knownObjects, (std::vector<Object*>{lair1, wreck}));

    // A second human object seeing the same enemy only adds a contact.
    Object* other = add(makeObject(0, {PlayerBase, Ping}));
    other->seen = {wreck};
    // The strength is changed so the test can see whether the second ping resets it.
    wreck->pingStrength = 0.5f;
    w.ping(other);
    EXPECT_EQ(other->contacts, std::vector<Object*>{wreck});
    EXPECT_EQ(hubCalls().size(), 2u);
    // An object already discovered by this side keeps its strength and is not reported again.
    EXPECT_EQ(wreck->pingStrength, 0.5f);
    EXPECT_EQ(wreck->discoveredBy, std::vector<int>{0});
    EXPECT_EQ(w.players[0]->knownObjects.size(), 2u);
}

TEST_F(SensingTest, ComputerPingIsSilent)
{
    Object* o = add(makeObject(1, {PlayerBase, Ping}));
    Object* mine = add(makeObject(0, {PlayerBase, Look}, "lp5"));
    mine->pingStrength = 0.5f;
    o->seen = {mine, lair2};
    w.ping(o);
    EXPECT_EQ(o->contacts, (std::vector<Object*>{mine, lair2}));
    EXPECT_EQ(w.players[1]->knownObjects, (std::vector<Object*>{mine, lair2}));
    EXPECT_EQ(mine->discoveredBy, std::vector<int>{1});
    EXPECT_EQ(lair2->discoveredBy, std::vector<int>{1});
    // A computer side records the discovery but renames nothing and leaves the strength as it was.
    EXPECT_EQ(mine->name, "lp5");
    EXPECT_EQ(lair2->name, "@");
    EXPECT_EQ(mine->pingStrength, 0.5f);
    EXPECT_TRUE(hubCalls().empty());
}

TEST_F(SensingTest, FriendPingSharesSightingsWithTheWholeSide)
{
    Object* o = add(makeObject(0, {PlayerBase, FriendPing}));
    Object* mate = add(makeObject(0, {PlayerBase}));
    mate->alive = false;
    Object* enemy = add(makeObject(1, {PlayerBase}));

    w.friendPing(o);
    // With nothing seen, no contacts are shared.
    for (Object* q : w.objects)
        EXPECT_TRUE(q->contacts.empty());

    o->seen = {lair1, enemy};
    Replay replay(5);
    w.friendPing(o);
    // Sharing makes no draws.
    EXPECT_DRAWS_MATCH(replay);
    const std::vector<Object*> sightings{lair1, enemy};
    EXPECT_EQ(lair0->contacts, sightings);
    EXPECT_EQ(o->contacts, sightings);
    // Every object of o's owner gets the sightings, o and the dead mate included; other sides get
    // nothing and nothing counts as discovered.
    EXPECT_EQ(mate->contacts, sightings);
    EXPECT_TRUE(lair1->contacts.empty());
    EXPECT_TRUE(enemy->contacts.empty());
    EXPECT_TRUE(w.players[0]->knownObjects.empty());
    EXPECT_TRUE(lair1->discoveredBy.empty());
    EXPECT_EQ(lair1->name, "@");
    EXPECT_TRUE(hubCalls().empty());
}

class SnoopTest : public SensingTest
{
protected:
    void SetUp() override
    {
        SensingTest::SetUp();
        o = add(makeObject(0, {PlayerBase, Ping}));
        twoSnoops = add(makeObject(1, {PlayerBase, Snoop, Ping, Snoop}));
        add(makeObject(0, {Snoop}));   // o's own side: never drawn for
        add(makeObject(2, {}));        // no components: neither snooper nor lair
        wreckSnoop = add(makeObject(2, {Snoop}));
        wreckSnoop->alive = false;
        lair2->alive = false;          // destroyed lairs still count as chances
    }

    Object* o = nullptr;
    Object* twoSnoops = nullptr;
    Object* wreckSnoop = nullptr;
};

TEST_F(SnoopTest, SnoopSeeDrawsOncePerEnemySnoopComponent)
{
    const unsigned seed = findSeed(3, [](const std::vector<int>& d) {
        // Three draws: the two Snoop components of twoSnoops, then the one of the dead wreckSnoop;
        // a hit is 1 mod 25, so twoSnoops hits once and wreckSnoop hits once.
        return d[0] % 25 == 1 && d[1] % 25 != 1 && d[2] % 25 == 1;
    });
    Replay replay(seed);
    w.snoopSee(o);
    replay.skip(3);
    EXPECT_DRAWS_MATCH(replay);
    EXPECT_EQ(twoSnoops->seen, std::vector<Object*>{o});
    EXPECT_EQ(wreckSnoop->seen, std::vector<Object*>{o});
}

TEST_F(SnoopTest, SnoopTraceGivesEachSnoopOneChancePerLair)
{
    // Two snoop components of twoSnoops times three lairs, then one of wreckSnoop times three.
    const unsigned seed = findSeed(9, [](const std::vector<int>& d) {
        // Draws 0 to 5 belong to twoSnoops and draws 6 to 8 to wreckSnoop; a hit is 1 mod 100.
        return countOnes(d, 0, 6, 100) >= 2 && countOnes(d, 6, 9, 100) >= 1;
    });
    Replay replay(seed);
    w.snoopTrace(o);
    const int first = countOnes(replay.d, 0, 6, 100);
    const int second = countOnes(replay.d, 6, 9, 100);
    replay.skip(9);
    EXPECT_DRAWS_MATCH(replay);
    // o is appended once per hit, e.g. two hits give {o, o}.
    EXPECT_EQ(twoSnoops->seen, std::vector<Object*>(first, o));
    EXPECT_EQ(wreckSnoop->seen, std::vector<Object*>(second, o));
}
