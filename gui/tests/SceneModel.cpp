/*
 * Builds random GUI scenes as a tree of plain nodes, turns them into real widgets, and applies
 * random changes to the nodes, and to a live widget set when one is given, so that two widget sets
 * can be compared. Scene::Random makes the node tree and loads a random theme. Build then creates
 * one widget per node through Make and Insert, filling a byNode table indexed like the node
 * vector. Change draws change methods until one applies, and each edits its node and mirrors the
 * edit on the widgets it is handed. Misplaced compares two widget sets node by node, and Describe
 * prints the tree as text.
 */
#include "SceneModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "Theme.h"
#include "gui/Box.h"
#include "gui/Button.h"
#include "gui/Fixed.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/Table.h"
#include "gui/Viewport.h"
#include "gui/Window.h"

namespace scene {

namespace {

// Named only in LoadTheme's failure message, since two of the themes load this same font file and
// fail to load without it.
const char* const kProportionalFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// 0: borders and translucent backgrounds; 1: wider insets, table spacing, a proportional font and
// smaller sizes; 2: no insets, mostly opaque, larger sizes.
const char* const kThemes[kThemeCount] = {
    R"(
  Window { background-color: #203040e0; border-color: #8090a0; border-width: 2; padding: 3;
           title-background-color: #405060; }
  Window.c1 { background-color: #402020c0; title-background-color: #80404080; color: #ffff80; }
  Window.c2 { border-width: 4; border-color: #ffffff60; }
  Button { background-color: #506070c0; border-color: #a0a0a0; border-width: 1; padding: 1; }
  Button:Prelight { background-color: #ffcc00; }
  Button:Active { background-color: #00000060; color: #ffff00; }
  Button.c1, Label.c1 { color: #ff4040; background-color: #30303080; }
  Button.c2, Label.c2 { color: #40ff40; border-color: #ffffff; border-width: 2; }
  Button.c3, Label.c3 { color: #4040ff; font-size: 18; background-color: #ffffff40; }
  Label { color: #f0f0f0; background-color: #10203060; }
  Fixed.c1, Box.c1 { background-color: #00ff0030; }
  Fixed.c2, Table.c2 { border-color: #ff8000; border-width: 1; padding: 2; }
  Image.c1, Image.c3 { border-color: #ff00ff80; border-width: 2; }
  Viewport { background-color: #00000040; }
)",
    R"(
  * { font-size: 13; }
  Window { background-color: #101018; border-color: #ffffff80; border-width: 1; padding: 5;
           title-background-color: #2060a0c0; }
  Window.c2 { background-color: #30101080; }
  Button { background-color: #80808080; border-color: #c0c0ff; border-width: 2; padding: 3; }
  Button:Prelight { background-color: #4080ff80; color: #000000; }
  Label { padding: 1; background-color: #00000030; }
  Label.c1, Button.c1 { font-size: 10; color: #ffffffa0; }
  Label.c2 { font: "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; font-size: 14; color: #a0ffa0; }
  Label.c3 { border-width: 3; border-color: #ff000080; font-size: 9; }
  Fixed { padding: 2; border-width: 1; border-color: #808000; }
  Fixed.c3 { background-color: #ffffff20; }
  Box.c2 { padding: 4; background-color: #0000ff40; }
  Table { spacing: 2; padding: 1; }
  Image { padding: 1; background-color: #ff000080; }
  Viewport { border-width: 1; border-color: #00ffff; padding: 2; }
)",
    R"(
  * { font-size: 11; color: #ffffff; }
  Window { background-color: #303030; border-width: 0; padding: 0; title-background-color: #606060; }
  Window.c1, Window.c3 { background-color: #003000; title-background-color: #00a000; }
  Button { border-width: 0; padding: 0; background-color: #0000ff; }
  Button:Prelight { background-color: #ff00ff; }
  Label.c1 { background-color: #ff0000; }
  Label.c2, Button.c2 { font-size: 16; }
  Label.c3 { font: "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; background-color: #ffff0080; color: #000000; }
  Box { padding: 1; }
  Label { background-color: #80808060; }
  Fixed.c1 { background-color: #ffffff; }
)"};

// Style classes drawn for nodes; the empty one means no class, which DescribeTree leaves out.
const char* const kClasses[] = {"", "c1", "c2", "c3"};
const char* const kWords[] = {"a", "b", "lair", "?@", "rogue", "!p", "Wj_", "mash", "ox", "extraordinary",
                              "incomprehensibilities"};
// Window titles; the empty one gives a title bar with no text.
const char* const kTitles[] = {"", "first", "Wj_ title", "a much longer title"};
// Indexed by the Kind value cast to int in Name, so the order must follow the Kind enumeration.
const char* const kKindNames[] = {"Window", "Box", "Table", "Fixed", "Label", "Button", "Image", "Viewport"};
// Indexed by the widget State cast to int in Hover and DescribeTree, so there is one name per
// state value Hover can draw.
const char* const kStateNames[] = {"normal", "prelight", "active"};

// AddChild declines once the scene holds this many leaves, so the scene cannot grow without bound
// over many changes.
constexpr int kMaxLeaves = 20;
// RemoveChild declines at or below this many leaves, so every Fixed and Box tends to keep
// something to lay out.
constexpr int kMinLeaves = 6;
// Upper bound given to both viewport adjustments in Make, far above any scroll value Scroll draws
// (at most 79 and 59).
constexpr float kViewportUpper = 1e6f;

// Uniform enough over 0 to n-1 for a test. n must be positive, and sequences repeat for a given
// srand seed, so a failing run can be replayed.
int randomBelow(int n) { return rand() % n; }

template <class T, std::size_t N>
const T& randomOf(const T (&values)[N]) {
  // N is deduced from the array, so the draw always stays inside it.
  return values[randomBelow(static_cast<int>(N))];
}

std::string randomText() {
  // One word, then 0 to 3 more, each joined by a newline with chance 1 in 6 and otherwise by a
  // space; so "b\nox lair" is possible.
  std::string text = randomOf(kWords);
  for (int words = randomBelow(4); words > 0; --words) text += (randomBelow(6) == 0 ? "\n" : " ") + std::string(randomOf(kWords));
  return text;
}

// A Fixed is at least this large, so that most moves inside it leave its window's size alone.
const sf::Vector2f kFixedSize(180.f, 90.f);

// Anywhere in or around a Fixed: often reaching out before its left or top edge (over the title
// bar or what lies beside it), now and then past its right and bottom one.
sf::Vector2f randomPlace() {
  // Case 0 (1 in 6) reaches x from -40 to 259 and y from -40 to 139, past the Fixed's 180 by 90
  // size. Cases 1 and 2 (1 in 3) keep y from -36 to -7, fully above the top edge. The rest spans x
  // -40 to 149 and y -40 to 69.
  switch (randomBelow(6)) {
    case 0:
      return sf::Vector2f(static_cast<float>(randomBelow(300) - 40), static_cast<float>(randomBelow(180) - 40));
    case 1:
    case 2:
      return sf::Vector2f(static_cast<float>(randomBelow(190) - 40), static_cast<float>(randomBelow(30) - 36));
    default:
      return sf::Vector2f(static_cast<float>(randomBelow(190) - 40), static_cast<float>(randomBelow(110) - 40));
  }
}

// Used in change descriptions and DescribeTree, so both print positions the same way.
std::string toString(const sf::Vector2f& v) {
  std::ostringstream out;
  out << "(" << v.x << ", " << v.y << ")";
  return out.str();
}

// Only newlines are escaped, which keeps each description on one line.
std::string inQuotes(const std::string& text) {
  std::string out = "\"";
  for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out + "\"";
}

}  // namespace

// The theme is loaded into the global Theme, so it affects every widget built afterwards. Any
// parse or font error written to the stream fails the test.
void LoadTheme(int index) {
  std::ostringstream errors;
  gui::Theme::Get().LoadFromString(kThemes[index], "scene" + std::to_string(index) + ".theme", "", errors);
  EXPECT_EQ(errors.str(), "") << "the scene themes need " << kProportionalFont;
}

// A 24 by 16 picture whose colours depend on the index, so a picture change also changes the
// pixels. Every fourth diagonal has alpha 96. For index 1, pixel (0,0) is red 80, green 40, blue
// 110, alpha 255, since (0+0+1)%4 is 1. Larger channel sums wrap when cast to Uint8.
sf::Image Picture(int index) {
  sf::Image image;
  image.create(24, 16);
  for (unsigned y = 0; y < 16; ++y)
    for (unsigned x = 0; x < 24; ++x) {
      const unsigned i = static_cast<unsigned>(index);
      image.setPixel(x, y, sf::Color(static_cast<sf::Uint8>(x * 10 + i * 80), static_cast<sf::Uint8>(y * 15 + i * 40),
                                     static_cast<sf::Uint8>(200 - i * 90), (x + y + i) % 4 == 0 ? 96 : 255));
    }
  return image;
}

// ---- The scene ----

int Scene::Add(int parent, Node node) {
  // Nodes are only ever appended, so an index stays valid for the scene's life and can be used in
  // byNode and in descriptions. A parent of -1 marks a window.
  node.parent = parent;
  m_nodes.push_back(std::move(node));
  const int n = static_cast<int>(m_nodes.size()) - 1;
  if (parent >= 0) m_nodes[static_cast<std::size_t>(parent)].children.push_back(n);
  return n;
}

// Labels come 2 in 5, buttons 2 in 5 and images 1 in 5. Position and expand are left for the
// caller to set.
Node Scene::RandomLeaf() const {
  Node node;
  node.styleClass = randomOf(kClasses);
  const int kind = randomBelow(5);
  if (kind < 2) {
    node.kind = Kind::LABEL;
    node.text = randomText();
    node.wrap = randomBelow(2) == 0;
    // About one label in three gets a minimum width from 30 to 129, which forces wrapping or
    // widening.
    if (randomBelow(3) == 0) node.minimum.x = static_cast<float>(30 + randomBelow(100));
  } else if (kind < 4) {
    node.kind = Kind::BUTTON;
    node.text = randomOf(kWords);
  } else {
    node.kind = Kind::IMAGE;
    node.picture = randomBelow(kPictureCount);
  }
  return node;
}

// Windows get parent -1 and are listed in m_windows, whose order is back to front as given to the
// desktop.
int Scene::AddWindow(int style) {
  Node window;
  window.kind = Kind::WINDOW;
  window.style = style;
  window.text = randomOf(kTitles);
  window.styleClass = randomOf(kClasses);
  window.position = sf::Vector2f(static_cast<float>(randomBelow(200)), static_cast<float>(randomBelow(150)));
  const int n = Add(-1, window);
  m_windows.push_back(n);
  return n;
}

// Always makes two windows, a toplevel column and a window holding a Fixed, and adds a third row
// window two times in three. The same box node is reused with its vertical flag flipped between
// uses.
Scene Scene::Random() {
  Scene scene;
  scene.m_theme = randomBelow(kThemeCount);
  LoadTheme(scene.m_theme);
  // Adds a Fixed of at least kFixedSize under parent and scatters count random leaves in and
  // around it. Returns the Fixed's index.
  auto fixedWithLeaves = [&scene](int parent, int count) {
    Node fixed;
    fixed.kind = Kind::FIXED;
    fixed.minimum = kFixedSize;
    const int n = scene.Add(parent, fixed);
    for (int i = 0; i < count; ++i) {
      Node leaf = scene.RandomLeaf();
      leaf.position = randomPlace();
      scene.Add(n, leaf);
    }
    return n;
  };
  Node box;
  box.kind = Kind::BOX;

  // A column: a table of buttons, a Fixed, a scrolled label.
  const int first = scene.AddWindow(gui::Window::TOPLEVEL);
  box.vertical = true;
  const int column = scene.Add(first, box);
  Node table;
  table.kind = Kind::TABLE;
  const int cells = scene.Add(column, table);
  for (sf::Uint32 i = 0; i < 5; ++i) {
    Node button;
    button.kind = Kind::BUTTON;
    button.text = randomOf(kWords);
    // Buttons 0 to 3 fill a 2 by 2 grid at (i%2, i/2), so button 3 sits at column 1, row 1. Button
    // 4 spans both columns of row 2.
    button.cell = i < 4 ? sf::Rect<sf::Uint32>(i % 2, i / 2, 1, 1) : sf::Rect<sf::Uint32>(0, 2, 2, 1);
    scene.Add(cells, button);
  }
  fixedWithLeaves(column, 3 + randomBelow(3));
  Node viewport;
  viewport.kind = Kind::VIEWPORT;
  // Smaller than the label's 180 minimum width, so the viewport always has something to scroll.
  viewport.minimum = sf::Vector2f(120.f, 36.f);
  const int scrolled = scene.Add(column, viewport);
  Node text;
  text.kind = Kind::LABEL;
  text.text = randomText() + " " + randomText();
  text.wrap = true;
  text.minimum.x = 180.f;
  scene.Add(scrolled, text);

  // A Fixed right under the title bar (if any).
  const int second = scene.AddWindow(randomBelow(4));
  fixedWithLeaves(second, 3 + randomBelow(3));

  // A row: a label wrapped at the width it gets, a Fixed, a column of two more widgets.
  if (randomBelow(3) != 0) {
    const int third = scene.AddWindow(randomBelow(4));
    box.vertical = false;
    const int row = scene.Add(third, box);
    Node label;
    label.text = randomText();
    label.styleClass = randomOf(kClasses);
    label.wrap = true;
    scene.Add(row, label);
    fixedWithLeaves(row, 2 + randomBelow(3));
    box.vertical = true;
    const int inner = scene.Add(row, box);
    scene.Add(inner, scene.RandomLeaf());
    scene.Add(inner, scene.RandomLeaf());
  }
  return scene;
}

// Recursively creates the widget for node n and all of its descendants, records each one in byNode
// at its node index, and returns the root. byNode must already be at least as large as the node
// vector.
gui::Widget::Ptr Scene::Make(int n, std::vector<gui::Widget::Ptr>& byNode) const {
  const Node& node = m_nodes[static_cast<std::size_t>(n)];
  gui::Widget::Ptr widget;
  switch (node.kind) {
    case Kind::WINDOW: {
      auto window = gui::Window::Create(node.style);
      window->SetTitle(node.text);
      window->SetPosition(node.position);
      widget = window;
      break;
    }
    case Kind::BOX:
      widget = gui::Box::Create(node.vertical ? gui::Box::Orientation::VERTICAL : gui::Box::Orientation::HORIZONTAL, 2.f);
      break;
    case Kind::TABLE:
      widget = gui::Table::Create();
      break;
    case Kind::FIXED:
      widget = gui::Fixed::Create();
      break;
    case Kind::LABEL: {
      auto label = gui::Label::Create(node.text);
      label->SetLineWrap(node.wrap);
      widget = label;
      break;
    }
    case Kind::BUTTON:
      widget = gui::Button::Create(node.text);
      widget->SetState(node.state);
      break;
    case Kind::IMAGE:
      widget = gui::Image::Create(Picture(node.picture));
      break;
    case Kind::VIEWPORT: {
      auto viewport = gui::Viewport::Create();
      // Raising the upper bounds before setting the values keeps the stored scroll from being
      // limited by a small default range.
      viewport->GetHorizontalAdjustment()->SetUpper(kViewportUpper);
      viewport->GetVerticalAdjustment()->SetUpper(kViewportUpper);
      viewport->GetHorizontalAdjustment()->SetValue(node.scroll.x);
      viewport->GetVerticalAdjustment()->SetValue(node.scroll.y);
      widget = viewport;
      break;
    }
  }
  widget->SetClass(node.styleClass);
  // A zero minimum is applied too, which resets any requisition set earlier.
  widget->SetRequisition(node.minimum);
  widget->Show(node.shown);
  byNode[static_cast<std::size_t>(n)] = widget;
  // Children are made before they are inserted, so each arrives with its class, requisition and
  // visibility already set.
  for (int child : node.children) Insert(widget, child, Make(child, byNode));
  return widget;
}

// Chooses how to insert from the parent node's kind in the model, not from the widget. The static
// casts therefore hold only while byNode stays in step with the nodes. Windows and viewports fall
// to the generic Container::Add.
void Scene::Insert(const gui::Widget::Ptr& parent, int child, const gui::Widget::Ptr& widget) const {
  const Node& node = m_nodes[static_cast<std::size_t>(child)];
  switch (m_nodes[static_cast<std::size_t>(node.parent)].kind) {
    case Kind::BOX:
      std::static_pointer_cast<gui::Box>(parent)->Pack(widget, node.expand);
      break;
    case Kind::TABLE:
      std::static_pointer_cast<gui::Table>(parent)->Attach(widget, node.cell, gui::Table::FILL,
                                                           gui::Table::FILL | gui::Table::EXPAND);
      break;
    case Kind::FIXED:
      std::static_pointer_cast<gui::Fixed>(parent)->Put(widget, node.position);
      break;
    default:
      std::static_pointer_cast<gui::Container>(parent)->Add(widget);
      break;
  }
}

// Windows are added to the desktop in m_windows order, which matches the back-to-front order
// Describe prints. The returned byNode has one slot per node.
Widgets Scene::Build(gui::Desktop& desktop) const {
  Widgets widgets;
  widgets.desktop = &desktop;
  widgets.byNode.resize(m_nodes.size());
  for (int window : m_windows) desktop.Add(Make(window, widgets.byNode));
  return widgets;
}

template <class Predicate>
int Scene::Pick(Predicate fits) const {
  std::vector<int> candidates;
  for (int n = 0; n < static_cast<int>(m_nodes.size()); ++n) {
    if (InScene(n) && fits(m_nodes[static_cast<std::size_t>(n)])) candidates.push_back(n);
  }
  if (candidates.empty()) return -1;
  return candidates[static_cast<std::size_t>(randomBelow(static_cast<int>(candidates.size())))];
}

bool Scene::InScene(int n) const {
  const Node& node = m_nodes[static_cast<std::size_t>(n)];
  // Windows and removed leaves both have parent -1, so the kind check is needed to keep windows.
  return node.kind == Kind::WINDOW || node.parent >= 0;  // only leaves are taken out
}

bool Scene::IsLeaf(int n) const {
  const Kind kind = m_nodes[static_cast<std::size_t>(n)].kind;
  return kind == Kind::LABEL || kind == Kind::BUTTON || kind == Kind::IMAGE;
}

// Shows the kind and index, such as "Label 7". It still works for removed nodes, whose entries
// stay in m_nodes.
std::string Scene::Name(int n) const {
  return kKindNames[static_cast<int>(m_nodes[static_cast<std::size_t>(n)].kind)] + std::string(" ") + std::to_string(n);
}

std::string Scene::Change(Widgets* live) {
  // Repeated entries make placing in a Fixed and changing text twice as likely as the other
  // changes.
  static const ChangeMaker kChanges[] = {
      &Scene::PlaceInFixed, &Scene::PlaceInFixed, &Scene::MoveToAnotherFixed, &Scene::RaiseWindow,
      &Scene::MoveWindow,   &Scene::ShowOrHide,   &Scene::SwitchTheme,        &Scene::ChangeText,
      &Scene::ChangeText,   &Scene::ChangeWrap,   &Scene::ChangePicture,      &Scene::ChangeClass,
      &Scene::Relabel,      &Scene::Hover,        &Scene::AddChild,           &Scene::RemoveChild,
      &Scene::Scroll};
  for (;;) {
    // A change returns an empty string when it cannot apply, such as when no node fits or a leaf
    // limit is reached, so the loop simply draws again.
    const std::string what = (this->*randomOf(kChanges))(live);
    if (!what.empty()) return what;
  }
}

// ---- The changes ----

std::string Scene::PlaceInFixed(Widgets* live) {
  // Only children of a Fixed qualify, since only a Fixed positions its children freely.
  const int n = Pick([this](const Node& node) { return node.parent >= 0 && m_nodes[static_cast<std::size_t>(node.parent)].kind == Kind::FIXED; });
  if (n < 0) return "";
  Node& node = m_nodes[static_cast<std::size_t>(n)];
  node.position = randomPlace();
  if (randomBelow(3) == 0) {  // right over a sibling (or under it): their order decides
    const std::vector<int>& siblings = m_nodes[static_cast<std::size_t>(node.parent)].children;
    // The drawn sibling may be the node itself, and then the node just shifts by a few pixels.
    const Node& other = m_nodes[static_cast<std::size_t>(siblings[static_cast<std::size_t>(randomBelow(static_cast<int>(siblings.size())))])];
    // The offset is -8 to 7 in x and -6 to 5 in y, close enough for the widgets to overlap.
    node.position = other.position + sf::Vector2f(static_cast<float>(randomBelow(16) - 8), static_cast<float>(randomBelow(12) - 6));
  }
  if (live) live->byNode[static_cast<std::size_t>(n)]->SetPosition(node.position);
  return "place " + Name(n) + " at " + toString(node.position);
}

std::string Scene::MoveToAnotherFixed(Widgets* live) {
  const int n = Pick([this](const Node& node) { return node.parent >= 0 && m_nodes[static_cast<std::size_t>(node.parent)].kind == Kind::FIXED; });
  if (n < 0) return "";
  Node& node = m_nodes[static_cast<std::size_t>(n)];
  const int from = node.parent;
  // The target is compared by address, so any Fixed other than the source can be chosen.
  const int to = Pick([&](const Node& other) { return other.kind == Kind::FIXED && &other != &m_nodes[static_cast<std::size_t>(from)]; });
  if (to < 0) return "";
  auto& siblings = m_nodes[static_cast<std::size_t>(from)].children;
  // The node is removed from the source's children before it joins the target, so it is never
  // listed under two parents.
  siblings.erase(std::find(siblings.begin(), siblings.end(), n));
  node.parent = to;
  node.position = randomPlace();
  node.state = gui::Widget::State::NORMAL;  // a widget that leaves its parent is no longer hovered
  m_nodes[static_cast<std::size_t>(to)].children.push_back(n);
  if (live) {
    // Only Put on the new Fixed is called on the live widgets, and that call has to take the
    // widget away from its old parent too.
    std::static_pointer_cast<gui::Fixed>(live->byNode[static_cast<std::size_t>(to)])
        ->Put(live->byNode[static_cast<std::size_t>(n)], node.position);
  }
  return "move " + Name(n) + " from " + Name(from) + " to " + Name(to) + " at " + toString(node.position);
}

std::string Scene::RaiseWindow(Widgets* live) {
  // Moving the window to the end of m_windows keeps that list in the same back-to-front order as
  // the desktop after BringToFront.
  const int n = m_windows[static_cast<std::size_t>(randomBelow(static_cast<int>(m_windows.size())))];
  m_windows.erase(std::find(m_windows.begin(), m_windows.end(), n));
  m_windows.push_back(n);
  if (live) live->desktop->BringToFront(live->byNode[static_cast<std::size_t>(n)]);
  return "raise " + Name(n);
}

std::string Scene::MoveWindow(Widgets* live) {
  const int n = m_windows[static_cast<std::size_t>(randomBelow(static_cast<int>(m_windows.size())))];
  Node& node = m_nodes[static_cast<std::size_t>(n)];
  // x ranges from -60 to 279 and y from -40 to 219, so windows sometimes lie partly off the top
  // left.
  node.position = sf::Vector2f(static_cast<float>(randomBelow(340) - 60), static_cast<float>(randomBelow(260) - 40));
  if (live) live->byNode[static_cast<std::size_t>(n)]->SetPosition(node.position);
  return "move " + Name(n) + " to " + toString(node.position);
}

std::string Scene::ShowOrHide(Widgets* live) {
  // Hidden ones come back soon, so that most changes show.
  int n = randomBelow(2) == 0 ? Pick([](const Node& node) { return !node.shown; }) : -1;
  if (n < 0) {
    const bool window = randomBelow(3) == 0;
    n = Pick([window](const Node& node) { return (node.kind == Kind::WINDOW) == window; });
  }
  Node& node = m_nodes[static_cast<std::size_t>(n)];
  node.shown = !node.shown;
  if (live) live->byNode[static_cast<std::size_t>(n)]->Show(node.shown);
  return (node.shown ? "show " : "hide ") + Name(n);
}

std::string Scene::SwitchTheme(Widgets* /*live*/) {
  // Adds 1 to kThemeCount-1 steps, so the new theme always differs from the old one. With three
  // themes, theme 2 goes to 0 or 1. Live widgets are not touched here, because the theme is
  // global.
  m_theme = (m_theme + 1 + randomBelow(kThemeCount - 1)) % kThemeCount;
  LoadTheme(m_theme);
  return "theme " + std::to_string(m_theme);
}

std::string Scene::ChangeText(Widgets* live) {
  const int n = Pick([](const Node& node) { return node.kind == Kind::LABEL; });
  if (n < 0) return "";
  Node& node = m_nodes[static_cast<std::size_t>(n)];
  switch (randomBelow(4)) {
    case 0:  // grows at its end, a word more or a longer last word
      // With no space the word is glued on, giving a longer last word instead of an extra one.
      node.text += (randomBelow(2) == 0 ? " " : "") + std::string(randomOf(kWords));
      break;
    case 1:
      // One very long word or two short ones, the extremes for wrapping.
      node.text = randomBelow(2) == 0 ? "incomprehensibilities" : "a b";
      break;
    default:
      node.text = randomText();
      break;
  }
  if (live) std::static_pointer_cast<gui::Label>(live->byNode[static_cast<std::size_t>(n)])->SetText(node.text);
  return "text of " + Name(n) + " " + inQuotes(node.text);
}

std::string Scene::ChangeWrap(Widgets* live) {
  const int n = Pick([](const Node& node) { return node.kind == Kind::LABEL; });
  if (n < 0) return "";
  Node& node = m_nodes[static_cast<std::size_t>(n)];
  auto label = live ? std::static_pointer_cast<gui::Label>(live->byNode[static_cast<std::size_t>(n)]) : nullptr;
  if (randomBelow(2) == 0) {
    node.wrap = !node.wrap;
    if (label) label->SetLineWrap(node.wrap);
    return std::string(node.wrap ? "wrap " : "unwrap ") + Name(n);
  }
  // Half the time the minimum width is cleared to 0; otherwise it is set to 20 to 179. The height
  // in minimum is kept.
  node.minimum.x = randomBelow(2) == 0 ? 0.f : static_cast<float>(20 + randomBelow(160));
  if (label) label->SetRequisition(node.minimum);
  return "width of " + Name(n) + " " + toString(node.minimum);
}

std::string Scene::ChangePicture(Widgets* live) {
  const int n = Pick([](const Node& node) { return node.kind == Kind::IMAGE; });
  if (n < 0) return "";
  Node& node = m_nodes[static_cast<std::size_t>(n)];
  // The same step rule as SwitchTheme, so the picture index always changes.
  node.picture = (node.picture + 1 + randomBelow(kPictureCount - 1)) % kPictureCount;
  if (live) std::static_pointer_cast<gui::Image>(live->byNode[static_cast<std::size_t>(n)])->SetImage(Picture(node.picture));
  return "picture of " + Name(n) + " " + std::to_string(node.picture);
}

std::string Scene::ChangeClass(Widgets* live) {
  // Any node in the scene qualifies, windows and containers included.
  const int n = Pick([](const Node&) { return true; });
  Node& node = m_nodes[static_cast<std::size_t>(n)];
  node.styleClass = randomOf(kClasses);
  if (live) live->byNode[static_cast<std::size_t>(n)]->SetClass(node.styleClass);
  return "class of " + Name(n) + " " + inQuotes(node.styleClass);
}

std::string Scene::Relabel(Widgets* live) {
  // Windows change their title and buttons their label. Both store the text in node.text.
  const int n = Pick([](const Node& node) { return node.kind == Kind::BUTTON || node.kind == Kind::WINDOW; });
  Node& node = m_nodes[static_cast<std::size_t>(n)];
  const gui::Widget::Ptr widget = live ? live->byNode[static_cast<std::size_t>(n)] : nullptr;
  if (node.kind == Kind::WINDOW) {
    node.text = randomOf(kTitles);
    if (widget) std::static_pointer_cast<gui::Window>(widget)->SetTitle(node.text);
    return "title of " + Name(n) + " " + inQuotes(node.text);
  }
  node.text = randomOf(kWords);
  if (widget) std::static_pointer_cast<gui::Button>(widget)->SetLabel(node.text);
  return "label of " + Name(n) + " " + inQuotes(node.text);
}

std::string Scene::Hover(Widgets* live) {
  const int n = Pick([](const Node& node) { return node.kind == Kind::BUTTON; });
  if (n < 0) return "";
  Node& node = m_nodes[static_cast<std::size_t>(n)];
  // Draws one of the first three State values, matching the three names in kStateNames.
  node.state = static_cast<gui::Widget::State>(randomBelow(3));
  if (live) live->byNode[static_cast<std::size_t>(n)]->SetState(node.state);
  return "state of " + Name(n) + " " + kStateNames[static_cast<int>(node.state)];
}

std::string Scene::AddChild(Widgets* live) {
  int leaves = 0;
  // Counts only leaves still in the scene, since removed ones stay in m_nodes.
  for (int n = 0; n < static_cast<int>(m_nodes.size()); ++n) leaves += InScene(n) && IsLeaf(n) ? 1 : 0;
  if (leaves >= kMaxLeaves) return "";
  const int parent = Pick([](const Node& node) { return node.kind == Kind::FIXED || node.kind == Kind::BOX; });
  Node leaf = RandomLeaf();
  leaf.position = randomPlace();
  // Position is used only when the parent is a Fixed and expand only when it is a Box, so both are
  // set ahead of the draw.
  leaf.expand = randomBelow(2) == 0;
  const int n = Add(parent, leaf);
  if (live) {
    // The new node's index is past the old end of byNode, so the table must grow before Make
    // writes to it.
    live->byNode.resize(m_nodes.size());
    Insert(live->byNode[static_cast<std::size_t>(parent)], n, Make(n, live->byNode));
  }
  return "add " + Name(n) + " to " + Name(parent);
}

std::string Scene::RemoveChild(Widgets* live) {
  int leaves = 0;
  for (int n = 0; n < static_cast<int>(m_nodes.size()); ++n) leaves += InScene(n) && IsLeaf(n) ? 1 : 0;
  if (leaves <= kMinLeaves) return "";
  const int n = Pick([this](const Node& node) {
    // Leaves inside a viewport are kept, so each viewport keeps its content to scroll.
    return (node.kind == Kind::LABEL || node.kind == Kind::BUTTON || node.kind == Kind::IMAGE) &&
           m_nodes[static_cast<std::size_t>(node.parent)].kind != Kind::VIEWPORT;
  });
  if (n < 0) return "";
  Node& node = m_nodes[static_cast<std::size_t>(n)];
  const int parent = node.parent;
  auto& siblings = m_nodes[static_cast<std::size_t>(parent)].children;
  siblings.erase(std::find(siblings.begin(), siblings.end(), n));
  // The node stays in m_nodes with parent -1, so InScene drops it and every index stays valid.
  node.parent = -1;
  if (live) {
    std::static_pointer_cast<gui::Container>(live->byNode[static_cast<std::size_t>(parent)])
        ->Remove(live->byNode[static_cast<std::size_t>(n)]);
    // Clearing the entry makes Misplaced skip the removed node.
    live->byNode[static_cast<std::size_t>(n)].reset();
  }
  return "remove " + Name(n) + " from " + Name(parent);
}

std::string Scene::Scroll(Widgets* live) {
  const int n = Pick([](const Node& node) { return node.kind == Kind::VIEWPORT; });
  if (n < 0) return "";
  Node& node = m_nodes[static_cast<std::size_t>(n)];
  // x from 0 to 79 and y from 0 to 59, well below the upper bound Make sets.
  node.scroll = sf::Vector2f(static_cast<float>(randomBelow(80)), static_cast<float>(randomBelow(60)));
  if (live) {
    auto viewport = std::static_pointer_cast<gui::Viewport>(live->byNode[static_cast<std::size_t>(n)]);
    viewport->GetHorizontalAdjustment()->SetValue(node.scroll.x);
    viewport->GetVerticalAdjustment()->SetValue(node.scroll.y);
  }
  return "scroll " + Name(n) + " to " + toString(node.scroll);
}

// ---- Description ----

std::string Misplaced(const Scene& scene, const Widgets& a, const Widgets& b) {
  // Lists every node whose allocation in a differs from the one in b, one line each, and returns
  // an empty string when all match. Nodes missing from either set, or not visible in a, are
  // skipped.
  std::ostringstream out;
  for (std::size_t n = 0; n < scene.GetNodeCount(); ++n) {
    if (n >= a.byNode.size() || n >= b.byNode.size() || !a.byNode[n] || !b.byNode[n]) continue;
    if (!a.byNode[n]->IsGloballyVisible()) continue;
    const sf::FloatRect here = a.byNode[n]->GetAllocation();
    const sf::FloatRect there = b.byNode[n]->GetAllocation();
    if (here == there) continue;
    out << scene.Name(static_cast<int>(n)) << " at " << here.left << "," << here.top << " size " << here.width << "x"
        << here.height << " instead of " << there.left << "," << there.top << " size " << there.width << "x"
        << there.height << "\n";
  }
  return out.str();
}

// Windows are printed in m_windows order, which is back to front, each starting at depth 1.
std::string Scene::Describe() const {
  std::string out = "theme " + std::to_string(m_theme) + ", windows back to front:\n";
  for (int window : m_windows) DescribeTree(window, 1, out);
  return out;
}

// Writes one line for node n, indented two spaces per depth level, then recurses into its children
// in order. Fields are printed only when they differ from their defaults. A window has no parent,
// so its parent kind is taken as WINDOW, and Fixed, table and box details never apply to it.
void Scene::DescribeTree(int n, int depth, std::string& out) const {
  const Node& node = m_nodes[static_cast<std::size_t>(n)];
  std::ostringstream line;
  line << std::string(static_cast<std::size_t>(2 * depth), ' ') << Name(n);
  if (!node.styleClass.empty()) line << " ." << node.styleClass;
  if (!node.shown) line << " hidden";
  const Kind parent = node.parent >= 0 ? m_nodes[static_cast<std::size_t>(node.parent)].kind : Kind::WINDOW;
  // Position matters only for windows and children of a Fixed; other containers place their
  // children themselves.
  if (node.kind == Kind::WINDOW || parent == Kind::FIXED) line << " at " << toString(node.position);
  if (parent == Kind::TABLE) line << " cell " << node.cell.left << "," << node.cell.top;
  if (parent == Kind::BOX && !node.expand) line << " not expanded";
  if (node.kind == Kind::WINDOW) line << " style " << node.style;
  if (!node.text.empty()) line << " " << inQuotes(node.text);
  if (node.wrap) line << " wrapped";
  if (node.minimum != sf::Vector2f()) line << " minimum " << toString(node.minimum);
  if (node.state != gui::Widget::State::NORMAL) line << " " << kStateNames[static_cast<int>(node.state)];
  if (node.kind == Kind::IMAGE) line << " picture " << node.picture;
  if (node.kind == Kind::VIEWPORT) line << " scrolled " << toString(node.scroll);
  out += line.str() + "\n";
  for (int child : node.children) DescribeTree(child, depth + 1, out);
}

}  // namespace scene
