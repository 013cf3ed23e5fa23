#pragma once

#include <SFML/System/String.hpp>

#include "gui/Container.h"

namespace gui {

class TextLayout;

// A top-level window: an optional title bar, an optional background, and one child that fills it.
// It is as large as its content asks (plus title bar, padding and border).
class Window : public Container {
public:
  using Ptr = std::shared_ptr<Window>;
  enum Style { NO_STYLE = 0, TITLEBAR = 1, BACKGROUND = 2, TOPLEVEL = 3 };

  static Ptr Create(int style = TOPLEVEL);
  ~Window() override;

  void SetTitle(const sf::String& title);
  const sf::String& GetTitle() const;
  int GetStyle() const;

  // ---- Used inside the library ----
  const char* GetName() const override;
  bool HasTitleBar() const;
  // The title bar's area relative to the window (empty without a title bar).
  sf::FloatRect GetTitleBarRect() const;
  const TextLayout& GetTitleLayout() const;
  void Draw(Renderer& renderer) const override;

protected:
  explicit Window(int style);
  sf::Vector2f CalculateRequisition() const override;
  void OnAllocate() override;

private:
  float TitleBarHeight() const;

  int m_style;
  sf::String m_title;
  std::unique_ptr<TextLayout> m_titleLayout;
};

}  // namespace gui
