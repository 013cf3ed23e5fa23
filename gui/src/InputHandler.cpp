/*
 * Turns mouse events for one Desktop into widget state changes, window dragging and click signals.
 * It tracks the hovered, active and dragged widgets, and one pressed widget per button, as weak
 * pointers, so widgets destroyed in the meantime simply drop out. A left press makes the hit
 * widget active and, on a window's title bar, starts a drag; the left release ends both. A click
 * is emitted only when the release lands on the widget that was pressed and no drag moved a
 * window.
 */
#include "InputHandler.h"

#include <vector>

#include "gui/Container.h"
#include "gui/Desktop.h"
#include "gui/Window.h"

namespace gui {

namespace {
int indexOf(sf::Mouse::Button button) {
  if (button == sf::Mouse::Left) return 0;
  if (button == sf::Mouse::Right) return 1;
  // Only the left and right buttons are tracked. Others return -1 and never produce clicks.
  return -1;
}
}  // namespace

InputHandler::InputHandler(Desktop& desktop) : m_desktop(desktop) {}

void InputHandler::HandleEvent(const sf::Event& event) {
  switch (event.type) {
    case sf::Event::MouseMoved:
      MouseMoved(sf::Vector2f(static_cast<float>(event.mouseMove.x), static_cast<float>(event.mouseMove.y)));
      break;
    case sf::Event::MouseButtonPressed:
      ButtonPressed(event.mouseButton.button,
                    sf::Vector2f(static_cast<float>(event.mouseButton.x), static_cast<float>(event.mouseButton.y)));
      break;
    case sf::Event::MouseButtonReleased:
      ButtonReleased(event.mouseButton.button,
                     sf::Vector2f(static_cast<float>(event.mouseButton.x), static_cast<float>(event.mouseButton.y)));
      break;
    case sf::Event::MouseLeft:
      SetHover(nullptr);
      break;
    default:
      break;
  }
}

InputHandler::Hit InputHandler::HitTest(const sf::Vector2f& point) const {
  Hit hit;
  hit.topLevel = m_desktop.GetTopLevelAt(point);
  if (!hit.topLevel) return hit;
  const sf::FloatRect& area = hit.topLevel->GetLayoutRect();
  hit.widget = hit.topLevel->GetWidgetAt(point - sf::Vector2f(area.left, area.top));
  // A point inside a top-level that no child claims still counts as a hit on the top-level itself.
  if (!hit.widget) hit.widget = hit.topLevel;
  return hit;
}

void InputHandler::SetHover(const Widget::Ptr& widget) {
  const Widget::Ptr previous = m_hover.lock();
  if (previous == widget) return;
  const Widget::Ptr active = m_active.lock();
  // The active widget keeps its ACTIVE look while the pointer moves off it.
  if (previous && previous != active) previous->SetState(Widget::State::NORMAL);
  // Returning to the pressed widget restores ACTIVE rather than PRELIGHT.
  if (widget) widget->SetState(widget == active ? Widget::State::ACTIVE : Widget::State::PRELIGHT);
  m_hover = widget;
}

void InputHandler::MouseMoved(const sf::Vector2f& point) {
  if (const Widget::Ptr dragged = m_dragged.lock()) {
    const sf::Vector2f position = point - m_grab;
    // m_grab is the press point relative to the window, so the window keeps the same offset under
    // the pointer. m_dragMoved is set only when the window really moves.
    if (position != dragged->GetPosition()) {
      dragged->SetPosition(position);
      m_dragMoved = true;
    }
  }
  SetHover(HitTest(point).widget);
}

void InputHandler::ButtonPressed(sf::Mouse::Button button, const sf::Vector2f& point) {
  const Hit hit = HitTest(point);
  const int index = indexOf(button);
  // A press on empty space stores null, and the matching release then clicks nothing.
  if (index >= 0) m_pressed[index] = hit.widget;
  if (!hit.topLevel) return;
  m_desktop.BringToFront(hit.topLevel);
  // Any press that hits a top-level raises it, but only the left button activates a widget or
  // starts a drag.
  if (button != sf::Mouse::Left) return;

  m_active = hit.widget;
  hit.widget->SetState(Widget::State::ACTIVE);
  const auto* window = dynamic_cast<const Window*>(hit.topLevel.get());
  const sf::FloatRect& area = hit.topLevel->GetLayoutRect();
  const sf::Vector2f local = point - sf::Vector2f(area.left, area.top);
  // The title bar rectangle is relative to the window, so the point is made local first.
  if (window && window->GetTitleBarRect().contains(local)) {
    m_dragged = hit.topLevel;
    m_grab = local;
    m_dragMoved = false;
  }
}

void InputHandler::ButtonReleased(sf::Mouse::Button button, const sf::Vector2f& point) {
  bool dragged = false;
  if (button == sf::Mouse::Left) {
    // Read before the reset, because it decides below whether this release counts as a click.
    dragged = m_dragMoved;
    m_dragged.reset();
    m_dragMoved = false;
    if (const Widget::Ptr active = m_active.lock()) {
      active->SetState(active == m_hover.lock() ? Widget::State::PRELIGHT : Widget::State::NORMAL);
    }
    m_active.reset();
  }
  const int index = indexOf(button);
  if (index < 0) return;
  const Widget::Ptr pressed = m_pressed[index].lock();
  m_pressed[index].reset();
  if (!pressed || dragged) return;  // moving a window is no click
  const Hit hit = HitTest(point);
  // Releasing over a different widget cancels the click.
  if (hit.widget != pressed) return;
  Click(index == 0 ? Widget::OnLeftClick : Widget::OnRightClick, hit.widget, point);
}

void InputHandler::Click(Widget::SignalID signal, const Widget::Ptr& target, const sf::Vector2f& point) {
  // Collect first: a handler may hide, move or remove widgets.
  std::vector<Widget::Ptr> receivers;
  // Walks from the target up through its parents, keeping only those whose on-screen rectangle
  // still contains the point and that have a handler connected.
  for (Widget* w = target.get(); w; w = w->GetParent()) {
    const sf::Vector2f position = w->GetAbsolutePosition();
    const sf::FloatRect& area = w->GetLayoutRect();
    if (!sf::FloatRect(position.x, position.y, area.width, area.height).contains(point)) continue;
    if (w->GetSignal(signal).IsConnected()) receivers.push_back(w->shared_from_this());
  }
  // Signals are emitted innermost first, in the order they were collected.
  for (const Widget::Ptr& receiver : receivers) receiver->GetSignal(signal).Emit();
}

}  // namespace gui
