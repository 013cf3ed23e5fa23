#ifndef PLAYER_H
#define PLAYER_H

#include <cstdint>
#include <vector>

class Object;

// One side of the game: 0 is the human, 1 and 2 the computer players.
class Player
{
public:
    // Starting types, risk 100, and the fourteen built-in templates (fourteen land placements).
    explicit Player(std::int32_t index);

    // One chance in ten to spawn a copy of a random built-in template whose types are all known;
    // null otherwise. The copy is not added to the world.
    Object* trySpawn();

    std::vector<int> knownTypes;
    std::vector<Object*> knownObjects;
    std::vector<Object*> templates;
    bool human;
    bool alive;
    std::int32_t index;
    std::int32_t risk;
};

#endif
