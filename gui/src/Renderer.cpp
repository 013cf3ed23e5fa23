/*
 * Turns each visible top-level widget of every desktop into vertex batches held in that widget's
 * RenderCache, paints them into the cache, and draws the cache onto the target. Display walks the
 * desktops, DrawTopLevel picks the region and asks the cache what to paint, and Build walks the
 * widget tree through DrawWidget. The widgets call back into DrawRect, DrawFrame, DrawText and
 * DrawPicture. Each of these reserves a layer and slot in an OverlapGrid of what was drawn so far,
 * so a quad goes into a batch drawn after everything it overlaps. During a build, m_offset and
 * m_clip hold the current widget's place and clip, and m_parts limits drawing to the damaged
 * parts.
 */
#include "Renderer.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/View.hpp>

#include <algorithm>
#include <cmath>

#include "Appearance.h"
#include "Font.h"
#include "PictureTiles.h"
#include "Rects.h"
#include "RenderCache.h"
#include "TextLayout.h"
#include "Theme.h"
#include "gui/Container.h"
#include "gui/Desktop.h"

namespace gui {

namespace {
// Within a layer, slot 0 holds plain quads, slots 1 to N hold pictures in first-use order, and
// kFontSlots + n holds the nth font and size used.
constexpr int kFontSlots = 1000000;  // font slots after picture slots, so text lies over pictures

sf::Vector2f rounded(const sf::Vector2f& v) { return sf::Vector2f(std::round(v.x), std::round(v.y)); }

// The part of a window of `size` that its drawing covers: as much of the window as fits on a target
// of `target`, holding `shows`, what lies on the target now.
sf::IntRect regionFor(const sf::Vector2i& size, const sf::IntRect& shows, const sf::Vector2u& target) {
  const int width = std::min(size.x, static_cast<int>(target.x));
  const int height = std::min(size.y, static_cast<int>(target.y));
  // Example: a window 3000 wide on a 1920-wide target with shows.left 2500 gets width 1920 and
  // left min(2500, 1080) = 1080, so the region ends at the window's right edge and still holds
  // what shows.
  return sf::IntRect(std::min(shows.left, size.x - width), std::min(shows.top, size.y - height), width, height);
}
}  // namespace

void Renderer::Display(sf::RenderTarget& target) {
  const sf::View previous = target.getView();
  const sf::Vector2u size = target.getSize();
  // A view of exactly the target's pixels, so window coordinates plus the origin map one to one
  // onto target pixels; the caller's view is put back at the end.
  target.setView(sf::View(sf::FloatRect(0.f, 0.f, static_cast<float>(size.x), static_cast<float>(size.y))));
  for (Desktop* desktop : Desktop::GetAll()) {
    for (const Widget::Ptr& widget : desktop->GetWidgets()) {
      std::unique_ptr<RenderCache>& cache = widget->GetRenderCache();
      if (!widget->IsLocallyVisible()) {
        // Hidden windows (old notes, say) give their texture back; showing one paints it again.
        cache.reset();
        continue;
      }
      widget->UpdateLayout();
      if (!cache) cache = std::make_unique<RenderCache>();
      DrawTopLevel(*widget, *cache, target);
    }
  }
  target.setView(previous);
}

void Renderer::DrawTopLevel(const Widget& widget, RenderCache& cache, sf::RenderTarget& target) {
  const sf::FloatRect& area = widget.GetLayoutRect();
  // Rounded so texture pixels fall on whole target pixels when the cache is drawn.
  const sf::Vector2f origin = rounded(sf::Vector2f(area.left, area.top));
  const sf::Vector2i size(static_cast<int>(std::ceil(area.width)), static_cast<int>(std::ceil(area.height)));
  const sf::Vector2u targetSize = target.getSize();
  // What of the window lies on the target, in window coordinates.
  const sf::IntRect onTarget(static_cast<int>(-origin.x), static_cast<int>(-origin.y),
                             static_cast<int>(targetSize.x), static_cast<int>(targetSize.y));
  sf::IntRect shows;
  // If none of the window lies on the target, nothing is built, painted or drawn, and its damage
  // waits for a later frame.
  if (!sf::IntRect(0, 0, size.x, size.y).intersects(onTarget, shows)) return;
  const unsigned generation = Theme::Get().GetGeneration();
  // The region is set anew only when the size, theme or visible part falls outside it; SetRegion
  // marks all of it damaged, so the switch below builds and paints everything.
  if (!cache.Covers(size, shows, generation)) cache.SetRegion(regionFor(size, shows, targetSize), size, generation);
  // m_damage is reused from frame to frame as the parts list; Build keeps a pointer to it in
  // m_parts until it returns.
  switch (cache.TakeDamage(m_damage)) {
    case RenderCache::Work::WHOLE:
      Build(widget, cache);
      cache.Paint(nullptr);
      break;
    case RenderCache::Work::PARTS:
      Build(widget, cache, &m_damage);
      cache.Paint(&m_damage);
      break;
    case RenderCache::Work::NOTHING:
      break;
  }
  cache.Draw(target, origin);
}

void Renderer::Build(const Widget& root, RenderCache& cache, const std::vector<sf::IntRect>* parts) {
  cache.Clear();
  m_cache = &cache;
  m_fonts.clear();
  m_pictures.clear();
  ++m_build;
  m_parts = parts;
  m_inkMargin = Theme::Get().GetInkMargin();
  const sf::IntRect& region = cache.GetRegion();
  sf::FloatRect gridArea(region);
  // When painting parts, the grid spans only their bounding box; rectangles outside it are filed
  // under its edge cells.
  if (parts && !parts->empty()) {
    sf::IntRect bounds = parts->front();
    for (const sf::IntRect& part : *parts) bounds = RectUnion(bounds, part);
    m_partsBounds = sf::FloatRect(bounds);
    gridArea = m_partsBounds;
  }
  m_drawn.Reset(gridArea);
  m_lastRect = sf::FloatRect();
  // The root starts at offset zero in window coordinates, clipped to the region.
  DrawWidget(root, sf::Vector2f(), sf::FloatRect(region));
  cache.Finish();
  // Tiles of a huge picture that no drawing needed lately go back: enough stay for the region twice.
  const std::size_t tile = PictureTiles::kTileSize;
  // Example: a 1920 by 1080 region keeps 2 * (3 + 2) * (2 + 2) = 40 tiles per picture.
  const std::size_t keep = 2 * (static_cast<std::size_t>(region.width) / tile + 2) *
                           (static_cast<std::size_t>(region.height) / tile + 2);
  // Only pictures drawn in this build are trimmed, and tiles marked with m_build were needed now,
  // so Trim keeps them.
  for (PictureTiles* picture : m_pictures) picture->Trim(keep, m_build);
  m_cache = nullptr;
  m_parts = nullptr;
}

void Renderer::DrawWidget(const Widget& widget, const sf::Vector2f& offset, const sf::FloatRect& clip) {
  // Set before each Draw call; the recursion sets them again for every child, so a widget's draw
  // calls see its own offset and clip.
  m_offset = offset;
  m_clip = clip;
  widget.Draw(*this);
  const auto* container = dynamic_cast<const Container*>(&widget);
  if (!container) return;
  sf::FloatRect childClip = clip;
  if (container->ClipsChildren()) {
    const sf::FloatRect& area = widget.GetLayoutRect();
    // A clipping container that lies wholly outside the clip hides all its children.
    if (!clip.intersects(sf::FloatRect(offset.x, offset.y, area.width, area.height), childClip)) return;
  }
  for (const Widget::Ptr& child : container->GetChildren()) {
    if (!child->IsLocallyVisible()) continue;
    const sf::FloatRect& drawn = child->GetDrawnArea();
    // The drawn area is relative to the child's layout position, so `at` is added to it below.
    if (drawn.width <= 0.f || drawn.height <= 0.f) continue;
    const sf::FloatRect& local = child->GetLayoutRect();
    const sf::Vector2f at(offset.x + local.left, offset.y + local.top);
    // Glyphs may reach a little past the drawn area.
    const sf::FloatRect reach =
        RectInflated(sf::FloatRect(at.x + drawn.left, at.y + drawn.top, drawn.width, drawn.height), m_inkMargin);
    // Passed over where it cannot show, or cannot touch a part that is painted again.
    if (!reach.intersects(childClip) || !Kept(reach)) continue;
    DrawWidget(*child, at, childClip);
  }
}

Renderer::Position Renderer::Reserve(int slot, const sf::FloatRect& rect) {
  // Inside what was filed last (a background inside its border, a text on its background), nothing
  // else lies under it that does not lie under that one too: no need to look.
  const bool inside = RectContains(m_lastRect, rect);
  // Position{} is the floor: with nothing drawn below, the rectangle stays in layer 0.
  const Position below = inside ? m_lastPosition : m_drawn.Highest(rect, Position{});
  // The same layer if the slot is drawn after what lies below there; else the next layer up.
  const Position position = slot >= below.slot ? Position{below.layer, slot} : Position{below.layer + 1, slot};
  // At the same place inside the last one, it changes no answer of the grid.
  if (inside && position == m_lastPosition) return position;
  m_drawn.Add(rect, position);
  m_lastRect = rect;
  m_lastPosition = position;
  return position;
}

std::vector<sf::Vertex>& Renderer::Place(int slot, const sf::FloatRect& rect, const sf::Texture* texture,
                                         const Font* font, unsigned fontSize) {
  const Position position = Reserve(slot, rect);
  return m_cache->GetBatch(position.layer, position.slot, texture, font, fontSize);
}

bool Renderer::Kept(const sf::FloatRect& rect) const {
  // When the whole region is painted, everything is kept; the bounds test below cheaply rejects
  // rectangles that lie away from all the parts.
  if (!m_parts) return true;
  if (!rect.intersects(m_partsBounds)) return false;
  for (const sf::IntRect& part : *m_parts) {
    if (rect.intersects(sf::FloatRect(part))) return true;
  }
  return false;
}

bool Renderer::AddQuad(std::vector<sf::Vertex>& vertices, sf::FloatRect rect, sf::FloatRect texture,
                       sf::Color color) const {
  sf::FloatRect shown;
  // Returns false when nothing of the rectangle is both inside the clip and in a kept part.
  if (!rect.intersects(m_clip, shown) || !Kept(shown)) return false;
  // Texture coordinates are cut in proportion to the clipped rectangle. Example: a 20-wide quad
  // showing a 40-wide texture, clipped to its right half, gives sx = 2, so the texture left moves
  // by 10 * 2 = 20 and the width becomes 20. A zero texture size marks an untextured quad.
  if (texture.width != 0.f && texture.height != 0.f && shown != rect) {
    const float sx = texture.width / rect.width;
    const float sy = texture.height / rect.height;
    texture = sf::FloatRect(texture.left + (shown.left - rect.left) * sx, texture.top + (shown.top - rect.top) * sy,
                            shown.width * sx, shown.height * sy);
  }
  const float l = shown.left, t = shown.top, r = shown.left + shown.width, b = shown.top + shown.height;
  const float u0 = texture.left, v0 = texture.top, u1 = texture.left + texture.width, v1 = texture.top + texture.height;
  // Two triangles, (l,t) (r,t) (l,b) and (l,b) (r,t) (r,b), as the sf::Triangles drawing of the
  // batches expects.
  vertices.emplace_back(sf::Vector2f(l, t), color, sf::Vector2f(u0, v0));
  vertices.emplace_back(sf::Vector2f(r, t), color, sf::Vector2f(u1, v0));
  vertices.emplace_back(sf::Vector2f(l, b), color, sf::Vector2f(u0, v1));
  vertices.emplace_back(sf::Vector2f(l, b), color, sf::Vector2f(u0, v1));
  vertices.emplace_back(sf::Vector2f(r, t), color, sf::Vector2f(u1, v0));
  vertices.emplace_back(sf::Vector2f(r, b), color, sf::Vector2f(u1, v1));
  return true;
}

void Renderer::DrawRect(const sf::FloatRect& rect, sf::Color color) {
  if (color.a == 0 || rect.width <= 0.f || rect.height <= 0.f) return;
  const sf::FloatRect placed(rect.left + m_offset.x, rect.top + m_offset.y, rect.width, rect.height);
  sf::FloatRect shown;
  if (!placed.intersects(m_clip, shown) || !Kept(shown)) return;
  // The place is reserved for the clipped rectangle, so the grid holds only what lands; AddQuad
  // clips `placed` again for the vertices.
  AddQuad(Place(0, shown, nullptr, nullptr, 0), placed, sf::FloatRect(), color);
}

void Renderer::DrawFrame(const sf::FloatRect& rect, const Appearance& look) {
  // The border is capped at half the size, so `inner` never gets a negative size.
  const float b = std::min({look.borderWidth, rect.width / 2.f, rect.height / 2.f});
  if (b <= 0.f || look.borderColor.a == 0) {
    DrawRect(rect, look.backgroundColor);
    return;
  }
  const sf::Color c = look.borderColor;
  const sf::FloatRect inner(rect.left + b, rect.top + b, rect.width - 2.f * b, rect.height - 2.f * b);
  if (look.backgroundColor.a == 255) {
    // Opaque: the border as one quad with the background over its middle (fewer, larger triangles).
    DrawRect(rect, c);
    DrawRect(inner, look.backgroundColor);
    return;
  }
  // With a translucent background the border cannot lie under the middle, so the background is
  // drawn whole and then four strips; the side strips run between the top and bottom ones, so no
  // two strips overlap.
  DrawRect(rect, look.backgroundColor);
  DrawRect(sf::FloatRect(rect.left, rect.top, rect.width, b), c);
  DrawRect(sf::FloatRect(rect.left, rect.top + rect.height - b, rect.width, b), c);
  DrawRect(sf::FloatRect(rect.left, rect.top + b, b, rect.height - 2.f * b), c);
  DrawRect(sf::FloatRect(rect.left + rect.width - b, rect.top + b, b, rect.height - 2.f * b), c);
}

Renderer::FontSlot& Renderer::SlotOf(const Font* font, unsigned size) {
  for (FontSlot& slot : m_fonts) {
    if (slot.font == font && slot.size == size) return slot;
  }
  // One slot per font and size, numbered in first-use order; `ascii` keeps glyph pointers for code
  // points below 128 so repeated characters skip getGlyph within a build.
  m_fonts.push_back(FontSlot{font, size, kFontSlots + static_cast<int>(m_fonts.size()),
                             std::vector<const sf::Glyph*>(128, nullptr)});
  return m_fonts.back();
}

int Renderer::SlotOf(const PictureTiles* picture) {
  const auto found = std::find(m_pictures.begin(), m_pictures.end(), picture);
  // Picture slots start at 1, after the plain quads of slot 0, in first-use order within the
  // build.
  if (found != m_pictures.end()) return 1 + static_cast<int>(found - m_pictures.begin());
  // Kept as non-const because Build calls Trim on each picture.
  m_pictures.push_back(const_cast<PictureTiles*>(picture));
  return static_cast<int>(m_pictures.size());
}

void Renderer::DrawText(const TextLayout& layout, const sf::Vector2f& origin, sf::Color color) {
  const auto& glyphs = layout.GetGlyphs();
  if (color.a == 0 || glyphs.empty() || !layout.GetFont()) return;
  const sf::Vector2f at = rounded(m_offset + origin);
  const sf::Vector2f size = layout.GetSize();
  // The whole text is passed over when its box, widened by the ink margin, misses the clip.
  if (!RectInflated(sf::FloatRect(at.x, at.y, size.x, size.y), m_inkMargin).intersects(m_clip)) return;

  const Font* font = layout.GetFont();
  const unsigned characterSize = layout.GetCharacterSize();
  FontSlot& slot = SlotOf(font, characterSize);
  sf::Font& sfmlFont = font->GetSfmlFont();

  // The glyphs first: the text takes its place by where their quads lie.
  m_glyphs.clear();
  sf::FloatRect inked;
  const auto& lines = layout.GetLines();
  const float lineHeight = layout.GetLineHeight();
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const sf::FloatRect line = RectInflated(sf::FloatRect(at.x, at.y + lines[l].top, lines[l].width, lineHeight), m_inkMargin);
    // Lines run top to bottom, so the first line below the clip ends the loop.
    if (line.top + line.height < m_clip.top) continue;  // only the lines that show
    if (line.top > m_clip.top + m_clip.height) break;
    if (!Kept(line)) continue;
    const std::size_t end = l + 1 < lines.size() ? lines[l + 1].firstGlyph : glyphs.size();
    for (std::size_t g = lines[l].firstGlyph; g < end; ++g) {
      const TextLayout::Glyph& glyph = glyphs[g];
      const sf::Glyph* drawn = glyph.codePoint < 128 ? slot.ascii[glyph.codePoint] : nullptr;
      if (!drawn) {
        drawn = &sfmlFont.getGlyph(glyph.codePoint, characterSize, false);
        if (glyph.codePoint < 128) slot.ascii[glyph.codePoint] = drawn;
      }
      // Glyphs with no pixels, such as spaces, add no quad.
      if (drawn->textureRect.width == 0 || drawn->textureRect.height == 0) continue;
      const sf::FloatRect quad(at.x + glyph.x + drawn->bounds.left, at.y + glyph.baseline + drawn->bounds.top,
                               drawn->bounds.width, drawn->bounds.height);
      const sf::FloatRect texture(static_cast<float>(drawn->textureRect.left), static_cast<float>(drawn->textureRect.top),
                                  static_cast<float>(drawn->textureRect.width),
                                  static_cast<float>(drawn->textureRect.height));
      if (!AddQuad(m_glyphs, quad, texture, color)) continue;
      // The quad as added: its first and last corners.
      const sf::Vector2f& first = m_glyphs[m_glyphs.size() - 6].position;
      const sf::Vector2f& last = m_glyphs.back().position;
      const sf::FloatRect added(first.x, first.y, last.x - first.x, last.y - first.y);
      // The first quad starts the inked box and later quads widen it.
      inked = m_glyphs.size() == 6 ? added : RectUnion(inked, added);
    }
  }
  if (m_glyphs.empty()) return;
  // Placed once for the union of the glyphs that show, so the whole text shares one position and
  // one batch.
  std::vector<sf::Vertex>& vertices = Place(slot.slot, inked, nullptr, font, characterSize);
  vertices.insert(vertices.end(), m_glyphs.begin(), m_glyphs.end());
}

void Renderer::DrawPicture(PictureTiles& picture, const sf::Vector2f& position) {
  const unsigned columns = picture.GetColumns();
  const unsigned rows = picture.GetRows();
  if (columns == 0 || rows == 0) return;
  const sf::Vector2f at = m_offset + position;
  const sf::IntRect last = picture.GetTileRect(columns - 1, rows - 1);
  // The far corner of the last tile is the picture's size in pixels.
  const sf::FloatRect placed(at.x, at.y, static_cast<float>(last.left + last.width),
                             static_cast<float>(last.top + last.height));
  sf::FloatRect shown;
  if (!placed.intersects(m_clip, shown)) return;
  if (!Kept(shown)) return;
  // One position for the whole shown part; every tile goes to that layer and slot, in a batch that
  // matches its own texture.
  const Position where = Reserve(SlotOf(&picture), shown);
  // Only the tiles that show, each with a texture of its own.
  const float size = static_cast<float>(PictureTiles::kTileSize);
  // Example: if the shown part starts 700 pixels right of the picture's corner, floor(700 / 512)
  // gives column 1 as the first.
  const unsigned firstColumn = static_cast<unsigned>(std::max(0.f, std::floor((shown.left - at.x) / size)));
  const unsigned firstRow = static_cast<unsigned>(std::max(0.f, std::floor((shown.top - at.y) / size)));
  for (unsigned row = firstRow; row < rows; ++row) {
    const sf::IntRect rowRect = picture.GetTileRect(0, row);
    // Rows and columns stop at the first tile that starts past the shown part.
    if (at.y + static_cast<float>(rowRect.top) >= shown.top + shown.height) break;
    for (unsigned column = firstColumn; column < columns; ++column) {
      const sf::IntRect tile = picture.GetTileRect(column, row);
      const sf::FloatRect rect(at.x + static_cast<float>(tile.left), at.y + static_cast<float>(tile.top),
                               static_cast<float>(tile.width), static_cast<float>(tile.height));
      if (rect.left >= shown.left + shown.width) break;
      sf::FloatRect tileShown;
      if (!rect.intersects(m_clip, tileShown) || !Kept(tileShown)) continue;
      // m_build marks the tile as used by this build, so the Trim at the end of Build keeps it.
      const sf::Texture* texture = picture.Get(column, row, m_build);
      // A tile whose texture cannot be made is left out, and the other tiles are still drawn.
      if (!texture) continue;
      AddQuad(m_cache->GetBatch(where.layer, where.slot, texture, nullptr, 0), rect,
              sf::FloatRect(0.f, 0.f, rect.width, rect.height), sf::Color::White);
    }
  }
}

}  // namespace gui
