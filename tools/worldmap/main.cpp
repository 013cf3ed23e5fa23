// Writes the world map picture. Land is taken from the game's own land test, pixel by pixel,
// so the picture always agrees with where objects are placed.
//
//     make_worldmap [output.png]        (default: worldmap.png)
#include <iostream>
#include <string>
#include <vector>

#include "Object.h"
#include "WorldMapPainter.h"

int main(int argc, char** argv)
{
    if (argc > 2)
    {
        std::cerr << "usage: make_worldmap [output.png]\n";
        return 2;
    }
    const std::string output = argc == 2 ? argv[1] : "worldmap.png";
    const unsigned width = 490;
    const unsigned height = 240;

    std::vector<bool> land(width * height);
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            land[y * width + x] = Object::onLand(static_cast<float>(x), static_cast<float>(y));

    const sf::Image image = WorldMapPainter::paint(land, width, height);
    if (!image.saveToFile(output))
    {
        std::cerr << "make_worldmap: cannot write " << output << "\n";
        return 1;
    }
    return 0;
}
