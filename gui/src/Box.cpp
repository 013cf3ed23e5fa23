/*
 * Lays out its children in one row or column. Pack adds a child through Container and records its
 * expand and fill flags in m_packing, which OnChildAdded and OnChildRemoved keep index-aligned
 * with the child list. CalculateRequisition sums the visible children's sizes along the axis, adds
 * the gaps, and takes the largest size across. OnAllocate gives each child its requested size and
 * splits any surplus among the expanding ones.
 */
#include "gui/Box.h"

#include <algorithm>
#include <cmath>

#include "Appearance.h"

namespace gui {

Box::Ptr Box::Create(Orientation orientation, float spacing) { return Ptr(new Box(orientation, spacing)); }

Box::Box(Orientation orientation, float spacing) : m_orientation(orientation), m_spacing(std::max(0.f, spacing)) {}

void Box::Pack(Widget::Ptr widget, bool expand, bool fill) {
  if (!widget) return;
  Add(widget);
  const auto& children = GetChildren();
  const auto found = std::find(children.begin(), children.end(), widget);
  // Add refuses a widget that is this box or one of its ancestors, and such a widget never enters
  // the list.
  if (found == children.end()) return;
  // For a new child, OnChildAdded has already pushed a default Packing into this slot. Packing a
  // widget that is already in this box only updates its flags.
  m_packing[static_cast<std::size_t>(found - children.begin())] = Packing{expand, fill};
  InvalidateLayout();
}

void Box::SetSpacing(float spacing) {
  spacing = std::max(0.f, spacing);
  if (spacing == m_spacing) return;
  m_spacing = spacing;
  InvalidateLayout();
}

float Box::GetSpacing() const { return m_spacing; }

Box::Orientation Box::GetOrientation() const { return m_orientation; }

const char* Box::GetName() const { return "Box"; }

void Box::OnChildAdded() { m_packing.push_back(Packing{}); }

void Box::OnChildRemoved(std::size_t index) { m_packing.erase(m_packing.begin() + static_cast<std::ptrdiff_t>(index)); }

sf::Vector2f Box::CalculateRequisition() const {
  const bool horizontal = m_orientation == Orientation::HORIZONTAL;
  float along = 0.f;
  float across = 0.f;
  int count = 0;
  for (const Widget::Ptr& child : GetChildren()) {
    if (!child->IsLocallyVisible()) continue;
    const sf::Vector2f size = child->GetRequisition();
    along += horizontal ? size.x : size.y;
    across = std::max(across, horizontal ? size.y : size.x);
    ++count;
  }
  // Spacing goes only between visible children: three visible children get two gaps.
  if (count > 1) along += m_spacing * static_cast<float>(count - 1);
  const float inset = 2.f * GetLayoutAppearance().Inset();
  return horizontal ? sf::Vector2f(along + inset, across + inset) : sf::Vector2f(across + inset, along + inset);
}

void Box::OnAllocate() {
  const bool horizontal = m_orientation == Orientation::HORIZONTAL;
  const float inset = GetLayoutAppearance().Inset();
  const sf::FloatRect& area = GetLayoutRect();
  // Clamped so that an allocation smaller than the border and padding yields zero rather than a
  // negative size.
  const float available = std::max(0.f, (horizontal ? area.width : area.height) - 2.f * inset);
  const float across = std::max(0.f, (horizontal ? area.height : area.width) - 2.f * inset);
  const auto& children = GetChildren();

  float requested = 0.f;
  int count = 0;
  int expanding = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (!children[i]->IsLocallyVisible()) continue;
    const sf::Vector2f size = children[i]->GetRequisition();
    requested += horizontal ? size.x : size.y;
    ++count;
    if (m_packing[i].expand) ++expanding;
  }
  if (count == 0) return;
  // This is the surplus after requisitions and gaps. When the children ask for more than fits,
  // extra is 0, each child gets exactly its requisition, and they run past the box.
  const float extra = std::max(0.f, available - requested - m_spacing * static_cast<float>(count - 1));
  // Whole pixels per expanding child; the last one takes the remainder.
  const float share = expanding > 0 ? std::floor(extra / static_cast<float>(expanding)) : 0.f;
  // Example: extra 10 with 3 expanding children gives share 3 and remainder 1, so the last
  // expanding child gets 4.
  const float remainder = extra - share * static_cast<float>(expanding);

  float position = inset;
  int expandedSoFar = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Widget::Ptr& child = children[i];
    if (!child->IsLocallyVisible()) continue;
    const sf::Vector2f requisition = child->GetRequisition();
    const float wanted = horizontal ? requisition.x : requisition.y;
    float space = wanted;
    if (m_packing[i].expand) {
      space += share;
      if (++expandedSoFar == expanding) space += remainder;
    }
    // Without fill, a child keeps its requested size and is centred in its slot; the offset is
    // floored to a whole pixel.
    const float size = m_packing[i].fill ? space : wanted;
    const float offset = std::floor((space - size) / 2.f);
    if (horizontal) {
      child->Allocate(sf::FloatRect(position + offset, inset, size, across));
    } else {
      child->Allocate(sf::FloatRect(inset, position + offset, across, size));
    }
    // The position advances by the slot rather than the drawn size, so later children stay in
    // place whether or not this one fills.
    position += space + m_spacing;
  }
}

}  // namespace gui
