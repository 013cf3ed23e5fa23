#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Font.h"
#include "TextLayout.h"

namespace {

const char* const kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The text with its breaks and anything beyond ASCII spelled out.
std::string Quoted(const sf::String& text) {
  std::ostringstream out;
  out << '"';
  for (sf::Uint32 c : text) {
    if (c == '\n') {
      out << "\\n";
    } else if (c == '\r') {
      out << "\\r";
    } else if (c == '\t') {
      out << "\\t";
    } else if (c < 128) {
      out << static_cast<char>(c);
    } else {
      out << "\\u" << std::hex << c << std::dec;
    }
  }
  out << '"';
  return out.str();
}

// Every result of a layout, one to an entry, with numbers precise enough to tell any two floats apart.
std::vector<std::string> Results(const gui::TextLayout& layout) {
  std::vector<std::string> results;
  std::ostringstream out;
  out << std::setprecision(9);
  auto add = [&] {
    results.push_back(out.str());
    out.str("");
  };
  out << "size " << layout.GetSize().x << " x " << layout.GetSize().y;
  add();
  out << "widest word " << layout.GetWidestWord();
  add();
  out << layout.GetLines().size() << " lines, " << layout.GetGlyphs().size() << " glyphs";
  add();
  for (std::size_t l = 0; l < layout.GetLines().size(); ++l) {
    const gui::TextLayout::Line& line = layout.GetLines()[l];
    out << "line " << l << ": first glyph " << line.firstGlyph << ", first char " << line.firstChar << ", top "
        << line.top << ", width " << line.width;
    add();
  }
  for (std::size_t g = 0; g < layout.GetGlyphs().size(); ++g) {
    const gui::TextLayout::Glyph& glyph = layout.GetGlyphs()[g];
    out << "glyph " << g << ": code point " << glyph.codePoint << ", x " << glyph.x << ", baseline " << glyph.baseline;
    add();
  }
  return results;
}

// The first result of the layout that differs from that of a new layout of the same text and format.
::testing::AssertionResult SameAsNew(const gui::TextLayout& layout) {
  gui::TextLayout fresh;
  fresh.SetFormat(layout.GetFont(), layout.GetCharacterSize(), layout.GetWrapWidth());
  fresh.SetText(layout.GetText());
  const std::vector<std::string> results = Results(layout);
  const std::vector<std::string> expected = Results(fresh);
  // Both list their counts before any line or glyph, so the first difference is in both.
  const auto difference = std::mismatch(results.begin(), results.end(), expected.begin(), expected.end());
  if (difference.first == results.end()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << *difference.first << "; new layout: " << *difference.second;
}

}  // namespace

// The default font (monospaced, without kerning) and a proportional one with kerning.
class TextLayoutHistoryTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(sans && sans->HasKerning()) << "the histories need a font with kerning"; }

  const std::unique_ptr<gui::Font> mono = gui::Font::CreateDefault();
  const std::unique_ptr<gui::Font> sans = gui::Font::LoadFromFile(kDejaVuSans);
};

TEST_F(TextLayoutHistoryTest, TextAddedAtTheEndLaysOutAsANewLayout) {
  // Laid out, then given more text at the end and laid out again.
  struct Case {
    const char* what;
    bool kerning;
    float wrapWidth;
    const char* text;
    const char* added;
  };
  const Case cases[] = {
      {"a word broken between characters over three lines grows", false, 30.f, "ab cdefghijklm", "nop"},
      {"a word wrapped after a \\r, kerned against the word before it, grows", true, 60.f, "aaaa L\rTyyyyy", "y"},
  };
  for (const Case& c : cases) {
    gui::TextLayout layout;
    layout.SetFormat(c.kerning ? sans.get() : mono.get(), 12, c.wrapWidth);
    layout.SetText(c.text);
    layout.GetGlyphs();
    layout.SetText(std::string(c.text) + c.added);
    EXPECT_TRUE(SameAsNew(layout)) << c.what;
  }
}

TEST_F(TextLayoutHistoryTest, AnyHistoryLaysOutAsANewLayout) {
  // Random histories of the changes a layout sees: after each step the layout must equal a new one
  // given only the text and format it has now.
  const gui::Font* const fonts[] = {mono.get(), sans.get()};
  const unsigned sizes[] = {9, 12, 17};
  const float wrapWidths[] = {0.f, 1.f, 30.f, 64.5f, 150.f};
  // Letters with kerning pairs among them in the proportional font, a glyph without advance, and
  // every kind of break.
  const sf::String letters = sf::String("AVTWYLaeoy.,") + sf::String(sf::Uint32(0x301));
  const sf::String breaks = " \t\n\r";

  auto pick = [](const sf::String& from) { return from[static_cast<std::size_t>(std::rand()) % from.getSize()]; };
  auto word = [&](int length) {
    sf::String w;
    for (int k = 0; k < length; ++k) w += pick(letters);
    return w;
  };

  std::srand(7411);
  for (int history = 0; history < 300; ++history) {
    gui::TextLayout layout;
    sf::String text;
    std::ostringstream steps;  // the history so far, for the failure message
    for (int step = 0; step < 30; ++step) {
      // Sometimes several changes come before the next layout.
      for (int change = 1 + std::rand() % 3; change > 0; --change) {
        sf::String added;
        switch (std::rand() % 7) {
          case 0:  // a new text
            text.clear();
            for (int w = std::rand() % 8; w > 0; --w) text += word(1 + std::rand() % 8) + pick(breaks);
            steps << "text " << Quoted(text) << "\n";
            break;
          case 1:  // a word
            added = pick(breaks) + word(1 + std::rand() % 8);
            break;
          case 2:  // a few characters
            for (int k = 1 + std::rand() % 3; k > 0; --k) added += pick(std::rand() % 3 ? letters : breaks);
            break;
          case 3:  // a new line
            added = "\n";
            break;
          case 4:  // a word longer than most lines
            added = word(20 + std::rand() % 40);
            break;
          default: {  // another font, size or wrap width
            const gui::Font* font = fonts[std::rand() % 2];
            const unsigned size = sizes[std::rand() % 3];
            const float wrapWidth = wrapWidths[std::rand() % 5];
            layout.SetFormat(font, size, wrapWidth);
            steps << "format " << (font == sans.get() ? "sans " : "mono ") << size << " " << wrapWidth << "\n";
            continue;
          }
        }
        if (!added.isEmpty()) {
          text += added;
          steps << "append " << Quoted(added) << "\n";
        }
        layout.SetText(text);
      }
      ASSERT_TRUE(SameAsNew(layout)) << "history " << history << ":\n" << steps.str();
    }
  }
}
