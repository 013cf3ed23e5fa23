#include "TextLayout.h"

#include <algorithm>
#include <cstring>

#include "Font.h"

namespace gui {

namespace {
bool isSpace(sf::Uint32 c) { return c == ' ' || c == '\t'; }
bool isWordChar(sf::Uint32 c) { return c != '\n' && c != '\r' && !isSpace(c); }

// The character a word starting at `i` is kerned against: the one before it, past any '\r'; none
// at the start of the text or of a line.
sf::Uint32 charBefore(const sf::Uint32* text, std::size_t i) {
  while (i > 0 && text[i - 1] == '\r') --i;
  return i > 0 && text[i - 1] != '\n' ? text[i - 1] : 0;
}
}  // namespace

void TextLayout::SetText(const sf::String& text) {
  const sf::Uint32* oldData = m_text.getData();
  const sf::Uint32* newData = text.getData();
  const std::size_t oldSize = m_text.getSize();
  const std::size_t newSize = text.getSize();
  if (oldSize == newSize && std::memcmp(oldData, newData, oldSize * sizeof(sf::Uint32)) == 0) return;
  // Text that only grew at its end keeps the layout of every line but the last.
  const bool appended = !m_dirty || m_appendOnly;
  const bool grew = newSize > oldSize && std::memcmp(newData, oldData, oldSize * sizeof(sf::Uint32)) == 0;
  m_appendOnly = appended && grew;
  m_text = text;
  m_dirty = true;
}

void TextLayout::SetFormat(const Font* font, unsigned characterSize, float wrapWidth) {
  if (wrapWidth < 0.f) wrapWidth = 0.f;
  if (font == m_font && characterSize == m_size && wrapWidth == m_wrapWidth) return;
  m_font = font;
  m_size = characterSize;
  m_wrapWidth = wrapWidth;
  m_dirty = true;
  m_appendOnly = false;
}

sf::Vector2f TextLayout::GetSize() const {
  Update();
  return m_size2;
}

float TextLayout::GetWidestWord() const {
  Update();
  return m_widestWord;
}

float TextLayout::GetLineHeight() const { return m_font ? m_font->GetLineSpacing(m_size) : 0.f; }

const std::vector<TextLayout::Glyph>& TextLayout::GetGlyphs() const {
  Update();
  return m_glyphs;
}

const std::vector<TextLayout::Line>& TextLayout::GetLines() const {
  Update();
  return m_lines;
}

void TextLayout::Update() const {
  if (!m_dirty) return;
  m_dirty = false;
  LayOut(m_appendOnly && !m_lines.empty() ? FirstLineAppendingChanges() : 0);
  m_appendOnly = false;
}

std::size_t TextLayout::FirstLineAppendingChanges() const {
  // Text added at the end changes the last line, and may lengthen the word the old text ended in: a
  // word broken between characters is measured and broken again from the line where it begins.
  const sf::Uint32* text = m_text.getData();
  std::size_t line = m_lines.size() - 1;
  while (line > 0 && isWordChar(text[m_lines[line].firstChar - 1])) --line;
  return line;
}

void TextLayout::LayOut(std::size_t fromLine) const {
  std::size_t start = 0;
  if (fromLine < m_lines.size()) {
    start = m_lines[fromLine].firstChar;
    m_glyphs.resize(m_lines[fromLine].firstGlyph);
    m_lines.resize(fromLine);
  } else {
    m_glyphs.clear();
    m_lines.clear();
  }
  const sf::Uint32* text = m_text.getData();
  const std::size_t n = m_text.getSize();
  if (!m_font || m_size == 0 || n == 0) {
    m_glyphs.clear();
    m_lines.clear();
    m_size2 = sf::Vector2f(0.f, 0.f);
    m_widestWord = 0.f;
    return;
  }

  const Font& font = *m_font;
  const float lineHeight = font.GetLineSpacing(m_size);
  const float ascent = font.GetAscent(m_size);
  const float spaceAdvance = font.GetAdvance(' ', m_size);
  const bool kerning = font.HasKerning();
  const bool wrap = m_wrapWidth > 0.f;

  auto advanceOf = [&](sf::Uint32 c) { return c == '\t' ? 4.f * spaceAdvance : font.GetAdvance(c, m_size); };

  // Starts a line at character `first`.
  auto beginLine = [&](std::size_t first) {
    const float top = static_cast<float>(m_lines.size()) * lineHeight;
    m_lines.push_back(Line{m_glyphs.size(), first, top, 0.f, 0.f});
  };

  beginLine(start);
  float x = 0.f;
  sf::Uint32 previous = 0;
  std::size_t i = start;
  while (i < n) {
    const sf::Uint32 c = text[i];
    if (c == '\n') {
      beginLine(i + 1);
      x = 0.f;
      previous = 0;
      ++i;
      continue;
    }
    if (c == '\r') {
      ++i;
      continue;
    }
    if (isSpace(c)) {
      x += advanceOf(c);
      // Spaces count towards the width (a blank cell is as wide as a filled one), except where
      // wrapping breaks the line after them.
      if (!wrap) m_lines.back().width = x;
      previous = c;
      ++i;
      continue;
    }
    // A word: measure it, then wrap before it if it does not fit on a line that has something on it.
    std::size_t end = i;
    float wordWidth = 0.f;
    sf::Uint32 prev = charBefore(text, i);
    while (end < n && isWordChar(text[end])) {
      if (kerning) wordWidth += font.GetKerning(prev, text[end], m_size);
      wordWidth += advanceOf(text[end]);
      prev = text[end];
      ++end;
    }
    if (wrap && x > 0.f && x + wordWidth > m_wrapWidth) {
      beginLine(i);
      x = 0.f;
      previous = 0;
    }
    m_lines.back().widestWord = std::max(m_lines.back().widestWord, wordWidth);
    for (std::size_t k = i; k < end; ++k) {
      const sf::Uint32 ch = text[k];
      const float advance = advanceOf(ch);
      if (kerning) x += font.GetKerning(previous, ch, m_size);
      // A word longer than the whole width is broken between characters.
      if (wrap && x + advance > m_wrapWidth && m_lines.back().firstGlyph < m_glyphs.size()) {
        beginLine(k);
        x = 0.f;
      }
      m_glyphs.push_back(Glyph{ch, x, m_lines.back().top + ascent});
      x += advance;
      previous = ch;
      m_lines.back().width = x;
    }
    i = end;
  }

  float width = 0.f;
  m_widestWord = 0.f;
  for (const Line& line : m_lines) {
    width = std::max(width, line.width);
    m_widestWord = std::max(m_widestWord, line.widestWord);
  }
  m_size2 = sf::Vector2f(width, static_cast<float>(m_lines.size()) * lineHeight);
}

}  // namespace gui

