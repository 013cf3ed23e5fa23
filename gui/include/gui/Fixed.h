#pragma once

#include "gui/Container.h"

namespace gui {

// Holds children at fixed positions (relative to itself), each at its requisition size.
// Children may overlap; the later one lies on top.
class Fixed : public Container {
public:
  using Ptr = std::shared_ptr<Fixed>;

  static Ptr Create();
  void Put(Widget::Ptr widget, const sf::Vector2f& position);

  // ---- Used inside the library ----
  const char* GetName() const override;

protected:
  Fixed() = default;
  sf::Vector2f CalculateRequisition() const override;
  void OnAllocate() override;
};

}  // namespace gui
