// The start-up sequence as main runs it: what stands after it, and the order of its random draws.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sstream>

#include <SFML/Audio/Music.hpp>
#include <SFML/System/Err.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <unistd.h>

#include <gtest/gtest.h>

#include "GameStartup.h"

#include "BarButton.h"
#include "CreateBar.h"
#include "Eventfulness.h"
#include "FileStandIn.h"
#include "GameFixture.h"
#include "Glob.h"
#include "MashWindow.h"
#include "NotificationBar.h"
#include "Object.h"
#include "Player.h"
#include "Render.h"
#include "RogueWindow.h"
#include "Stat.h"
#include "StreamCapture.h"
#include "World.h"
#include "WorldWindow.h"

namespace
{
// The constructor's placement: two draws per try, the second giving x, until the point is on land.
sf::Vector2f replayPlacement()
{
    for (;;)
    {
        int r1 = rand();
        int r2 = rand();
        sf::Vector2f p(static_cast<float>(r2 % 490), static_cast<float>(r1 % 240));
        if (Object::onLand(p.x, p.y))
            return p;
    }
}

std::string fileAsFed(const std::string& path)
{
    std::ifstream in(path.c_str());
    std::string text;
    std::string line;
    while (in.good())
    {
        std::getline(in, line);
        text += line + "\n";
    }
    return text;
}
}

using StartupTest = GameFixture;

TEST_F(StartupTest, LeavesTheGameReadyToPlay)
{
    Eventfulness* hub = game->hub;
    ASSERT_NE(hub->world, nullptr);
    ASSERT_NE(hub->notificationBar, nullptr);
    ASSERT_NE(hub->createBar, nullptr);
    ASSERT_NE(hub->worldWindow, nullptr);
    ASSERT_NE(hub->mashWindow, nullptr);
    ASSERT_NE(hub->rogueWindow, nullptr);
    ASSERT_NE(hub->stat, nullptr);
    EXPECT_EQ(hub->render, game->render);
    EXPECT_EQ(glob->screenWidth, 1024);
    EXPECT_EQ(glob->screenHeight, 768);
    EXPECT_EQ(game->render->window.getSize(), sf::Vector2u(1024, 768));

    ASSERT_EQ(game->world->players.size(), 3u);
    EXPECT_TRUE(game->world->players[0]->human);
    EXPECT_FALSE(game->world->players[1]->human);
    EXPECT_FALSE(game->world->players[2]->human);
    EXPECT_EQ(game->world->objects.size(), 3u);

    ASSERT_EQ(hub->createBar->buttons.size(), 1u);
    BarButton* marker = hub->createBar->buttons[0];
    EXPECT_EQ(marker->index, 0);
    EXPECT_EQ(marker->button->GetLabel(), "~new");
    EXPECT_EQ(marker->templateObject->name, "~new");
    ASSERT_EQ(marker->templateObject->components.size(), 1u);
    EXPECT_EQ(marker->templateObject->components[0]->type, NewMarker);

    EXPECT_TRUE(hub->notificationBar->buttons.empty());
    EXPECT_TRUE(hub->mashWindow->active);
    EXPECT_TRUE(hub->mashWindow->window->IsGloballyVisible());
    EXPECT_EQ(hub->mashWindow->label->GetText(), "");
    EXPECT_FALSE(hub->rogueWindow->window->IsGloballyVisible());

    // The six windows are on the desktop.
    EXPECT_EQ(game->render->desktop.GetWidgets().size(), 6u);

    // Frames run without any game work: the world stays where it is.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(game->frame());
    EXPECT_EQ(game->world->players[0]->risk, 100);
    EXPECT_EQ(hub->mashWindow->text, "");
}

// The window is placed in the middle of the desktop (at its corner when the desktop is not larger),
// so that all of it is on the screen, whatever the window library would have chosen.
TEST_F(StartupTest, OpensItsWindowInTheMiddleOfTheScreen)
{
    sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    sf::Vector2i middle(std::max(0, (static_cast<int>(desktop.width) - 1024) / 2),
                        std::max(0, (static_cast<int>(desktop.height) - 768) / 2));
    EXPECT_EQ(game->render->window.getPosition(), middle);
    // It stays there once frames run.
    for (int i = 0; i < 3; ++i)
        game->frame();
    EXPECT_EQ(game->render->window.getPosition(), middle);
}

TEST_F(StartupTest, DrawsInTheOrderTheGameIsBuilt)
{
    // The fixture seeded with seed() and built the game: the generator stands right after the
    // last draw of start-up. Replay every draw of start-up from the seed.
    int gameNext = rand();
    srand(seed());
    std::vector<sf::Vector2f> templates[3];
    sf::Vector2f lairs[3];
    for (int p = 0; p < 3; ++p)
    {
        for (int t = 0; t < 14; ++t)
            templates[p].push_back(replayPlacement());
        lairs[p] = replayPlacement();
    }
    sf::Vector2f marker = replayPlacement();
    std::vector<int> table;
    for (int i = 0; i < 40; ++i)
        table.push_back(i);
    for (int k = 1; k < 40; ++k)
        std::swap(table[k], table[rand() % (k + 1)]);
    int firstFile = rand() % 37;
    int next = rand();

    for (int p = 0; p < 3; ++p)
    {
        Player* player = game->world->players[p];
        ASSERT_EQ(player->templates.size(), 14u);
        for (int t = 0; t < 14; ++t)
            EXPECT_EQ(player->templates[t]->position, templates[p][t]) << "player " << p << " template " << t;
    }
    int p = 0;
    for (Object* lair : game->world->objects)
    {
        EXPECT_EQ(lair->position, lairs[p]) << "lair " << p;
        ++p;
    }
    EXPECT_EQ(game->hub->createBar->buttons[0]->templateObject->position, marker);
    EXPECT_EQ(game->hub->rogueWindow->randomTable, table);
    const mashtextgen& feeder = game->hub->mashWindow->textGen;
    EXPECT_EQ(feeder.pos, 0u);
    EXPECT_EQ(feeder.buffer, fileAsFed(feeder.files[firstFile]));
    // Nothing else drew: the first map and the other windows draw nothing.
    EXPECT_EQ(gameNext, next);
}

TEST(MusicTest, StaysSilentWithoutDeviceOrFile)
{
    // Keep SFML's own complaints (there may be no sound device here) out of the test output.
    std::ostringstream complaints;
    std::streambuf* errors = sf::err().rdbuf(complaints.rdbuf());
    {
        ASSERT_EQ(chdir(GAME_PROJECT_ROOT), 0);
        sf::Music music;
        testing::internal::CaptureStderr();
        startMusic(music, "Failed to open the audio device\n");
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(music.getStatus(), sf::SoundSource::Stopped);
        EXPECT_EQ(music.getDuration(), sf::Time::Zero) << "the file is not even opened";
        EXPECT_EQ(said, "No usable sound device: the game runs without music.\n");
    }
    {
        ASSERT_EQ(chdir("/"), 0);
        sf::Music music;
        startMusic(music, "");
        EXPECT_EQ(music.getStatus(), sf::SoundSource::Stopped);
        EXPECT_EQ(music.getDuration(), sf::Time::Zero);
    }
    sf::err().rdbuf(errors);
}

TEST(MusicTest, AnythingButARegularFileIsAMissingFile)
{
    // A pipe in its place would block start-up for good, a directory would send SFML's loader
    // spinning. Whatever stands there, the error stream says what SFML itself says for a missing
    // music file, and nothing plays.
    char folderTemplate[] = "/tmp/music-kind-XXXXXX";
    const std::string folder = mkdtemp(folderTemplate);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    StreamCapture deviceComplaints(sf::err()); // there may be no sound device here
    sf::Music music;
    std::string sfmlSays;
    {
        StreamCapture errors(sf::err());
        EXPECT_FALSE(music.openFromFile("Cobaltfen.ogg"));
        sfmlSays = errors.text();
    }
    ASSERT_NE(sfmlSays, "");
    for (FileStandIn::Kind kind : FileStandIn::unreadableKinds())
    {
        SCOPED_TRACE(FileStandIn::name(kind));
        FileStandIn::make("Cobaltfen.ogg", kind);
        {
            StreamCapture errors(sf::err());
            startMusic(music, "");
            EXPECT_EQ(errors.text(), sfmlSays);
        }
        EXPECT_EQ(music.getStatus(), sf::SoundSource::Stopped);
        EXPECT_EQ(music.getDuration(), sf::Time::Zero);
        std::error_code ignored;
        std::filesystem::remove("Cobaltfen.ogg", ignored);
    }
    ASSERT_EQ(chdir("/"), 0);
    std::filesystem::remove_all(folder);
}
