#ifndef GAME_FIXTURE_H
#define GAME_FIXTURE_H

#include <memory>

#include <gtest/gtest.h>

#include "GameSession.h"

// A fresh game per test, built by the real start-up sequence with a fixed seed.
class GameFixture : public ::testing::Test
{
protected:
    static const unsigned defaultSeed = 20261214u;

    void SetUp() override;
    void TearDown() override;
    // The seed of the game a test gets; override to replay other draws.
    virtual unsigned seed() const { return defaultSeed; }

    std::unique_ptr<GameSession> game;
};

#endif
