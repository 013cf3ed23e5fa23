/*
 * Maps component types to symbols and names in both directions, defines the land rectangles of the
 * map, and creates objects at random land positions. The constructor and spawn both place objects
 * through randomizePosition, which keeps drawing until onLand accepts a point. spawn shares its
 * component pointers with the source object.
 */
#include "Object.h"

#include <cstdlib>

const char typeSymbols[] = "@@lfRBXTCpFrwsAakmdb";

const char* const typeNames[componentTypeCount] = {
    "@Playerlair", "@Playerbase", "look", "forage", "Rock", "BPaper", "XScissors",
    "Template", "Create", "ping", "Friendping", "relay", "wfriendrelay", "snoop",
    "Ascream", "aseekscream", "kCharge", "meander", "decoy", "bpingfake"};

namespace
{
// Every entry starts as Ping; afterwards 'R' holds 4, while an unlisted character such as '?'
// still holds 9.
constexpr std::array<std::int32_t, 256> buildSymbolTypes()
{
    std::array<std::int32_t, 256> table{};
    for (std::size_t c = 0; c < table.size(); ++c)
        table[c] = Ping;
    // Types 19 down to 1; type 0 shares '@' with type 1, so '@' turns back into 1.
    const char symbols[] = "@@lfRBXTCpFrwsAakmdb";
    for (std::int32_t t = componentTypeCount - 1; t >= 1; --t)
        table[static_cast<unsigned char>(symbols[t])] = t;
    return table;
}

bool inRange(std::int32_t type)
{
    // The unsigned cast turns negatives into huge values, so one comparison rejects values below 0
    // as well as 20 and above.
    return static_cast<std::uint32_t>(type) < static_cast<std::uint32_t>(componentTypeCount);
}
}

const std::array<std::int32_t, 256> symbolTypes = buildSymbolTypes();

char typeSymbol(std::int32_t type)
{
    return inRange(type) ? typeSymbols[type] : '0';
}

std::int32_t symbolType(char symbol)
{
    return symbolTypes[static_cast<unsigned char>(symbol)];
}

std::string typeName(std::int32_t type)
{
    return inRange(type) ? std::string(typeNames[type]) : std::string();
}

Component::Component(std::int32_t componentType)
    : type(componentType)
{
}

const LandArea landAreas[landAreaCount] = {
    {20, 166, 28, 48},   {79, 152, 48, 75},   {151, 179, 48, 64},  {88, 141, 76, 94},
    {105, 143, 95, 116}, {145, 187, 113, 153}, {166, 201, 129, 160}, {169, 185, 161, 176},
    {154, 169, 155, 206}, {148, 171, 216, 235}, {240, 259, 44, 56},  {259, 509, 29, 56},
    {335, 478, 18, 29},  {242, 459, 57, 76},  {230, 337, 76, 120}, {271, 301, 117, 175},
    {302, 318, 118, 154}, {336, 429, 77, 97},  {356, 376, 96, 115}, {389, 478, 97, 148},
    {415, 474, 148, 183}};

Object::Object()
    : position(0.0f, 0.0f)
{
    randomizePosition();
    owner = 0;
    pingStrength = 1.0f;
    responding = true;
    alive = true;
}

bool Object::onLand(float x, float y)
{
    // Tests the point shifted back by 10 on each axis; (30, 38) becomes (20, 28), which lies in
    // the first area.
    const float ax = x - 10.0f;
    const float ay = y - 10.0f;
    for (const LandArea& area : landAreas)
    {
        if (static_cast<float>(area.left) <= ax && ax < static_cast<float>(area.right) &&
            static_cast<float>(area.top) <= ay && ay < static_cast<float>(area.bottom))
            return true;
    }
    return false;
}

void Object::randomizePosition()
{
    do
    {
        const int r1 = std::rand();
        const int r2 = std::rand();
        // x takes 0 to 489 and y takes 0 to 239 before the land test.
        position.x = static_cast<float>(r2 % 490);
        position.y = static_cast<float>(r1 % 240);
    } while (!onLand(position.x, position.y));
}

Object* Object::spawn()
{
    Object* copy = new Object();
    // The component pointers are copied, not the components themselves; seen and discoveredBy
    // start empty in the copy.
    copy->components = components;
    copy->contacts = contacts;
    copy->owner = owner;
    copy->pingStrength = 1.0f;
    const int number = std::rand() % 999;
    // Appends a number from 0 to 998, so the name "lp" can become "lp417".
    copy->name = name + std::to_string(number);
    copy->randomizePosition();
    return copy;
}
