/*
 * A widget that shows a text label inside a frame. The label is kept in a TextLayout.
 * CalculateRequisition formats the layout with the layout appearance's font and size before
 * measuring it, and Draw centres the text in the allocated area.
 */
#include "gui/Button.h"

#include <algorithm>
#include <cmath>

#include "Appearance.h"
#include "Font.h"
#include "Renderer.h"
#include "TextLayout.h"

namespace gui {

Button::Ptr Button::Create(const sf::String& label) { return Ptr(new Button(label)); }

Button::Button(const sf::String& label) : m_label(label), m_layout(std::make_unique<TextLayout>()) {
  m_layout->SetText(label);
}

Button::~Button() = default;

void Button::SetLabel(const sf::String& label) {
  if (label == m_label) return;
  m_label = label;
  m_layout->SetText(label);
  Invalidate();
}

const sf::String& Button::GetLabel() const { return m_label; }

const char* Button::GetName() const { return "Button"; }

const TextLayout& Button::GetTextLayout() const { return *m_layout; }

sf::Vector2f Button::CalculateRequisition() const {
  const Appearance& look = GetLayoutAppearance();
  // Draw reads the layout's size without reformatting it, so it relies on this call having set the
  // format.
  m_layout->SetFormat(look.font, look.fontSize, 0.f);
  const sf::Vector2f text = m_layout->GetSize();
  // A blank label keeps the height of one line, so a row of buttons stays even.
  const float height = std::max(text.y, std::ceil(look.font->GetLineSpacing(look.fontSize)));
  const float inset = 2.f * look.Inset();
  // The width is rounded up to whole pixels, and the inset is counted on both sides.
  return sf::Vector2f(std::ceil(text.x) + inset, height + inset);
}

void Button::Draw(Renderer& renderer) const {
  const Appearance& look = GetAppearance();
  const sf::FloatRect& area = GetLayoutRect();
  renderer.DrawFrame(sf::FloatRect(0.f, 0.f, area.width, area.height), look);
  const sf::Vector2f text = m_layout->GetSize();
  // The centring is not rounded, so an odd leftover places the text on a half pixel.
  renderer.DrawText(*m_layout, sf::Vector2f((area.width - text.x) / 2.f, (area.height - text.y) / 2.f), look.color);
}

}  // namespace gui
