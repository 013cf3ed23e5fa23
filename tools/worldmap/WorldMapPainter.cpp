/*
 * Turns a land mask into a map picture in which a pixel's colour alone says whether it is land or
 * sea. paint first builds two chamfer distance fields, one to the nearest sea pixel and one to the
 * nearest land pixel, and a relief field from fractal value noise. It then colours each land pixel
 * from height, moisture, forest and grain noise, and each sea pixel from a depth taken from its
 * distance to land. Beach, surf and grid lines go on top, and every colour passes through settle
 * last. All noise comes from an integer hash of lattice points with fixed seeds, so the same mask
 * always gives the same picture.
 */
#include "WorldMapPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{

struct Rgb
{
    float r, g, b;
};

// Linear blend: t = 0 gives a, t = 1 gives b, and t = 0.5 gives the midpoint, so (0,0,0) and
// (100,200,50) give (50,100,25).
Rgb mix(Rgb a, Rgb b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scaled(Rgb c, float k)
{
    return {c.r * k, c.g * k, c.b * k};
}

float clamp01(float v)
{
    return std::min(1.0f, std::max(0.0f, v));
}

// Hermite ease between the edges, clamped, so the result is 0 below edge0 and 1 above edge1, with
// zero slope at both ends.
float smoothstep(float edge0, float edge1, float v)
{
    float t = clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

// Integer hash of a lattice point: the same picture on every run.
std::uint32_t hash(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// The top 24 bits of the hash over 2^24 - 1 give a value in 0..1 inclusive.
float lattice(int x, int y, std::uint32_t seed)
{
    return static_cast<float>(hash(x, y, seed) >> 8) / 16777215.0f;
}

// Bilinear blend of the four surrounding lattice values, with the fractions eased by smoothstep so
// the gradient has no kinks at cell edges; the result stays in 0..1.
float valueNoise(float x, float y, std::uint32_t seed)
{
    int x0 = static_cast<int>(std::floor(x));
    int y0 = static_cast<int>(std::floor(y));
    float fx = smoothstep(0.0f, 1.0f, x - static_cast<float>(x0));
    float fy = smoothstep(0.0f, 1.0f, y - static_cast<float>(y0));
    float top = lattice(x0, y0, seed) + (lattice(x0 + 1, y0, seed) - lattice(x0, y0, seed)) * fx;
    float bottom = lattice(x0, y0 + 1, seed) + (lattice(x0 + 1, y0 + 1, seed) - lattice(x0, y0 + 1, seed)) * fx;
    return top + (bottom - top) * fy;
}

// Fractal noise in 0..1: octaves of value noise, each twice as fine and half as strong.
float fractalNoise(float x, float y, std::uint32_t seed, int octaves)
{
    float sum = 0.0f;
    float amplitude = 1.0f;
    float total = 0.0f;
    for (int i = 0; i < octaves; ++i)
    {
        // Each octave gets its own seed, offset by 101, so the layers do not repeat each other's
        // pattern at doubled scale.
        sum += valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101u) * amplitude;
        total += amplitude;
        amplitude *= 0.5f;
        x *= 2.0f;
        y *= 2.0f;
    }
    // Dividing by the summed weights keeps the result in 0..1; for 5 octaves total is 1 + 0.5 +
    // 0.25 + 0.125 + 0.0625 = 1.9375.
    return sum / total;
}

// Distance in pixels from every pixel to the nearest pixel whose land flag equals target
// (0 on such pixels), by a two-pass chamfer sweep with diagonal steps of sqrt(2).
std::vector<float> distanceTo(const std::vector<bool>& land, unsigned width, unsigned height, bool target)
{
    // Stands for unreached; if no pixel matches target, every distance stays at about this value.
    const float far = 1.0e6f;
    const float straight = 1.0f;
    const float diagonal = 1.41421356f;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    std::vector<float> d(land.size());
    for (std::size_t i = 0; i < land.size(); ++i)
        d[i] = land[i] == target ? 0.0f : far;

    auto relax = [&](int x, int y, int nx, int ny, float step) {
        if (nx < 0 || ny < 0 || nx >= w || ny >= h)
            return;
        float& here = d[static_cast<std::size_t>(y * w + x)];
        here = std::min(here, d[static_cast<std::size_t>(ny * w + nx)] + step);
    };
    // The forward pass takes neighbours above and to the left, and the backward pass those below
    // and to the right. Together they reach every direction, so a pixel two steps right of a
    // target gets 2 and a diagonal neighbour gets 1.414.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            relax(x, y, x - 1, y, straight);
            relax(x, y, x - 1, y - 1, diagonal);
            relax(x, y, x, y - 1, straight);
            relax(x, y, x + 1, y - 1, diagonal);
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x)
        {
            relax(x, y, x + 1, y, straight);
            relax(x, y, x + 1, y + 1, diagonal);
            relax(x, y, x, y + 1, straight);
            relax(x, y, x - 1, y + 1, diagonal);
        }
    return d;
}

sf::Uint8 toByte(float v)
{
    return static_cast<sf::Uint8>(std::lround(std::min(255.0f, std::max(0.0f, v))));
}

// Rounds a colour to bytes and keeps it clearly on its side of the land/sea rule.
sf::Color settle(Rgb c, bool sea)
{
    // Gap in byte steps that keeps blue clearly above or below the larger of red and green. For
    // example, snow (240,240,236) on land has top 240, so blue drops to 232.
    const int margin = 8;
    int r = toByte(c.r);
    int g = toByte(c.g);
    int b = toByte(c.b);
    int top = std::max(r, g);
    // A sea colour such as (200,230,235) has blue under 238, so blue rises to 238. If top is above
    // 247, blue stops at 255 and red and green are pulled down to 247, so blue still leads.
    if (sea && b < top + margin)
    {
        b = std::min(255, top + margin);
        r = std::min(r, b - margin);
        g = std::min(g, b - margin);
    }
    if (!sea && b > top - margin)
    {
        // Raising red to at least margin keeps top - margin from going below zero for very dark
        // land.
        if (top < margin)
        {
            r = std::max(r, margin);
            top = std::max(r, g);
        }
        b = top - margin;
    }
    return sf::Color(static_cast<sf::Uint8>(r), static_cast<sf::Uint8>(g), static_cast<sf::Uint8>(b));
}

// Land colour by height (0 at the coast, about 1 on the highest peaks) and moisture.
Rgb landColour(float height, float moisture, float forest)
{
    const Rgb lushLowland{96, 158, 66};
    const Rgb dryLowland{172, 166, 92};
    const Rgb forestGreen{44, 102, 46};
    const Rgb upland{92, 128, 58};
    const Rgb olive{126, 124, 70};
    const Rgb brown{136, 104, 68};
    const Rgb rock{122, 110, 100};
    const Rgb snow{240, 240, 236};

    // Above a moisture of about 0.72 the lowland is fully dry; below 0.5 it is fully lush.
    Rgb lowland = mix(lushLowland, dryLowland, smoothstep(0.5f, 0.72f, moisture));
    Rgb c;
    // Height bands blend into each other at 0.35, 0.55, 0.7 and 0.84. From 0.84 up to 0.95 the
    // colour is pure rock, and the snow share then grows to at most 75%.
    if (height < 0.35f)
        c = mix(lowland, upland, height / 0.35f);
    else if (height < 0.55f)
        c = mix(upland, olive, (height - 0.35f) / 0.2f);
    else if (height < 0.7f)
        c = mix(olive, brown, (height - 0.55f) / 0.15f);
    else if (height < 0.84f)
        c = mix(brown, rock, (height - 0.7f) / 0.14f);
    else
        c = mix(rock, snow, 0.75f * smoothstep(0.95f, 1.2f, height));

    // Woods on the lower slopes, with soft edges.
    float woods = smoothstep(0.56f, 0.64f, forest) * (1.0f - smoothstep(0.5f, 0.62f, height));
    return mix(c, forestGreen, woods * 0.8f);
}

Rgb seaColour(float depth)
{
    const Rgb shallow{104, 176, 212};
    const Rgb middle{42, 104, 168};
    const Rgb deep{16, 40, 96};
    const Rgb abyss{10, 26, 74};
    // Depth runs from 0 at the shore to 1 in open water; the bands meet at 0.3 and 0.7, so each
    // colour edge is continuous.
    if (depth < 0.3f)
        return mix(shallow, middle, depth / 0.3f);
    if (depth < 0.7f)
        return mix(middle, deep, (depth - 0.3f) / 0.4f);
    return mix(deep, abyss, (depth - 0.7f) / 0.3f);
}

} // namespace

bool WorldMapPainter::isSeaColour(const sf::Color& c)
{
    // Blue must be strictly greater than both: (10,10,10) counts as land, and so does (0,50,50).
    return c.b > c.r && c.b > c.g;
}

sf::Image WorldMapPainter::paint(const std::vector<bool>& land, unsigned width, unsigned height)
{
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // Distance to sea drives the coastal fade and the beach. Distance to land drives sea depth and
    // surf.
    const std::vector<float> toSea = distanceTo(land, width, height, false);
    const std::vector<float> toLand = distanceTo(land, width, height, true);
    auto at = [w](int x, int y) { return static_cast<std::size_t>(y * w + x); };

    // Relief everywhere from noise; the land's height is that relief, held low along the coast.
    // Shading follows the relief alone, so the straight coasts cast no ridges inland.
    std::vector<float> relief(land.size(), 0.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            float n = fractalNoise(static_cast<float>(x) / 34.0f, static_cast<float>(y) / 34.0f, 11u, 5);
            // With n in 0..1, relief spans 0.15..1.6 and grows faster at high n; for n = 0.5 it is
            // 0.15 + 0.3125 + 0.1 = 0.5625.
            relief[at(x, y)] = 0.15f + 1.25f * n * n + 0.2f * n;
        }

    sf::Image image;
    image.create(width, height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            float fx = static_cast<float>(x);
            float fy = static_cast<float>(y);
            // A fine texture in about -0.5..0.5; it scales land brightness by up to 4% and sea by
            // up to 2.5%.
            float grain = fractalNoise(fx / 2.0f, fy / 2.0f, 97u, 2) - 0.5f;
            if (land[at(x, y)])
            {
                float coast = toSea[at(x, y)];
                // Rises from 0 at the water towards 1 inland: about 0.15 one pixel from the sea,
                // 0.63 at six pixels. It flattens both height and shading near coasts.
                float inland = 1.0f - std::exp(-coast / 6.0f);
                // Central differences, clamped at the image edges. Relief rising towards the right
                // or downwards brightens a pixel; light is held within 0.72..1.3.
                float hx = relief[at(std::min(w - 1, x + 1), y)] - relief[at(std::max(0, x - 1), y)];
                float hy = relief[at(x, std::min(h - 1, y + 1))] - relief[at(x, std::max(0, y - 1))];
                float light = std::min(1.3f, std::max(0.72f, 1.0f + 2.6f * inland * (hx + hy)));
                float moisture = fractalNoise(fx / 60.0f, fy / 60.0f, 23u, 4);
                float forest = fractalNoise(fx / 8.0f, fy / 8.0f, 31u, 3);
                Rgb c = landColour(inland * relief[at(x, y)], moisture, forest);
                c = scaled(c, light * (1.0f + 0.08f * grain));
                // A pale beach along the water.
                const Rgb sand{230, 214, 160};
                // Pixels next to the sea in a straight line (distance 1) are pure sand.
                // Diagonal-only neighbours (1.414) and those at distance 2 get a 55% sand blend.
                if (coast <= 1.0f)
                    c = sand;
                else if (coast < 2.5f)
                    c = mix(sand, c, 0.55f);
                image.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), settle(c, false));
            }
            else
            {
                float shore = toLand[at(x, y)];
                float wobble = (fractalNoise(fx / 12.0f, fy / 12.0f, 41u, 3) - 0.5f) * 8.0f;
                // For shore 18 with no wobble, (18 - 1) / 34 = 0.5, and 0.5^0.7 is about 0.616,
                // which falls in the middle-to-deep band. The exponent below 1 deepens the water
                // quickly near the coast.
                float depth = std::pow(clamp01((shore + wobble - 1.0f) / 34.0f), 0.7f);
                Rgb c = scaled(seaColour(depth), 1.0f + 0.05f * grain);
                // Surf right at the shore.
                const Rgb surf{196, 226, 242};
                if (shore <= 1.0f)
                    c = mix(c, surf, 0.75f);
                else if (shore < 2.5f)
                    c = mix(c, surf, 0.3f);
                // Faint meridians and parallels over open water.
                else if (x % 35 == 17 || y % 30 == 14)
                    c = mix(c, Rgb{150, 196, 236}, 0.13f);
                // settle is needed here because surf and grid blends can lift red or green close
                // to blue.
                image.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), settle(c, true));
            }
        }
    return image;
}
