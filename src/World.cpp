/*
 * Holds the game state (objects, players and the component types that can be found) and advances
 * it one step at a time in tick. In each step, computer players spawn and cool down, and then each
 * living object runs its components. The components call look, forage, fight, ping, friendPing and
 * the snoop methods, which pass data through per-object lists: look fills seen, ping and
 * friendPing copy seen into contacts, and fight picks its target from contacts. Afterwards, ping
 * timeouts and returns are reported and the end of the game is checked; only events of player 0,
 * the human, raise notifications.
 */
#include "World.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Eventfulness.h"
#include "Glob.h"
#include "Object.h"
#include "Player.h"

namespace
{
// addPlayer builds lairs with PlayerLair as their first component; an object without components is
// never a lair.
bool isLair(const Object* o)
{
    return !o->components.empty() && o->components.front()->type == PlayerLair;
}

int sign(int v)
{
    // Gives -1, 0 or 1 without branching: for v = -5 this is 0 - 1 = -1.
    return (v > 0) - (v < 0);
}

void countWeapons(const Object* o, int& rock, int& paper, int& scissors)
{
    // The counts are reset here, so callers may pass uninitialised ints; components of any other
    // type are ignored.
    rock = paper = scissors = 0;
    for (const Component* c : o->components)
    {
        if (c->type == Rock)
            ++rock;
        else if (c->type == Paper)
            ++paper;
        else if (c->type == Scissors)
            ++scissors;
    }
}
}

void World::init()
{
    // PlayerLair is not in this list, so forage can never turn up a lair.
    const int findable[] = {PlayerBase, Look, Forage, Rock, Paper, Scissors, Ping, FriendPing, Snoop, Decoy};
    findableTypes.insert(findableTypes.end(), std::begin(findable), std::end(findable));
    gameOver = false;
}

void World::addPlayer(Player* p)
{
    Object* lair = new Object();
    lair->components.push_back(new Component(PlayerLair));
    // players.size() is read before push_back, so the lair's owner equals the index the player
    // gets in players, which other methods use to look the player up.
    lair->owner = static_cast<std::int32_t>(players.size());
    lair->pingStrength = 1.0f;
    lair->name = "@";
    addObject(lair);
    players.push_back(p);
}

void World::addObject(Object* o)
{
    objects.push_back(o);
}

std::list<Object*> World::visibleTo(std::int32_t n)
{
    std::list<Object*> visible;
    for (Object* o : objects)
    {
        if (o->owner == n ||
            std::find(o->discoveredBy.begin(), o->discoveredBy.end(), n) != o->discoveredBy.end())
            visible.push_back(o);
    }
    return visible;
}

Player* World::humanPlayer()
{
    return players.empty() ? nullptr : players.front();
}

std::int32_t World::enemiesAlive()
{
    std::int32_t count = 0;
    // Starts at 1 to skip the human at index 0.
    for (std::size_t i = 1; i < players.size(); ++i)
    {
        if (players[i]->alive)
            ++count;
    }
    return count;
}

void World::look(Object* o)
{
    o->seen.clear();
    const std::int32_t side = o->owner;
    for (Object* q : objects)
    {
        if (q->owner == side)
            continue;
        // r lies in 0..9999. A non-lair is seen when r <= 50 (51 chances in 10000), a lair when r
        // <= its owner's risk. A risk of 100 gives 101 chances in 10000, and a risk of 9999 or
        // more always reveals the lair.
        const int r = std::rand() % 10000;
        const std::int32_t risk = players[q->owner]->risk;
        // Above both limits nothing is seen, lair or not; this spares most lair tests.
        if (r > 50 && r > risk)
            continue;
        if (r <= (isLair(q) ? risk : 50))
            o->seen.push_back(q);
    }
}

void World::ping(Object* o)
{
    Player* pinger = players[o->owner];
    const std::size_t count = o->seen.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Object* s = o->seen[i];
        // Every sighting becomes a contact, including objects the player already knows; only the
        // discovery steps below are skipped for those.
        o->contacts.push_back(s);
        if (std::find(pinger->knownObjects.begin(), pinger->knownObjects.end(), s) !=
            pinger->knownObjects.end())
            continue;
        if (o->owner == 0)
        {
            if (isLair(s))
            {
                glob->events->notify("?@", "New enemy Base discovered");
                s->name = "?@";
            }
            else
            {
                glob->events->notify("?", "New enemy Object discovered");
                s->name = "?";
            }
            s->pingStrength = 1.0f;
        }
        // visibleTo reads discoveredBy, so from this point the object shows for the pinging
        // player.
        s->discoveredBy.push_back(o->owner);
        pinger->knownObjects.push_back(s);
    }
}

void World::friendPing(Object* o)
{
    if (o->seen.empty())
        return;
    const std::int32_t side = o->owner;
    // The whole side hears it, o and its lair included.
    for (Object* q : objects)
    {
        // Contacts are appended without removing duplicates, so an object heard twice is twice as
        // likely to be drawn by fight.
        if (q->owner == side)
            q->contacts.insert(q->contacts.end(), o->seen.begin(), o->seen.end());
    }
}

void World::snoopSee(Object* o)
{
    const std::int32_t side = o->owner;
    for (Object* p : objects)
    {
        if (p->owner == side)
            continue;
        for (const Component* c : p->components)
        {
            // Each Snoop component gives its object a 1-in-25 chance; an object with two snoops
            // can add o twice.
            if (c->type == Snoop && std::rand() % 25 == 1)
                p->seen.push_back(o);
        }
    }
}

void World::snoopTrace(Object* o)
{
    // Every lair of the world gives each enemy snoop component one chance; which lair it is
    // does not matter, so the lairs are counted once, when the first snooper turns up.
    const std::int32_t side = o->owner;
    int lairs = -1;
    for (Object* p : objects)
    {
        if (p->owner == side)
            continue;
        for (const Component* c : p->components)
        {
            if (c->type != Snoop)
                continue;
            // count_if walks the whole object list, so it runs only once, and only if some enemy
            // snooper exists.
            if (lairs < 0)
                lairs = static_cast<int>(std::count_if(objects.begin(), objects.end(), isLair));
            for (int l = 0; l < lairs; ++l)
            {
                if (std::rand() % 100 == 1)
                    p->seen.push_back(o);
            }
        }
    }
}

void World::forage(Object* o)
{
    // Each Forage component gets one try per step, with a 1-in-100 chance.
    if (std::rand() % 100 != 1)
        return;
    if (findableTypes.empty())
        return;
    // A type the player already knows yields nothing, so the more a player knows, the less
    // foraging pays.
    const int found = findableTypes[static_cast<unsigned>(std::rand()) % findableTypes.size()];
    Player* player = players[o->owner];
    if (std::find(player->knownTypes.begin(), player->knownTypes.end(), found) != player->knownTypes.end())
        return;
    player->knownTypes.push_back(found);
    if (o->owner == 0)
        glob->events->notify(std::string("f") + typeSymbol(found),
                             "New data: " + typeName(found) + " found by " + o->name);
}

void World::fight(Object* o)
{
    if (o->contacts.empty())
        return;
    const std::size_t k = static_cast<unsigned>(std::rand()) % o->contacts.size();
    Object* target = o->contacts[k];
    if (target->owner == o->owner)
        return;
    int ro, po, so, rt, pt, st;
    countWeapons(o, ro, po, so);
    countWeapons(target, rt, pt, st);
    const int roll = std::rand() % 3;
    // Each term pits one of o's weapon counts against the weapon it beats, and roll - 1 adds
    // -1..1. For example, o with 2 Rock against a target with 1 Paper gives sign(1) + 0 + 0 = 1,
    // so o wins unless the roll is 0.
    const int score = (roll - 1) + sign(ro - pt) + sign(po - st) + sign(so - rt);
    if (score > 0)
    {
        target->alive = false;
        // A destroyed non-lair stays in o's contacts; only a lair is removed, at index k.
        if (isLair(target))
        {
            players[target->owner]->alive = false;
            o->contacts.erase(o->contacts.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    else if (score < 0)
    {
        // On a loss, o dies with a 1-in-3 chance; a tie changes nothing.
        if (std::rand() % 3 == 1)
            o->alive = false;
    }
}

void World::tick()
{
    // Computer players build and cool down.
    for (std::size_t i = 1; i < players.size(); ++i)
    {
        Player* player = players[i];
        if (!player->alive)
            continue;
        Object* spawned = player->trySpawn();
        if (spawned)
        {
            const double n = static_cast<double>(spawned->components.size());
            // For example, spawning an object of 3 components adds 10 * 3 * 3 = 90 to the player's
            // risk.
            player->risk = static_cast<std::int32_t>(player->risk + riskGrowthFactor * n * n);
            addObject(spawned);
        }
        if (player->risk > riskFloor)
            player->risk -= player->risk / riskDivisor;
    }

    // The human cools down a little faster.
    if (!players.empty())
    {
        Player* human = players.front();
        if (human->alive && human->risk > riskFloor)
            human->risk = human->risk - human->risk / riskDivisor - 1;
    }

    // Every object decays; the living ones act by their components.
    for (Object* o : objects)
    {
        // Dead objects decay too, so their pings time out below.
        o->pingStrength -= pingDecay;
        if (!o->alive)
            continue;
        // A single draw per object per step is shared by all of its components, so they get their
        // turn together, with a chance of 1 in 6.
        const bool turn = std::rand() % turnChance == 1;
        for (const Component* c : o->components)
        {
            switch (c->type)
            {
            case PlayerLair:
                // A living lair is reset to full strength every step, so its ping never times out.
                o->pingStrength = 1.0f;
                break;
            case Look:
                look(o);
                break;
            case Forage:
                forage(o);
                break;
            case Rock:
            case Paper:
            case Scissors:
                fight(o);
                break;
            case Ping:
                if (turn)
                {
                    o->pingStrength = 1.0f;
                    ping(o);
                    snoopSee(o);
                    snoopTrace(o);
                }
                break;
            case FriendPing:
                if (turn)
                {
                    friendPing(o);
                    snoopSee(o);
                }
                break;
            default:
                break;
            }
        }
        if (turn)
            o->seen.clear();
    }

    // Ping timeouts and returns; only the human's are reported.
    for (Object* o : objects)
    {
        // responding holds the last reported state, so each timeout and each return is reported
        // once per change.
        if (o->responding && o->pingStrength <= 0.0f)
        {
            o->responding = false;
            if (o->owner == 0)
            {
                std::string text = o->name + " ping timeout";
                // The first Ping or FriendPing component in component order decides the suffix.
                for (const Component* c : o->components)
                {
                    if (c->type == Ping)
                    {
                        text += ", presumed destroyed";
                        break;
                    }
                    if (c->type == FriendPing)
                    {
                        text += ", possible relay disruption";
                        break;
                    }
                }
                glob->events->notify("!p", text);
            }
        }
        else if (!o->responding && o->pingStrength > 0.0f)
        {
            o->responding = true;
            if (o->owner == 0)
                glob->events->notify("p", o->name + " ping returned");
        }
    }

    // The end of the game, announced once; a lost lair beats a win in the same step.
    if (!gameOver && !players.empty())
    {
        if (!players.front()->alive)
        {
            gameOver = true;
            glob->events->gameOver(false);
        }
        else if (enemiesAlive() == 0)
        {
            gameOver = true;
            glob->events->gameOver(true);
        }
    }
}
