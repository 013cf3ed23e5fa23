/*
 * A window widget that lays out and draws at most one child, its first, inside an inset frame,
 * with an optional title bar and background. The style keeps only the bits inside the TOPLEVEL
 * mask, and TITLEBAR and BACKGROUND in it decide what is measured and drawn. The title text lives
 * in a TextLayout. TitleBarHeight resets that layout's font and size from the current appearance
 * each time it is called, so any code that reads the title's measured size calls it first.
 * CalculateRequisition, OnAllocate and Draw all take the inset and title bar height from the same
 * appearance.
 */
#include "gui/Window.h"

#include <algorithm>
#include <cmath>

#include "Appearance.h"
#include "Font.h"
#include "Renderer.h"
#include "TextLayout.h"

namespace gui {

namespace {
constexpr float kTitleMargin = 4.f;  // around the title text, inside the title bar
}  // namespace

Window::Ptr Window::Create(int style) { return Ptr(new Window(style)); }

// Style bits outside the TOPLEVEL mask are dropped here, so GetStyle never returns them.
Window::Window(int style) : m_style(style & TOPLEVEL), m_titleLayout(std::make_unique<TextLayout>()) {}

Window::~Window() = default;

void Window::SetTitle(const sf::String& title) {
  // An equal title returns before the layout is reset and before Invalidate is called.
  if (title == m_title) return;
  m_title = title;
  m_titleLayout->SetText(title);
  Invalidate();
}

const sf::String& Window::GetTitle() const { return m_title; }

int Window::GetStyle() const { return m_style; }

const char* Window::GetName() const { return "Window"; }

bool Window::HasTitleBar() const { return (m_style & TITLEBAR) != 0; }

float Window::TitleBarHeight() const {
  if (!HasTitleBar()) return 0.f;
  const Appearance& look = GetLayoutAppearance();
  // This runs on a const path. It keeps the title layout's font and size equal to the current
  // appearance, so the GetSize reads that follow in CalculateRequisition and Draw measure with the
  // current theme.
  m_titleLayout->SetFormat(look.font, look.fontSize, 0.f);
  // For example, a line spacing of 14.3 gives 15 + 4 = 19.
  return std::ceil(look.font->GetLineSpacing(look.fontSize)) + kTitleMargin;
}

sf::FloatRect Window::GetTitleBarRect() const {
  if (!HasTitleBar()) return sf::FloatRect();
  const Appearance& look = GetLayoutAppearance();
  const sf::FloatRect& area = GetLayoutRect();
  return sf::FloatRect(0.f, 0.f, area.width, look.borderWidth + TitleBarHeight());
}

const TextLayout& Window::GetTitleLayout() const { return *m_titleLayout; }

sf::Vector2f Window::CalculateRequisition() const {
  const Appearance& look = GetLayoutAppearance();
  const float inset = look.Inset();
  // With an inset of 2 and a title bar of 19, the window starts at 4 x 23 before the child is
  // added.
  sf::Vector2f size(2.f * inset, 2.f * inset + TitleBarHeight());
  const auto& children = GetChildren();
  // Only the first child counts, and a hidden child adds nothing.
  if (!children.empty() && children.front()->IsLocallyVisible()) {
    const sf::Vector2f child = children.front()->GetRequisition();
    size += child;
  }
  if (HasTitleBar()) {
    // The window is widened to fit the title text plus the border and margin on both sides.
    const float titleWidth = m_titleLayout->GetSize().x + 2.f * (look.borderWidth + kTitleMargin);
    size.x = std::max(size.x, titleWidth);
  }
  return size;
}

void Window::OnAllocate() {
  const auto& children = GetChildren();
  if (children.empty() || !children.front()->IsLocallyVisible()) return;
  const Appearance& look = GetLayoutAppearance();
  const float inset = look.Inset();
  const float top = inset + TitleBarHeight();
  const sf::FloatRect& area = GetLayoutRect();
  // Both extents are clamped at zero, so a window smaller than its insets never gives the child a
  // negative size.
  children.front()->Allocate(sf::FloatRect(inset, top, std::max(0.f, area.width - 2.f * inset),
                                            std::max(0.f, area.height - top - inset)));
}

void Window::Draw(Renderer& renderer) const {
  const Appearance& look = GetAppearance();
  const sf::FloatRect& area = GetLayoutRect();
  if (m_style & BACKGROUND) renderer.DrawFrame(sf::FloatRect(0.f, 0.f, area.width, area.height), look);
  if (HasTitleBar()) {
    const float border = look.borderWidth;
    const float height = TitleBarHeight();
    renderer.DrawRect(sf::FloatRect(border, border, area.width - 2.f * border, height), look.titleBackgroundColor);
    // The text is centred vertically in the bar. With border 1, height 19 and text 15, its top is
    // 1 + 2 = 3.
    const float textTop = border + (height - m_titleLayout->GetSize().y) / 2.f;
    renderer.DrawText(*m_titleLayout, sf::Vector2f(border + kTitleMargin, textTop), look.color);
  }
}

}  // namespace gui
