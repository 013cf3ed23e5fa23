#pragma once

#include <SFML/Config.hpp>
#include <vector>

#include "gui/Container.h"

namespace gui {

// Lays out children in a grid of columns and rows; a child may span several cells.
class Table : public Container {
public:
  using Ptr = std::shared_ptr<Table>;
  enum AttachOption { EXPAND = 1, FILL = 2 };

  static Ptr Create();

  // rect: left column, top row, columns wide, rows high. EXPAND: the child's columns (rows) share the
  // space beyond the requisitions; FILL: the child takes its whole cell area, else keeps its requisition,
  // centred. padding: space left free on each side of the child.
  void Attach(Widget::Ptr widget, const sf::Rect<sf::Uint32>& rect, int xOptions = EXPAND | FILL,
              int yOptions = EXPAND | FILL, const sf::Vector2f& padding = sf::Vector2f(0.f, 0.f));

  // ---- Used inside the library ----
  const char* GetName() const override;

protected:
  Table() = default;
  sf::Vector2f CalculateRequisition() const override;
  void OnAllocate() override;
  void OnChildAdded() override;
  void OnChildRemoved(std::size_t index) override;

private:
  struct Cell {
    sf::Rect<sf::Uint32> rect{0, 0, 1, 1};
    int xOptions = EXPAND | FILL;
    int yOptions = EXPAND | FILL;
    sf::Vector2f padding;
  };
  struct Line {
    float requisition = 0.f;
    float position = 0.f;
    float size = 0.f;
    bool expand = false;
  };
  void ComputeLines() const;
  float Spacing() const;

  std::vector<Cell> m_cells;
  mutable std::vector<Line> m_columns;
  mutable std::vector<Line> m_rows;
};

}  // namespace gui
