#pragma once

#include <SFML/System/String.hpp>

#include "gui/Widget.h"

namespace gui {

class TextLayout;

// Text, one or more lines ('\n' breaks a line). With line wrap on, lines are also broken at the label's
// width: its SetRequisition width when set, else its allocated width.
class Label : public Widget {
public:
  using Ptr = std::shared_ptr<Label>;

  static Ptr Create(const sf::String& text = "");
  ~Label() override;

  void SetText(const sf::String& text);
  const sf::String& GetText() const;
  void SetLineWrap(bool wrap);
  bool GetLineWrap() const;

  // ---- Used inside the library ----
  const char* GetName() const override;
  const TextLayout& GetTextLayout() const;
  void Draw(Renderer& renderer) const override;

protected:
  explicit Label(const sf::String& text);
  sf::Vector2f CalculateRequisition() const override;
  void OnResize() override;

private:
  float WrapWidth() const;

  sf::String m_text;
  bool m_wrap = false;
  std::unique_ptr<TextLayout> m_layout;
};

}  // namespace gui
