/*
 * Checks the component type tables: each type number has a one-character symbol and a name
 * starting with it, and symbolType maps a symbol back to a type. Numbers outside 0 to 19 give the
 * symbol '0' and an empty name, and unknown symbols map to Ping.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Object.h"

namespace
{
struct TypeCase
{
    int type;
    char symbol;
    const char* name;
    int symbolBack; // symbolType(symbol)
};

// Types 0 and 1 share '@', so the look-up sends '@' back to 1; out of range numbers give '0',
// which looks up as 9. The last case is written as a sum because 2147483648 is not an int literal.
const TypeCase typeCases[] = {
    {0, '@', "@Playerlair", 1},   {1, '@', "@Playerbase", 1}, {2, 'l', "look", 2},
    {3, 'f', "forage", 3},        {4, 'R', "Rock", 4},        {5, 'B', "BPaper", 5},
    {6, 'X', "XScissors", 6},     {7, 'T', "Template", 7},    {8, 'C', "Create", 8},
    {9, 'p', "ping", 9},          {10, 'F', "Friendping", 10}, {11, 'r', "relay", 11},
    {12, 'w', "wfriendrelay", 12}, {13, 's', "snoop", 13},     {14, 'A', "Ascream", 14},
    {15, 'a', "aseekscream", 15}, {16, 'k', "kCharge", 16},   {17, 'm', "meander", 17},
    {18, 'd', "decoy", 18},       {19, 'b', "bpingfake", 19},
    // Out of range: the "~new" marker, negatives and large numbers.
    {20, '0', "", 9},             {-1, '0', "", 9},           {1000, '0', "", 9},
    {-2147483647 - 1, '0', "", 9}};
}

TEST(ComponentTypes, SymbolsNamesAndLookUps)
{
    for (const TypeCase& c : typeCases)
    {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(typeSymbol(c.type), c.symbol);
        EXPECT_EQ(typeName(c.type), c.name);
        EXPECT_EQ(symbolType(c.symbol), c.symbolBack);
        // The arrays are indexed only inside 0 to 19, where each type has its own entry.
        if (c.type >= 0 && c.type < 20)
        {
            EXPECT_EQ(typeSymbols[c.type], c.symbol);
            EXPECT_STREQ(typeNames[c.type], c.name);
            EXPECT_EQ(typeNames[c.type][0], c.symbol) << "a name begins with its symbol";
        }
    }
}

TEST(ComponentTypes, EnumeratorsAndTableShapes)
{
    EXPECT_EQ(PlayerLair, 0);
    EXPECT_EQ(Snoop, 13);
    EXPECT_EQ(PingFake, 19);
    EXPECT_EQ(NewMarker, 20);
    // strncmp compares only the first 20 characters, so whatever follows them in typeSymbols is
    // not checked.
    EXPECT_EQ(std::strncmp(typeSymbols, "@@lfRBXTCpFrwsAakmdb", 20), 0);
}

TEST(ComponentTypes, UnknownSymbolsTurnIntoPing)
{
    for (char c : {'0', ' ', '#', 'z', '~', '\0', 'P', static_cast<char>(0xE9)})
    {
        SCOPED_TRACE(static_cast<int>(c));
        EXPECT_EQ(symbolType(c), Ping);
    }
    // The unsigned char cast keeps a char with the top bit set from becoming a negative index.
    EXPECT_EQ(symbolTypes[static_cast<unsigned char>('s')], Snoop);
}

TEST(ComponentTypes, ComponentKeepsItsType)
{
    EXPECT_EQ(Component(Rock).type, Rock);
    // Even the out of range marker is kept unchanged.
    EXPECT_EQ(Component(NewMarker).type, 20);
}
