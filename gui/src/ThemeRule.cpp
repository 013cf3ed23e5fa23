/*
 * Decides how strongly a rule applies to a widget. A selector matches when each part it sets
 * equals the widget's, and a rule scores the best of its matching selectors.
 */
#include "ThemeRule.h"

#include <algorithm>

namespace gui {

int ThemeRule::Selector::Specificity() const {
  // A class or a state outweighs a type, which outweighs "*".
  return (styleClass.empty() ? 0 : 10) + (state < 0 ? 0 : 10) + (type.empty() ? 0 : 1);
}

bool ThemeRule::Selector::Matches(const std::string& widgetType, const std::string& widgetClass,
                                  int widgetState) const {
  return (type.empty() || type == widgetType) && (styleClass.empty() || styleClass == widgetClass) &&
         (state < 0 || state == widgetState);
}

int ThemeRule::MatchSpecificity(const std::string& widgetType, const std::string& widgetClass,
                                int widgetState) const {
  // A score of -1 means no selector matches; any match scores 0 or more.
  int best = -1;
  for (const Selector& selector : selectors) {
    if (selector.Matches(widgetType, widgetClass, widgetState)) best = std::max(best, selector.Specificity());
  }
  return best;
}

}  // namespace gui
