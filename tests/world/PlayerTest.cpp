/*
 * Checks Player: its starting state, the fourteen templates it builds in a fixed table order, and
 * trySpawn. trySpawn first draws a 1-in-10 chance, then picks one of the fourteen templates, and
 * spawns a copy only when the player knows every component type of that template. Seeds are chosen
 * so these two draws land on a given template, and the draws after them are replayed as a spawn's
 * placements and number.
 */
#include <gtest/gtest.h>

#include <set>

#include "HubStandIn.h"
#include "TestSupport.h"

namespace
{
struct DesignCase
{
    std::vector<int> types;
    const char* name;
    bool buildableAtStart;
};

// A design is buildable at the start when every type is among the starting types {1, 2, 4, 9, 3},
// e.g. {1, 2, 5} needs 5 and is not; index 10 repeats index 0, and indexes 12 and 13 are
// identical.
const DesignCase designs[14] = {
    {{1, 2, 9}, "lp", true},     {{1, 3, 9}, "fp", true},    {{1, 2, 4}, "lR", true},
    {{1, 2, 4, 9}, "lRp", true}, {{1, 2, 5}, "lB", false},   {{1, 2, 5, 9}, "lBp", false},
    {{1, 2, 6}, "lX", false},    {{1, 2, 6, 9}, "lXp", false}, {{1, 2, 4, 4}, "lRR", true},
    {{1, 2, 14}, "lA", false},   {{1, 2, 9}, "lp", true},    {{1, 2, 15, 4}, "laR", false},
    {{1, 13, 9}, "sp", false},   {{1, 13, 9}, "sp", false}};

std::vector<int> typesOf(const Object* o)
{
    std::vector<int> types;
    for (const Component* c : o->components)
        types.push_back(c->type);
    return types;
}

// A seed whose spawn chance hits (rand() % 10 == 1) and whose pick is template `index`.
unsigned seedPicking(unsigned index)
{
    return findSeed(2, [index](const std::vector<int>& d) {
        // The first draw must be 1 mod 10, and the second draw % 14 gives the template index.
        return d[0] % 10 == 1 && static_cast<unsigned>(d[1]) % 14 == index;
    });
}
}

TEST(PlayerTest, ConstructorBuildsStartingStateAndFourteenTemplates)
{
    Replay replay(2024);
    Player p(2);
    std::vector<sf::Vector2f> placements;
    // Each template's constructor places it, one placement per template in table order.
    for (int t = 0; t < 14; ++t)
        placements.push_back(replay.placement());
    EXPECT_DRAWS_MATCH(replay);

    EXPECT_EQ(p.knownTypes, (std::vector<int>{1, 2, 4, 9, 3}));
    EXPECT_TRUE(p.knownObjects.empty());
    EXPECT_EQ(p.index, 2);
    EXPECT_EQ(p.risk, 100);
    EXPECT_TRUE(p.alive);
    ASSERT_EQ(p.templates.size(), 14u);

    // A set of component pointers; its size only equals the total number of types when no record
    // is shared, within a template or between templates.
    std::set<const Component*> records;
    for (std::size_t t = 0; t < 14; ++t)
    {
        SCOPED_TRACE(t + 1);
        const Object* o = p.templates[t];
        EXPECT_EQ(typesOf(o), designs[t].types);
        EXPECT_EQ(o->name, designs[t].name);
        EXPECT_EQ(o->owner, 2);
        EXPECT_EQ(o->pingStrength, 1.0f);
        EXPECT_EQ(o->position, placements[t]) << "templates are placed in table order";
        records.insert(o->components.begin(), o->components.end());
    }
    std::size_t total = 0;
    for (const DesignCase& d : designs)
        total += d.types.size();
    EXPECT_EQ(records.size(), total) << "every template has its own component records";
}

TEST(PlayerTest, TrySpawnMissMakesOneDraw)
{
    Player p(1);
    const unsigned seed = findSeed(1, [](const std::vector<int>& d) { return d[0] % 10 != 1; });
    Replay replay(seed);
    EXPECT_EQ(p.trySpawn(), nullptr);
    replay.skip(1);
    EXPECT_DRAWS_MATCH(replay);
}

TEST(PlayerTest, TrySpawnPerTemplateWithStartingTypes)
{
    Player p(1);
    for (unsigned t = 0; t < 14; ++t)
    {
        SCOPED_TRACE(t + 1);
        Replay replay(seedPicking(t));
        Object* c = p.trySpawn();
        // The chance and the pick cost two draws; a buildable pick then adds the spawn's
        // placement, number and final placement.
        replay.skip(2);
        if (!designs[t].buildableAtStart)
        {
            EXPECT_EQ(c, nullptr);
            EXPECT_DRAWS_MATCH(replay) << "an unbuildable pick costs exactly two draws";
            continue;
        }
        ASSERT_NE(c, nullptr);
        replay.placement();
        const int number = replay.next() % 999;
        const sf::Vector2f kept = replay.placement();
        EXPECT_DRAWS_MATCH(replay);
        EXPECT_EQ(c->name, designs[t].name + std::to_string(number));
        EXPECT_EQ(c->owner, 1);
        EXPECT_EQ(c->position, kept);
        EXPECT_EQ(c->components, p.templates[t]->components);
    }
}

TEST(PlayerTest, LearnedTypeUnlocksTemplates)
{
    Player p(2);
    // Knowing Paper (5) unlocks lB at index 4, {1, 2, 5}; lX at index 6 needs 6 and stays blocked.
    p.knownTypes.push_back(Paper);
    std::srand(seedPicking(4)); // lB
    Object* c = p.trySpawn();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name.rfind("lB", 0), 0u);
    std::srand(seedPicking(6)); // lX still needs Scissors
    EXPECT_EQ(p.trySpawn(), nullptr);
}

TEST(PlayerTest, EmptyKnownTypesBlocksAllButAnEmptyTemplate)
{
    Player p(1);
    p.knownTypes.clear();
    std::srand(seedPicking(0));
    // Template 0 needs types, and none are known now.
    EXPECT_EQ(p.trySpawn(), nullptr);

    Object* bare = new Object();
    bare->owner = 1;
    bare->name = "e";
    // A template with no components requires nothing, so even an empty list of known types allows
    // it.
    p.templates[0] = bare;
    std::srand(seedPicking(0));
    Object* c = p.trySpawn();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->components.empty());
    EXPECT_EQ(c->owner, 1);
}
