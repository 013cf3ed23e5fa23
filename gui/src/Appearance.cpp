/*
 * Compares two appearances field by field; the font is compared by pointer, so two appearances
 * match only when they name the same Font object.
 */
#include "Appearance.h"

namespace gui {

bool Appearance::operator==(const Appearance& other) const {
  return backgroundColor == other.backgroundColor && borderColor == other.borderColor &&
         color == other.color && titleBackgroundColor == other.titleBackgroundColor &&
         borderWidth == other.borderWidth && padding == other.padding && spacing == other.spacing &&
         fontSize == other.fontSize && font == other.font;
}

}  // namespace gui
