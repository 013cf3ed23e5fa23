#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <cstddef>
#include <memory>
#include <vector>

namespace gui {

// A picture as the graphics card sees it: square tiles, each uploaded only when some drawing needs
// it, and given back when many others were needed since. A picture no larger than one tile is one
// texture, as it would be whole; a huge one costs graphics memory only for the part that shows.
class PictureTiles {
public:
  static constexpr unsigned kTileSize = 512;

  // `image` must outlive the tiles, or be given again after every change.
  void SetImage(const sf::Image* image);
  unsigned GetColumns() const { return m_columns; }
  unsigned GetRows() const { return m_rows; }
  // Tile (column, row) in picture pixels.
  sf::IntRect GetTileRect(unsigned column, unsigned row) const;
  // The texture of a tile, uploaded on first use; null when no texture can be made. `use` is the
  // number of the drawing that needs it (see Trim).
  const sf::Texture* Get(unsigned column, unsigned row, unsigned long use);
  // Gives back the longest unused tiles until at most `keep` are held; never one used by drawing `use`.
  void Trim(std::size_t keep, unsigned long use);
  std::size_t GetLoadedCount() const { return m_loaded; }

private:
  struct Tile {
    std::unique_ptr<sf::Texture> texture;
    unsigned long lastUse = 0;
  };

  const sf::Image* m_image = nullptr;
  unsigned m_columns = 0;
  unsigned m_rows = 0;
  std::vector<Tile> m_tiles;  // row by row
  std::size_t m_loaded = 0;
  std::vector<sf::Uint8> m_staging;  // one tile's pixels on their way to the card
};

}  // namespace gui
