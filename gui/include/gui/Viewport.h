#pragma once

#include "gui/Adjustment.h"
#include "gui/Container.h"

namespace gui {

// Shows one child clipped to its own area, scrolled by its two adjustments. Its requisition is
// its SetRequisition only: it does not grow with the child.
class Viewport : public Container {
public:
  using Ptr = std::shared_ptr<Viewport>;

  static Ptr Create();

  Adjustment::Ptr GetHorizontalAdjustment();
  Adjustment::Ptr GetVerticalAdjustment();

  // ---- Used inside the library ----
  const char* GetName() const override;
  bool ClipsChildren() const override { return true; }
  // How far the child is scrolled: the adjustments' values clamped to what can be scrolled.
  sf::Vector2f GetScrollOffset() const;

protected:
  Viewport();
  sf::Vector2f CalculateRequisition() const override;
  void OnAllocate() override;

private:
  Adjustment::Ptr m_horizontal;
  Adjustment::Ptr m_vertical;
};

}  // namespace gui
