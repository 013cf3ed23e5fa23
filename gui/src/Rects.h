#pragma once

#include <SFML/Graphics/Rect.hpp>

#include <algorithm>

namespace gui {

// The smallest rectangle that holds both.
template <typename T>
sf::Rect<T> RectUnion(const sf::Rect<T>& a, const sf::Rect<T>& b) {
  const T left = std::min(a.left, b.left);
  const T top = std::min(a.top, b.top);
  const T right = std::max(a.left + a.width, b.left + b.width);
  const T bottom = std::max(a.top + a.height, b.top + b.height);
  return sf::Rect<T>(left, top, right - left, bottom - top);
}

// Whether `inner` lies wholly inside `outer`.
template <typename T>
bool RectContains(const sf::Rect<T>& outer, const sf::Rect<T>& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

// `rect` grown by `margin` on every side.
template <typename T>
sf::Rect<T> RectInflated(const sf::Rect<T>& rect, T margin) {
  return sf::Rect<T>(rect.left - margin, rect.top - margin, rect.width + 2 * margin, rect.height + 2 * margin);
}

// `rect`, relative to a widget, in the coordinates its `allocation` is given in.
template <typename T>
sf::Rect<T> RectMoved(const sf::Rect<T>& rect, const sf::Rect<T>& allocation) {
  return sf::Rect<T>(rect.left + allocation.left, rect.top + allocation.top, rect.width, rect.height);
}

}  // namespace gui
