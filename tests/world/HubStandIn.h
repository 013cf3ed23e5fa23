#ifndef HUB_STAND_IN_H
#define HUB_STAND_IN_H

#include <string>
#include <vector>

// What the world handed to the event hub, in call order.
struct HubCall
{
    enum Kind { Notify, GameOver };
    Kind kind;
    std::string title;
    std::string text;
    bool won;
};

std::vector<HubCall>& hubCalls();

// Makes the global context once (with the stand-in hub) and forgets earlier calls.
void resetHub();

#endif
