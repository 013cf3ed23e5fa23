#include "gui/Image.h"

#include <SFML/Graphics/Texture.hpp>

#include "Appearance.h"
#include "Renderer.h"

namespace gui {

Image::Ptr Image::Create(const sf::Image& image) { return Ptr(new Image(image)); }

Image::Image(const sf::Image& image) : m_image(image) {}

Image::~Image() = default;

void Image::SetImage(const sf::Image& image) {
  m_image = image;
  m_textureStale = true;
  Invalidate();
}

const char* Image::GetName() const { return "Image"; }

const sf::Texture* Image::GetTexture() const {
  const sf::Vector2u size = m_image.getSize();
  if (size.x == 0 || size.y == 0) return nullptr;
  if (m_textureStale) {
    if (!m_texture) m_texture = std::make_unique<sf::Texture>();
    if (!m_texture->loadFromImage(m_image)) m_texture.reset();
    m_textureStale = false;
  }
  return m_texture.get();
}

sf::Vector2f Image::CalculateRequisition() const {
  const sf::Vector2u size = m_image.getSize();
  const float inset = 2.f * GetLayoutAppearance().Inset();
  return sf::Vector2f(static_cast<float>(size.x) + inset, static_cast<float>(size.y) + inset);
}

void Image::Draw(Renderer& renderer) const {
  const Appearance& look = GetAppearance();
  const sf::FloatRect& area = GetLayoutRect();
  renderer.DrawFrame(sf::FloatRect(0.f, 0.f, area.width, area.height), look);
  if (const sf::Texture* texture = GetTexture()) {
    const sf::Vector2u size = m_image.getSize();
    renderer.DrawTexture(*texture, sf::FloatRect(look.Inset(), look.Inset(), static_cast<float>(size.x),
                                                 static_cast<float>(size.y)));
  }
}

}  // namespace gui
