/*
 * Splits an image into square tiles and makes a texture for a tile only when Get first asks for
 * it. Each tile records the number of the last drawing that asked for it. SetImage resets the
 * grid, Get uploads lazily and counts the loaded tiles, and Trim frees the tiles with the smallest
 * recorded number until the count is down to a limit.
 */
#include "PictureTiles.h"

#include <algorithm>
#include <cstring>

namespace gui {

void PictureTiles::SetImage(const sf::Image* image) {
  m_image = image;
  m_tiles.clear();
  m_loaded = 0;
  const sf::Vector2u size = image ? image->getSize() : sf::Vector2u();
  // Rounds up: a 1000-pixel-wide image gives (1000 + 511) / 512 = 2 columns, the second 488 pixels
  // wide; a null image gives no columns and no rows.
  m_columns = (size.x + kTileSize - 1) / kTileSize;
  m_rows = (size.y + kTileSize - 1) / kTileSize;
  m_tiles.resize(static_cast<std::size_t>(m_columns) * m_rows);
}

sf::IntRect PictureTiles::GetTileRect(unsigned column, unsigned row) const {
  const sf::Vector2u size = m_image ? m_image->getSize() : sf::Vector2u();
  const unsigned left = column * kTileSize;
  const unsigned top = row * kTileSize;
  // Edge tiles are cut to the image: column 1 of a 1000-wide image starts at 512 and is min(512,
  // 488) = 488 wide.
  return sf::IntRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(std::min(kTileSize, size.x - left)),
                     static_cast<int>(std::min(kTileSize, size.y - top)));
}

const sf::Texture* PictureTiles::Get(unsigned column, unsigned row, unsigned long use) {
  if (column >= m_columns || row >= m_rows) return nullptr;
  Tile& tile = m_tiles[static_cast<std::size_t>(row) * m_columns + column];
  // Recorded before the early return, so an already loaded tile still counts as used by this
  // drawing when Trim runs.
  tile.lastUse = use;
  if (tile.texture) return tile.texture.get();

  const sf::IntRect rect = GetTileRect(column, row);
  const unsigned width = static_cast<unsigned>(rect.width);
  const unsigned height = static_cast<unsigned>(rect.height);
  auto texture = std::make_unique<sf::Texture>();
  if (!texture->create(width, height)) return nullptr;
  // Copy the tile's rows out of the picture: the card takes one block of pixels.
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  const std::size_t pictureRowBytes = static_cast<std::size_t>(m_image->getSize().x) * 4;
  const sf::Uint8* source = m_image->getPixelsPtr() + static_cast<std::size_t>(rect.top) * pictureRowBytes +
                            static_cast<std::size_t>(rect.left) * 4;
  m_staging.resize(rowBytes * height);
  // The tile's rows lie pictureRowBytes apart in the image (4 bytes per pixel) but must sit back
  // to back in the block given to update.
  for (unsigned y = 0; y < height; ++y) std::memcpy(&m_staging[y * rowBytes], source + y * pictureRowBytes, rowBytes);
  texture->update(m_staging.data());
  tile.texture = std::move(texture);
  ++m_loaded;
  return tile.texture.get();
}

void PictureTiles::Trim(std::size_t keep, unsigned long use) {
  while (m_loaded > keep) {
    Tile* oldest = nullptr;
    for (Tile& tile : m_tiles) {
      // On equal numbers the first tile in row order goes first.
      if (tile.texture && tile.lastUse != use && (!oldest || tile.lastUse < oldest->lastUse)) oldest = &tile;
    }
    // Every tile still loaded was used by drawing `use`, so the count may stay above `keep`.
    if (!oldest) return;
    oldest->texture.reset();
    --m_loaded;
  }
}

}  // namespace gui
