#pragma once

#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Appearance.h"
#include "Font.h"
#include "ThemeRule.h"

namespace gui {

// The look of every widget: the built-in default rules plus the rules of the loaded theme file,
// resolved per widget type, class and state. One theme serves the whole program, so widgets can be
// measured before they are on a desktop. Every change bumps the generation, which tells widgets and
// drawing caches to look again.
class Theme {
public:
  static Theme& Get();

  // False, with the current look kept, when the file cannot be read.
  bool LoadFromFile(const std::string& path, std::ostream& errors = std::cerr);
  // Replaces the theme's rules by the default ones plus those of `text`.
  void LoadFromString(const std::string& text, const std::string& sourceName, const std::string& baseDirectory,
                      std::ostream& errors = std::cerr);
  // Back to the built-in look.
  void Reset();

  // state: a Widget::State value.
  const Appearance& Lookup(const std::string& type, const std::string& styleClass, int state);
  unsigned GetGeneration() const { return m_generation; }
  // How far text drawn with any font and size of the theme may reach past its widget's area: the
  // margin around every area that is painted again.
  float GetInkMargin();
  const Font& GetDefaultFont() const { return *m_defaultFont; }

  static const char* DefaultThemeText();

private:
  Theme();
  const Font* FindFont(const std::string& path);

  std::unique_ptr<Font> m_defaultFont;
  // Fonts stay loaded for the program's life: text layouts and drawing caches compare font pointers.
  std::map<std::string, std::unique_ptr<Font>> m_fonts;
  std::vector<ThemeRule> m_defaultRules;
  std::vector<ThemeRule> m_rules;
  std::unordered_map<std::string, Appearance> m_cache;
  unsigned m_generation = 1;
  unsigned m_inkMarginGeneration = 0;
  float m_inkMargin = 0.f;
};

}  // namespace gui
