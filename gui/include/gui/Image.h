#pragma once

#include <SFML/Graphics/Image.hpp>
#include <memory>

#include "gui/Widget.h"

namespace gui {

class PictureTiles;

// Shows a picture at its own size. An empty image is 0 x 0.
class Image : public Widget {
public:
  using Ptr = std::shared_ptr<Image>;

  static Ptr Create(const sf::Image& image = sf::Image());
  ~Image() override;
  void SetImage(const sf::Image& image);

  // ---- Used inside the library ----
  const char* GetName() const override;
  // The picture on the graphics card, in tiles uploaded as drawing needs them.
  PictureTiles& GetTiles() const;
  void Draw(Renderer& renderer) const override;

protected:
  explicit Image(const sf::Image& image);
  sf::Vector2f CalculateRequisition() const override;

private:
  sf::Image m_image;
  std::unique_ptr<PictureTiles> m_tiles;
};

}  // namespace gui
