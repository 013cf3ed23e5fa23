#include "Glob.h"

#include "Eventfulness.h"
#include "World.h"

Glob* glob = nullptr;

Glob::Glob()
{
    screenWidth = 0;
    screenHeight = 0;
    events = new Eventfulness();
    world = new World();
}
