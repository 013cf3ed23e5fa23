#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Glyph.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

#include <vector>

#include "OverlapGrid.h"

namespace gui {

class Appearance;
class Font;
class PictureTiles;
class RenderCache;
class TextLayout;
class Widget;

// Draws every desktop. Each shown top-level widget keeps its drawing in a RenderCache: the part of
// it that can show on the target, painted again only where something changed.
//
// Building walks the tree in painting order and sorts what each widget draws (a rectangle, a text, a
// picture) into a (layer, texture) batch: it joins the lowest layer that keeps it above everything
// drawn before it that it overlaps, anywhere in the window. So wherever two quads overlap they are
// drawn in painting order, whatever else the window holds, and a whole window usually needs one batch
// of plain quads plus one per font page or picture tile. A build for damaged parts keeps only what
// touches a part and skips branches that cannot reach one: what it keeps overlaps in the same order.
class Renderer {
public:
  void Display(sf::RenderTarget& target);
  // Builds the geometry of a top-level widget for the cache's region: all of it, or only what
  // touches `parts` (window coordinates) when given. Also used by tests and benchmarks.
  void Build(const Widget& root, RenderCache& cache, const std::vector<sf::IntRect>* parts = nullptr);

  // Called from Widget::Draw; coordinates are relative to the widget being drawn.
  void DrawRect(const sf::FloatRect& rect, sf::Color color);
  // Background and border of `look`.
  void DrawFrame(const sf::FloatRect& rect, const Appearance& look);
  void DrawText(const TextLayout& layout, const sf::Vector2f& origin, sf::Color color);
  // A picture at its own size with its top left corner at `position`.
  void DrawPicture(PictureTiles& picture, const sf::Vector2f& position);

private:
  struct Position {
    int layer = 0;
    int slot = 0;
    bool operator<(const Position& other) const {
      return layer != other.layer ? layer < other.layer : slot < other.slot;
    }
    bool operator==(const Position& other) const { return layer == other.layer && slot == other.slot; }
  };
  struct FontSlot {
    const Font* font;
    unsigned size;
    int slot;
    std::vector<const sf::Glyph*> ascii;  // glyph lookups of this build
  };

  // Brings the cache of a shown top-level widget up to date and draws it.
  void DrawTopLevel(const Widget& widget, RenderCache& cache, sf::RenderTarget& target);
  void DrawWidget(const Widget& widget, const sf::Vector2f& offset, const sf::FloatRect& clip);
  // Reserves a place above everything drawn so far that overlaps `rect`, for something drawn with `slot`.
  Position Reserve(int slot, const sf::FloatRect& rect);
  std::vector<sf::Vertex>& Place(int slot, const sf::FloatRect& rect, const sf::Texture* texture, const Font* font,
                                 unsigned fontSize);
  // Whether a build for parts keeps something covering `rect`.
  bool Kept(const sf::FloatRect& rect) const;
  // Adds the part of `rect` inside the clip, if a build for parts keeps it; false when nothing was added.
  bool AddQuad(std::vector<sf::Vertex>& vertices, sf::FloatRect rect, sf::FloatRect texture, sf::Color color) const;
  FontSlot& SlotOf(const Font* font, unsigned size);
  int SlotOf(const PictureTiles* picture);

  RenderCache* m_cache = nullptr;
  sf::Vector2f m_offset;
  sf::FloatRect m_clip;
  OverlapGrid<Position> m_drawn;  // everything placed so far in this build, and where it went
  // The last rectangle filed in m_drawn, and its place; m_lastRect is empty before the first.
  sf::FloatRect m_lastRect;
  Position m_lastPosition;
  std::vector<sf::Vertex> m_glyphs;   // a text's quads, before it has its place
  std::vector<FontSlot> m_fonts;
  std::vector<PictureTiles*> m_pictures;
  // A build for parts: the parts and the rectangle around them; null for a whole build.
  const std::vector<sf::IntRect>* m_parts = nullptr;
  sf::FloatRect m_partsBounds;
  float m_inkMargin = 0.f;
  unsigned long m_build = 0;  // numbers the builds, for the picture tiles they use
  std::vector<sf::IntRect> m_damage;
};

}  // namespace gui
