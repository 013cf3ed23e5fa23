#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

#include <memory>

namespace gui {

class Renderer;

// The library's drawing context: Display draws every existing Desktop, in creation order.
class GUI {
public:
  GUI();
  ~GUI();
  GUI(const GUI&) = delete;
  GUI& operator=(const GUI&) = delete;

  void Display(sf::RenderTarget& target);

private:
  std::unique_ptr<Renderer> m_renderer;
};

}  // namespace gui
