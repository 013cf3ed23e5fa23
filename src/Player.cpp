/*
 * Defines a side's starting state and its chance to spawn. The constructor gives every player the
 * same five known types and fourteen templates built from builtInDesigns. trySpawn later draws one
 * template and copies it only when every type in it is known.
 */
#include "Player.h"

#include <algorithm>
#include <cstdlib>

#include "Object.h"

namespace
{
const std::vector<std::vector<int>> builtInDesigns = {
    {PlayerBase, Look, Ping},
    {PlayerBase, Forage, Ping},
    {PlayerBase, Look, Rock},
    {PlayerBase, Look, Rock, Ping},
    {PlayerBase, Look, Paper},
    {PlayerBase, Look, Paper, Ping},
    {PlayerBase, Look, Scissors},
    {PlayerBase, Look, Scissors, Ping},
    {PlayerBase, Look, Rock, Rock},
    {PlayerBase, Look, Scream},
    {PlayerBase, Look, Ping},
    {PlayerBase, Look, SeekScream, Rock},
    {PlayerBase, Snoop, Ping},
    {PlayerBase, Snoop, Ping}};
}

Player::Player(std::int32_t number)
    : human(false), index(number)
{
    knownTypes = {PlayerBase, Look, Rock, Ping, Forage};
    risk = 100;
    alive = true;
    for (const std::vector<int>& design : builtInDesigns)
    {
        Object* t = new Object();
        for (int type : design)
            t->components.push_back(new Component(type));
        t->owner = index;
        t->pingStrength = 1.0f;
        // The name spells the components after the base.
        for (std::size_t i = 1; i < design.size(); ++i)
            t->name += typeSymbol(design[i]);
        // For {PlayerBase, Look, SeekScream, Rock} the name is "laR". Each template keeps the
        // random land position set by its constructor.
        templates.push_back(t);
    }
}

Object* Player::trySpawn()
{
    if (std::rand() % 10 != 1)
        return nullptr;
    if (templates.empty())
        return nullptr;
    const std::size_t pick = static_cast<unsigned>(std::rand()) % templates.size();
    Object* t = templates[pick];
    if (!t->components.empty())
    {
        if (knownTypes.empty())
            return nullptr;
        for (const Component* c : t->components)
        {
            // One unknown type refuses the whole draw. At the start, {PlayerBase, Look, Paper}
            // fails on Paper, because only base, look, rock, ping and forage are known.
            if (std::find(knownTypes.begin(), knownTypes.end(), c->type) == knownTypes.end())
                return nullptr;
        }
    }
    return t->spawn();
}
