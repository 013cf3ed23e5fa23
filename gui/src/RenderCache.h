#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <memory>
#include <vector>

namespace gui {

class Font;

// The drawing of one top-level widget. It covers a region of the widget no larger than the render
// target (the part that can show there), painted into a texture of the region's size, so a frame
// in which nothing changed costs one textured quad per window. Changes mark damaged areas; only
// those are painted again, clipped with a scissor, from geometry (a few vertex batches, each with
// one texture) built for them alone. Without render textures the batches of the whole region are
// drawn directly every frame.
class RenderCache {
public:
  struct Batch {
    int layer = 0;
    int slot = 0;  // drawing order within a layer: 0 plain quads, then pictures, then fonts
    const sf::Texture* texture = nullptr;
    const Font* font = nullptr;  // glyph batches fetch the font's page texture when drawn
    unsigned fontSize = 0;
    std::vector<sf::Vertex> vertices;
  };
  // What must be painted before the next frame.
  enum class Work { NOTHING, PARTS, WHOLE };

  // ---- Geometry, built by the renderer (window coordinates) ----
  void Clear();
  std::vector<sf::Vertex>& GetBatch(int layer, int slot, const sf::Texture* texture, const Font* font,
                                    unsigned fontSize);
  // Orders the batches for drawing, back to front, and drops empty ones.
  void Finish();

  // ---- The region the drawing covers (window coordinates) ----
  // Whether the drawing is of a window of this size and theme and covers `area`.
  bool Covers(const sf::Vector2i& windowSize, const sf::IntRect& area, unsigned themeGeneration) const;
  // Starts over on a new region: all of it is painted next.
  void SetRegion(const sf::IntRect& region, const sf::Vector2i& windowSize, unsigned themeGeneration);
  const sf::IntRect& GetRegion() const { return m_region; }

  // ---- Damage ----
  // `rect` in window coordinates changed and must be painted again.
  void AddDamage(const sf::FloatRect& rect);
  bool HasDamage() const { return m_whole || !m_damage.empty(); }
  // What to paint now; for PARTS, `parts` receives the damaged areas inside the region in whole
  // pixels (window coordinates). The damage is then cleared.
  Work TakeDamage(std::vector<sf::IntRect>& parts);

  // ---- Painting and drawing ----
  // Paints the batches into the texture: only into `parts`, or the whole region when null.
  void Paint(const std::vector<sf::IntRect>* parts);
  // Draws the painted region; `windowOrigin` is the window's corner on the target.
  void Draw(sf::RenderTarget& target, const sf::Vector2f& windowOrigin);

  // ---- For tests and benchmarks ----
  std::size_t GetBatchCount() const { return m_batches.size(); }
  const std::vector<Batch>& GetBatches() const { return m_batches; }
  sf::Vector2u GetTextureSize() const;
  bool IsDirect() const { return m_direct; }
  // False makes every cache that has not painted yet draw directly, as where no render texture can be
  // had; true (the default) lets them use render textures again.
  static void SetRenderTexturesAllowed(bool allowed);
  // Pixels painted into the texture by the last Paint.
  std::size_t GetLastPaintedArea() const { return m_lastPaintedArea; }

private:
  static constexpr std::size_t kMaxDamageParts = 8;

  void DrawBatches(sf::RenderTarget& target, sf::RenderStates states) const;
  bool MakeTexture();

  std::vector<Batch> m_batches;
  std::size_t m_last = 0;
  sf::IntRect m_region;
  sf::Vector2i m_windowSize;
  unsigned m_themeGeneration = 0;
  bool m_whole = true;
  std::vector<sf::FloatRect> m_damage;
  bool m_direct = false;  // no render texture to be had: draw the batches every frame
  std::unique_ptr<sf::RenderTexture> m_texture;
  std::size_t m_lastPaintedArea = 0;
};

}  // namespace gui
