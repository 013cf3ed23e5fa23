/*
 * Holds the single program-wide set of style rules and turns them into an Appearance for each
 * widget type, class and state. The built-in rules are parsed once at construction. Loading a file
 * or string puts the defaults first and the new rules after them. Loading or resetting empties the
 * lookup cache and increments the generation counter, which callers compare to drop stale results.
 * Fonts named by rules are loaded on demand through FindFont and kept by resolved path; both
 * Lookup and GetInkMargin go through it.
 */
#include "Theme.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "FileCheck.h"
#include "ThemeParser.h"

namespace gui {

namespace {
// Cap on the text read from a theme file, 1,048,576 bytes; reading is abandoned as soon as the
// accumulated text passes it.
constexpr std::size_t kMaxThemeFileSize = 1024u * 1024u;
}  // namespace

const char* Theme::DefaultThemeText() {
  return R"(
* {
  color: #e6e6e6;
  font-size: 12;
}
Window {
  background-color: #2b2f36f2;
  border-color: #5c6370;
  border-width: 1;
  padding: 4;
  title-background-color: #3d5a80;
}
Button {
  background-color: #454b55;
  border-color: #6b7280;
  border-width: 1;
  padding: 2;
}
Button:Prelight {
  background-color: #59606c;
}
Button:Active {
  background-color: #30343b;
}
)";
}

Theme& Theme::Get() {
  // A function-local static: it is built on the first call, and that first call also parses the
  // built-in rules.
  static Theme theme;
  return theme;
}

Theme::Theme() : m_defaultFont(Font::CreateDefault()) {
  ThemeParser parser("(built-in)", std::cerr);
  m_defaultRules = parser.Parse(DefaultThemeText());
  parser.Report();
  // The current rules start as a copy of the defaults, so Lookup works before any theme is loaded.
  m_rules = m_defaultRules;
}

void Theme::Reset() {
  m_rules = m_defaultRules;
  m_cache.clear();
  ++m_generation;
}

bool Theme::LoadFromFile(const std::string& path, std::ostream& errors) {
  std::ifstream in;
  // When the check fails the stream stays unopened, so both failure cases end in the same message
  // below.
  if (FileCheck::IsRegularFile(path)) in.open(path, std::ios::binary);
  if (!in.is_open()) {
    errors << "gui: cannot open theme " << path << "; keeping the current look\n";
    return false;
  }
  std::string text;
  char buffer[4096];
  // The last, partial read sets the stream's fail state, but gcount still holds its bytes, so the
  // tail is appended. A 5000-byte file is read as 4096 bytes and then 904.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxThemeFileSize) {
      errors << "gui: theme " << path << " is larger than 1 MB; keeping the current look\n";
      return false;
    }
  }
  const std::size_t slash = path.find_last_of('/');
  // The directory keeps its trailing slash, so font names can be appended directly:
  // "themes/dark.txt" gives "themes/", and a bare "dark.txt" gives "".
  const std::string directory = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  // Parse problems are reported inside LoadFromString; true only means the file was read.
  LoadFromString(text, path, directory, errors);
  return true;
}

void Theme::LoadFromString(const std::string& text, const std::string& sourceName,
                           const std::string& baseDirectory, std::ostream& errors) {
  ThemeParser parser(sourceName, errors);
  std::vector<ThemeRule> rules = parser.Parse(text);
  for (ThemeRule& rule : rules) {
    // An absent font, or "" (the built-in font), needs no path resolution.
    if (!rule.font || rule.font->empty()) continue;
    std::string path = *rule.font;
    // A relative name is taken from the theme's directory: "fonts/a.ttf" with base "themes/"
    // becomes "themes/fonts/a.ttf".
    if (path.front() != '/') path = baseDirectory + path;
    if (FindFont(path)) {
      rule.font = path;
    } else {
      // Counted as a parser problem, so it joins the single Report line. The rule keeps its other
      // properties.
      parser.Error(rule.line, "cannot load font " + path + "; keeping the default font");
      rule.font.reset();
    }
  }
  parser.Report();
  m_rules = m_defaultRules;
  // Defaults come first, so at equal specificity a loaded rule has the higher index and is applied
  // later in Lookup.
  m_rules.insert(m_rules.end(), rules.begin(), rules.end());
  // Clearing the cache invalidates every Appearance reference handed out; the generation bump
  // tells widgets to look up again.
  m_cache.clear();
  ++m_generation;
}

const Font* Theme::FindFont(const std::string& path) {
  auto found = m_fonts.find(path);
  if (found != m_fonts.end()) return found->second.get();
  std::unique_ptr<Font> font = Font::LoadFromFile(path);
  if (!font) return nullptr;  // not remembered: a later load may find the file
  // emplace returns the new node; the pointer stays valid because map nodes do not move and fonts
  // are never erased.
  return m_fonts.emplace(path, std::move(font)).first->second.get();
}

float Theme::GetInkMargin() {
  if (m_inkMarginGeneration == m_generation) return m_inkMargin;
  // Every font and every size the rules name can meet in one look.
  std::vector<const Font*> fonts{m_defaultFont.get()};
  std::vector<unsigned> sizes{Appearance().fontSize};
  for (const ThemeRule& rule : m_rules) {
    if (rule.font && !rule.font->empty()) {
      if (const Font* font = FindFont(*rule.font)) fonts.push_back(font);
    }
    // Rounded to the nearest whole size: 12.6 becomes 13.
    if (rule.fontSize) sizes.push_back(static_cast<unsigned>(*rule.fontSize + 0.5f));
  }
  m_inkMargin = 0.f;
  for (const Font* font : fonts) {
    // Takes the largest overhang over every font–size pair, whether or not a rule combines them.
    for (unsigned size : sizes) m_inkMargin = std::max(m_inkMargin, font->GetOverhang(size));
  }
  m_inkMarginGeneration = m_generation;
  return m_inkMargin;
}

const Appearance& Theme::Lookup(const std::string& type, const std::string& styleClass, int state) {
  std::string key = type;
  key += '.';
  key += styleClass;
  key += ':';
  // The state becomes one character, so type "Button", class "x" and state 1 give the key
  // "Button.x:1".
  key += static_cast<char>('0' + state);
  auto found = m_cache.find(key);
  if (found != m_cache.end()) return found->second;

  // Matching rules in order of specificity, later ones after earlier ones of the same weight.
  std::vector<std::pair<int, std::size_t>> matches;
  for (std::size_t r = 0; r < m_rules.size(); ++r) {
    const int specificity = m_rules[r].MatchSpecificity(type, styleClass, state);
    if (specificity >= 0) matches.emplace_back(specificity, r);
  }
  // The pairs sort by specificity, then by rule index. Rules are applied from weakest to
  // strongest, and each set property overwrites the previous one. For example "*" (0), then
  // "Button" (1), then "Button:Prelight" (11).
  std::sort(matches.begin(), matches.end());

  Appearance look;
  look.font = m_defaultFont.get();
  for (const auto& match : matches) {
    const ThemeRule& rule = m_rules[match.second];
    if (rule.backgroundColor) look.backgroundColor = *rule.backgroundColor;
    if (rule.borderColor) look.borderColor = *rule.borderColor;
    if (rule.color) look.color = *rule.color;
    if (rule.titleBackgroundColor) look.titleBackgroundColor = *rule.titleBackgroundColor;
    if (rule.borderWidth) look.borderWidth = *rule.borderWidth;
    if (rule.padding) look.padding = *rule.padding;
    if (rule.spacing) look.spacing = *rule.spacing;
    if (rule.fontSize) look.fontSize = static_cast<unsigned>(*rule.fontSize + 0.5f);
    if (rule.font) {
      const Font* font = rule.font->empty() ? m_defaultFont.get() : FindFont(*rule.font);
      // A font that fails to load falls back to the default rather than leaving a null font.
      look.font = font ? font : m_defaultFont.get();
    }
  }
  // References into an unordered_map survive rehashing, so the returned reference lasts until the
  // cache is cleared.
  return m_cache.emplace(std::move(key), look).first->second;
}

}  // namespace gui
