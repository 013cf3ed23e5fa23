#include "RenderCache.h"

#include <algorithm>
#include <cmath>

#include "Font.h"

namespace gui {

void RenderCache::Clear() {
  // The batches keep their vertex memory for the next build, so rebuilding a crowded window needs no
  // new memory; the build fills them again and Finish drops those it left empty.
  for (Batch& batch : m_batches) batch.vertices.clear();
  m_last = m_batches.size();  // none used yet in this build
}

std::vector<sf::Vertex>& RenderCache::GetBatch(int layer, int slot, const sf::Texture* texture, const Font* font,
                                               unsigned fontSize) {
  if (m_last < m_batches.size() && m_batches[m_last].layer == layer && m_batches[m_last].slot == slot)
    return m_batches[m_last].vertices;
  for (std::size_t i = 0; i < m_batches.size(); ++i) {
    Batch& batch = m_batches[i];
    if (batch.layer == layer && batch.slot == slot) {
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

void RenderCache::Finish(const sf::Vector2f& size) {
  m_batches.erase(std::remove_if(m_batches.begin(), m_batches.end(),
                                 [](const Batch& batch) { return batch.vertices.empty(); }),
                  m_batches.end());
  std::stable_sort(m_batches.begin(), m_batches.end(), [](const Batch& a, const Batch& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.slot < b.slot;
  });
  m_last = 0;
  m_size = sf::Vector2u(static_cast<unsigned>(std::max(0.f, std::ceil(size.x))),
                        static_cast<unsigned>(std::max(0.f, std::ceil(size.y))));
  m_painted = false;
}

void RenderCache::DrawBatches(sf::RenderTarget& target, sf::RenderStates states) const {
  for (const Batch& batch : m_batches) {
    states.texture = batch.font ? &batch.font->GetSfmlFont().getTexture(batch.fontSize) : batch.texture;
    target.draw(batch.vertices.data(), batch.vertices.size(), sf::Triangles, states);
  }
}

// Paints the batches into the texture. The texture holds premultiplied colours: the usual alpha
// blending onto a transparent texture gives exactly that.
bool RenderCache::Paint() {
  if (m_size.x == 0 || m_size.y == 0) return true;
  if (m_size.x > sf::Texture::getMaximumSize() || m_size.y > sf::Texture::getMaximumSize()) return false;
  if (!m_texture || m_texture->getSize() != m_size) {
    m_texture = std::make_unique<sf::RenderTexture>();
    if (!m_texture->create(m_size.x, m_size.y)) {
      m_texture.reset();
      return false;
    }
  }
  m_texture->clear(sf::Color::Transparent);
  DrawBatches(*m_texture, sf::RenderStates::Default);
  m_texture->display();
  return true;
}

void RenderCache::Draw(sf::RenderTarget& target, sf::RenderStates states) {
  if (!m_painted && !m_direct) {
    m_direct = !Paint();
    m_painted = true;
  }
  if (m_direct) {
    DrawBatches(target, states);
    return;
  }
  if (m_size.x == 0 || m_size.y == 0 || !m_texture) return;
  const float w = static_cast<float>(m_size.x);
  const float h = static_cast<float>(m_size.y);
  const sf::Vertex quad[4] = {
      sf::Vertex(sf::Vector2f(0.f, 0.f), sf::Vector2f(0.f, 0.f)), sf::Vertex(sf::Vector2f(w, 0.f), sf::Vector2f(w, 0.f)),
      sf::Vertex(sf::Vector2f(0.f, h), sf::Vector2f(0.f, h)), sf::Vertex(sf::Vector2f(w, h), sf::Vector2f(w, h))};
  states.texture = &m_texture->getTexture();
  states.blendMode = sf::BlendMode(sf::BlendMode::One, sf::BlendMode::OneMinusSrcAlpha, sf::BlendMode::Add,
                                   sf::BlendMode::One, sf::BlendMode::OneMinusSrcAlpha, sf::BlendMode::Add);
  target.draw(quad, 4, sf::TriangleStrip, states);
}

}  // namespace gui
