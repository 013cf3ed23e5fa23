/*
 * Shows a single child through a scrolled window. The child gets at least the viewport's inner
 * size and is offset by the two adjustments' values. Create connects both adjustments' change
 * signals to Invalidate, so scrolling relays out and repaints.
 */
#include "gui/Viewport.h"

#include <algorithm>
#include <cmath>

#include "Appearance.h"

namespace gui {

Viewport::Ptr Viewport::Create() {
  Ptr viewport(new Viewport());
  // The handlers hold a weak pointer, so the signals do not keep the viewport alive.
  std::weak_ptr<Viewport> weak = viewport;
  auto scrolled = [weak] {
    if (Ptr alive = weak.lock()) alive->Invalidate();
  };
  viewport->m_horizontal->GetChangeSignal().Connect(scrolled);
  viewport->m_vertical->GetChangeSignal().Connect(scrolled);
  return viewport;
}

Viewport::Viewport() : m_horizontal(Adjustment::Create()), m_vertical(Adjustment::Create()) {}

Adjustment::Ptr Viewport::GetHorizontalAdjustment() { return m_horizontal; }

Adjustment::Ptr Viewport::GetVerticalAdjustment() { return m_vertical; }

const char* Viewport::GetName() const { return "Viewport"; }

sf::Vector2f Viewport::CalculateRequisition() const {
  // Only the inset on both sides is requested; the child's size is left out, so the viewport can
  // be smaller than its content.
  const float inset = 2.f * GetLayoutAppearance().Inset();
  return sf::Vector2f(inset, inset);
}

sf::Vector2f Viewport::GetScrollOffset() const {
  // Layout is brought up to date first, so the child's position reflects the latest scroll.
  UpdateLayout();
  const auto& children = GetChildren();
  if (children.empty()) return sf::Vector2f();
  const sf::FloatRect& child = children.front()->GetLayoutRect();
  const float inset = GetLayoutAppearance().Inset();
  // The child sits at inset - x, so subtracting its position from the inset gives back x.
  return sf::Vector2f(inset - child.left, inset - child.top);
}

void Viewport::OnAllocate() {
  const auto& children = GetChildren();
  if (children.empty() || !children.front()->IsLocallyVisible()) return;
  const float inset = GetLayoutAppearance().Inset();
  const sf::FloatRect& area = GetLayoutRect();
  const sf::Vector2f inner(std::max(0.f, area.width - 2.f * inset), std::max(0.f, area.height - 2.f * inset));
  const sf::Vector2f wanted = children.front()->GetRequisition();
  const sf::Vector2f size(std::max(wanted.x, inner.x), std::max(wanted.y, inner.y));
  // Scrolled by the adjustments, but never past the child's far edge.
  const float x = std::floor(std::clamp(m_horizontal->GetValue(), 0.f, size.x - inner.x));
  const float y = std::floor(std::clamp(m_vertical->GetValue(), 0.f, size.y - inner.y));
  children.front()->Allocate(sf::FloatRect(inset - x, inset - y, size.x, size.y));
}

}  // namespace gui
