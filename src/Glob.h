#ifndef GLOB_H
#define GLOB_H

#include <cstdint>
#include <string>

class Eventfulness;
class World;

// The global context: one instance, made by main and reached through glob.
class Glob
{
public:
    Glob();

    // True when path names a regular file, directly or through links. Every data file the
    // game reads is checked with this first: opening a pipe blocks until someone writes to
    // it, a device such as /dev/zero never ends and a directory cannot be read, so anything
    // but a regular file is treated as missing.
    static bool isRegularFile(const std::string& path);

    Eventfulness* events;
    World* world;
    std::int32_t screenWidth;
    std::int32_t screenHeight;
};

extern Glob* glob;

#endif
