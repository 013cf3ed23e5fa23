#pragma once

#include <SFML/Graphics/Color.hpp>

#include <optional>
#include <string>
#include <vector>

namespace gui {

// One rule of a theme: selectors and the properties they set.
class ThemeRule {
public:
  struct Selector {
    std::string type;       // empty: any type ("*" or a bare ".class")
    std::string styleClass; // empty: any class
    int state = -1;         // -1: any state, else a Widget::State value
    int Specificity() const;
    bool Matches(const std::string& widgetType, const std::string& widgetClass, int widgetState) const;
  };

  std::vector<Selector> selectors;
  std::optional<sf::Color> backgroundColor;
  std::optional<sf::Color> borderColor;
  std::optional<sf::Color> color;
  std::optional<sf::Color> titleBackgroundColor;
  std::optional<float> borderWidth;
  std::optional<float> padding;
  std::optional<float> spacing;
  std::optional<float> fontSize;
  std::optional<std::string> font;  // path as resolved by the parser; "" = the built-in font
  int line = 0;                     // where the rule starts, for messages

  // The highest specificity among the selectors that match, or -1 when none does.
  int MatchSpecificity(const std::string& widgetType, const std::string& widgetClass, int widgetState) const;
};

}  // namespace gui
