#include "RenderCache.h"

#include <SFML/OpenGL.hpp>

#include <algorithm>
#include <cmath>

#include "Font.h"
#include "Rects.h"

namespace gui {

namespace {
// Whether two rectangles overlap or share an edge.
bool touch(const sf::FloatRect& a, const sf::FloatRect& b) {
  return a.left <= b.left + b.width && b.left <= a.left + a.width && a.top <= b.top + b.height &&
         b.top <= a.top + a.height;
}

// The whole pixels that `rect` touches.
sf::IntRect pixelsOf(const sf::FloatRect& rect) {
  const float left = std::floor(rect.left);
  const float top = std::floor(rect.top);
  return sf::IntRect(static_cast<int>(left), static_cast<int>(top),
                     static_cast<int>(std::ceil(rect.left + rect.width) - left),
                     static_cast<int>(std::ceil(rect.top + rect.height) - top));
}

long long areaOf(const sf::IntRect& rect) { return static_cast<long long>(rect.width) * rect.height; }

bool g_renderTexturesAllowed = true;
}  // namespace

void RenderCache::SetRenderTexturesAllowed(bool allowed) { g_renderTexturesAllowed = allowed; }

void RenderCache::Clear() {
  // The batches keep their vertex memory for the next build, so rebuilding a crowded window needs no
  // new memory; the build fills them again and Finish drops those it left empty.
  for (Batch& batch : m_batches) batch.vertices.clear();
  m_last = m_batches.size();  // none used yet in this build
}

std::vector<sf::Vertex>& RenderCache::GetBatch(int layer, int slot, const sf::Texture* texture, const Font* font,
                                               unsigned fontSize) {
  auto matches = [&](const Batch& batch) {
    return batch.layer == layer && batch.slot == slot && (font || batch.texture == texture);
  };
  if (m_last < m_batches.size() && matches(m_batches[m_last])) return m_batches[m_last].vertices;
  for (std::size_t i = 0; i < m_batches.size(); ++i) {
    Batch& batch = m_batches[i];
    if (batch.layer == layer && batch.slot == slot && (batch.vertices.empty() || matches(batch))) {
      // Slots are numbered anew in each build: the batch may be left from the last one.
      batch.texture = texture;
      batch.font = font;
      batch.fontSize = fontSize;
      m_last = i;
      return batch.vertices;
    }
  }
  Batch batch;
  batch.layer = layer;
  batch.slot = slot;
  batch.texture = texture;
  batch.font = font;
  batch.fontSize = fontSize;
  m_batches.push_back(std::move(batch));
  m_last = m_batches.size() - 1;
  return m_batches.back().vertices;
}

void RenderCache::Finish() {
  m_batches.erase(std::remove_if(m_batches.begin(), m_batches.end(),
                                 [](const Batch& batch) { return batch.vertices.empty(); }),
                  m_batches.end());
  std::stable_sort(m_batches.begin(), m_batches.end(), [](const Batch& a, const Batch& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.slot < b.slot;
  });
  m_last = 0;
}

bool RenderCache::Covers(const sf::Vector2i& windowSize, const sf::IntRect& area, unsigned themeGeneration) const {
  return themeGeneration == m_themeGeneration && windowSize == m_windowSize && area.left >= m_region.left &&
         area.top >= m_region.top && area.left + area.width <= m_region.left + m_region.width &&
         area.top + area.height <= m_region.top + m_region.height;
}

void RenderCache::SetRegion(const sf::IntRect& region, const sf::Vector2i& windowSize, unsigned themeGeneration) {
  m_region = region;
  m_windowSize = windowSize;
  m_themeGeneration = themeGeneration;
  m_whole = true;
  m_damage.clear();
}

void RenderCache::AddDamage(const sf::FloatRect& rect) {
  if (m_whole) return;
  for (sf::FloatRect& part : m_damage) {
    if (touch(part, rect)) {
      part = RectUnion(part, rect);
      return;
    }
  }
  if (m_damage.size() < kMaxDamageParts) {
    m_damage.push_back(rect);
    return;
  }
  // Scattered over many places: one rectangle around all of them.
  sf::FloatRect all = rect;
  for (const sf::FloatRect& part : m_damage) all = RectUnion(all, part);
  m_damage.assign(1, all);
}

RenderCache::Work RenderCache::TakeDamage(std::vector<sf::IntRect>& parts) {
  parts.clear();
  const bool whole = m_whole;
  m_whole = false;
  std::vector<sf::FloatRect> damage;
  damage.swap(m_damage);
  if (whole || (m_direct && !damage.empty())) return Work::WHOLE;
  long long area = 0;
  for (const sf::FloatRect& rect : damage) {
    sf::IntRect inside;
    if (!pixelsOf(rect).intersects(m_region, inside)) continue;
    parts.push_back(inside);
    area += areaOf(inside);
  }
  if (parts.empty()) return Work::NOTHING;
  // Most of the region: one paint of all of it costs less than several of parts.
  if (2 * area > areaOf(m_region)) {
    parts.clear();
    return Work::WHOLE;
  }
  return Work::PARTS;
}

void RenderCache::DrawBatches(sf::RenderTarget& target, sf::RenderStates states) const {
  for (const Batch& batch : m_batches) {
    states.texture = batch.font ? &batch.font->GetSfmlFont().getTexture(batch.fontSize) : batch.texture;
    target.draw(batch.vertices.data(), batch.vertices.size(), sf::Triangles, states);
  }
}

bool RenderCache::MakeTexture() {
  const sf::Vector2u size(static_cast<unsigned>(m_region.width), static_cast<unsigned>(m_region.height));
  if (m_texture && m_texture->getSize() == size) return true;
  m_texture.reset();
  if (!g_renderTexturesAllowed) return false;
  if (size.x > sf::Texture::getMaximumSize() || size.y > sf::Texture::getMaximumSize()) return false;
  auto texture = std::make_unique<sf::RenderTexture>();
  if (!texture->create(size.x, size.y)) return false;
  m_texture = std::move(texture);
  return true;
}

// Paints into the texture. It holds premultiplied colours: the usual alpha blending onto a
// transparent texture gives exactly that.
void RenderCache::Paint(const std::vector<sf::IntRect>* parts) {
  m_lastPaintedArea = 0;
  if (m_direct || m_region.width <= 0 || m_region.height <= 0) return;
  if (!MakeTexture()) {
    m_direct = true;
    return;
  }
  sf::RenderStates states;
  states.transform.translate(static_cast<float>(-m_region.left), static_cast<float>(-m_region.top));
  if (!parts) {
    m_texture->clear(sf::Color::Transparent);
    DrawBatches(*m_texture, states);
    m_texture->display();
    m_lastPaintedArea = static_cast<std::size_t>(areaOf(m_region));
    return;
  }
  // Each part is cleared and painted again through a scissor, so the pixels around it stay as they
  // are and the pixels inside it come out exactly as a whole painting gives them.
  m_texture->setActive(true);
  glEnable(GL_SCISSOR_TEST);
  for (const sf::IntRect& part : *parts) {
    // Scissor boxes are counted from the bottom of the texture.
    glScissor(part.left - m_region.left, m_region.height - (part.top - m_region.top) - part.height, part.width,
              part.height);
    m_texture->clear(sf::Color::Transparent);
    DrawBatches(*m_texture, states);
    m_lastPaintedArea += static_cast<std::size_t>(areaOf(part));
  }
  m_texture->setActive(true);
  glDisable(GL_SCISSOR_TEST);
  m_texture->display();
}

void RenderCache::Draw(sf::RenderTarget& target, const sf::Vector2f& windowOrigin) {
  sf::RenderStates states;
  if (m_direct) {
    states.transform.translate(windowOrigin);
    DrawBatches(target, states);
    return;
  }
  if (!m_texture) return;
  const float w = static_cast<float>(m_region.width);
  const float h = static_cast<float>(m_region.height);
  const sf::Vertex quad[4] = {
      sf::Vertex(sf::Vector2f(0.f, 0.f), sf::Vector2f(0.f, 0.f)), sf::Vertex(sf::Vector2f(w, 0.f), sf::Vector2f(w, 0.f)),
      sf::Vertex(sf::Vector2f(0.f, h), sf::Vector2f(0.f, h)), sf::Vertex(sf::Vector2f(w, h), sf::Vector2f(w, h))};
  states.transform.translate(windowOrigin + sf::Vector2f(static_cast<float>(m_region.left),
                                                          static_cast<float>(m_region.top)));
  states.texture = &m_texture->getTexture();
  states.blendMode = sf::BlendMode(sf::BlendMode::One, sf::BlendMode::OneMinusSrcAlpha, sf::BlendMode::Add,
                                   sf::BlendMode::One, sf::BlendMode::OneMinusSrcAlpha, sf::BlendMode::Add);
  target.draw(quad, 4, sf::TriangleStrip, states);
}

sf::Vector2u RenderCache::GetTextureSize() const { return m_texture ? m_texture->getSize() : sf::Vector2u(); }

}  // namespace gui
