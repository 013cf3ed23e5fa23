#pragma once

#include <SFML/Config.hpp>
#include <SFML/Graphics/Font.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace gui {

// A font: its metrics come straight from FreeType, so text can be measured and laid out without a
// graphics context (no display needed); sf::Font renders the glyphs when drawing.
class Font {
public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The font built into the library.
  static std::unique_ptr<Font> CreateDefault();
  // Null when the file cannot be read or is no font.
  static std::unique_ptr<Font> LoadFromFile(const std::string& path);

  float GetAdvance(sf::Uint32 codePoint, unsigned size) const;
  float GetKerning(sf::Uint32 first, sf::Uint32 second, unsigned size) const;
  bool HasKerning() const;
  float GetLineSpacing(unsigned size) const;
  // Distance from the top of a line to its baseline.
  float GetAscent(unsigned size) const;
  // How far any glyph of the font may reach outside the box of its text (line height by advances),
  // on any side, in pixels; from the font's bounding box, with room for hinting.
  float GetOverhang(unsigned size) const;

  // For drawing only: needs a graphics context when glyphs are fetched.
  sf::Font& GetSfmlFont() const;

private:
  struct SizeMetrics {
    float lineSpacing = 0.f;
    float ascent = 0.f;
    std::vector<float> ascii;  // advances of code points below 128, -1 = not yet known
    std::unordered_map<sf::Uint32, float> others;
  };

  Font() = default;
  static std::unique_ptr<Font> FromBytes(std::vector<unsigned char> owned, const unsigned char* data,
                                         std::size_t size);
  SizeMetrics& Metrics(unsigned size) const;
  void SelectSize(unsigned size) const;
  float LoadAdvance(sf::Uint32 codePoint, unsigned size) const;

  std::vector<unsigned char> m_bytes;  // file fonts: FreeType and SFML read from here
  void* m_library = nullptr;           // FT_Library
  void* m_face = nullptr;              // FT_Face
  mutable unsigned m_selectedSize = 0;
  mutable std::unordered_map<unsigned, SizeMetrics> m_metrics;
  mutable sf::Font m_sfmlFont;
};

}  // namespace gui
