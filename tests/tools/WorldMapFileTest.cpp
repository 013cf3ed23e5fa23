// The committed worldmap.png must show land exactly where the world places objects.
// Colour rule for the picture: a pixel is sea when its blue is greater than both its red
// and its green, land otherwise.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include "Object.h"

namespace
{

const std::string committedMap = std::string(PROJECT_DIR) + "/worldmap.png";

// E.g. rgb (10, 20, 200) is sea, while (100, 100, 100) is land because its blue is not greater.
bool looksLikeSea(const sf::Color& c)
{
    return c.b > c.r && c.b > c.g;
}

class CommittedWorldMap : public ::testing::Test
{
protected:
    // The image is loaded once for the whole suite, and the result is kept so that each test's
    // SetUp can fail with the path.
    static void SetUpTestSuite()
    {
        loaded = image.loadFromFile(committedMap);
    }

    void SetUp() override
    {
        ASSERT_TRUE(loaded) << "cannot load " << committedMap;
    }

    static sf::Image image;
    static bool loaded;
};

sf::Image CommittedWorldMap::image;
bool CommittedWorldMap::loaded = false;

TEST_F(CommittedWorldMap, IsTheSizeOfTheMap)
{
    EXPECT_EQ(image.getSize().x, 490u);
    EXPECT_EQ(image.getSize().y, 240u);
}

TEST_F(CommittedWorldMap, EveryPixelAgreesWithTheLandTest)
{
    // Asserting the size first keeps getPixel in range for the fixed 490 x 240 loops.
    ASSERT_EQ(image.getSize(), sf::Vector2u(490, 240));
    int mismatches = 0;
    int land = 0;
    for (unsigned y = 0; y < 240; ++y)
        for (unsigned x = 0; x < 490; ++x)
        {
            const sf::Color c = image.getPixel(x, y);
            const bool drawnAsLand = !looksLikeSea(c);
            // Each pixel is checked at its integer corner, the same points the Land tests count.
            const bool isLand = Object::onLand(static_cast<float>(x), static_cast<float>(y));
            land += drawnAsLand ? 1 : 0;
            // Every mismatch is counted, but only the first ten are reported; the opacity check
            // below adds to the same counter.
            if (drawnAsLand != isLand && ++mismatches <= 10)
                ADD_FAILURE() << "(" << x << ", " << y << ") is " << (isLand ? "land" : "sea") << " but drawn as "
                              << (drawnAsLand ? "land" : "sea") << ": rgb " << int(c.r) << " " << int(c.g) << " "
                              << int(c.b);
            // A pixel that is not fully opaque counts as a mismatch too.
            if (c.a != 255 && ++mismatches <= 10)
                ADD_FAILURE() << "(" << x << ", " << y << ") is not opaque";
        }
    EXPECT_EQ(mismatches, 0);
    // The 21 land rectangles cover 38,245 whole map pixels.
    EXPECT_EQ(land, 38245);
}

TEST_F(CommittedWorldMap, CoastsAndCornersFallOnTheRightSide)
{
    struct Case
    {
        unsigned x, y;
        bool land;
    };
    // Points just inside and just outside coasts, e.g. (30, 38) is land but (29, 38) and (30, 37)
    // are sea, and the four corners are all sea.
    const Case cases[] = {
        {30, 38, true},  {29, 38, false},  {30, 37, false},  {175, 57, true}, {176, 57, false},
        {489, 65, true}, {489, 66, false}, {487, 28, true},  {488, 28, false}, {158, 239, true},
        {0, 0, false},   {489, 239, false}, {0, 239, false}, {489, 0, false},
    };
    ASSERT_EQ(image.getSize(), sf::Vector2u(490, 240));
    for (const Case& c : cases)
        EXPECT_EQ(!looksLikeSea(image.getPixel(c.x, c.y)), c.land) << "at (" << c.x << ", " << c.y << ")";
}

TEST(WorldMapTool, RegeneratesTheCommittedMapExactly)
{
    const std::filesystem::path fresh =
        std::filesystem::temp_directory_path() / ("worldmap-" + std::to_string(getpid()) + ".png");
    // Both paths are quoted so that spaces in them survive the shell.
    const std::string command = std::string("\"") + WORLDMAP_TOOL + "\" \"" + fresh.string() + "\"";
    // std::system returns 0 when the tool exits successfully.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    sf::Image made;
    sf::Image committed;
    // The fresh file is removed before the ASSERT, so it is cleaned up even when loading failed.
    const bool madeLoaded = made.loadFromFile(fresh.string());
    std::filesystem::remove(fresh);
    ASSERT_TRUE(madeLoaded);
    ASSERT_TRUE(committed.loadFromFile(committedMap));
    ASSERT_EQ(made.getSize(), committed.getSize());

    int differing = 0;
    for (unsigned y = 0; y < made.getSize().y; ++y)
        for (unsigned x = 0; x < made.getSize().x; ++x)
            if (made.getPixel(x, y) != committed.getPixel(x, y) && ++differing <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") differs from the committed map";
    EXPECT_EQ(differing, 0) << "run make_worldmap in the project root to refresh worldmap.png";
}

} // namespace
