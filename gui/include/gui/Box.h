#pragma once

#include <vector>

#include "gui/Container.h"

namespace gui {

// Lays out its children in a row or a column, with `spacing` pixels between them.
class Box : public Container {
public:
  using Ptr = std::shared_ptr<Box>;
  enum class Orientation { HORIZONTAL, VERTICAL };

  static Ptr Create(Orientation orientation = Orientation::HORIZONTAL, float spacing = 0.f);

  // expand: the child shares the space beyond all requisitions; fill: the child takes all of its
  // share (else it keeps its requisition, centred in the share).
  void Pack(Widget::Ptr widget, bool expand = true, bool fill = true);
  void SetSpacing(float spacing);
  float GetSpacing() const;
  Orientation GetOrientation() const;

  // ---- Used inside the library ----
  const char* GetName() const override;

protected:
  Box(Orientation orientation, float spacing);
  sf::Vector2f CalculateRequisition() const override;
  void OnAllocate() override;
  void OnChildAdded() override;
  void OnChildRemoved(std::size_t index) override;

private:
  struct Packing {
    bool expand = true;
    bool fill = true;
  };
  float Spacing() const;

  Orientation m_orientation;
  float m_spacing;
  std::vector<Packing> m_packing;
};

}  // namespace gui
