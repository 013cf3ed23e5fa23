#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <string>
#include <vector>

#include "gui/Desktop.h"
#include "gui/Widget.h"

// A description of a few overlapping windows and their widget trees, for drawing tests. The same
// scene can be built afresh on any desktop, and random changes are made to the description and,
// through the public API, to widgets built from it earlier, so that the two can be compared.
// Every random draw is rand()'s: seed it with srand for a run that can be repeated.
namespace scene {

// The themes a scene switches between: borders, paddings, spacings, fonts and font sizes differ,
// and many colours are translucent. Loading one is a change of the whole program (the theme is
// shared), so building a scene never loads one.
constexpr int kThemeCount = 3;
void LoadTheme(int index);

// The pictures an Image shows: all of the same size, some pixels translucent.
constexpr int kPictureCount = 3;
sf::Image Picture(int index);

enum class Kind { WINDOW, BOX, TABLE, FIXED, LABEL, BUTTON, IMAGE, VIEWPORT };

// One widget of a scene; windows are nodes too.
struct Node {
  Kind kind = Kind::LABEL;
  int parent = -1;  // none for a window, and for a widget taken out of the scene
  std::vector<int> children;  // in the order their container holds them
  std::string styleClass;
  bool shown = true;
  sf::Vector2f position;      // a window's place on the screen, a child's place in a Fixed
  sf::Rect<sf::Uint32> cell;  // a child's cells in a Table
  bool expand = true;         // a child's packing in a Box
  sf::Vector2f minimum;       // SetRequisition: a label's wrap width, a viewport's size
  int style = 0;              // Window
  bool vertical = false;      // Box
  std::string text;           // a window's title, a label's text, a button's label
  bool wrap = false;          // Label
  gui::Widget::State state = gui::Widget::State::NORMAL;  // Button
  int picture = 0;            // Image
  sf::Vector2f scroll;        // Viewport: the values of its adjustments
};

// Widgets built from a scene, by node number (null for nodes out of the scene), on `desktop`.
struct Widgets {
  std::vector<gui::Widget::Ptr> byNode;
  gui::Desktop* desktop = nullptr;
};

class Scene {
public:
  // Two or three overlapping windows with at least two Fixeds (in different windows), tables,
  // boxes, labels, buttons, pictures and a scrolled label. Loads the scene's theme.
  static Scene Random();

  // Fresh widgets for the scene, its windows added to `desktop` back to front.
  Widgets Build(gui::Desktop& desktop) const;
  // Makes one random change to the scene and, when `live` is given, the same change to those
  // widgets (built from this scene and changed along with it). Returns what it did.
  std::string Change(Widgets* live);

  int GetTheme() const { return m_theme; }
  // The scene's windows and trees, one widget a line, for failure messages.
  std::string Describe() const;
  std::string Name(int n) const;
  std::size_t GetNodeCount() const { return m_nodes.size(); }

private:
  using ChangeMaker = std::string (Scene::*)(Widgets*);

  int Add(int parent, Node node);
  Node RandomLeaf() const;
  int AddWindow(int style);
  gui::Widget::Ptr Make(int n, std::vector<gui::Widget::Ptr>& byNode) const;
  void Insert(const gui::Widget::Ptr& parent, int child, const gui::Widget::Ptr& widget) const;
  // A random node of the scene for which `fits` holds; -1 when there is none.
  template <class Predicate>
  int Pick(Predicate fits) const;
  bool InScene(int n) const;
  bool IsLeaf(int n) const;
  void DescribeTree(int n, int depth, std::string& out) const;

  // The kinds of change, each on a random widget; "" when the scene has none to change.
  std::string PlaceInFixed(Widgets* live);
  std::string MoveToAnotherFixed(Widgets* live);
  std::string RaiseWindow(Widgets* live);
  std::string MoveWindow(Widgets* live);
  std::string ShowOrHide(Widgets* live);
  std::string SwitchTheme(Widgets* live);
  std::string ChangeText(Widgets* live);
  std::string ChangeWrap(Widgets* live);
  std::string ChangePicture(Widgets* live);
  std::string ChangeClass(Widgets* live);
  std::string Relabel(Widgets* live);
  std::string Hover(Widgets* live);
  std::string AddChild(Widgets* live);
  std::string RemoveChild(Widgets* live);
  std::string Scroll(Widgets* live);

  std::vector<Node> m_nodes;
  std::vector<int> m_windows;  // back to front
  int m_theme = 0;
};

// The shown widgets of `a` whose allocation differs from that of the same node in `b`, one a line.
std::string Misplaced(const Scene& scene, const Widgets& a, const Widgets& b);

}  // namespace scene
