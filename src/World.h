#ifndef WORLD_H
#define WORLD_H

#include <cstdint>
#include <list>
#include <vector>

class Object;
class Player;

// Subtracted from every object's ping strength once per step.
constexpr float pingDecay = 0.025f;
// Risk grows by this times n * n for each created object of n components.
constexpr double riskGrowthFactor = 10.0;
// Risk cools down only while above this.
constexpr std::int32_t riskFloor = 10;
// Each cool-down takes risk / riskDivisor.
constexpr std::int32_t riskDivisor = 20;
// An object gets a turn when rand() % turnChance == 1.
constexpr int turnChance = 6;

// The whole state of a game and its rules.
class World
{
public:
    void init();
    // Gives the player its lair and appends it to the players.
    void addPlayer(Player* p);
    void addObject(Object* o);
    // The objects player n owns or has discovered, in world order.
    std::list<Object*> visibleTo(std::int32_t n);
    Player* humanPlayer();
    // Computer players whose lair still stands.
    std::int32_t enemiesAlive();

    // Sensing and discovery.
    void look(Object* o);
    void ping(Object* o);
    void friendPing(Object* o);
    void snoopSee(Object* o);
    void snoopTrace(Object* o);

    // Foraging and fighting.
    void forage(Object* o);
    void fight(Object* o);

    // One world step.
    void tick();

    std::list<Object*> objects;
    std::vector<Player*> players;
    std::vector<int> findableTypes;
    bool gameOver = false;
};

#endif
