#include "OverlapGrid.h"

#include <algorithm>
#include <cmath>

namespace gui {

namespace {
constexpr float kCellSize = 32.f;  // a few small widgets wide
constexpr int kMaxCellsPerSide = 64;

// Rectangles of positive size that share some area (touching edges do not count).
bool overlap(const sf::FloatRect& a, const sf::FloatRect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

int cellCount(float length) {
  if (!(length > kCellSize)) return 1;  // also catches NaN
  return std::min(kMaxCellsPerSide, static_cast<int>(std::ceil(length / kCellSize)));
}
}  // namespace

void OverlapGrid::Reset(const sf::FloatRect& area) {
  m_area = area;
  m_columns = cellCount(area.width);
  m_rows = cellCount(area.height);
  m_cellWidth = m_columns > 1 ? area.width / static_cast<float>(m_columns) : 1.f;
  m_cellHeight = m_rows > 1 ? area.height / static_cast<float>(m_rows) : 1.f;
  for (std::vector<std::size_t>& cell : m_cells) cell.clear();
  m_cells.resize(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows));
  m_rects.clear();
  m_lastSearch.clear();
  m_search = 0;
}

OverlapGrid::CellRange OverlapGrid::CellsOf(const sf::FloatRect& rect) const {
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

void OverlapGrid::Add(const sf::FloatRect& rect) {
  const std::size_t index = m_rects.size();
  m_rects.push_back(rect);
  m_lastSearch.push_back(0);
  const CellRange range = CellsOf(rect);
  for (int row = range.top; row <= range.bottom; ++row) {
    for (int column = range.left; column <= range.right; ++column) {
      m_cells[static_cast<std::size_t>(row * m_columns + column)].push_back(index);
    }
  }
}

const std::vector<std::size_t>& OverlapGrid::FindOverlaps(const sf::FloatRect& rect) {
  ++m_search;
  m_found.clear();
  const CellRange range = CellsOf(rect);
  for (int row = range.top; row <= range.bottom; ++row) {
    for (int column = range.left; column <= range.right; ++column) {
      for (std::size_t index : m_cells[static_cast<std::size_t>(row * m_columns + column)]) {
        // A rectangle filed under several of these cells is tested once.
        if (m_lastSearch[index] == m_search) continue;
        m_lastSearch[index] = m_search;
        if (overlap(m_rects[index], rect)) m_found.push_back(index);
      }
    }
  }
  return m_found;
}

}  // namespace gui
