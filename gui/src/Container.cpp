/*
 * Base for widgets with children. It keeps the child list of shared pointers and sets each child's
 * parent link. Add and Remove notify the subclass through OnChildAdded and OnChildRemoved and then
 * invalidate layout. Hit testing and the drawn area both walk the children, with later children on
 * top.
 */
#include "gui/Container.h"

#include <algorithm>

#include "Rects.h"

namespace gui {

void Container::Add(Widget::Ptr widget) {
  if (!widget || widget->GetParent() == this) return;
  // A widget cannot hold itself or one of its ancestors.
  for (const Widget* w = this; w; w = w->GetParent()) {
    if (w == widget.get()) return;
  }
  // Taking the widget from its old parent first keeps it in only one child list at a time.
  if (Container* previous = widget->GetParent()) previous->Remove(widget);
  m_children.push_back(widget);
  widget->SetParent(this);  // it paints its area once laid out
  OnChildAdded();
  InvalidateLayout();
}

void Container::Remove(Widget::Ptr widget) {
  const auto found = std::find(m_children.begin(), m_children.end(), widget);
  if (found == m_children.end()) return;
  const std::size_t index = static_cast<std::size_t>(found - m_children.begin());
  widget->Redraw();  // where it was shown
  m_children.erase(found);
  widget->SetParent(nullptr);
  OnChildRemoved(index);
  InvalidateLayout();
}

void Container::RemoveAll() {
  if (m_children.empty()) return;
  // Removal goes from last to first, so each index passed to OnChildRemoved is the current last
  // entry. This matches a subclass such as Box, which erases from its own index-aligned list.
  for (std::size_t i = m_children.size(); i-- > 0;) {
    m_children[i]->Redraw();
    m_children[i]->SetParent(nullptr);
    OnChildRemoved(i);
  }
  m_children.clear();
  InvalidateLayout();
}

const std::vector<Widget::Ptr>& Container::GetChildren() const { return m_children; }

sf::FloatRect Container::CalculateDrawnArea() const {
  sf::FloatRect drawn = Widget::CalculateDrawnArea();
  // A clipping container shows nothing outside its own area, so its children cannot widen the
  // drawn area.
  if (ClipsChildren()) return drawn;
  for (const Widget::Ptr& child : m_children) {
    if (!child->IsLocallyVisible()) continue;
    const sf::FloatRect& area = child->GetDrawnArea();
    if (area.width <= 0.f || area.height <= 0.f) continue;
    const sf::FloatRect placed = RectMoved(area, child->GetLayoutRect());
    // An empty own area is replaced by the first child's area rather than merged with it, so its
    // zero-sized origin is not pulled into the union.
    drawn = drawn.width > 0.f && drawn.height > 0.f ? RectUnion(drawn, placed) : placed;
  }
  return drawn;
}

Widget::Ptr Container::GetWidgetAt(const sf::Vector2f& point) {
  if (!IsLocallyVisible()) return nullptr;
  const sf::FloatRect& own = GetLayoutRect();
  const bool inside = point.x >= 0.f && point.y >= 0.f && point.x < own.width && point.y < own.height;
  // Without clipping, a child may stick out of this widget, so points outside its area must still
  // reach the children.
  if (!inside && ClipsChildren()) return nullptr;
  // Later children lie on top.
  for (auto child = m_children.rbegin(); child != m_children.rend(); ++child) {
    if (!(*child)->IsLocallyVisible()) continue;
    const sf::FloatRect& area = (*child)->GetLayoutRect();
    if (Widget::Ptr hit = (*child)->GetWidgetAt(point - sf::Vector2f(area.left, area.top))) return hit;
  }
  // A point outside this widget's own area that hits no child does not count as a hit on this
  // widget.
  return inside ? shared_from_this() : nullptr;
}

}  // namespace gui
