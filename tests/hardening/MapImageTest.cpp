// The world map picture: object positions are pixels of a 490 x 240 map. A picture of another
// size is still shown under the labels, with one line on the error stream saying that objects
// will not stand on its land; a frame with it draws. Anything but a regular file in its place is
// a missing picture.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Err.hpp>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Eventfulness.h"
#include "FileStandIn.h"
#include "GameSession.h"
#include "Glob.h"
#include "StreamCapture.h"
#include "WorldWindow.h"

namespace
{
int lineCount(const std::string& text)
{
    int n = 0;
    for (char c : text)
        n += c == '\n';
    return n;
}

// The lines of text that name the file, each with its line feed.
std::string linesAbout(const std::string& file, const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    std::string found;
    while (std::getline(lines, line))
    {
        if (line.find(file) != std::string::npos)
            found += line + "\n";
    }
    return found;
}
}

TEST(MapImageTest, PicturesOfAnotherSizeAreShownWithOneWarning)
{
    struct Case
    {
        unsigned width;
        unsigned height;
        bool mapSized;
    };
    const Case cases[] = {{490, 240, true}, {2450, 1200, false}, {10, 10, false}, {240, 490, false}};
    char folderTemplate[] = "/tmp/map-image-XXXXXX";
    const std::string folder = mkdtemp(folderTemplate);
    // The theme comes along, so that the map is the only thing to speak of.
    std::filesystem::create_directory(folder + "/Themes");
    std::filesystem::copy_file(std::string(GAME_PROJECT_ROOT) + "/Themes/Cobaltfen.theme",
                               folder + "/Themes/Cobaltfen.theme");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        sf::Image picture;
        picture.create(c.width, c.height, sf::Color(20, 60, 140));
        ASSERT_TRUE(picture.saveToFile(folder + "/worldmap.png"));

        StreamCapture errors(std::cerr);
        GameSession game(1u, folder);
        const std::string said = errors.text();
        WorldWindow* map = glob->events->worldWindow;
        game.layout();
        EXPECT_EQ(map->image->GetRequisition(), sf::Vector2f(static_cast<float>(c.width), static_cast<float>(c.height)));
        if (c.mapSized)
        {
            EXPECT_EQ(said, "");
        }
        else
        {
            EXPECT_EQ(lineCount(said), 1) << said;
            EXPECT_NE(said.find("worldmap.png is " + std::to_string(c.width) + " x " + std::to_string(c.height) +
                                " pixels, not 490 x 240"),
                      std::string::npos)
                << said;
        }
        EXPECT_TRUE(game.frame());
    }
    std::filesystem::remove_all(folder);
}

TEST(MapImageTest, AnythingButARegularFileIsAMissingPicture)
{
    // A pipe in its place would block start-up for good. Whatever stands there, the error stream
    // says what SFML itself says for a missing picture; a link to a picture still shows it.
    char folderTemplate[] = "/tmp/map-kind-XXXXXX";
    const std::string folder = mkdtemp(folderTemplate);
    std::filesystem::create_directory(folder + "/Themes");
    std::filesystem::copy_file(std::string(GAME_PROJECT_ROOT) + "/Themes/Cobaltfen.theme",
                               folder + "/Themes/Cobaltfen.theme");
    ASSERT_EQ(chdir(folder.c_str()), 0);
    std::string sfmlSays;
    {
        StreamCapture errors(sf::err());
        sf::Image missing;
        EXPECT_FALSE(missing.loadFromFile("worldmap.png"));
        sfmlSays = errors.text();
    }
    ASSERT_NE(sfmlSays, "");
    sf::Image picture;
    picture.create(490, 240, sf::Color(20, 60, 140));
    ASSERT_TRUE(picture.saveToFile(folder + "/picture.png"));
    std::ifstream pictureFile(folder + "/picture.png", std::ios::binary);
    const std::string pictureBytes((std::istreambuf_iterator<char>(pictureFile)), std::istreambuf_iterator<char>());

    for (FileStandIn::Kind kind : FileStandIn::allKinds())
    {
        SCOPED_TRACE(FileStandIn::name(kind));
        const std::string path = folder + "/worldmap.png";
        FileStandIn::make(path, kind, pictureBytes);
        {
            StreamCapture errors(sf::err());
            GameSession game(1u, folder);
            // The graphics layer may add lines of its own when the window opens.
            const std::string said = linesAbout("worldmap.png", errors.text());
            game.layout();
            const bool readable = FileStandIn::readable(kind);
            EXPECT_EQ(glob->events->worldWindow->image->GetRequisition(),
                      readable ? sf::Vector2f(490.f, 240.f) : sf::Vector2f(0.f, 0.f));
            EXPECT_EQ(said, readable ? "" : sfmlSays);
            EXPECT_TRUE(game.frame());
        }
        std::filesystem::remove(path);
        std::filesystem::remove(path + ".target");
    }
    std::filesystem::remove_all(folder);
}
