/*
 * Owns one Renderer and passes each Display call on to it with the given target.
 */
#include "gui/GUI.h"

#include "Renderer.h"

namespace gui {

GUI::GUI() : m_renderer(std::make_unique<Renderer>()) {}

GUI::~GUI() = default;

void GUI::Display(sf::RenderTarget& target) { m_renderer->Display(target); }

}  // namespace gui
