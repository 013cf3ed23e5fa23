#pragma once

#include <SFML/Window/Event.hpp>

#include <memory>
#include <string>
#include <vector>

#include "gui/Widget.h"

namespace gui {

class InputHandler;

// The set of top-level widgets (normally Windows), in drawing order, and their input.
// Every Desktop registers itself for GUI::Display while it exists.
class Desktop {
public:
  Desktop();
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  void Add(Widget::Ptr widget);  // appended at the front (drawn last, hit first)
  void Remove(Widget::Ptr widget);
  void BringToFront(Widget::Ptr widget);
  void HandleEvent(const sf::Event& event);
  void Update(float seconds);
  // The theme is shared by all desktops. False (with the default look kept) when the file is missing.
  bool LoadThemeFromFile(const std::string& path);

  // ---- Used inside the library ----
  // Top-level widgets, back to front.
  const std::vector<Widget::Ptr>& GetWidgets() const;
  // The shown top-level widget under a screen point, front first; null when none.
  Widget::Ptr GetTopLevelAt(const sf::Vector2f& point) const;
  // Every existing desktop, in creation order.
  static const std::vector<Desktop*>& GetAll();

private:
  std::vector<Widget::Ptr> m_widgets;
  std::unique_ptr<InputHandler> m_input;
};

}  // namespace gui
