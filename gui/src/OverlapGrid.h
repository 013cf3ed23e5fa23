#pragma once

#include <SFML/Graphics/Rect.hpp>

#include <cstddef>
#include <vector>

namespace gui {

// Answers "which of the rectangles so far overlap this one?" without testing every one of them: each
// rectangle is filed under the cells of a coarse grid it touches, and only those cells are searched.
// Used by drawing, for everything drawn so far in a window (hundreds of map labels, say).
class OverlapGrid {
public:
  // Forgets every rectangle, keeping the memory. `area` is where the rectangles usually lie; ones
  // outside it are filed under its edge cells.
  void Reset(const sf::FloatRect& area);

  // Files `rect`; rectangles are numbered 0, 1, 2, ... in the order they are added.
  void Add(const sf::FloatRect& rect);
  // The numbers of the filed rectangles that overlap `rect` (share some area), in no particular order.
  const std::vector<std::size_t>& FindOverlaps(const sf::FloatRect& rect);

private:
  struct CellRange {
    int left, top, right, bottom;  // inclusive
  };
  CellRange CellsOf(const sf::FloatRect& rect) const;

  sf::FloatRect m_area;
  float m_cellWidth = 1.f;
  float m_cellHeight = 1.f;
  int m_columns = 1;
  int m_rows = 1;
  std::vector<std::vector<std::size_t>> m_cells;  // rectangle indices per cell, row by row
  std::vector<sf::FloatRect> m_rects;
  std::vector<std::size_t> m_lastSearch;  // per rectangle: the search that last reported it
  std::size_t m_search = 0;
  std::vector<std::size_t> m_found;
};

}  // namespace gui
