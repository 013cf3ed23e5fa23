/*
 * Lays out child widgets in a grid of columns and rows. Attach adds a child and records its cell
 * (position, span, options, padding) in m_cells, which OnChildAdded and OnChildRemoved keep
 * index-parallel to the children. ComputeLines derives each column's and row's requisition and
 * expand flag from the visible children. CalculateRequisition sums those with spacing and inset.
 * OnAllocate recomputes them, hands surplus space to expanding lines, then allocates each child
 * inside the lines it spans.
 */
#include "gui/Table.h"

#include <algorithm>
#include <cmath>

#include "Appearance.h"

namespace gui {

namespace {
// Cells beyond this are clamped: a table is laid out by columns and rows, not by cell index.
constexpr sf::Uint32 kMaxLines = 4096;

// Splits `extra` into whole-pixel shares among expanding lines; the last expanding line also gets
// the fractional rest. Example: extra 10 over 3 expanding lines gives share 3 and remainder 1, so
// the sizes grow by 3, 3 and 4. Nothing changes when no line expands or when there is no surplus.
void distribute(std::vector<float>& sizes, float extra, const std::vector<bool>& expand) {
  int count = 0;
  for (bool e : expand) count += e ? 1 : 0;
  if (count == 0 || extra <= 0.f) return;
  const float share = std::floor(extra / static_cast<float>(count));
  float remainder = extra - share * static_cast<float>(count);
  for (std::size_t i = sizes.size(); i-- > 0;) {
    if (!expand[i]) continue;
    sizes[i] += share + remainder;  // the last expanding line takes the remainder
    remainder = 0.f;
  }
}
}  // namespace

Table::Ptr Table::Create() { return Ptr(new Table()); }

void Table::Attach(Widget::Ptr widget, const sf::Rect<sf::Uint32>& rect, int xOptions, int yOptions,
                   const sf::Vector2f& padding) {
  if (!widget) return;
  // Add fires OnChildAdded, which appends a default cell; the widget's position among the children
  // then gives the index of its cell to overwrite.
  Add(widget);
  const auto& children = GetChildren();
  const auto found = std::find(children.begin(), children.end(), widget);
  if (found == children.end()) return;
  Cell cell;
  // Keeps every cell inside kMaxLines lines and at least one line wide and tall. Example: left
  // 5000 with width 10 becomes left 4095 with width 1.
  cell.rect.left = std::min(rect.left, kMaxLines - 1);
  cell.rect.top = std::min(rect.top, kMaxLines - 1);
  cell.rect.width = std::max<sf::Uint32>(1, std::min(rect.width, kMaxLines - cell.rect.left));
  cell.rect.height = std::max<sf::Uint32>(1, std::min(rect.height, kMaxLines - cell.rect.top));
  cell.xOptions = xOptions;
  cell.yOptions = yOptions;
  cell.padding = sf::Vector2f(std::max(0.f, padding.x), std::max(0.f, padding.y));
  m_cells[static_cast<std::size_t>(found - children.begin())] = cell;
  InvalidateLayout();
}

const char* Table::GetName() const { return "Table"; }

// m_cells must stay the same length as the children, since every loop indexes both with the same
// i.
void Table::OnChildAdded() { m_cells.push_back(Cell{}); }

void Table::OnChildRemoved(std::size_t index) { m_cells.erase(m_cells.begin() + static_cast<std::ptrdiff_t>(index)); }

float Table::Spacing() const { return GetLayoutAppearance().spacing; }

// Requisition of every column and row from the children that lie in it.
void Table::ComputeLines() const {
  const auto& children = GetChildren();
  std::size_t columns = 0;
  std::size_t rows = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (!children[i]->IsLocallyVisible()) continue;
    // Only visible children size the grid, so a line used only by hidden children is not counted
    // at all.
    columns = std::max<std::size_t>(columns, m_cells[i].rect.left + m_cells[i].rect.width);
    rows = std::max<std::size_t>(rows, m_cells[i].rect.top + m_cells[i].rect.height);
  }
  m_columns.assign(columns, Line{});
  m_rows.assign(rows, Line{});
  const float spacing = Spacing();

  // Children in one cell first, then spanning children widen the lines they span evenly.
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (!children[i]->IsLocallyVisible()) continue;
      const Cell& cell = m_cells[i];
      const sf::Vector2f wanted = children[i]->GetRequisition() + 2.f * cell.padding;
      // Pass 0 sets single-line requisitions, and pass 1 only widens lines under spanning cells.
      // This order means a span only adds the shortfall left after its lines have their own
      // minimums.
      auto apply = [&](std::vector<Line>& lines, sf::Uint32 first, sf::Uint32 count, float size, bool expand) {
        for (sf::Uint32 k = first; k < first + count; ++k) lines[k].expand = lines[k].expand || expand;
        if (count == 1) {
          if (pass == 0) lines[first].requisition = std::max(lines[first].requisition, size);
          return;
        }
        if (pass == 0) return;
        float current = spacing * static_cast<float>(count - 1);
        for (sf::Uint32 k = first; k < first + count; ++k) current += lines[k].requisition;
        if (size <= current) return;
        // Example: size 100 over two lines of 30 and 40 with spacing 5 gives current 75. Then more
        // = ceil(25 / 2) = 13 and the lines become 43 and 53. The ceil can overshoot by up to a
        // pixel per line.
        const float more = std::ceil((size - current) / static_cast<float>(count));
        for (sf::Uint32 k = first; k < first + count; ++k) lines[k].requisition += more;
      };
      apply(m_columns, cell.rect.left, cell.rect.width, wanted.x, (cell.xOptions & EXPAND) != 0);
      apply(m_rows, cell.rect.top, cell.rect.height, wanted.y, (cell.yOptions & EXPAND) != 0);
    }
  }
}

sf::Vector2f Table::CalculateRequisition() const {
  ComputeLines();
  const float spacing = Spacing();
  auto total = [spacing](const std::vector<Line>& lines) {
    float sum = 0.f;
    for (const Line& line : lines) sum += line.requisition;
    if (lines.size() > 1) sum += spacing * static_cast<float>(lines.size() - 1);
    return sum;
  };
  const float inset = 2.f * GetLayoutAppearance().Inset();
  return sf::Vector2f(total(m_columns) + inset, total(m_rows) + inset);
}

void Table::OnAllocate() {
  ComputeLines();
  const float spacing = Spacing();
  const float inset = GetLayoutAppearance().Inset();
  const sf::FloatRect& area = GetLayoutRect();

  auto place = [&](std::vector<Line>& lines, float available) {
    std::vector<float> sizes(lines.size());
    std::vector<bool> expand(lines.size());
    float requested = lines.size() > 1 ? spacing * static_cast<float>(lines.size() - 1) : 0.f;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      sizes[k] = lines[k].requisition;
      expand[k] = lines[k].expand;
      requested += sizes[k];
    }
    // When the available size is below the requested one, the surplus is not positive and the
    // lines keep their requisitions, so the grid overflows the area.
    distribute(sizes, available - requested, expand);
    float position = inset;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      lines[k].position = position;
      lines[k].size = sizes[k];
      position += sizes[k] + spacing;
    }
  };
  place(m_columns, area.width - 2.f * inset);
  place(m_rows, area.height - 2.f * inset);

  const auto& children = GetChildren();
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Widget::Ptr& child = children[i];
    if (!child->IsLocallyVisible()) continue;
    const Cell& cell = m_cells[i];
    const Line& firstColumn = m_columns[cell.rect.left];
    const Line& lastColumn = m_columns[cell.rect.left + cell.rect.width - 1];
    const Line& firstRow = m_rows[cell.rect.top];
    const Line& lastRow = m_rows[cell.rect.top + cell.rect.height - 1];
    // The space runs from the start of the first spanned line to the end of the last one,
    // including the spacing between them, then shrinks by the padding on both sides.
    const sf::FloatRect space(firstColumn.position + cell.padding.x, firstRow.position + cell.padding.y,
                              std::max(0.f, lastColumn.position + lastColumn.size - firstColumn.position - 2.f * cell.padding.x),
                              std::max(0.f, lastRow.position + lastRow.size - firstRow.position - 2.f * cell.padding.y));
    const sf::Vector2f requisition = child->GetRequisition();
    sf::FloatRect placed = space;
    if (!(cell.xOptions & FILL)) {
      placed.width = std::min(requisition.x, space.width);
      // Without FILL the child keeps its requisition, centred and floored to whole pixels.
      // Example: space 50 with requisition 21 gives left += 14.
      placed.left += std::floor((space.width - placed.width) / 2.f);
    }
    if (!(cell.yOptions & FILL)) {
      placed.height = std::min(requisition.y, space.height);
      placed.top += std::floor((space.height - placed.height) / 2.f);
    }
    child->Allocate(placed);
  }
}

}  // namespace gui
