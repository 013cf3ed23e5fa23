/*
 * Gives each test a fresh GameSession seeded by seed(), destroyed after it.
 */
#include "GameFixture.h"

void GameFixture::SetUp()
{
    game.reset(new GameSession(seed()));
}

void GameFixture::TearDown()
{
    game.reset();
}
