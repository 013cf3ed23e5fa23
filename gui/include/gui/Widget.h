#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <memory>
#include <string>

#include "gui/Signal.h"

namespace gui {

class Appearance;
class Container;
class Renderer;
class RenderCache;

// Base of every widget. Widgets form a tree of shared pointers; the root of a tree is a top-level
// widget on a Desktop (normally a Window). Sizes are worked out lazily: a change marks the widget and
// its ancestors dirty, and the next query or Desktop::Update lays out the dirty top-level widget only.
class Widget : public std::enable_shared_from_this<Widget> {
public:
  using Ptr = std::shared_ptr<Widget>;
  using PtrConst = std::shared_ptr<const Widget>;
  enum SignalID { OnLeftClick, OnRightClick };
  // Interaction state, used by the theme (":Prelight" while hovered, ":Active" while pressed).
  enum class State { NORMAL, PRELIGHT, ACTIVE };

  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;
  virtual ~Widget();

  Signal& GetSignal(SignalID id);
  void SetPosition(const sf::Vector2f& position);
  sf::Vector2f GetAbsolutePosition() const;
  void SetRequisition(const sf::Vector2f& minimum);
  sf::Vector2f GetRequisition() const;
  sf::FloatRect GetAllocation() const;
  void Show(bool show = true);
  bool IsLocallyVisible() const;
  bool IsGloballyVisible() const;
  void SetClass(const std::string& styleClass);
  const std::string& GetClass() const;
  void GrabFocus();
  bool HasFocus() const;
  Container* GetParent() const;

  // ---- Used inside the library (layout, drawing and input); the game does not need these. ----

  // The type name the theme knows this widget by ("Button", "Window", ...).
  virtual const char* GetName() const = 0;
  State GetState() const;
  void SetState(State state);
  // The position given by SetPosition or Fixed::Put (screen position for top-level widgets).
  const sf::Vector2f& GetPosition() const;
  // The minimum size given by SetRequisition.
  const sf::Vector2f& GetMinimumSize() const;
  // The look for the current state, from the current theme.
  const Appearance& GetAppearance() const;
  // The look of the normal state: everything that decides sizes comes from here.
  const Appearance& GetLayoutAppearance() const;

  Widget* GetTopLevel();
  const Widget* GetTopLevel() const;
  // Lays out this widget's top-level tree if anything in it changed.
  void UpdateLayout() const;
  // Gives the widget its place (relative to its parent) and lays out its children when needed.
  void Allocate(const sf::FloatRect& allocation);
  bool NeedsLayout() const;
  // This widget's content changed (text, class, picture, minimum size): its area is painted again,
  // and it and every ancestor are laid out again.
  void Invalidate();
  // Only the sizes and places below this widget may change (a child added or moved): lays it out
  // again without painting its own area; children that move or change paint their own areas.
  void InvalidateLayout();
  // Only the looks changed, not the size: everything this widget draws is painted again.
  void Redraw();
  // Whether the top-level tree has something to paint (or was never painted).
  bool NeedsRedraw() const;

  // The deepest shown widget under `point` (relative to this widget's top left), or null.
  virtual Widget::Ptr GetWidgetAt(const sf::Vector2f& point);
  // Emits this widget's own looks, relative to its top left corner.
  virtual void Draw(Renderer& renderer) const;

  // The allocation as last laid out, without laying out first.
  const sf::FloatRect& GetLayoutRect() const { return m_allocation; }
  // Where this widget and its shown descendants draw, relative to its top left corner, as last laid
  // out: its own area, widened where children reach past it (a Fixed child at a negative position).
  const sf::FloatRect& GetDrawnArea() const { return m_drawnArea; }
  void SetParent(Container* parent);
  // Drawing cache of a top-level tree, kept by the renderer.
  std::unique_ptr<RenderCache>& GetRenderCache() const;

protected:
  Widget();
  // The natural size of the content, before the minimum size is applied.
  virtual sf::Vector2f CalculateRequisition() const = 0;
  // Places the children inside GetAllocation(); called when the allocation or a child changed.
  virtual void OnAllocate() {}
  // Called when the allocated size changed (before OnAllocate).
  virtual void OnResize() {}
  // The drawn area once this widget and its children are laid out; the own area by default.
  virtual sf::FloatRect CalculateDrawnArea() const;

private:
  void Refresh() const;
  // Marks `rect` (relative to this widget) for painting in the top-level tree's drawing, widened by
  // the theme's glyph overhang; clipped by ancestors that clip their children.
  void Damage(sf::FloatRect rect) const;

  Container* m_parent = nullptr;
  Signal m_signals[2];
  sf::Vector2f m_position;
  sf::Vector2f m_minimum;
  sf::FloatRect m_allocation;
  sf::FloatRect m_drawnArea;
  std::string m_class;
  State m_state = State::NORMAL;
  bool m_visible = true;
  mutable bool m_layoutDirty = true;
  // The area must be painted once the next layout has placed the widget.
  bool m_paintDirty = true;
  mutable bool m_requisitionDirty = true;
  mutable sf::Vector2f m_requisition;
  mutable unsigned m_themeGeneration = 0;
  mutable const Appearance* m_appearance[3] = {nullptr, nullptr, nullptr};
  mutable std::unique_ptr<RenderCache> m_renderCache;
};

}  // namespace gui
