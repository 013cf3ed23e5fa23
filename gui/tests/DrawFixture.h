/*
 * A gtest fixture that renders the GUI into a 400 x 300 off-screen texture, so tests can check
 * single pixels. The theme it loads gives solid colours that are easy to tell apart. SetUp skips
 * the test when no display is available, loads the theme and fails on any parse message. TearDown
 * resets the theme. Frame runs one full update-and-draw cycle and returns the pixels, and the
 * helpers read those pixels or make solid picture widgets.
 */
#pragma once

#include <SFML/Graphics/RenderTexture.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>

#include "Theme.h"
#include "gui/Desktop.h"
#include "gui/GUI.h"
#include "gui/Image.h"

// Real drawing into an off-screen target: needs a display (the test script runs ctest under Xvfb).
class DrawTest : public ::testing::Test {
protected:
  void SetUp() override {
    // GTEST_SKIP here skips the test body, so a machine without a display reports skipped tests
    // rather than failures.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "DISPLAY is not set: drawing tests need a display (xvfb-run)";
    target = std::make_unique<sf::RenderTexture>();
    ASSERT_TRUE(target->create(400, 300));
    std::ostringstream errors;
    gui::Theme::Get().LoadFromString(R"(
      Window { background-color: #00ff00; border-width: 0; padding: 0; }
      Window.blue { background-color: #0000ff; }
      Button.red { background-color: #ff0000; border-width: 0; }
      Button.red:Prelight { background-color: #ffff00; }
      Label.tag { background-color: #0000ff; color: #ffffff; }
    )", "draw.theme", "", errors);
    // Any message from the theme parser fails the test, so a bad rule cannot quietly leave the
    // default colours in place.
    ASSERT_EQ(errors.str(), "");
  }
  // The theme is global, so resetting it keeps one test's colours out of the next test.
  void TearDown() override { gui::Theme::Get().Reset(); }

  sf::Image Frame() {
    // The steps run in order: update the layout, clear to black, draw, present, then copy the
    // texture back. Black is what any uncovered pixel shows.
    desktop.Update(0.f);
    target->clear(sf::Color::Black);
    sfgui.Display(*target);
    target->display();
    return target->getTexture().copyToImage();
  }
  static sf::Color At(const sf::Image& image, const sf::Vector2f& point) {
    // Coordinates are truncated, so (2.9, 3.0) reads pixel (2, 3).
    return image.getPixel(static_cast<unsigned>(point.x), static_cast<unsigned>(point.y));
  }
  static int Count(const sf::Image& image, sf::Color color) {
    int count = 0;
    for (unsigned y = 0; y < image.getSize().y; ++y)
      for (unsigned x = 0; x < image.getSize().x; ++x) count += image.getPixel(x, y) == color ? 1 : 0;
    return count;
  }
  static gui::Image::Ptr Block(unsigned width, unsigned height, sf::Color color) {
    sf::Image image;
    image.create(width, height, color);
    return gui::Image::Create(image);
  }

  gui::GUI sfgui;
  gui::Desktop desktop;
  std::unique_ptr<sf::RenderTexture> target;
};

