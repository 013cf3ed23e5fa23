/*
 * Checks World set-up and queries: init clears the world and fills findableTypes, start-up gives
 * each player a lair at positions fixed by the rand() sequence, enemiesAlive counts live computer
 * players, and visibleTo lists a player's own and discovered objects in world order.
 */
#include <gtest/gtest.h>

#include "HubStandIn.h"
#include "TestSupport.h"

namespace
{
// Copies the list so it can be compared in order with a brace-built vector.
std::vector<Object*> asVector(const std::list<Object*>& l)
{
    return std::vector<Object*>(l.begin(), l.end());
}
}

TEST(WorldTest, InitFillsFindableTypes)
{
    World w;
    // Set first so the check below shows init clears it.
    w.gameOver = true;
    w.init();
    EXPECT_EQ(w.findableTypes, (std::vector<int>{1, 2, 3, 4, 5, 6, 9, 10, 13, 18}));
    EXPECT_FALSE(w.gameOver);
    EXPECT_TRUE(w.objects.empty());
    EXPECT_TRUE(w.players.empty());
}

TEST(WorldTest, StartUpGivesEachPlayerALairInDrawOrder)
{
    resetHub();
    Replay replay(555);
    World w;
    startWorld(w);
    std::vector<sf::Vector2f> lairPlaces;
    for (int p = 0; p < 3; ++p)
    {
        // Each player's lair stands at the 15th placement walked: 14 placements are walked and
        // dropped, then the next is kept.
        for (int t = 0; t < 14; ++t)
            replay.placement();
        lairPlaces.push_back(replay.placement());
    }
    EXPECT_DRAWS_MATCH(replay);

    ASSERT_EQ(w.objects.size(), 3u);
    ASSERT_EQ(w.players.size(), 3u);
    for (int p = 0; p < 3; ++p)
    {
        SCOPED_TRACE(p);
        const Object* lair = objectAt(w, p);
        EXPECT_EQ(lair->owner, p);
        EXPECT_EQ(lair->name, "@");
        ASSERT_EQ(lair->components.size(), 1u);
        EXPECT_EQ(lair->components[0]->type, PlayerLair);
        EXPECT_EQ(lair->pingStrength, 1.0f);
        EXPECT_TRUE(lair->alive);
        EXPECT_TRUE(lair->responding);
        EXPECT_EQ(lair->position, lairPlaces[p]);
        EXPECT_EQ(w.players[p]->index, p);
    }
    // startWorld marks only player 0 human, so the other two are the enemies.
    EXPECT_EQ(w.humanPlayer(), w.players[0]);
    EXPECT_EQ(w.enemiesAlive(), 2);
    EXPECT_TRUE(hubCalls().empty());
}

TEST(WorldTest, LairOwnerIsThePlayerCountNotTheIndex)
{
    World w;
    w.init();
    w.addPlayer(new Player(7));
    w.addPlayer(new Player(7));
    w.addPlayer(new Player(7));
    // The third lair gets owner 2 from the player count, although every Player was built with 7.
    EXPECT_EQ(objectAt(w, 2)->owner, 2);
}

TEST(WorldTest, EnemiesAliveCountsComputerPlayers)
{
    World w;
    startWorld(w);
    // The human player's death leaves the count at 2.
    w.players[0]->alive = false;
    EXPECT_EQ(w.enemiesAlive(), 2);
    w.players[2]->alive = false;
    EXPECT_EQ(w.enemiesAlive(), 1);
    w.players[1]->alive = false;
    EXPECT_EQ(w.enemiesAlive(), 0);
}

TEST(WorldTest, VisibleToListsOwnAndDiscoveredInWorldOrder)
{
    World w;
    startWorld(w);
    Object* lair0 = objectAt(w, 0);
    Object* lair1 = objectAt(w, 1);
    Object* lair2 = objectAt(w, 2);
    EXPECT_EQ(asVector(w.visibleTo(0)), (std::vector<Object*>{lair0}));
    EXPECT_EQ(asVector(w.visibleTo(1)), (std::vector<Object*>{lair1}));
    EXPECT_TRUE(w.visibleTo(7).empty());

    Object* enemyFound = makeObject(1, {PlayerBase, Look});
    enemyFound->discoveredBy = {2, 0};
    Object* mineDestroyed = makeObject(0, {PlayerBase, Rock});
    mineDestroyed->alive = false;
    Object* enemyHidden = makeObject(2, {PlayerBase});
    enemyHidden->discoveredBy = {1, 7};
    Object* mine = makeObject(0, {});
    w.addObject(enemyFound);
    w.addObject(mineDestroyed);
    w.addObject(enemyHidden);
    w.addObject(mine);
    // Set after the adds, so the lists below show that order comes from the world list, not from
    // when a discovery was recorded.
    lair2->discoveredBy = {0};

    // Player 0 sees its own objects, destroyed ones included, plus lair 2 and enemyFound whose
    // discoveredBy hold 0; player 7 owns nothing and sees only enemyHidden.
    EXPECT_EQ(asVector(w.visibleTo(0)), (std::vector<Object*>{lair0, lair2, enemyFound, mineDestroyed, mine}));
    EXPECT_EQ(asVector(w.visibleTo(1)), (std::vector<Object*>{lair1, enemyFound, enemyHidden}));
    EXPECT_EQ(asVector(w.visibleTo(7)), (std::vector<Object*>{enemyHidden}));
}
