#pragma once

#include <SFML/System/String.hpp>

#include "gui/Widget.h"

namespace gui {

class TextLayout;

// A push button showing a one-line label. Clicks arrive through GetSignal(OnLeftClick/OnRightClick).
class Button : public Widget {
public:
  using Ptr = std::shared_ptr<Button>;

  static Ptr Create(const sf::String& label = "");
  ~Button() override;

  void SetLabel(const sf::String& label);
  const sf::String& GetLabel() const;

  // ---- Used inside the library ----
  const char* GetName() const override;
  const TextLayout& GetTextLayout() const;
  void Draw(Renderer& renderer) const override;

protected:
  explicit Button(const sf::String& label);
  sf::Vector2f CalculateRequisition() const override;

private:
  sf::String m_label;
  std::unique_ptr<TextLayout> m_layout;
};

}  // namespace gui
