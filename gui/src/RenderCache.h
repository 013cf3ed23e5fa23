#pragma once

#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <memory>
#include <vector>

namespace gui {

class Font;

// The drawing of one top-level widget. Its geometry is a few vertex batches, each with one texture
// (none for plain quads, a font page for glyphs, or a picture), built only when the widget changed.
// The batches are then painted once into a texture of the widget's size, so a frame in which nothing
// changed costs one textured quad per window; without render textures the batches are drawn directly.
class RenderCache {
public:
  struct Batch {
    int layer = 0;
    int slot = 0;  // texture identity within the build: 0 plain, then pictures, then fonts
    const sf::Texture* texture = nullptr;
    const Font* font = nullptr;  // glyph batches fetch the font's page texture when drawn
    unsigned fontSize = 0;
    std::vector<sf::Vertex> vertices;
  };

  void Clear();
  std::vector<sf::Vertex>& GetBatch(int layer, int slot, const sf::Texture* texture, const Font* font,
                                    unsigned fontSize);
  // Orders the batches for drawing, back to front, and drops empty ones.
  void Finish(const sf::Vector2f& size);
  void Draw(sf::RenderTarget& target, sf::RenderStates states);

  std::size_t GetBatchCount() const { return m_batches.size(); }
  const std::vector<Batch>& GetBatches() const { return m_batches; }

  unsigned themeGeneration = 0;

private:
  void DrawBatches(sf::RenderTarget& target, sf::RenderStates states) const;
  bool Paint();

  std::vector<Batch> m_batches;
  std::size_t m_last = 0;
  sf::Vector2u m_size;
  bool m_painted = false;
  bool m_direct = false;  // no render texture to be had: draw the batches every frame
  std::unique_ptr<sf::RenderTexture> m_texture;
};

}  // namespace gui
