/*
 * Keeps the top-level widgets in drawing order, with the last one in front, and passes window
 * events to its InputHandler. Each Desktop adds itself to a static list on construction and
 * removes itself on destruction, so GetAll lists the desktops that currently exist.
 */
#include "gui/Desktop.h"

#include <algorithm>

#include "InputHandler.h"
#include "Theme.h"

namespace gui {

namespace {
std::vector<Desktop*>& registry() {
  static std::vector<Desktop*> desktops;
  return desktops;
}
}  // namespace

Desktop::Desktop() : m_input(std::make_unique<InputHandler>(*this)) { registry().push_back(this); }

Desktop::~Desktop() {
  auto& desktops = registry();
  desktops.erase(std::remove(desktops.begin(), desktops.end(), this), desktops.end());
}

void Desktop::Add(Widget::Ptr widget) {
  if (!widget) return;
  // Removing the widget before appending it means re-adding moves it to the front instead of
  // listing it twice.
  m_widgets.erase(std::remove(m_widgets.begin(), m_widgets.end(), widget), m_widgets.end());
  m_widgets.push_back(widget);
  widget->InvalidateLayout();
}

void Desktop::Remove(Widget::Ptr widget) {
  m_widgets.erase(std::remove(m_widgets.begin(), m_widgets.end(), widget), m_widgets.end());
}

void Desktop::BringToFront(Widget::Ptr widget) {
  const auto found = std::find(m_widgets.begin(), m_widgets.end(), widget);
  if (found == m_widgets.end()) return;
  // The rotation moves the widget to the end of the list, which is the front, and keeps the order
  // of the others.
  std::rotate(found, found + 1, m_widgets.end());
}

void Desktop::HandleEvent(const sf::Event& event) { m_input->HandleEvent(event); }

void Desktop::Update(float seconds) {
  (void)seconds;  // nothing animates
  for (const Widget::Ptr& widget : m_widgets) {
    if (widget->IsLocallyVisible()) widget->UpdateLayout();
  }
}

bool Desktop::LoadThemeFromFile(const std::string& path) { return Theme::Get().LoadFromFile(path); }

const std::vector<Widget::Ptr>& Desktop::GetWidgets() const { return m_widgets; }

Widget::Ptr Desktop::GetTopLevelAt(const sf::Vector2f& point) const {
  for (auto widget = m_widgets.rbegin(); widget != m_widgets.rend(); ++widget) {
    if (!(*widget)->IsLocallyVisible()) continue;
    (*widget)->UpdateLayout();
    // Layout is brought up to date first so the rectangle tested is current. Top-levels are
    // checked front to back.
    if ((*widget)->GetLayoutRect().contains(point)) return *widget;
  }
  return nullptr;
}

const std::vector<Desktop*>& Desktop::GetAll() { return registry(); }

}  // namespace gui
