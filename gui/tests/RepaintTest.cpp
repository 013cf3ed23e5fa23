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
