/*
 * Wraps a FreeType face for measuring text and an sf::Font for drawing it, both reading the same
 * bytes. FromBytes builds both and returns null if any step fails; the destructor releases
 * whatever was already created. Metrics are cached per pixel size. Line spacing and ascent are
 * filled in on first use, and each advance on its first query, with ASCII advances stored in a
 * flat array. SelectSize skips resetting the face size when that size is already selected.
 */
#include "Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "FileCheck.h"

namespace gui {

// Generated at build time from the default font file.
extern const unsigned char embeddedFontData[];
extern const std::size_t embeddedFontDataSize;

namespace {
FT_Face face(void* handle) { return static_cast<FT_Face>(handle); }
// Files larger than this are rejected before being read into memory.
constexpr std::size_t kMaxFontFileSize = 64u * 1024u * 1024u;
}  // namespace

Font::~Font() {
  if (m_face) FT_Done_Face(face(m_face));
  if (m_library) FT_Done_FreeType(static_cast<FT_Library>(m_library));
}

std::unique_ptr<Font> Font::CreateDefault() {
  return FromBytes({}, embeddedFontData, embeddedFontDataSize);
}

std::unique_ptr<Font> Font::LoadFromFile(const std::string& path) {
  if (!FileCheck::IsRegularFile(path)) return nullptr;
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  in.seekg(0, std::ios::end);
  const std::streamoff length = in.tellg();
  // A failed tellg returns -1, which this length check also rejects.
  if (length <= 0 || static_cast<std::size_t>(length) > kMaxFontFileSize) return nullptr;
  in.seekg(0, std::ios::beg);
  std::vector<unsigned char> bytes(static_cast<std::size_t>(length));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), length)) return nullptr;
  // The data pointer and size are taken before the vector is moved into FromBytes as the owned
  // buffer.
  const unsigned char* data = bytes.data();
  const std::size_t size = bytes.size();
  return FromBytes(std::move(bytes), data, size);
}

std::unique_ptr<Font> Font::FromBytes(std::vector<unsigned char> owned, const unsigned char* data,
                                      std::size_t size) {
  std::unique_ptr<Font> font(new Font());
  font->m_bytes = std::move(owned);  // moving a vector keeps its buffer, so `data` stays valid
  FT_Library library = nullptr;
  // An early return destroys the font, and its destructor frees any library or face already stored
  // in it.
  if (FT_Init_FreeType(&library) != 0) return nullptr;
  font->m_library = library;
  FT_Face ftFace = nullptr;
  if (FT_New_Memory_Face(library, data, static_cast<FT_Long>(size), 0, &ftFace) != 0) return nullptr;
  font->m_face = ftFace;
  // Only scalable fonts with a Unicode charmap are accepted, because glyphs are looked up by code
  // point at any pixel size.
  if (FT_Select_Charmap(ftFace, FT_ENCODING_UNICODE) != 0 || !FT_IS_SCALABLE(ftFace)) return nullptr;
  if (!font->m_sfmlFont.loadFromMemory(data, size)) return nullptr;
  return font;
}

void Font::SelectSize(unsigned size) const {
  if (m_selectedSize == size) return;
  FT_Set_Pixel_Sizes(face(m_face), 0, size);
  m_selectedSize = size;
}

Font::SizeMetrics& Font::Metrics(unsigned size) const {
  auto found = m_metrics.find(size);
  if (found != m_metrics.end()) return found->second;
  // The entry is inserted before its values are computed. The returned reference stays valid when
  // other sizes are added later, because unordered_map does not move its elements on rehash.
  SizeMetrics& metrics = m_metrics[size];
  SelectSize(size);
  const FT_Size_Metrics& ft = face(m_face)->size->metrics;
  // FreeType size metrics are in 26.6 fixed point, hence the division by 64.
  metrics.lineSpacing = static_cast<float>(ft.height) / 64.f;
  metrics.ascent = static_cast<float>(ft.ascender) / 64.f;
  // Each ASCII slot starts at -1, which marks it as not yet loaded.
  metrics.ascii.assign(128, -1.f);
  return metrics;
}

float Font::LoadAdvance(sf::Uint32 codePoint, unsigned size) const {
  SelectSize(size);
  // The same load flags as SFML uses, so the advances match the glyphs it draws.
  if (FT_Load_Char(face(m_face), codePoint, FT_LOAD_TARGET_NORMAL | FT_LOAD_FORCE_AUTOHINT) != 0)
    return 0.f;
  return static_cast<float>(face(m_face)->glyph->metrics.horiAdvance) / 64.f;
}

float Font::GetAdvance(sf::Uint32 codePoint, unsigned size) const {
  SizeMetrics& metrics = Metrics(size);
  if (codePoint < 128) {
    float& advance = metrics.ascii[codePoint];
    // A glyph that fails to load is cached as 0, so it is never retried; the same holds for the
    // map below.
    if (advance < 0.f) advance = LoadAdvance(codePoint, size);
    return advance;
  }
  auto found = metrics.others.find(codePoint);
  if (found != metrics.others.end()) return found->second;
  const float advance = LoadAdvance(codePoint, size);
  metrics.others.emplace(codePoint, advance);
  return advance;
}

bool Font::HasKerning() const { return FT_HAS_KERNING(face(m_face)); }

float Font::GetKerning(sf::Uint32 first, sf::Uint32 second, unsigned size) const {
  // Code point 0 never kerns, and fonts without kerning skip the glyph lookups entirely.
  if (first == 0 || second == 0 || !HasKerning()) return 0.f;
  SelectSize(size);
  FT_Face ftFace = face(m_face);
  FT_Vector kerning{0, 0};
  FT_Get_Kerning(ftFace, FT_Get_Char_Index(ftFace, first), FT_Get_Char_Index(ftFace, second),
                 FT_KERNING_DEFAULT, &kerning);
  return static_cast<float>(kerning.x) / 64.f;
}

float Font::GetLineSpacing(unsigned size) const { return Metrics(size).lineSpacing; }

float Font::GetAscent(unsigned size) const { return Metrics(size).ascent; }

float Font::GetOverhang(unsigned size) const {
  const SizeMetrics& metrics = Metrics(size);
  const FT_Face ftFace = face(m_face);
  // The bounding box is in font units, and scale converts them to pixels. Example: size 16 with
  // 2048 units per em gives 0.0078125 pixels per unit.
  const float scale = static_cast<float>(size) / static_cast<float>(ftFace->units_per_EM);
  const FT_BBox& box = ftFace->bbox;
  const float left = -static_cast<float>(box.xMin) * scale;
  const float right = static_cast<float>(box.xMax) * scale;  // past the pen, whatever the advance
  const float top = static_cast<float>(box.yMax) * scale - metrics.ascent;
  // This is how far glyphs reach below the line's descent, where the descent is line spacing minus
  // ascent.
  const float bottom = -static_cast<float>(box.yMin) * scale - (metrics.lineSpacing - metrics.ascent);
  // Hinting may move an outline edge by a pixel, and text is placed on whole pixels.
  constexpr float kSlack = 2.f;
  // Takes the largest reach on any side, never below 0, rounds it up, then adds the slack.
  return std::ceil(std::max({0.f, left, right, top, bottom})) + kSlack;
}

sf::Font& Font::GetSfmlFont() const { return m_sfmlFont; }

}  // namespace gui
