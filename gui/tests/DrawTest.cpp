/*
 * Pixel-level tests of what the renderer puts on screen. They cover themed colours and hover
 * looks, window order and hidden windows, sibling order inside a Fixed, viewport clipping, and
 * redraws after the tree changes. They also check that render caches are reused and keep few
 * batches, and that the font's metrics equal the glyph metrics SFML reports. Every test draws
 * through the DrawTest fixture onto a black 400 x 300 target.
 */
#include <SFML/Graphics/RenderTexture.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "DrawFixture.h"
#include "Font.h"
#include "RenderCache.h"
#include "Renderer.h"
#include "TextLayout.h"
#include "Theme.h"
#include "gui/Box.h"
#include "gui/Button.h"
#include "gui/Desktop.h"
#include "gui/Fixed.h"
#include "gui/GUI.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/Table.h"
#include "gui/Viewport.h"
#include "gui/Window.h"

// The window has no style, so it paints no background. Under the fixture theme the button sits
// exactly at the window's position.
TEST_F(DrawTest, AThemedButtonShowsItsBackgroundWhereItStands) {
  auto window = gui::Window::Create(gui::Window::NO_STYLE);
  window->SetPosition(sf::Vector2f(50.f, 40.f));
  auto button = gui::Button::Create("OK");
  button->SetClass("red");
  button->SetRequisition(sf::Vector2f(100.f, 40.f));
  window->Add(button);
  desktop.Add(window);

  sf::Image image = Frame();
  const sf::Vector2f corner = button->GetAbsolutePosition();
  EXPECT_EQ(corner, sf::Vector2f(50.f, 40.f));
  // The points (2, 2) and (98, 38) lie inside the 100 x 40 button. The points (-1, -1) and (101,
  // 20) lie outside it and show the black clear colour.
  EXPECT_EQ(At(image, corner + sf::Vector2f(2.f, 2.f)), sf::Color::Red);
  EXPECT_EQ(At(image, corner + sf::Vector2f(98.f, 38.f)), sf::Color::Red);
  EXPECT_EQ(At(image, corner + sf::Vector2f(-1.f, -1.f)), sf::Color::Black);
  EXPECT_EQ(At(image, corner + sf::Vector2f(101.f, 20.f)), sf::Color::Black);
  // The label is drawn: light text pixels in the middle of the button.
  int light = 0;
  // This area, x 80..119 and y 50..69, lies around the button's centre at (100, 60). Red has a
  // green channel of 0, so any pixel with green above 128 comes from the label's text.
  for (unsigned x = 80; x < 120; ++x)
    for (unsigned y = 50; y < 70; ++y) light += image.getPixel(x, y).g > 128 ? 1 : 0;
  EXPECT_GT(light, 5);

  // Hovering changes the look on the next frame.
  sf::Event move;
  move.type = sf::Event::MouseMoved;
  move.mouseMove.x = 55;
  move.mouseMove.y = 45;
  // The point (55, 45) lies on the button, so the next frame shows the Prelight colour, yellow.
  desktop.HandleEvent(move);
  image = Frame();
  EXPECT_EQ(At(image, corner + sf::Vector2f(2.f, 2.f)), sf::Color::Yellow);
}

// Both windows use the green Window background, and the front one uses the blue class. Transparent
// blocks give them a size of 200 x 100 without covering that background. The point (150, 75) lies
// in both, since back spans 0..199 x 0..99 and front spans 100..299 x 50..149.
TEST_F(DrawTest, HiddenWindowsLeaveNoPixelAndOrderDecidesOverlaps) {
  auto back = gui::Window::Create(gui::Window::BACKGROUND);
  back->Add(Block(200, 100, sf::Color::Transparent));
  auto front = gui::Window::Create(gui::Window::BACKGROUND);
  front->SetClass("blue");
  front->SetPosition(sf::Vector2f(100.f, 50.f));
  front->Add(Block(200, 100, sf::Color::Transparent));
  desktop.Add(back);
  desktop.Add(front);

  sf::Image image = Frame();
  EXPECT_EQ(At(image, {150.f, 75.f}), sf::Color::Blue);
  // Back becomes the last window drawn, so its green covers the overlap.
  desktop.BringToFront(back);
  image = Frame();
  EXPECT_EQ(At(image, {150.f, 75.f}), sf::Color::Green);

  back->Show(false);
  image = Frame();
  EXPECT_EQ(Count(image, sf::Color::Green), 0);
  EXPECT_EQ(At(image, {150.f, 75.f}), sf::Color::Blue);
  EXPECT_EQ(back->GetRenderCache(), nullptr) << "a hidden window keeps no texture";
  front->Show(false);
  // With every window hidden, all 400 x 300 pixels stay black.
  EXPECT_EQ(Count(Frame(), sf::Color::Black), 400 * 300);
}

// Fixed draws its children in Put order. The green square covers x 15..24 and y 25..34, over the
// label's top-left corner. The point (20, 39) lies in the label's blue background below the
// square, and (21, 31) lies under the square.
TEST_F(DrawTest, LabelsPutOverAPictureLieOnTopOfIt) {
  auto window = gui::Window::Create(gui::Window::NO_STYLE);
  auto fixed = gui::Fixed::Create();
  fixed->Put(Block(200, 100, sf::Color::Red), sf::Vector2f(0.f, 0.f));
  auto label = gui::Label::Create("tag");
  label->SetClass("tag");
  fixed->Put(label, sf::Vector2f(20.f, 30.f));
  auto later = Block(10, 10, sf::Color::Green);  // over the label's corner
  fixed->Put(later, sf::Vector2f(15.f, 25.f));
  window->Add(fixed);
  desktop.Add(window);

  const sf::Image image = Frame();
  EXPECT_EQ(At(image, {5.f, 5.f}), sf::Color::Red);
  EXPECT_EQ(At(image, {20.f, 39.f}), sf::Color::Blue);
  EXPECT_EQ(At(image, {21.f, 31.f}), sf::Color::Green);
}

TEST_F(DrawTest, LaterSiblingsLieOverTheInkOfATextReachingPastItsBox) {
  // The last 'W' of the default font reaches a pixel past the text's box: a sibling put later, right
  // where the box ends, must still lie over that ink.
  auto window = gui::Window::Create(gui::Window::NO_STYLE);
  auto fixed = gui::Fixed::Create();
  auto text = gui::Label::Create("WWW");
  fixed->Put(text, sf::Vector2f(10.f, 10.f));
  window->Add(fixed);
  desktop.Add(window);
  text->GetRequisition();  // lays out the text
  // This is the x of the first column just past the text's box.
  const float right = 10.f + text->GetTextLayout().GetSize().x;
  const float height = text->GetTextLayout().GetSize().y;
  auto inked = [&](const sf::Image& image, sf::Color background) {
    int count = 0;
    // Counts the pixels in that column, across the text's height, that differ from the given
    // background.
    for (float y = 10.f; y < 10.f + height; ++y) count += At(image, {right, y}) != background ? 1 : 0;
    return count;
  };
  ASSERT_GT(inked(Frame(), sf::Color::Green), 0) << "the ink reaches past the text's box";

  auto tag = gui::Label::Create();
  tag->SetClass("tag");
  tag->SetRequisition(sf::Vector2f(20.f, 20.f));
  // The tag is put later, exactly at that column, so its blue must cover any ink the text drew
  // there.
  fixed->Put(tag, sf::Vector2f(right, 10.f));
  EXPECT_EQ(inked(Frame(), sf::Color::Blue), 0);
}

// The same area is refilled with a different picture. The window's drawing must follow the change
// and not show the removed red block.
TEST_F(DrawTest, ARebuiltWindowDrawsItsNewPictures) {
  auto window = gui::Window::Create(gui::Window::NO_STYLE);
  auto fixed = gui::Fixed::Create();
  auto red = Block(50, 50, sf::Color::Red);
  fixed->Put(red, sf::Vector2f(0.f, 0.f));
  window->Add(fixed);
  desktop.Add(window);
  EXPECT_EQ(At(Frame(), {10.f, 10.f}), sf::Color::Red);

  // The red picture still exists, but the window now shows another one in its place.
  fixed->Remove(red);
  fixed->Put(Block(50, 50, sf::Color::Green), sf::Vector2f(0.f, 0.f));
  EXPECT_EQ(At(Frame(), {10.f, 10.f}), sf::Color::Green);
}

TEST_F(DrawTest, AViewportShowsOnlyItsOwnArea) {
  auto window = gui::Window::Create(gui::Window::NO_STYLE);
  window->SetPosition(sf::Vector2f(10.f, 10.f));
  auto viewport = gui::Viewport::Create();
  viewport->SetRequisition(sf::Vector2f(100.f, 50.f));
  auto box = gui::Box::Create(gui::Box::Orientation::VERTICAL);
  box->Pack(Block(100, 60, sf::Color::Red));
  box->Pack(Block(100, 200, sf::Color::Blue));
  viewport->Add(box);
  window->Add(viewport);
  desktop.Add(window);

  sf::Image image = Frame();
  // The viewport is 100 x 50, so only the first 50 rows of the 60-row red block show, and none of
  // the blue.
  EXPECT_EQ(Count(image, sf::Color::Red), 100 * 50);
  EXPECT_EQ(Count(image, sf::Color::Blue), 0);
  // The upper bound is raised far above 40 before the value is set to 40.
  viewport->GetVerticalAdjustment()->SetUpper(1e8f);
  viewport->GetVerticalAdjustment()->SetValue(40.f);
  image = Frame();
  // Scrolled by 40, red rows 40..59 show, which is 20 rows. Blue rows 0..29 fill the rest, which
  // is 30 rows. On screen the viewport starts at y 10, so red ends at y 29 and blue begins at y
  // 30.
  EXPECT_EQ(Count(image, sf::Color::Red), 100 * 20);
  EXPECT_EQ(Count(image, sf::Color::Blue), 100 * 30);
  EXPECT_EQ(At(image, {10.f, 29.f}), sf::Color::Red);
  EXPECT_EQ(At(image, {10.f, 30.f}), sf::Color::Blue);
}

// There are 828 buttons and a wrapped label of 1000 characters. Once drawn, the window must need
// no redraw and keep at most three batches. Moving the window must leave the first batch's vertex
// storage at the same address, while changing one button's label must mark the window for a redraw
// again.
TEST_F(DrawTest, UnchangedWindowsAreNotRebuiltAndBatchesStayFew) {
  // The editor's grid: 46 x 18 one-character buttons beside a wrapped label.
  auto window = gui::Window::Create(gui::Window::TOPLEVEL);
  window->SetTitle("grid");
  auto box = gui::Box::Create(gui::Box::Orientation::HORIZONTAL);
  auto table = gui::Table::Create();
  for (unsigned x = 0; x < 46; ++x)
    for (unsigned y = 0; y < 18; ++y)
      table->Attach(gui::Button::Create(sf::String(static_cast<sf::Uint32>('a' + (x + y) % 26))), {x, y, 1, 1},
                    gui::Table::FILL, gui::Table::FILL);
  auto label = gui::Label::Create(std::string(1000, 'w'));
  label->SetRequisition(sf::Vector2f(512.f, 256.f));
  label->SetLineWrap(true);
  box->Pack(table);
  box->Pack(label);
  window->Add(box);
  desktop.Add(window);

  Frame();
  EXPECT_FALSE(window->NeedsRedraw());
  const gui::RenderCache* cache = window->GetRenderCache().get();
  ASSERT_NE(cache, nullptr);
  EXPECT_LE(cache->GetBatchCount(), 3u) << "plain quads and one glyph page";
  const void* vertices = cache->GetBatches().front().vertices.data();
  window->SetPosition(sf::Vector2f(30.f, 20.f));
  Frame();
  EXPECT_EQ(cache->GetBatches().front().vertices.data(), vertices) << "moving a window rebuilds nothing";
  std::static_pointer_cast<gui::Button>(table->GetChildren().front())->SetLabel("#");
  EXPECT_TRUE(window->NeedsRedraw());
  Frame();
  EXPECT_FALSE(window->NeedsRedraw());
}

TEST_F(DrawTest, MeasuredTextMatchesTheGlyphsSfmlDraws) {
  const gui::Font& font = gui::Theme::Get().GetDefaultFont();
  sf::Font& sfml = font.GetSfmlFont();
  // Line spacing and advances must equal SFML's at four sizes, for printable ASCII and for one
  // code point beyond it.
  for (unsigned size : {9u, 12u, 16u, 25u}) {
    EXPECT_EQ(font.GetLineSpacing(size), sfml.getLineSpacing(size)) << size;
    for (sf::Uint32 c = 32; c < 127; ++c)
      EXPECT_EQ(font.GetAdvance(c, size), sfml.getGlyph(c, size, false).advance) << "char " << c << " size " << size;
    EXPECT_EQ(font.GetAdvance(0x00e9, size), sfml.getGlyph(0x00e9, size, false).advance);
  }
}

// Four hundred rectangles are placed from a seeded generator. The same rectangles are painted into
// `expected` in the same order, so each expected pixel holds the last sibling covering it. The
// rendered frame must match it pixel for pixel.
TEST_F(DrawTest, CrowdedFixedKeepsLaterSiblingsOnTopAndSeparateOnesInFewBatches) {
  // Hundreds of pictures and plain tags, many overlapping, some reaching past the Fixed's edges
  // (negative positions): every pixel must show the last sibling covering it.
  auto window = gui::Window::Create(gui::Window::NO_STYLE);
  auto fixed = gui::Fixed::Create();
  const sf::Color palette[] = {sf::Color::Red, sf::Color::Green, sf::Color::Yellow, sf::Color::Magenta,
                               sf::Color::Cyan, sf::Color::White};
  sf::Image expected;
  expected.create(400, 300, sf::Color::Black);
  unsigned seed = 7;
  auto next = [&seed](int range) {
    // A linear congruential step. The low 8 bits are dropped before reducing to the range, so
    // next(40) gives 0..39 and the widths are 1..40.
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
  };
  for (int i = 0; i < 400; ++i) {
    // Every 50th rectangle may be larger, up to 150 x 100.
    const int width = 1 + next(i % 50 == 0 ? 150 : 40);
    const int height = 1 + next(i % 50 == 0 ? 100 : 30);
    const int left = next(400) - 30;
    const int top = next(300) - 30;
    sf::Color color = sf::Color::Blue;
    // Every third rectangle is an empty tag label, painted blue by its class. The others are solid
    // blocks in a palette colour.
    if (i % 3 == 0) {
      auto tag = gui::Label::Create();  // a plain quad (the "tag" background)
      tag->SetClass("tag");
      tag->SetRequisition(sf::Vector2f(static_cast<float>(width), static_cast<float>(height)));
      fixed->Put(tag, sf::Vector2f(static_cast<float>(left), static_cast<float>(top)));
    } else {
      color = palette[next(6)];
      fixed->Put(Block(static_cast<unsigned>(width), static_cast<unsigned>(height), color),
                 sf::Vector2f(static_cast<float>(left), static_cast<float>(top)));
    }
    // The expected rectangle is clipped to the target. A left of -30 with a width of 40 paints x
    // 0..9.
    for (int y = std::max(top, 0); y < std::min(top + height, 300); ++y)
      for (int x = std::max(left, 0); x < std::min(left + width, 400); ++x)
        expected.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), color);
  }
  window->Add(fixed);
  desktop.Add(window);

  const sf::Image image = Frame();
  int wrong = 0;
  for (unsigned y = 0; y < 300; ++y)
    for (unsigned x = 0; x < 400; ++x) wrong += image.getPixel(x, y) != expected.getPixel(x, y) ? 1 : 0;
  EXPECT_EQ(wrong, 0);

  // Side by side, labels share one batch of backgrounds and one of glyphs, however close they stand.
  fixed->RemoveAll();
  for (int i = 0; i < 200; ++i) {
    auto label = gui::Label::Create("x");
    label->SetClass("tag");
    label->SetRequisition(sf::Vector2f(9.f, 9.f));
    // For example, i = 37 places a label at (170, 20).
    fixed->Put(label, sf::Vector2f(static_cast<float>(i % 20 * 10), static_cast<float>(i / 20 * 20)));
  }
  Frame();
  ASSERT_NE(window->GetRenderCache(), nullptr);
  EXPECT_EQ(window->GetRenderCache()->GetBatchCount(), 2u);
}
