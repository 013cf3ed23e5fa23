// A label asks for the size a new label in its state would ask for, whatever its text, font,
// wrapping and width were before.
#include <gtest/gtest.h>

#include <string>

#include "PlainTheme.h"
#include "gui/Label.h"

namespace {

struct Look {
  std::string text;
  bool wrap = true;
  std::string styleClass;
  float width = 0.f;  // SetRequisition width, 0 for none
};

gui::Label::Ptr labelOf(const Look& look) {
  auto label = gui::Label::Create(look.text);
  label->SetLineWrap(look.wrap);
  label->SetClass(look.styleClass);
  label->SetRequisition(sf::Vector2f(look.width, 0.f));
  return label;
}

void change(gui::Label& label, const Look& look) {
  label.SetText(look.text);
  label.SetLineWrap(look.wrap);
  label.SetClass(look.styleClass);
  label.SetRequisition(sf::Vector2f(look.width, 0.f));
}

void expectSameRequisition(const gui::Label& label, const gui::Label& fresh, const std::string& what) {
  EXPECT_EQ(label.GetRequisition().x, fresh.GetRequisition().x) << what;
  EXPECT_EQ(label.GetRequisition().y, fresh.GetRequisition().y) << what;
}

const char* const kTheme =
    "Window, Box, Button, Label, Table, Fixed, Image, Viewport { padding: 0; border-width: 0; spacing: 0; "
    "font-size: 12 } Label.big { font-size: 24 }";

}  // namespace

class ChangedLabelTest : public PlainTheme {
protected:
  void SetUp() override {
    PlainTheme::SetUp();
    gui::Theme::Get().LoadFromString(kTheme, "changed", "");
  }
};

// Wrapped without a set width, a label asks for the width of its widest word.
TEST_F(ChangedLabelTest, AWrappedLabelAsksForItsWidestWordNow) {
  struct Case {
    const char* what;
    Look before;
    Look after;
  };
  const Case cases[] = {
      {"a shorter word", {"extraordinary"}, {"a b"}},
      {"a smaller font", {"word", true, "big"}, {"word"}},
      {"wrapped after a longer text", {"extraordinary", false}, {"a b"}},
      {"its width taken away", {"extraordinary", true, "", 300.f}, {"a b"}},
      {"a longer word at the end", {"a"}, {"a extraordinary"}},
  };
  for (const Case& c : cases) {
    auto label = labelOf(c.before);
    label->GetRequisition();  // laid out in the old state
    change(*label, c.after);
    expectSameRequisition(*label, *labelOf(c.after), c.what);
  }

  // The same text under a theme with a smaller or a narrower font.
  const std::string sans = "Label { font: \"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf\" }";
  const char* const themes[][2] = {{"a smaller theme font", "Label { font-size: 24 }"},
                                   {"a narrower theme font", sans.c_str()}};
  for (const auto& theme : themes) {
    gui::Theme::Get().LoadFromString(kTheme, "changed", "");
    auto label = labelOf({"extraordinary"});
    label->GetRequisition();
    gui::Theme::Get().LoadFromString(std::string(kTheme) + theme[1], "theme", "");
    expectSameRequisition(*label, *labelOf({"extraordinary"}), theme[0]);
  }
}
