#pragma once

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Mouse.hpp>

#include <memory>

#include "gui/Widget.h"

namespace gui {

class Desktop;

// Mouse input of one desktop: hover and pressed states, raising and dragging windows, and clicks.
// A click is a press and a release of one button over the same widget; it goes to that widget and
// then to each ancestor under the pointer whose signal is connected, innermost first.
class InputHandler {
public:
  explicit InputHandler(Desktop& desktop);
  void HandleEvent(const sf::Event& event);

private:
  struct Hit {
    Widget::Ptr topLevel;
    Widget::Ptr widget;  // innermost widget under the point
  };
  Hit HitTest(const sf::Vector2f& point) const;
  void MouseMoved(const sf::Vector2f& point);
  void ButtonPressed(sf::Mouse::Button button, const sf::Vector2f& point);
  void ButtonReleased(sf::Mouse::Button button, const sf::Vector2f& point);
  void SetHover(const Widget::Ptr& widget);
  void Click(Widget::SignalID signal, const Widget::Ptr& target, const sf::Vector2f& point);

  Desktop& m_desktop;
  std::weak_ptr<Widget> m_hover;
  std::weak_ptr<Widget> m_active;      // shown pressed while the left button is down
  std::weak_ptr<Widget> m_pressed[2];  // where the left / right button went down
  std::weak_ptr<Widget> m_dragged;     // window moved by its title bar
  sf::Vector2f m_grab;                 // pointer relative to the dragged window
  bool m_dragMoved = false;
};

}  // namespace gui
