/*
 * Shows a copy of an sf::Image framed by the theme, at the image's pixel size plus the inset. The
 * tiles object is given a pointer to the widget's own copy, so m_image must outlive every use of
 * the tiles.
 */
#include "gui/Image.h"

#include "Appearance.h"
#include "PictureTiles.h"
#include "Renderer.h"

namespace gui {

Image::Ptr Image::Create(const sf::Image& image) { return Ptr(new Image(image)); }

Image::Image(const sf::Image& image) : m_image(image), m_tiles(std::make_unique<PictureTiles>()) {
  m_tiles->SetImage(&m_image);
}

Image::~Image() = default;

void Image::SetImage(const sf::Image& image) {
  // After the copy changes, the tiles are pointed at it again, and the widget is invalidated for a
  // new layout and redraw.
  m_image = image;
  m_tiles->SetImage(&m_image);
  Invalidate();
}

const char* Image::GetName() const { return "Image"; }

PictureTiles& Image::GetTiles() const { return *m_tiles; }

sf::Vector2f Image::CalculateRequisition() const {
  const sf::Vector2u size = m_image.getSize();
  const float inset = 2.f * GetLayoutAppearance().Inset();
  return sf::Vector2f(static_cast<float>(size.x) + inset, static_cast<float>(size.y) + inset);
}

void Image::Draw(Renderer& renderer) const {
  const Appearance& look = GetAppearance();
  const sf::FloatRect& area = GetLayoutRect();
  renderer.DrawFrame(sf::FloatRect(0.f, 0.f, area.width, area.height), look);
  // The picture is drawn at the inset, inside the border and padding.
  renderer.DrawPicture(*m_tiles, sf::Vector2f(look.Inset(), look.Inset()));
}

}  // namespace gui
