#include "gui/Widget.h"

#include <algorithm>

#include "Appearance.h"
#include "Rects.h"
#include "RenderCache.h"
#include "Renderer.h"
#include "Theme.h"
#include "gui/Container.h"

namespace gui {

namespace {
const Widget* g_focus = nullptr;
constexpr int kMaxLayoutPasses = 4;
}  // namespace

Widget::Widget() = default;

Widget::~Widget() {
  if (g_focus == this) g_focus = nullptr;
}

Signal& Widget::GetSignal(SignalID id) { return m_signals[id == OnRightClick ? 1 : 0]; }

void Widget::SetPosition(const sf::Vector2f& position) {
  if (position == m_position) return;
  m_position = position;
  if (m_parent) {
    m_parent->InvalidateLayout();  // a Fixed places its children by their positions
  } else {
    // A top-level widget only moves: no layout and no new drawing needed.
    m_allocation.left = position.x;
    m_allocation.top = position.y;
  }
}

sf::Vector2f Widget::GetAbsolutePosition() const {
  UpdateLayout();
  sf::Vector2f position;
  for (const Widget* w = this; w; w = w->m_parent) {
    position += sf::Vector2f(w->m_allocation.left, w->m_allocation.top);
  }
  return position;
}

void Widget::SetRequisition(const sf::Vector2f& minimum) {
  const sf::Vector2f clamped(std::max(minimum.x, 0.f), std::max(minimum.y, 0.f));
  if (clamped == m_minimum) return;
  m_minimum = clamped;
  Invalidate();
}

sf::Vector2f Widget::GetRequisition() const {
  Refresh();
  if (m_requisitionDirty) {
    const sf::Vector2f natural = CalculateRequisition();
    m_requisition = sf::Vector2f(std::max(natural.x, m_minimum.x), std::max(natural.y, m_minimum.y));
    m_requisitionDirty = false;
  }
  return m_requisition;
}

sf::FloatRect Widget::GetAllocation() const {
  UpdateLayout();
  return m_allocation;
}

void Widget::Show(bool show) {
  if (show == m_visible) return;
  if (!m_parent) {
    // A top-level widget is painted whole when it shows again.
    m_visible = show;
    Redraw();
    return;
  }
  if (show) {
    m_visible = true;
    m_paintDirty = true;
    InvalidateLayout();
  } else {
    Redraw();
    m_visible = false;
    m_parent->InvalidateLayout();
  }
}

bool Widget::IsLocallyVisible() const { return m_visible; }

bool Widget::IsGloballyVisible() const {
  for (const Widget* w = this; w; w = w->m_parent) {
    if (!w->m_visible) return false;
  }
  return true;
}

void Widget::SetClass(const std::string& styleClass) {
  if (styleClass == m_class) return;
  m_class = styleClass;
  for (auto& look : m_appearance) look = nullptr;
  Invalidate();
}

const std::string& Widget::GetClass() const { return m_class; }

void Widget::GrabFocus() { g_focus = this; }

bool Widget::HasFocus() const { return g_focus == this; }

Container* Widget::GetParent() const { return m_parent; }

Widget::State Widget::GetState() const { return m_state; }

void Widget::SetState(State state) {
  if (state == m_state) return;
  const Appearance& before = GetAppearance();
  m_state = state;
  if (GetAppearance() != before) Redraw();
}

const sf::Vector2f& Widget::GetPosition() const { return m_position; }

const sf::Vector2f& Widget::GetMinimumSize() const { return m_minimum; }

const Appearance& Widget::GetAppearance() const {
  Refresh();
  const int state = static_cast<int>(m_state);
  if (!m_appearance[state]) m_appearance[state] = &Theme::Get().Lookup(GetName(), m_class, state);
  return *m_appearance[state];
}

const Appearance& Widget::GetLayoutAppearance() const {
  Refresh();
  const int state = static_cast<int>(State::NORMAL);
  if (!m_appearance[state]) m_appearance[state] = &Theme::Get().Lookup(GetName(), m_class, state);
  return *m_appearance[state];
}

Widget* Widget::GetTopLevel() {
  Widget* w = this;
  while (w->m_parent) w = w->m_parent;
  return w;
}

const Widget* Widget::GetTopLevel() const {
  const Widget* w = this;
  while (w->m_parent) w = w->m_parent;
  return w;
}

void Widget::UpdateLayout() const {
  Widget* root = const_cast<Widget*>(GetTopLevel());
  root->Refresh();
  // A wrapped label learns its width only when allocated and may then ask for another height:
  // that takes a second pass. More than a few passes would mean a layout that never settles.
  for (int pass = 0; pass < kMaxLayoutPasses && root->m_layoutDirty; ++pass) {
    const sf::Vector2f size = root->GetRequisition();
    root->Allocate(sf::FloatRect(root->m_position.x, root->m_position.y, size.x, size.y));
  }
}

void Widget::Allocate(const sf::FloatRect& allocation) {
  Refresh();
  const bool resized = allocation.width != m_allocation.width || allocation.height != m_allocation.height;
  const bool moved = allocation.left != m_allocation.left || allocation.top != m_allocation.top;
  if (!resized && !moved && !m_layoutDirty) return;
  const sf::FloatRect drawnBefore = m_drawnArea;
  const sf::FloatRect before = m_allocation;
  m_allocation = allocation;
  m_layoutDirty = false;
  if (resized) OnResize();
  OnAllocate();
  m_drawnArea = CalculateDrawnArea();
  if (!m_parent) {
    // A top-level widget that only moved keeps its drawing; a new size paints it whole.
    if (resized) Redraw();
    return;
  }
  if (resized || moved) {
    // What it drew at the old place (seen from the new one) and what it draws now, children that
    // reach out included.
    Damage(sf::FloatRect(drawnBefore.left + before.left - allocation.left, drawnBefore.top + before.top - allocation.top,
                         drawnBefore.width, drawnBefore.height));
    Redraw();
  } else if (m_paintDirty) {
    Redraw();
  }
  m_paintDirty = false;
}

bool Widget::NeedsLayout() const {
  Refresh();
  return m_layoutDirty;
}

void Widget::Invalidate() {
  // The area as it is now is painted again, and the new one once it is laid out.
  Redraw();
  m_paintDirty = true;
  InvalidateLayout();
}

void Widget::InvalidateLayout() {
  for (Widget* w = this; w; w = w->m_parent) {
    w->m_requisitionDirty = true;
    w->m_layoutDirty = true;
  }
}

void Widget::Redraw() { Damage(m_drawnArea); }

bool Widget::NeedsRedraw() const {
  const Widget* root = GetTopLevel();
  return !root->m_renderCache || root->m_renderCache->HasDamage();
}

void Widget::Damage(sf::FloatRect rect) const {
  if (rect.width <= 0.f || rect.height <= 0.f) return;
  // Glyphs may reach a little past the box of their text: the margin covers that.
  rect = RectInflated(rect, Theme::Get().GetInkMargin());
  const Widget* w = this;
  for (; w->m_parent; w = w->m_parent) {
    if (!w->m_visible) return;  // not drawn at all
    rect.left += w->m_allocation.left;
    rect.top += w->m_allocation.top;
    const Container* parent = w->m_parent;
    if (parent->ClipsChildren()) {
      const sf::FloatRect& area = parent->GetLayoutRect();
      if (!rect.intersects(sf::FloatRect(0.f, 0.f, area.width, area.height), rect)) return;
    }
  }
  // Nothing to do before the first painting: that one paints everything.
  if (w->m_visible && w->m_renderCache) w->m_renderCache->AddDamage(rect);
}

sf::FloatRect Widget::CalculateDrawnArea() const {
  return sf::FloatRect(0.f, 0.f, m_allocation.width, m_allocation.height);
}

Widget::Ptr Widget::GetWidgetAt(const sf::Vector2f& point) {
  if (!m_visible) return nullptr;
  if (point.x >= 0.f && point.y >= 0.f && point.x < m_allocation.width && point.y < m_allocation.height)
    return shared_from_this();
  return nullptr;
}

void Widget::Draw(Renderer& renderer) const {
  renderer.DrawFrame(sf::FloatRect(0.f, 0.f, m_allocation.width, m_allocation.height), GetAppearance());
}

void Widget::SetParent(Container* parent) {
  m_parent = parent;
  m_layoutDirty = true;
  m_paintDirty = true;
  if (!parent) m_state = State::NORMAL;
}

std::unique_ptr<RenderCache>& Widget::GetRenderCache() const { return m_renderCache; }

void Widget::Refresh() const {
  const unsigned generation = Theme::Get().GetGeneration();
  if (generation == m_themeGeneration) return;
  m_themeGeneration = generation;
  m_requisitionDirty = true;
  m_layoutDirty = true;
  for (auto& look : m_appearance) look = nullptr;
}

}  // namespace gui
