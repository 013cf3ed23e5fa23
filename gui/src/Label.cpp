#include "gui/Label.h"

#include <algorithm>
#include <cmath>

#include "Appearance.h"
#include "Renderer.h"
#include "TextLayout.h"

namespace gui {

Label::Ptr Label::Create(const sf::String& text) { return Ptr(new Label(text)); }

Label::Label(const sf::String& text) : m_text(text), m_layout(std::make_unique<TextLayout>()) {
  m_layout->SetText(text);
}

Label::~Label() = default;

void Label::SetText(const sf::String& text) {
  if (text == m_text) return;
  m_text = text;
  m_layout->SetText(text);
  Invalidate();
}

const sf::String& Label::GetText() const { return m_text; }

void Label::SetLineWrap(bool wrap) {
  if (wrap == m_wrap) return;
  m_wrap = wrap;
  Invalidate();
}

bool Label::GetLineWrap() const { return m_wrap; }

const char* Label::GetName() const { return "Label"; }

const TextLayout& Label::GetTextLayout() const { return *m_layout; }

float Label::WrapWidth() const {
  if (!m_wrap) return 0.f;
  const float inset = 2.f * GetLayoutAppearance().Inset();
  const float width = GetMinimumSize().x > 0.f ? GetMinimumSize().x : GetLayoutRect().width;
  if (width <= 0.f) return 0.f;  // not yet allocated: lay out unwrapped until the width is known
  return std::max(1.f, width - inset);
}

sf::Vector2f Label::CalculateRequisition() const {
  const Appearance& look = GetLayoutAppearance();
  m_layout->SetFormat(look.font, look.fontSize, WrapWidth());
  const sf::Vector2f text = m_layout->GetSize();
  // Wrapped without a set width, the label asks only for its widest word and takes what it gets.
  const float width = m_wrap && GetMinimumSize().x <= 0.f ? m_layout->GetWidestWord() : text.x;
  const float inset = 2.f * look.Inset();
  return sf::Vector2f(std::ceil(width) + inset, std::ceil(text.y) + inset);
}

void Label::OnResize() {
  // A new width means new lines and so a new height.
  if (m_wrap && GetMinimumSize().x <= 0.f && WrapWidth() != m_layout->GetWrapWidth()) Invalidate();
}

void Label::Draw(Renderer& renderer) const {
  const Appearance& look = GetAppearance();
  const sf::FloatRect& area = GetLayoutRect();
  renderer.DrawFrame(sf::FloatRect(0.f, 0.f, area.width, area.height), look);
  renderer.DrawText(*m_layout, sf::Vector2f(look.Inset(), look.Inset()), look.color);
}

}  // namespace gui
