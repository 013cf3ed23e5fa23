#pragma once

#include <SFML/System/String.hpp>
#include <SFML/System/Vector2.hpp>

#include <vector>

namespace gui {

class Font;

// The lines and glyph positions of one text in one font and size, optionally wrapped at a width.
// Worked out lazily and only again when the text, font, size or wrap width change; text that only
// grows at its end is laid out from its last line on (or, if that line starts inside a word broken
// between characters, from the line where the word begins), with the same result as from scratch.
class TextLayout {
public:
  struct Glyph {
    sf::Uint32 codePoint;
    float x;         // left of the glyph's advance box
    float baseline;  // y of the baseline
  };
  struct Line {
    std::size_t firstGlyph;  // index into GetGlyphs()
    std::size_t firstChar;   // index into the text
    float top;
    float width;
    float widestWord;  // of the words that start on this line
  };

  void SetText(const sf::String& text);
  // wrapWidth <= 0: no wrapping (lines break at '\n' only).
  void SetFormat(const Font* font, unsigned characterSize, float wrapWidth);

  const sf::String& GetText() const { return m_text; }
  const Font* GetFont() const { return m_font; }
  unsigned GetCharacterSize() const { return m_size; }
  float GetWrapWidth() const { return m_wrapWidth; }
  sf::Vector2f GetSize() const;
  // The widest run of characters without a space or line break.
  float GetWidestWord() const;
  float GetLineHeight() const;
  const std::vector<Glyph>& GetGlyphs() const;
  const std::vector<Line>& GetLines() const;

private:
  void Update() const;
  std::size_t FirstLineAppendingChanges() const;
  void LayOut(std::size_t fromLine) const;

  sf::String m_text;
  const Font* m_font = nullptr;
  unsigned m_size = 0;
  float m_wrapWidth = 0.f;

  mutable bool m_dirty = true;

  mutable bool m_appendOnly = false;
  mutable std::vector<Glyph> m_glyphs;
  mutable std::vector<Line> m_lines;
  mutable sf::Vector2f m_size2;
  mutable float m_widestWord = 0.f;
};

}  // namespace gui
