#pragma once

#include <vector>

#include "gui/Widget.h"

namespace gui {

// A widget that holds other widgets.
class Container : public Widget {
public:
  using Ptr = std::shared_ptr<Container>;

  void Add(Widget::Ptr widget);
  void Remove(Widget::Ptr widget);
  void RemoveAll();
  const std::vector<Widget::Ptr>& GetChildren() const;

  // ---- Used inside the library ----
  // Whether drawing and hits of children are clipped to this widget's area.
  virtual bool ClipsChildren() const { return false; }
  Widget::Ptr GetWidgetAt(const sf::Vector2f& point) override;

protected:
  Container() = default;
  // Per-child bookkeeping of subclasses, kept parallel to the children list.
  virtual void OnChildAdded() {}
  virtual void OnChildRemoved(std::size_t index) { (void)index; }
  // The own area, widened by every shown child's drawn area (unless children are clipped).
  sf::FloatRect CalculateDrawnArea() const override;

private:
  std::vector<Widget::Ptr> m_children;
};

}  // namespace gui
