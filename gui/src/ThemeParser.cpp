#include "ThemeParser.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace gui {

namespace {

// The only type names a selector may use; any other name rejects the rule.
const char* const kTypes[] = {"Window", "Box", "Button", "Label", "Table", "Fixed", "Image", "Viewport"};
// A state's index here is the number stored in Selector::state.
const char* const kStates[] = {"Normal", "Prelight", "Active"};  // Widget::State order

std::string trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  // For all-whitespace input b meets e, giving an empty string.
  return s.substr(b, e - b);
}

bool isNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

// Printable excerpt of a piece of the file for messages.
std::string quote(const std::string& s) {
  std::string out;
  for (char c : s) {
    // Excerpts stop after 40 characters with "...". Non-printable bytes become '?', so raw bytes
    // never reach the error stream.
    if (out.size() >= 40) {
      out += "...";
      break;
    }
    out += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
  }
  return "\"" + out + "\"";
}

bool parseColor(const std::string& value, sf::Color& color) {
  // Accepts only '#' followed by 6 or 8 hex digits. The loop reads the pairs at offsets 1, 3, 5
  // (and 7) into components 0 to 3, so "#00ff0080" gives 0, 255, 0, 128. With 7 characters the
  // alpha stays 255.
  if (value.size() != 7 && value.size() != 9) return false;
  if (value[0] != '#') return false;
  unsigned components[4] = {0, 0, 0, 255};
  for (std::size_t k = 0; k + 1 < value.size(); k += 2) {
    const char pair[3] = {value[k + 1], value[k + 2], 0};
    if (!std::isxdigit(static_cast<unsigned char>(pair[0])) || !std::isxdigit(static_cast<unsigned char>(pair[1])))
      return false;
    components[k / 2] = static_cast<unsigned>(std::strtoul(pair, nullptr, 16));
  }
  color = sf::Color(static_cast<sf::Uint8>(components[0]), static_cast<sf::Uint8>(components[1]),
                    static_cast<sf::Uint8>(components[2]), static_cast<sf::Uint8>(components[3]));
  return true;
}

bool parseNumber(const std::string& value, float low, float high, float& number) {
  if (value.empty()) return false;
  for (char c : value) {
    // Only digits and dots pass, so signs, exponents, spaces and words such as "inf" fail before
    // strtod runs.
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') return false;
  }
  char* end = nullptr;
  const double parsed = std::strtod(value.c_str(), &end);
  // strtod must consume the whole string: "1.2.3" stops at the second dot, and "." consumes
  // nothing, so both are rejected.
  if (end != value.c_str() + value.size() || !std::isfinite(parsed)) return false;
  // Both bounds are inclusive.
  if (parsed < low || parsed > high) return false;
  number = static_cast<float>(parsed);
  return true;
}

}  // namespace

ThemeParser::ThemeParser(std::string sourceName, std::ostream& errors)
    : m_sourceName(std::move(sourceName)), m_errors(errors) {}

// A broken file (random bytes, say) can hold hundreds of problems; the player gets one line.
void ThemeParser::Error(int line, const std::string& message) {
  ++m_errorCount;
  // Later messages are only counted; the first one carries the line shown to the user.
  if (m_errorCount == 1) m_firstError = "line " + std::to_string(line) + ": " + message;
}

void ThemeParser::Report() {
  if (m_errorCount == 0) return;
  m_errors << "gui: theme " << m_sourceName << ", " << m_firstError;
  if (m_errorCount > 1) m_errors << " (and " << (m_errorCount - 1) << " more problems)";
  m_errors << '\n';
  // Resetting the count means a second Report prints nothing unless new problems were recorded.
  m_errorCount = 0;
}

// At "/*": skips the comment. False (with a message) when it is not closed.
bool ThemeParser::SkipComment(const std::string& text, std::size_t& i, int& line) {
  const int startLine = line;
  i += 2;
  // Newlines inside the comment are still counted, so later line numbers stay right.
  while (i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/')) {
    if (text[i] == '\n') ++line;
    ++i;
  }
  if (i + 1 >= text.size()) {
    i = text.size();
    Error(startLine, "comment is not closed with */");
    return false;
  }
  i += 2;
  return true;
}

std::vector<ThemeRule> ThemeParser::Parse(const std::string& text) {
  std::vector<ThemeRule> rules;
  const std::size_t n = text.size();
  std::size_t i = 0;
  int line = 1;
  auto isComment = [&](std::size_t at) { return at + 1 < n && text[at] == '/' && text[at + 1] == '*'; };

  while (i < n) {
    // Selectors, up to '{'.
    std::string prelude;
    int ruleLine = 0;
    // The prelude also stops at a stray '}', which is reported below instead of becoming part of a
    // selector.
    while (i < n && text[i] != '{' && text[i] != '}') {
      if (isComment(i)) {
        if (!SkipComment(text, i, line)) return rules;
        prelude += ' ';
        continue;
      }
      if (text[i] == '\n') ++line;
      // ruleLine is the line of the first visible character; a prelude of only whitespace and
      // comments takes the current line instead.
      if (ruleLine == 0 && !std::isspace(static_cast<unsigned char>(text[i]))) ruleLine = line;
      prelude += text[i++];
    }
    if (ruleLine == 0) ruleLine = line;
    if (i >= n) {
      // Trailing whitespace or comments at the end are fine; only leftover visible text is a
      // problem.
      if (!trim(prelude).empty()) Error(ruleLine, "selector " + quote(trim(prelude)) + " has no { } block");
      break;
    }
    if (text[i] == '}') {
      // A stray '}' is reported and skipped, and scanning goes on with the next rule.
      Error(line, "'}' without a rule");
      ++i;
      continue;
    }
    ++i;  // '{'

    // Declarations, up to '}'.
    std::vector<Declaration> declarations;
    Declaration current{"", line};
    bool closed = false;
    bool nested = false;
    int nestedLine = 0;
    while (i < n) {
      const char c = text[i];
      if (isComment(i)) {
        if (!SkipComment(text, i, line)) return rules;
        continue;
      }
      if (c == '}') {
        closed = true;
        ++i;
        break;
      }
      // A nested '{' is only noted; scanning runs on to the first '}', so the whole block is
      // dropped as one rule.
      if (c == '{' && !nested) {
        nested = true;
        nestedLine = line;
      }
      if (c == ';') {
        declarations.push_back(current);
        current = Declaration{"", line};
        ++i;
        continue;
      }
      if (c == '"') {  // a quoted value may hold ';' or '}'
        current.text += c;
        ++i;
        while (i < n && text[i] != '"' && text[i] != '\n') current.text += text[i++];
        if (i < n && text[i] == '"') current.text += text[i++];
        continue;
      }
      if (c == '\n') ++line;
      // The declaration's line moves to its first visible character, so messages point at the
      // property, not at the end of the previous line.
      if (trim(current.text).empty() && !std::isspace(static_cast<unsigned char>(c))) current.line = line;
      current.text += c;
      ++i;
    }
    if (!closed) {
      Error(ruleLine, "rule is not closed with '}'");
      break;
    }
    // The last declaration needs no ';'; blank ones are skipped below.
    declarations.push_back(current);

    ThemeRule rule;
    rule.line = ruleLine;
    if (nested) {
      Error(nestedLine, "unexpected '{' inside a rule; rule skipped");
      continue;
    }
    if (!ParseSelectors(prelude, ruleLine, rule)) continue;
    bool good = true;
    for (const Declaration& declaration : declarations) {
      if (trim(declaration.text).empty()) continue;
      // The first bad declaration drops the rule, so each rule adds at most one problem.
      if (!ParseDeclaration(declaration, rule)) {
        good = false;
        break;
      }
    }
    if (good) rules.push_back(std::move(rule));
  }
  return rules;
}

bool ThemeParser::ParseSelectors(const std::string& prelude, int line, ThemeRule& rule) {
  std::size_t start = 0;
  // Using <= lets a trailing comma produce an empty last piece: "Button," yields "Button" and then
  // "", which is an error.
  while (start <= prelude.size()) {
    std::size_t comma = prelude.find(',', start);
    if (comma == std::string::npos) comma = prelude.size();
    const std::string text = trim(prelude.substr(start, comma - start));
    start = comma + 1;

    if (text.empty()) {
      Error(line, "empty selector; rule skipped");
      return false;
    }
    ThemeRule::Selector selector;
    std::size_t k = 0;
    auto readName = [&]() {
      const std::size_t from = k;
      while (k < text.size() && isNameChar(text[k])) ++k;
      return text.substr(from, k - from);
    };
    bool ok = true;
    std::string problem;
    // text is not empty here. '*' and a leading '.' both leave the type empty; any other first
    // character is caught by the leftover check below.
    if (text[k] == '*') {
      ++k;
    } else if (std::isalpha(static_cast<unsigned char>(text[k]))) {
      selector.type = readName();
      bool known = false;
      for (const char* type : kTypes) known = known || selector.type == type;
      if (!known) {
        ok = false;
        problem = "unknown widget type \"" + selector.type + "\"";
      }
    }
    if (ok && k < text.size() && text[k] == '.') {
      ++k;
      selector.styleClass = readName();
      // "Button." with no class name is rejected.
      if (selector.styleClass.empty()) ok = false;
    }
    if (ok && k < text.size() && text[k] == ':') {
      ++k;
      const std::string state = readName();
      for (int s = 0; s < 3; ++s) {
        // An unknown name leaves state at -1, which is caught next.
        if (state == kStates[s]) selector.state = s;
      }
      if (selector.state < 0) {
        ok = false;
        problem = "unknown state \"" + state + "\" (use Normal, Prelight or Active)";
      }
    }
    // Anything left over, as in "Button Label" or "Button:Active:Normal", makes the selector bad.
    if (ok && k != text.size()) ok = false;
    if (!ok) {
      Error(line, (problem.empty() ? "bad selector " + quote(text) : problem) + "; rule skipped");
      return false;
    }
    rule.selectors.push_back(selector);
    // The last piece ends at the prelude's end; without this break, start would pass the size and
    // the loop would end without it.
    if (comma == prelude.size()) break;
  }
  return true;
}

bool ThemeParser::ParseDeclaration(const Declaration& declaration, ThemeRule& rule) {
  // Only the first colon splits, so a value such as a font path may hold more colons.
  const std::size_t colon = declaration.text.find(':');
  if (colon == std::string::npos) {
    Error(declaration.line, "expected \"property: value\", found " + quote(trim(declaration.text)) + "; rule skipped");
    return false;
  }
  const std::string name = trim(declaration.text.substr(0, colon));
  const std::string value = trim(declaration.text.substr(colon + 1));

  auto badValue = [&](const std::string& expected) {
    Error(declaration.line, "bad value " + quote(value) + " for " + name + " (expected " + expected + "); rule skipped");
    return false;
  };
  auto color = [&](std::optional<sf::Color>& field) {
    sf::Color c;
    if (!parseColor(value, c)) return badValue("#rrggbb or #rrggbbaa");
    field = c;
    return true;
  };
  auto number = [&](std::optional<float>& field, float low, float high) {
    float f = 0.f;
    if (!parseNumber(value, low, high, f)) {
      char range[64];
      // %g drops needless zeros, giving "a number from 0 to 100".
      std::snprintf(range, sizeof range, "a number from %g to %g", static_cast<double>(low), static_cast<double>(high));
      return badValue(range);
    }
    field = f;
    return true;
  };

  if (name == "background-color") return color(rule.backgroundColor);
  if (name == "border-color") return color(rule.borderColor);
  if (name == "color") return color(rule.color);
  if (name == "title-background-color") return color(rule.titleBackgroundColor);
  if (name == "border-width") return number(rule.borderWidth, 0.f, 100.f);
  if (name == "padding") return number(rule.padding, 0.f, 1000.f);
  if (name == "spacing") return number(rule.spacing, 0.f, 1000.f);
  if (name == "font-size") return number(rule.fontSize, 1.f, 200.f);
  if (name == "font") {
    std::string path = value;
    // Surrounding quotes are stripped; a quote left inside the path rejects it.
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"') path = path.substr(1, path.size() - 2);
    if (path.empty() || path.find('"') != std::string::npos) return badValue("a font file name or default");
    // "default" is stored as an empty string, which the theme treats as the built-in font.
    rule.font = path == "default" ? std::string() : path;
    return true;
  }
  Error(declaration.line, "unknown property " + quote(name) + "; rule skipped");
  return false;
}

}  // namespace gui
