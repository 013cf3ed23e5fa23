// Painting only what changed must give exactly the pixels of painting everything: random changes to
// a window, each frame compared with a whole repaint of the same window.
#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "DrawFixture.h"
#include "PictureTiles.h"
#include "RenderCache.h"
#include "gui/Box.h"
#include "gui/Button.h"
#include "gui/Fixed.h"
#include "gui/Label.h"
#include "gui/Table.h"
#include "gui/Viewport.h"
#include "gui/Window.h"

namespace {

// Borders, translucent backgrounds, several text colours and a second font size.
const char* const kTheme = R"(
  Window { background-color: #203040e0; border-color: #8090a0; border-width: 2; padding: 3;
           title-background-color: #405060; }
  Button { background-color: #506070c0; border-color: #a0a0a0; border-width: 1; padding: 1; }
  Button:Prelight { background-color: #ffcc00; }
  Button.c1, Label.c1 { color: #ff4040; background-color: #30303080; }
  Button.c2, Label.c2 { color: #40ff40; border-color: #ffffff; border-width: 2; }
  Label.c3 { color: #4040ff; font-size: 18; background-color: #ffffff40; }
  Label { color: #f0f0f0; }
)";

const char* const kClasses[] = {"", "c1", "c2", "c3"};

int randomBelow(int n) { return rand() % n; }

sf::Image pattern(unsigned width, unsigned height, bool translucent = true) {
  sf::Image image;
  image.create(width, height);
  for (unsigned y = 0; y < height; ++y)
    for (unsigned x = 0; x < width; ++x)
      image.setPixel(x, y, sf::Color(static_cast<sf::Uint8>(x * 7), static_cast<sf::Uint8>(y * 5),
                                     static_cast<sf::Uint8>((x + y) * 3), translucent && (x / 16 + y / 16) % 5 == 0 ? 128 : 255));
  return image;
}

std::string randomText() {
  static const char* const words[] = {"a", "lair", "?@", "rogue", "!p", "Wj_", "mash"};
  std::string text = words[randomBelow(7)];
  if (randomBelow(3) == 0) text += std::string(" ") + words[randomBelow(7)];
  return text;
}

// The number of pixels that differ, and where the first one is.
int differences(const sf::Image& a, const sf::Image& b, std::string& first) {
  int count = 0;
  for (unsigned y = 0; y < a.getSize().y; ++y)
    for (unsigned x = 0; x < a.getSize().x; ++x) {
      if (a.getPixel(x, y) == b.getPixel(x, y)) continue;
      if (count++ == 0) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
  return count;
}

}  // namespace

class RepaintTest : public DrawTest {
protected:
  void SetUp() override {
    DrawTest::SetUp();
    if (IsSkipped()) return;
    std::ostringstream errors;
    gui::Theme::Get().LoadFromString(kTheme, "repaint.theme", "", errors);
    ASSERT_EQ(errors.str(), "");
  }

  // A frame after the changes, then the same frame painted from scratch: they must be equal.
  void ExpectSameAsWholeRepaint(const gui::Window::Ptr& window, const std::string& what) {
    const sf::Image partly = Frame();
    window->GetRenderCache().reset();
    const sf::Image whole = Frame();
    std::string first;
    const int wrong = differences(partly, whole, first);
    EXPECT_EQ(wrong, 0) << what << ": first different pixel at " << first;
  }
};

TEST_F(RepaintTest, RandomChangesPaintExactlyWhatAWholeRepaintPaints) {
  auto window = gui::Window::Create(gui::Window::TOPLEVEL);
  window->SetTitle("changes");
  window->SetPosition(sf::Vector2f(4.f, 3.f));
  auto column = gui::Box::Create(gui::Box::Orientation::VERTICAL, 2.f);
  auto table = gui::Table::Create();
  std::vector<gui::Button::Ptr> cells;
  for (unsigned x = 0; x < 12; ++x)
    for (unsigned y = 0; y < 4; ++y) {
      auto cell = gui::Button::Create(sf::String(static_cast<sf::Uint32>('a' + (x * 4 + y) % 26)));
      table->Attach(cell, {x, y, 1, 1}, gui::Table::FILL, gui::Table::FILL);
      cells.push_back(cell);
    }
  auto fixed = gui::Fixed::Create();
  fixed->Put(gui::Image::Create(pattern(300, 90)), sf::Vector2f(0.f, 0.f));
  std::vector<gui::Widget::Ptr> pieces;  // the Fixed's children besides the picture, overlapping
  auto putPiece = [&](const gui::Widget::Ptr& piece) {
    fixed->Put(piece, sf::Vector2f(static_cast<float>(randomBelow(300)), static_cast<float>(randomBelow(90))));
    pieces.push_back(piece);
  };
  srand(2026);
  for (int i = 0; i < 24; ++i) {
    if (i % 4 == 3) {
      putPiece(Block(5 + randomBelow(30), 5 + randomBelow(20), sf::Color(200, 40, 40, 160)));
    } else {
      auto label = gui::Label::Create(randomText());
      label->SetClass(kClasses[randomBelow(4)]);
      putPiece(label);
    }
  }
  auto viewport = gui::Viewport::Create();
  viewport->SetRequisition(sf::Vector2f(250.f, 40.f));
  viewport->GetVerticalAdjustment()->SetUpper(1e8f);
  auto scrolled = gui::Label::Create("scrolled text");
  scrolled->SetLineWrap(true);
  scrolled->SetRequisition(sf::Vector2f(250.f, 0.f));
  viewport->Add(scrolled);
  column->Pack(table);
  column->Pack(fixed);
  column->Pack(viewport);
  window->Add(column);
  desktop.Add(window);
  Frame();

  std::size_t partial = 0;
  for (int round = 0; round < 120; ++round) {
    std::string what = "round " + std::to_string(round) + ":";
    const int changes = 1 + randomBelow(3);
    for (int c = 0; c < changes; ++c) {
      const int kind = randomBelow(8);
      what += " " + std::to_string(kind);
      gui::Widget::Ptr piece = pieces[static_cast<std::size_t>(randomBelow(static_cast<int>(pieces.size())))];
      switch (kind) {
        case 0:  // relabel a cell, sometimes wider
          cells[static_cast<std::size_t>(randomBelow(48))]->SetLabel(randomBelow(5) == 0 ? "wide" : randomText().substr(0, 1));
          break;
        case 1:
          cells[static_cast<std::size_t>(randomBelow(48))]->SetClass(kClasses[randomBelow(3)]);
          break;
        case 2:
          piece->SetClass(kClasses[randomBelow(4)]);
          break;
        case 3:
          piece->Show(!piece->IsLocallyVisible());
          break;
        case 4:  // move a child of the Fixed, over or under its siblings
          piece->SetPosition(sf::Vector2f(static_cast<float>(randomBelow(300) - 10), static_cast<float>(randomBelow(90))));
          break;
        case 5:  // take one out, or put a new one in
          if (randomBelow(2) == 0 && pieces.size() > 8) {
            fixed->Remove(piece);
            pieces.erase(std::find(pieces.begin(), pieces.end(), piece));
          } else {
            putPiece(gui::Label::Create(randomText()));
          }
          break;
        case 6:  // the scrolling text grows and follows its end
          scrolled->SetText(scrolled->GetText() + " " + randomText());
          viewport->GetVerticalAdjustment()->SetValue(scrolled->GetRequisition().y - 40.f);
          break;
        default:  // hovered
          cells[static_cast<std::size_t>(randomBelow(48))]->SetState(
              randomBelow(2) == 0 ? gui::Widget::State::PRELIGHT : gui::Widget::State::NORMAL);
          break;
      }
    }
    const sf::Image partly = Frame();
    const gui::RenderCache& cache = *window->GetRenderCache();
    if (cache.GetLastPaintedArea() < static_cast<std::size_t>(cache.GetRegion().width * cache.GetRegion().height))
      ++partial;
    window->GetRenderCache().reset();
    const sf::Image whole = Frame();
    std::string first;
    ASSERT_EQ(differences(partly, whole, first), 0) << what << "; first different pixel at " << first;
  }
  EXPECT_GT(partial, 60u) << "most rounds paint only part of the window";
}

TEST_F(RepaintTest, AWindowLargerThanTheTargetPaintsAndUploadsOnlyWhatShows) {
  const sf::Image picture = pattern(2000, 1500, false);
  auto window = gui::Window::Create(gui::Window::NO_STYLE);
  auto fixed = gui::Fixed::Create();
  auto image = gui::Image::Create(picture);
  fixed->Put(image, sf::Vector2f(0.f, 0.f));
  auto label = gui::Label::Create("far away");
  label->SetClass("c1");
  fixed->Put(label, sf::Vector2f(1100.f, 800.f));
  window->Add(fixed);
  desktop.Add(window);
  const gui::PictureTiles& tiles = image->GetTiles();

  // Whatever part of the window lies on the 400 x 300 target shows the picture's own pixels there,
  // from a texture no larger than the target and from the few picture tiles under it.
  auto expectPictureAt = [&](int left, int top, const std::string& what) {
    window->SetPosition(sf::Vector2f(static_cast<float>(-left), static_cast<float>(-top)));
    const sf::Image frame = Frame();
    const sf::Vector2f corner = image->GetAbsolutePosition();  // inside the window's border and padding
    int wrong = 0;
    for (unsigned y = 0; y < 300; y += 7)
      for (unsigned x = 0; x < 400; x += 7) {
        const int px = static_cast<int>(static_cast<float>(x) - corner.x);
        const int py = static_cast<int>(static_cast<float>(y) - corner.y);
        if (px < 0 || py < 0 || px >= 2000 || py >= 1500) continue;     // the window's border
        if (px >= 1000 && px < 1200 && py >= 790 && py < 830) continue;  // the label
        wrong += frame.getPixel(x, y) != picture.getPixel(static_cast<unsigned>(px), static_cast<unsigned>(py)) ? 1 : 0;
      }
    EXPECT_EQ(wrong, 0) << what;
    const sf::Vector2u texture = window->GetRenderCache()->GetTextureSize();
    EXPECT_LE(texture.x, 400u) << what;
    EXPECT_LE(texture.y, 300u) << what;
    EXPECT_LE(tiles.GetLoadedCount(), 8u) << what;
  };
  expectPictureAt(0, 0, "at the corner");
  EXPECT_EQ(tiles.GetLoadedCount(), 1u) << "one 512-pixel tile covers the target";
  // Dragged across the picture, step by step: each frame paints the part that came into view.
  for (int step = 0; step <= 20; ++step) expectPictureAt(step * 80, step * 60, "step " + std::to_string(step));
  expectPictureAt(1590, 1190, "at the far corner");

  // A change in the part that shows is painted there alone, exactly.
  expectPictureAt(1000, 700, "over the label");
  label->SetText("moved on");
  ExpectSameAsWholeRepaint(window, "relabelled");
}

// A child of a Fixed may reach out of it, over the window's title bar or over what lies beside
// the Fixed. Where it lies in the drawing order depends on the earlier siblings it covers: when
// one of them goes or comes, what the child covers out there must come out as a whole painting
// gives it too. And where it reaches, it is painted again along with what it covers.
TEST_F(RepaintTest, AChildReachingOutOfItsFixedIsPaintedWhereItReaches) {
  enum class Change { MOVED_AWAY, HIDDEN, REMOVED, TO_ANOTHER_WINDOW, SHOWN, MOVED_OVER, COVERED_THEN_RAISED, HOVERED };
  struct Case {
    const char* what;
    Change change;
    bool beside;  // the Fixed lies below three buttons, else right under the title bar
    float reach;  // the reaching child's place above the Fixed
  };
  const Case cases[] = {
      {"the sibling under it moves away", Change::MOVED_AWAY, false, -26.f},
      {"the sibling under it is hidden", Change::HIDDEN, false, -26.f},
      {"the sibling under it is removed", Change::REMOVED, false, -26.f},
      {"the sibling under it goes to a Fixed in another window", Change::TO_ANOTHER_WINDOW, false, -26.f},
      {"a hidden sibling under it is shown", Change::SHOWN, false, -26.f},
      {"a sibling moves under it", Change::MOVED_OVER, false, -26.f},
      {"the sibling under it moves away while another window covers it, then it is raised",
       Change::COVERED_THEN_RAISED, false, -26.f},
      {"beside: the sibling under it moves away", Change::MOVED_AWAY, true, -20.f},
      {"beside: a hidden sibling under it is shown", Change::SHOWN, true, -20.f},
      {"beside: the first button, far above the Fixed, is hovered", Change::HOVERED, true, -60.f},
  };
  const sf::Vector2f under(40.f, 0.f), away(120.f, 50.f);
  for (const Case& c : cases) {
    auto window = gui::Window::Create(gui::Window::TOPLEVEL);
    window->SetTitle("a title under the label");
    window->SetPosition(sf::Vector2f(10.f, 40.f));
    auto fixed = gui::Fixed::Create();
    fixed->SetRequisition(sf::Vector2f(200.f, 80.f));
    auto sibling = gui::Label::Create("aaaa");
    fixed->Put(sibling, c.change == Change::MOVED_OVER ? away : under);
    sibling->Show(c.change != Change::SHOWN);
    auto reaching = gui::Label::Create("bbbbbbbbbb\nbbbbbbbbbb");  // translucent background
    reaching->SetClass("c1");
    fixed->Put(reaching, sf::Vector2f(0.f, c.reach));
    auto first = gui::Button::Create("the first button");
    if (c.beside) {
      auto column = gui::Box::Create(gui::Box::Orientation::VERTICAL);
      column->Pack(first);
      column->Pack(gui::Button::Create("a second button"));
      column->Pack(gui::Button::Create("a button beside the Fixed"));
      column->Pack(fixed);
      window->Add(column);
    } else {
      window->Add(fixed);
    }
    auto other = gui::Window::Create(gui::Window::BACKGROUND);
    auto otherFixed = gui::Fixed::Create();
    otherFixed->SetRequisition(sf::Vector2f(150.f, 60.f));
    other->Add(otherFixed);
    other->SetPosition(c.change == Change::COVERED_THEN_RAISED ? sf::Vector2f(0.f, 20.f) : sf::Vector2f(240.f, 200.f));
    desktop.Add(window);
    desktop.Add(other);
    Frame();
    switch (c.change) {
      case Change::MOVED_AWAY:
      case Change::COVERED_THEN_RAISED:
        sibling->SetPosition(away);
        break;
      case Change::HIDDEN:
        sibling->Show(false);
        break;
      case Change::REMOVED:
        fixed->Remove(sibling);
        break;
      case Change::TO_ANOTHER_WINDOW:
        otherFixed->Put(sibling, sf::Vector2f(10.f, 10.f));
        break;
      case Change::SHOWN:
        sibling->Show(true);
        break;
      case Change::MOVED_OVER:
        sibling->SetPosition(under);
        break;
      case Change::HOVERED:
        first->SetState(gui::Widget::State::PRELIGHT);
        break;
    }
    if (c.change == Change::COVERED_THEN_RAISED) {
      Frame();
      desktop.BringToFront(window);
    }
    ExpectSameAsWholeRepaint(window, c.what);
    desktop.Remove(window);
    desktop.Remove(other);
  }
}

// A container that is hidden or taken out takes along what its children drew outside it.
TEST_F(RepaintTest, AFixedThatGoesTakesAlongWhatItsChildrenDrewOutsideIt) {
  for (const bool removed : {false, true}) {
    auto window = gui::Window::Create(gui::Window::TOPLEVEL);
    window->SetPosition(sf::Vector2f(10.f, 10.f));
    auto column = gui::Box::Create(gui::Box::Orientation::VERTICAL);
    column->SetRequisition(sf::Vector2f(250.f, 200.f));  // the window keeps its size
    for (const char* text : {"a first button", "a second button"}) column->Pack(gui::Button::Create(text), false, false);
    auto fixed = gui::Fixed::Create();
    fixed->SetRequisition(sf::Vector2f(200.f, 60.f));
    auto reaching = gui::Label::Create("bbbbbbbbbb\nbbbbbbbbbb");  // over the buttons above
    reaching->SetClass("c1");
    fixed->Put(reaching, sf::Vector2f(0.f, -30.f));
    column->Pack(fixed, false, false);
    window->Add(column);
    desktop.Add(window);
    Frame();
    if (removed) {
      column->Remove(fixed);
    } else {
      fixed->Show(false);
    }
    ExpectSameAsWholeRepaint(window, removed ? "removed" : "hidden");
    desktop.Remove(window);
  }
}

// Of a window wider than the target only the part on the target is painted; a child reaching out of
// its Fixed onto that part shows there, though the Fixed itself lies beyond it.
TEST_F(RepaintTest, AChildReachingOntoTheTargetFromAFixedBeyondItShows) {
  auto window = gui::Window::Create(gui::Window::NO_STYLE);
  auto row = gui::Box::Create();
  auto wide = gui::Fixed::Create();
  wide->SetRequisition(sf::Vector2f(420.f, 20.f));
  auto fixed = gui::Fixed::Create();
  fixed->SetRequisition(sf::Vector2f(100.f, 40.f));
  const sf::Image picture = pattern(60, 20, false);
  auto image = gui::Image::Create(picture);
  fixed->Put(image, sf::Vector2f(-60.f, 0.f));
  row->Pack(wide, false);
  row->Pack(fixed, false);
  window->Add(row);
  desktop.Add(window);
  const sf::Image frame = Frame();
  const sf::Vector2f corner = image->GetAbsolutePosition();
  int onTarget = 0, wrong = 0;
  for (unsigned y = 0; y < 20; ++y)
    for (unsigned x = 0; x < 60; ++x) {
      const sf::Vector2f point = corner + sf::Vector2f(static_cast<float>(x), static_cast<float>(y));
      if (point.x >= 400.f) continue;
      ++onTarget;
      wrong += At(frame, point) != picture.getPixel(x, y) ? 1 : 0;
    }
  ASSERT_GT(onTarget, 0) << "part of the picture lies on the target";
  EXPECT_EQ(wrong, 0) << "of " << onTarget << " pixels of the picture on the target";
}
