#ifndef WORLD_TEST_SUPPORT_H
#define WORLD_TEST_SUPPORT_H

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <vector>

#include <SFML/System/Vector2.hpp>
#include <gtest/gtest.h>

#include "HubStandIn.h"

#include "Object.h"
#include "Player.h"
#include "World.h"

// The first n values rand() gives after srand(seed).
inline std::vector<int> drawsAfter(unsigned seed, int n)
{
    std::srand(seed);
    std::vector<int> d;
    d.reserve(n);
    for (int i = 0; i < n; ++i)
        d.push_back(std::rand());
    return d;
}

// The first seed from `start` on whose first n draws satisfy pred.
inline unsigned findSeed(int n, const std::function<bool(const std::vector<int>&)>& pred, unsigned start = 1)
{
    for (unsigned seed = start;; ++seed)
    {
        if (pred(drawsAfter(seed, n)))
            return seed;
    }
}

// Records the draws of a seed, then reseeds so the code under test starts on the same sequence.
// The test walks the recorded draws in the order the rules fix, and upcoming() tells which value
// the code must draw next if it made exactly as many draws as the test walked.
class Replay
{
public:
    explicit Replay(unsigned seed, int n = 20000)
        : d(drawsAfter(seed, n))
    {
        std::srand(seed);
    }

    int next() { return d.at(i++); }
    int upcoming() const { return d.at(i); }
    void skip(std::size_t n) { i += n; }

    // The land position the placement rule keeps, walking its draws.
    sf::Vector2f placement()
    {
        for (;;)
        {
            const int r1 = next();
            const int r2 = next();
            const float x = static_cast<float>(r2 % 490);
            const float y = static_cast<float>(r1 % 240);
            if (Object::onLand(x, y))
                return {x, y};
        }
    }

    std::vector<int> d;
    std::size_t i = 0;
};

// The code under test made exactly as many draws as the replay walked.
#define EXPECT_DRAWS_MATCH(replay) EXPECT_EQ(std::rand(), (replay).upcoming()) << "draw count differs from the replay"

inline Object* makeObject(int owner, std::initializer_list<int> types, const char* name = "x")
{
    Object* o = new Object();
    for (int t : types)
        o->components.push_back(new Component(t));
    o->owner = owner;
    o->name = name;
    return o;
}

// A world as start-up makes it: three players, each with its lair.
inline void startWorld(World& w)
{
    w.init();
    for (int i = 0; i < 3; ++i)
    {
        Player* p = new Player(i);
        p->human = (i == 0);
        w.addPlayer(p);
    }
}

inline Object* objectAt(World& w, std::size_t index)
{
    return *std::next(w.objects.begin(), static_cast<std::ptrdiff_t>(index));
}

// A fresh world as start-up leaves it, with the hub's record cleared and the three lairs at hand.
class StartedWorldTest : public ::testing::Test
{
protected:
    // Also called again inside a test that runs several cases on fresh worlds.
    void SetUp() override
    {
        resetHub();
        w = World();
        startWorld(w);
        lair0 = objectAt(w, 0);
        lair1 = objectAt(w, 1);
        lair2 = objectAt(w, 2);
    }

    Object* add(Object* o)
    {
        w.addObject(o);
        return o;
    }

    World w;
    Object* lair0 = nullptr;
    Object* lair1 = nullptr;
    Object* lair2 = nullptr;
};

#endif
