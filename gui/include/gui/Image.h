#pragma once

#include <SFML/Graphics/Image.hpp>
#include <memory>

#include "gui/Widget.h"

namespace sf {
class Texture;
}

namespace gui {

// Shows a picture at its own size. An empty image is 0 x 0.
class Image : public Widget {
public:
  using Ptr = std::shared_ptr<Image>;

  static Ptr Create(const sf::Image& image = sf::Image());
  ~Image() override;
  void SetImage(const sf::Image& image);

  // ---- Used inside the library ----
  const char* GetName() const override;
  // The picture as a texture, made when first drawn (needs a graphics context).
  const sf::Texture* GetTexture() const;
  void Draw(Renderer& renderer) const override;

protected:
  explicit Image(const sf::Image& image);
  sf::Vector2f CalculateRequisition() const override;

private:
  sf::Image m_image;
  // Made on first draw: a texture needs a graphics context, measuring does not.
  mutable std::unique_ptr<sf::Texture> m_texture;
  mutable bool m_textureStale = true;
};

}  // namespace gui
