#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Glyph.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

#include <vector>

namespace gui {

class Appearance;
class Font;
class RenderCache;
class TextLayout;
class Widget;

// Draws every desktop. Each shown top-level widget keeps its geometry in a RenderCache, rebuilt only
// when something in it changed. Building walks the tree in painting order and sorts each quad into a
// (layer, texture) batch: a quad joins the lowest layer that keeps it above everything it overlaps,
// so a whole window usually needs one batch of plain quads plus one per font page or picture.
class Renderer {
public:
  void Display(sf::RenderTarget& target);
  // Builds the geometry of a top-level widget (also used by tests and benchmarks).
  void Build(const Widget& root, RenderCache& cache);

  // Called from Widget::Draw; coordinates are relative to the widget being drawn.
  void DrawRect(const sf::FloatRect& rect, sf::Color color);
  // Background and border of `look`.
  void DrawFrame(const sf::FloatRect& rect, const Appearance& look);
  void DrawText(const TextLayout& layout, const sf::Vector2f& origin, sf::Color color);
  void DrawTexture(const sf::Texture& texture, const sf::FloatRect& rect);

private:
  struct Position {
    int layer = 0;
    int slot = 0;
    bool operator<(const Position& other) const {
      return layer != other.layer ? layer < other.layer : slot < other.slot;
    }
  };
  struct Placed {
    sf::FloatRect rect;
    Position position;
  };
  struct FontSlot {
    const Font* font;
    unsigned size;
    int slot;
    std::vector<const sf::Glyph*> ascii;  // glyph lookups of this build
  };

  Position DrawWidget(const Widget& widget, const sf::Vector2f& offset, Position floor, const sf::FloatRect& clip);
  // Reserves a place above `m_current` for something drawn with `slot` and covering `rect`.
  std::vector<sf::Vertex>& Place(int slot, const sf::FloatRect& rect, const sf::Texture* texture, const Font* font,
                                 unsigned fontSize);
  void AddQuad(std::vector<sf::Vertex>& vertices, sf::FloatRect rect, sf::FloatRect texture, sf::Color color) const;
  FontSlot& SlotOf(const Font* font, unsigned size);
  int SlotOf(const sf::Texture* texture);

  RenderCache* m_cache = nullptr;
  sf::Vector2f m_offset;
  sf::FloatRect m_clip;
  Position m_current;
  std::vector<Placed> m_placed;  // the own quads of the widgets being drawn, innermost last
  std::vector<FontSlot> m_fonts;
  std::vector<const sf::Texture*> m_textures;
};

}  // namespace gui
