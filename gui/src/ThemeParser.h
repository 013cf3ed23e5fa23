#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "ThemeRule.h"

namespace gui {

// Reads the theme format (see gui/README.md) into rules. A rule with a bad selector or value is
// skipped; the rest is kept. Problems are counted, and Report writes one line for the whole
// source: the first problem with its line, and how many more there were. Never throws.
class ThemeParser {
public:
  ThemeParser(std::string sourceName, std::ostream& errors);

  std::vector<ThemeRule> Parse(const std::string& text);
  int GetErrorCount() const { return m_errorCount; }
  // Records one problem (also used by the theme for fonts that fail to load).
  void Error(int line, const std::string& message);
  // Writes the one line about this source's problems, if it had any.
  void Report();

private:
  struct Declaration {
    std::string text;
    int line;
  };
  bool SkipComment(const std::string& text, std::size_t& i, int& line);
  bool ParseSelectors(const std::string& prelude, int line, ThemeRule& rule);
  bool ParseDeclaration(const Declaration& declaration, ThemeRule& rule);

  std::string m_sourceName;
  std::ostream& m_errors;
  int m_errorCount = 0;
  std::string m_firstError;
};

}  // namespace gui
