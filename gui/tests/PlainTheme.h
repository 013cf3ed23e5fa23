#pragma once

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include "Font.h"
#include "Theme.h"
#include "gui/Image.h"

// Fixture: a theme without padding, borders or spacing, so sizes are plain sums of their parts.
class PlainTheme : public ::testing::Test {
protected:
  void SetUp() override {
    gui::Theme::Get().LoadFromString(
        "Window, Box, Button, Label, Table, Fixed, Image, Viewport { padding: 0; border-width: 0; spacing: 0; "
        "font-size: 12 }",
        "plain", "");
  }
  void TearDown() override { gui::Theme::Get().Reset(); }

  // Width of one character of the (monospaced) default font, and the height of a line.
  static float Advance() { return gui::Theme::Get().GetDefaultFont().GetAdvance('x', 12); }
  static float LineHeight() { return gui::Theme::Get().GetDefaultFont().GetLineSpacing(12); }

  // A widget of exactly the given size.
  static gui::Image::Ptr Block(unsigned width, unsigned height) {
    sf::Image image;
    image.create(width, height, sf::Color::Red);
    return gui::Image::Create(image);
  }
};
