// The world library calls out to the global context and the event hub, which the game
// defines in its interface. The tools only ask the world whether a place is land, so
// these do-nothing stand-ins are all they need to link.
#include <string>

#include "Eventfulness.h"
#include "Glob.h"

Glob* glob = nullptr;

Glob::Glob()
    : events(nullptr), world(nullptr), screenWidth(0), screenHeight(0)
{
}

void Eventfulness::notify(std::string, std::string)
{
}

void Eventfulness::gameOver(bool)
{
}
