#ifndef WORLDMAPPAINTER_H
#define WORLDMAPPAINTER_H

#include <vector>

#include <SFML/Graphics/Image.hpp>

// Paints the world map picture from a land mask.
//
// Every pixel obeys one rule, so that a program can tell land from sea by colour alone:
// a pixel is sea exactly when its blue is greater than both its red and its green;
// every other pixel is land. Sea is drawn in blues, land in greens, browns, greys and
// snow whose blue stays below the larger of red and green.
//
// The picture is a pure function of the mask: no clock, no global random generator.
class WorldMapPainter
{
public:
    // land holds width * height entries, row by row from the top left corner.
    static sf::Image paint(const std::vector<bool>& land, unsigned width, unsigned height);

    // The classification rule described above.
    static bool isSeaColour(const sf::Color& c);
};

#endif
