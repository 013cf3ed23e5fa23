// The world map picture: object positions are pixels of a 490 x 240 map. A picture of another
// size is still shown under the labels, with one line on the error stream saying that objects
// will not stand on its land; a frame with it draws.
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Eventfulness.h"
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
