// Stands in for the real event hub: records what the world reports.
#include "HubStandIn.h"

#include "Eventfulness.h"
#include "Glob.h"
#include "World.h"

// Null until resetHub first creates it.
Glob* glob = nullptr;

Glob::Glob()
    : events(new Eventfulness()), world(new World()), screenWidth(0), screenHeight(0)
{
}

void Eventfulness::notify(std::string title, std::string text)
{
    // Calls are appended in order; won is false for every notify.
    hubCalls().push_back({HubCall::Notify, title, text, false});
}

void Eventfulness::gameOver(bool won)
{
    hubCalls().push_back({HubCall::GameOver, "", "", won});
}

std::vector<HubCall>& hubCalls()
{
    // A function-local static, shared by all tests in the process until resetHub clears it.
    static std::vector<HubCall> calls;
    return calls;
}

void resetHub()
{
    // The context is made only once; later calls only clear the record.
    if (!glob)
        glob = new Glob();
    hubCalls().clear();
}
