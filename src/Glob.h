#ifndef GLOB_H
#define GLOB_H

#include <cstdint>

class Eventfulness;
class World;

// The global context: one instance, made by main and reached through glob.
class Glob
{
public:
    Glob();

    Eventfulness* events;
    World* world;
    std::int32_t screenWidth;
    std::int32_t screenHeight;
};

extern Glob* glob;

#endif
