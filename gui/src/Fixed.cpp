/*
 * Places each child at its own stored position, offset by the border and padding, at its requested
 * size. The requisition is the farthest right and bottom edge any visible child reaches, plus the
 * inset on both sides.
 */
#include "gui/Fixed.h"

#include <algorithm>

#include "Appearance.h"

namespace gui {

Fixed::Ptr Fixed::Create() { return Ptr(new Fixed()); }

void Fixed::Put(Widget::Ptr widget, const sf::Vector2f& position) {
  if (!widget) return;
  Add(widget);
  // Add may refuse the widget when it is this container or one of its ancestors, so the position
  // is set only once the widget is really a child.
  if (widget->GetParent() == this) widget->SetPosition(position);
}

const char* Fixed::GetName() const { return "Fixed"; }

sf::Vector2f Fixed::CalculateRequisition() const {
  sf::Vector2f size;
  for (const Widget::Ptr& child : GetChildren()) {
    if (!child->IsLocallyVisible()) continue;
    const sf::Vector2f end = child->GetPosition() + child->GetRequisition();
    size.x = std::max(size.x, end.x);
    size.y = std::max(size.y, end.y);
  }
  const float inset = 2.f * GetLayoutAppearance().Inset();
  return size + sf::Vector2f(inset, inset);
}

void Fixed::OnAllocate() {
  const float inset = GetLayoutAppearance().Inset();
  for (const Widget::Ptr& child : GetChildren()) {
    if (!child->IsLocallyVisible()) continue;
    const sf::Vector2f position = child->GetPosition();
    const sf::Vector2f size = child->GetRequisition();
    child->Allocate(sf::FloatRect(inset + position.x, inset + position.y, size.x, size.y));
  }
}

}  // namespace gui
