#pragma once

#include <SFML/Graphics/Rect.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace gui {

// Answers "what is the highest value among the rectangles so far that overlap this one?" without
// testing every one of them: each rectangle is filed, with its value, under the cells of a coarse
// grid it touches, and only those cells are searched. Drawing uses it for everything drawn so far in
// a window (hundreds of map labels, say), with the place each went in the drawing order as value.
template <typename Value>
class OverlapGrid {
public:
  // Forgets every rectangle, keeping the memory. `area` is where the rectangles usually lie; ones
  // outside it are filed under its edge cells.
  void Reset(const sf::FloatRect& area) {
    m_area = area;
    m_columns = cellCount(area.width);
    m_rows = cellCount(area.height);
    m_cellWidth = m_columns > 1 ? area.width / static_cast<float>(m_columns) : 1.f;
    m_cellHeight = m_rows > 1 ? area.height / static_cast<float>(m_rows) : 1.f;
    for (std::vector<Entry>& cell : m_cells) cell.clear();
    m_cells.resize(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows));
  }

  void Add(const sf::FloatRect& rect, const Value& value) {
    const CellRange range = CellsOf(rect);
    for (int row = range.top; row <= range.bottom; ++row)
      for (int column = range.left; column <= range.right; ++column) m_cells[Cell(column, row)].push_back({rect, value});
  }

  // The highest value of the filed rectangles that overlap `rect` (share some area), and at least `none`.
  Value Highest(const sf::FloatRect& rect, Value none) const {
    // A rectangle filed under several of the cells is met more than once, which cannot change the highest.
    const CellRange range = CellsOf(rect);
    for (int row = range.top; row <= range.bottom; ++row)
      for (int column = range.left; column <= range.right; ++column)
        for (const Entry& entry : m_cells[Cell(column, row)]) {
          if (none < entry.value && overlap(entry.rect, rect)) none = entry.value;
        }
    return none;
  }

private:
  static constexpr float kCellSize = 32.f;  // a few small widgets wide
  static constexpr int kMaxCellsPerSide = 64;

  struct Entry {
    sf::FloatRect rect;
    Value value;
  };
  struct CellRange {
    int left, top, right, bottom;  // inclusive
  };

  // Rectangles of positive size that share some area (touching edges do not count).
  static bool overlap(const sf::FloatRect& a, const sf::FloatRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
  }

  static int cellCount(float length) {
    if (!(length > kCellSize)) return 1;  // also catches NaN
    return std::min(kMaxCellsPerSide, static_cast<int>(std::ceil(length / kCellSize)));
  }

  std::size_t Cell(int column, int row) const { return static_cast<std::size_t>(row * m_columns + column); }

  CellRange CellsOf(const sf::FloatRect& rect) const {
    // Clamping keeps overlapping rectangles in a common cell: a point they share lies in a cell both
    // ranges contain, and clamping both ranges to the grid keeps that true.
    auto cell = [](float position, float size, int count) {
      const float index = std::floor(position / size);
      if (!(index > 0.f)) return 0;
      return index >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(index);
    };
    const float x = rect.left - m_area.left;
    const float y = rect.top - m_area.top;
    return CellRange{cell(x, m_cellWidth, m_columns), cell(y, m_cellHeight, m_rows),
                     cell(x + rect.width, m_cellWidth, m_columns), cell(y + rect.height, m_cellHeight, m_rows)};
  }

  sf::FloatRect m_area;
  float m_cellWidth = 1.f;
  float m_cellHeight = 1.f;
  int m_columns = 1;
  int m_rows = 1;
  std::vector<std::vector<Entry>> m_cells;  // rectangles and their values per cell, row by row
};

}  // namespace gui
