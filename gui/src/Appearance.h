#pragma once

#include <SFML/Graphics/Color.hpp>

namespace gui {

class Font;

// The resolved look of one widget type, class and state: every theme property with its value.
class Appearance {
public:
  sf::Color backgroundColor = sf::Color::Transparent;
  sf::Color borderColor = sf::Color::Transparent;
  sf::Color color = sf::Color::White;  // text
  sf::Color titleBackgroundColor = sf::Color::Transparent;
  float borderWidth = 0.f;
  float padding = 0.f;
  float spacing = 0.f;
  unsigned fontSize = 12;
  const Font* font = nullptr;

  // Border width and padding: the space between the widget's edge and its content.
  float Inset() const { return borderWidth + padding; }
  bool operator==(const Appearance& other) const;
  bool operator!=(const Appearance& other) const { return !(*this == other); }
};

}  // namespace gui
