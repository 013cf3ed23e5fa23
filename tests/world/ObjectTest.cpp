/*
 * Checks Object::onLand against fixed edge points and a whole-map count, the random placement done
 * by construction and by randomizePosition, and spawn. Placement takes two draws per try and keeps
 * the first try that lands, so the tests compare positions and draw counts with a Replay of the
 * same seed. The spawn tests build a template with unusual field values to show which fields a
 * copy shares, copies, or resets.
 */
#include <gtest/gtest.h>

#include "HubStandIn.h"
#include "TestSupport.h"

namespace
{
struct LandCase
{
    float x;
    float y;
    bool land;
};

// The points show that land rectangles include their lower edges and exclude their upper ones,
// e.g. x 518.9 is land but 519 is not, and y 244.5 is land but 245 is not, even though these lie
// beyond the 490 x 240 map.
const LandCase landCases[] = {
    {30, 38, true},   {29, 38, false}, {30, 37, false}, {30, 37.5f, false}, {29.5f, 38, false},
    {175, 57, true},  {176, 57, false}, {175.5f, 57, true}, {175.9f, 57.9f, true},
    {489, 65, true},  {489, 66, false}, {487, 28, true},  {488, 28, false},
    {158, 239, true}, {0, 0, false},   {519, 40, false},  {518.9f, 40, true},
    {158, 244.5f, true}, {158, 245, false}};
}

TEST(Land, RectangleEdges)
{
    for (const LandCase& c : landCases)
    {
        SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ")");
        EXPECT_EQ(Object::onLand(c.x, c.y), c.land);
    }
}

// Only integer points of the 490 x 240 map are counted, the same points the map picture test
// checks.
TEST(Land, WholeMapCount)
{
    int count = 0;
    int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    for (int x = 0; x < 490; ++x)
    {
        for (int y = 0; y < 240; ++y)
        {
            if (!Object::onLand(static_cast<float>(x), static_cast<float>(y)))
                continue;
            ++count;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    EXPECT_EQ(count, 38245);
    EXPECT_EQ(minX, 30);
    EXPECT_EQ(maxX, 489);
    EXPECT_EQ(minY, 28);
    EXPECT_EQ(maxY, 239);
}

TEST(ObjectTest, ConstructionPlacesOnLandWithTwoDrawsPerTry)
{
    // A seed whose first try misses land, so the kept position is a later try.
    const unsigned seed = findSeed(2, [](const std::vector<int>& d) {
        // The first draw gives y (% 240) and the second gives x (% 490); this seed's first try
        // lands in the sea.
        return !Object::onLand(static_cast<float>(d[1] % 490), static_cast<float>(d[0] % 240));
    });
    Replay replay(seed);
    Object o;
    const sf::Vector2f expected = replay.placement();
    // At least four draws means at least two tries were made.
    EXPECT_GE(replay.i, 4u);
    EXPECT_DRAWS_MATCH(replay);

    EXPECT_EQ(o.position, expected);
    EXPECT_TRUE(Object::onLand(o.position.x, o.position.y));
    EXPECT_EQ(o.owner, 0);
    EXPECT_EQ(o.pingStrength, 1.0f);
    EXPECT_EQ(o.name, "");
    EXPECT_TRUE(o.components.empty());
    EXPECT_TRUE(o.seen.empty());
    EXPECT_TRUE(o.contacts.empty());
    EXPECT_TRUE(o.discoveredBy.empty());
    EXPECT_TRUE(o.alive);
    EXPECT_TRUE(o.responding);
}

TEST(ObjectTest, RandomizePositionKeepsFirstLandingTry)
{
    Object o;
    // The same object is placed again under three seeds; each call should consume exactly the
    // draws of one placement.
    for (unsigned seed : {3u, 77u, 1234u})
    {
        Replay replay(seed);
        o.randomizePosition();
        EXPECT_EQ(o.position, replay.placement());
        EXPECT_DRAWS_MATCH(replay);
    }
}

class SpawnTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetHub();
        a = new Object();
        b = new Object();
        tmpl = makeObject(2, {PlayerBase, Look, Ping}, "lp");
        // The duplicate a and the non-default fields show below which fields a copy keeps and
        // which it resets.
        tmpl->contacts = {a, b, a};
        tmpl->seen = {a};
        tmpl->discoveredBy = {1};
        tmpl->pingStrength = 0.3f;
        tmpl->alive = false;
        tmpl->responding = false;
    }

    Object* a = nullptr;
    Object* b = nullptr;
    Object* tmpl = nullptr;
};

TEST_F(SpawnTest, CopySharesComponentsAndGetsItsOwnEverythingElse)
{
    Replay replay(99);
    Object* c = tmpl->spawn();
    // The new object's constructor places it first, one draw then gives the number, e.g. 12345 %
    // 999 = 357 gives "lp357", and a final placement sets the position that is kept.
    replay.placement();                     // the constructor's placement, then overwritten
    const int number = replay.next() % 999; // the appended number
    const sf::Vector2f kept = replay.placement();
    EXPECT_DRAWS_MATCH(replay);

    EXPECT_EQ(c->name, "lp" + std::to_string(number));
    EXPECT_EQ(c->position, kept);
    // The component pointers are shared, not the records duplicated.
    EXPECT_EQ(c->components, tmpl->components) << "the very same component records";
    // Contacts are copied with their duplicates and order.
    EXPECT_EQ(c->contacts, tmpl->contacts);
    EXPECT_EQ(c->owner, 2);
    // The template's strength, seen list, discoveries and dead, silent state are not copied.
    EXPECT_EQ(c->pingStrength, 1.0f);
    EXPECT_TRUE(c->seen.empty());
    EXPECT_TRUE(c->discoveredBy.empty());
    EXPECT_TRUE(c->alive);
    EXPECT_TRUE(c->responding);
    EXPECT_EQ(tmpl->name, "lp");
}

TEST_F(SpawnTest, CopiesHaveSeparateContactLists)
{
    Object* first = tmpl->spawn();
    // b is added after the first copy, so only the second copy and the template get it.
    tmpl->contacts.push_back(b);
    Object* second = tmpl->spawn();
    first->contacts.push_back(first);

    EXPECT_EQ(first->contacts, (std::vector<Object*>{a, b, a, first}));
    EXPECT_EQ(second->contacts, (std::vector<Object*>{a, b, a, b}));
    EXPECT_EQ(tmpl->contacts, (std::vector<Object*>{a, b, a, b}));
}

TEST_F(SpawnTest, NumberZeroIsWrittenAsZero)
{
    // A seed whose number draw, after the constructor's placement, is a multiple of 999.
    const unsigned seed = findSeed(64, [](const std::vector<int>& d) {
        Replay r(0, 0);
        r.d = d;
        r.placement();
        return r.next() % 999 == 0;
    });
    std::srand(seed);
    EXPECT_EQ(tmpl->spawn()->name, "lp0");
}

TEST_F(SpawnTest, TemplateWithoutComponentsGivesCopyWithout)
{
    Object empty;
    empty.name = "~new";
    Object* c = empty.spawn();
    EXPECT_TRUE(c->components.empty());
    // rfind with position 0 tests that the name starts with "~new".
    EXPECT_EQ(c->name.rfind("~new", 0), 0u);
}
