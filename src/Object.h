#ifndef OBJECT_H
#define OBJECT_H

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <SFML/System/Vector2.hpp>

// Component type numbers. 0 to 19 are real types; 20 marks the empty "~new" template.
enum ComponentType : std::int32_t
{
    PlayerLair = 0,
    PlayerBase = 1,
    Look = 2,
    Forage = 3,
    Rock = 4,
    Paper = 5,
    Scissors = 6,
    Template = 7,
    Create = 8,
    Ping = 9,
    FriendPing = 10,
    Relay = 11,
    FriendRelay = 12,
    Snoop = 13,
    Scream = 14,
    SeekScream = 15,
    Charge = 16,
    Meander = 17,
    Decoy = 18,
    PingFake = 19,
    NewMarker = 20
};

// Number of real component types (0 to 19).
const std::int32_t componentTypeCount = 20;

// One symbol per type, indexed by type number.
extern const char typeSymbols[];
// One name per type, indexed by type number; each begins with its type's symbol.
extern const char* const typeNames[componentTypeCount];
// Symbol -> type number, indexed by the symbol as an unsigned char; unknown symbols give Ping.
extern const std::array<std::int32_t, 256> symbolTypes;

// Symbol of a type; '0' for anything outside 0 to 19.
char typeSymbol(std::int32_t type);
// Type of a symbol; '@' gives PlayerBase, every unknown character Ping.
std::int32_t symbolType(char symbol);
// Name of a type; empty for anything outside 0 to 19.
std::string typeName(std::int32_t type);

// One part of an object. Never changed after construction; shared between a template and its copies.
class Component
{
public:
    explicit Component(std::int32_t type);

    std::int32_t type;
};

// A land rectangle of the world map, half-open: left <= x - 10 < right, top <= y - 10 < bottom.
struct LandArea
{
    int left;
    int right;
    int top;
    int bottom;
};

const int landAreaCount = 21;
extern const LandArea landAreas[landAreaCount];

// A lair, a rogue or a template.
class Object
{
public:
    // Empty object at a random land position, owned by player 0.
    Object();

    // True when (x, y) in map pixels lies on land.
    static bool onLand(float x, float y);
    // Draws positions until one is on land.
    void randomizePosition();
    // A copy of this object as a template: same components, copied contacts, numbered name,
    // its own land position. Not added to the world.
    Object* spawn();

    std::vector<Component*> components;
    std::vector<Object*> seen;
    std::vector<Object*> contacts;
    sf::Vector2f position;
    std::int32_t owner;
    std::vector<int> discoveredBy;
    float pingStrength;
    std::string name;
    bool alive;
    bool responding;
};

#endif
