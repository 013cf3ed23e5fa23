/*
 * Checks the layout rules of the widget toolkit by building small widget trees and comparing
 * requisitions, allocations and positions with hand-computed numbers. Every test runs in the
 * PlainTheme fixture, whose theme has no padding, borders or spacing, so each expected size is a
 * plain sum of block sizes, character advances and line heights. Block gives a widget of an exact
 * size, and Advance and LineHeight give the font metrics that the text cases scale by. Layout is
 * driven by adding to a Window or Desktop, or by querying a requisition or allocation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "PlainTheme.h"
#include "TextLayout.h"
#include "gui/Box.h"
#include "gui/Button.h"
#include "gui/Desktop.h"
#include "gui/Fixed.h"
#include "gui/Label.h"
#include "gui/Table.h"
#include "gui/Viewport.h"
#include "gui/Window.h"

using gui::Box;

namespace {
// Splits a rectangle into its size and its corner, so one part can be compared with an
// sf::Vector2f.
sf::Vector2f size(const sf::FloatRect& r) { return sf::Vector2f(r.width, r.height); }
sf::Vector2f position(const sf::FloatRect& r) { return sf::Vector2f(r.left, r.top); }
}  // namespace

using LayoutTest = PlainTheme;

// The main direction sums the children plus one spacing between each pair, and the cross direction
// takes the largest child: 10 + 30 + 5 = 45 by max(20, 10) = 20.
TEST_F(LayoutTest, BoxRequisitionSumsChildrenAndSpacingAndSkipsHiddenOnes) {
  auto row = Box::Create(Box::Orientation::HORIZONTAL, 5.f);
  row->Pack(Block(10, 20));
  row->Pack(Block(30, 10));
  EXPECT_EQ(row->GetRequisition(), sf::Vector2f(45.f, 20.f));

  auto column = Box::Create(Box::Orientation::VERTICAL, 3.f);
  auto hidden = Block(50, 50);
  column->Pack(Block(10, 20));
  column->Pack(hidden);
  column->Pack(Block(30, 10));
  // Three children, so two gaps: 20 + 50 + 10 + 2 * 3 = 86, and the widest is 50. Hiding the
  // middle child also drops one gap: 20 + 10 + 3 = 33 by 30.
  EXPECT_EQ(column->GetRequisition(), sf::Vector2f(50.f, 86.f));
  hidden->Show(false);
  EXPECT_EQ(column->GetRequisition(), sf::Vector2f(30.f, 33.f));
}

TEST_F(LayoutTest, BoxSharesExtraSpaceByExpandAndFill) {
  // A 100 pixel wide row of three 10 pixel blocks: 70 pixels to share.
  struct Case {
    // For each of the three children: the expand and fill flags passed to Pack, then the left edge
    // and width its allocation should get.
    bool expand[3];
    bool fill[3];
    float left[3];
    float width[3];
  };
  // The 70 spare pixels are shared only among expanding children. With two of them that is 35
  // each, so 45 pixels. A child that does not fill keeps its 10 pixels, centred in its share: (45
  // - 10) / 2 = 17.5 gives 17. With three, 70 / 3 gives 23 each and the remainder goes to the
  // last. The unfilled middle share spans 33 to 66, so its block sits at 33 + 11 = 44.
  const Case cases[] = {
      {{false, false, false}, {true, true, true}, {0, 10, 20}, {10, 10, 10}},
      {{true, false, false}, {true, true, true}, {0, 80, 90}, {80, 10, 10}},
      {{true, true, false}, {true, true, true}, {0, 45, 90}, {45, 45, 10}},
      {{true, false, true}, {false, true, true}, {17, 45, 55}, {10, 10, 45}},  // no fill: centred in its share
      {{true, true, true}, {true, false, true}, {0, 44, 66}, {33, 10, 34}},    // 23 each, the last one 24
  };
  for (const Case& c : cases) {
    // A fresh window per case makes the row's allocation exactly 100 by 40 pixels.
    auto window = gui::Window::Create(gui::Window::BACKGROUND);
    window->SetRequisition(sf::Vector2f(100.f, 40.f));
    auto row = Box::Create(Box::Orientation::HORIZONTAL);
    gui::Widget::Ptr blocks[3];
    for (int i = 0; i < 3; ++i) {
      blocks[i] = Block(10, 10);
      row->Pack(blocks[i], c.expand[i], c.fill[i]);
    }
    window->Add(row);
    for (int i = 0; i < 3; ++i) {
      const sf::FloatRect a = blocks[i]->GetAllocation();
      EXPECT_EQ(a.left, c.left[i]) << "child " << i;
      EXPECT_EQ(a.width, c.width[i]) << "child " << i;
      EXPECT_EQ(a.height, 40.f) << "the cross direction is always filled";
    }
  }
}

TEST_F(LayoutTest, TableSizesColumnsAndRowsAndPlacesCells) {
  auto table = gui::Table::Create();
  auto a = Block(10, 10);
  auto b = Block(20, 15);
  auto wide = Block(50, 5);  // spans both columns: widens them evenly
  auto padded = Block(10, 10);
  // Cell rectangles are given as column, row, column span and row span.
  table->Attach(a, {0, 0, 1, 1}, gui::Table::FILL, gui::Table::FILL);
  table->Attach(b, {1, 0, 1, 1}, gui::Table::FILL, gui::Table::FILL);
  table->Attach(wide, {0, 1, 2, 1}, gui::Table::FILL, gui::Table::FILL);
  // The padding is applied on both sides. The cell needs 10 + 2 * 2 = 14 pixels across and 10 + 2
  // * 3 = 16 down, and the child sits inset by 2 and 3 from its cell.
  table->Attach(padded, {0, 2, 1, 1}, gui::Table::FILL, gui::Table::FILL, sf::Vector2f(2.f, 3.f));
  // Columns 14 (the padded child) and 20, widened by 8 each for the spanning child; rows 15, 5 and 16.
  EXPECT_EQ(table->GetRequisition(), sf::Vector2f(50.f, 36.f));
  // b starts after column 0, widened from 14 to 22. The padded child sits at rows 15 + 5 + 3 = 23,
  // in 22 - 2 * 2 = 18 pixels of width.
  EXPECT_EQ(b->GetAllocation(), sf::FloatRect(22.f, 0.f, 28.f, 15.f));
  EXPECT_EQ(wide->GetAllocation(), sf::FloatRect(0.f, 15.f, 50.f, 5.f));
  EXPECT_EQ(padded->GetAllocation(), sf::FloatRect(2.f, 23.f, 18.f, 10.f));

  // Without EXPAND the lines keep their requisition in a larger table; with it they share the rest.
  auto window = gui::Window::Create(gui::Window::BACKGROUND);
  window->SetRequisition(sf::Vector2f(100.f, 36.f));
  window->Add(table);
  EXPECT_EQ(b->GetAllocation(), sf::FloatRect(22.f, 0.f, 28.f, 15.f));
  // Attaching an already attached child again replaces its cell options. The 50 spare pixels of
  // the 100-pixel window all go to the only expanding column, so it grows from 28 to 78.
  table->Attach(b, {1, 0, 1, 1}, gui::Table::EXPAND | gui::Table::FILL, gui::Table::FILL);
  EXPECT_EQ(b->GetAllocation(), sf::FloatRect(22.f, 0.f, 78.f, 15.f));
  table->Attach(b, {1, 0, 1, 1}, gui::Table::EXPAND, gui::Table::FILL);  // expand without fill: centred
  // Without FILL the child keeps its 20 pixels, centred in the 78-pixel column: 22 + (78 - 20) / 2
  // = 51.
  EXPECT_EQ(b->GetAllocation(), sf::FloatRect(51.f, 0.f, 20.f, 15.f));
}

TEST_F(LayoutTest, FixedPutsChildrenAtTheirPositions) {
  auto window = gui::Window::Create(gui::Window::BACKGROUND);
  window->SetPosition(sf::Vector2f(100.f, 50.f));
  auto fixed = gui::Fixed::Create();
  auto image = Block(200, 100);
  auto label = gui::Label::Create("abc");
  fixed->Put(image, sf::Vector2f(0.f, 0.f));
  fixed->Put(label, sf::Vector2f(180.f, 90.f));
  window->Add(fixed);
  // A Fixed asks for the furthest right and bottom edge among its children, here the label's,
  // which lies beyond the 200 by 100 image.
  EXPECT_EQ(fixed->GetRequisition(), sf::Vector2f(180.f + 3.f * Advance(), 90.f + LineHeight()));
  // Absolute positions add the window's place to the child's place in the Fixed: 100 + 180 and 50
  // + 90.
  EXPECT_EQ(label->GetAbsolutePosition(), sf::Vector2f(280.f, 140.f));
  // On a child of a Fixed, SetPosition moves it within the Fixed, and the Fixed's requisition
  // shrinks back to the image.
  label->SetPosition(sf::Vector2f(10.f, 20.f));
  EXPECT_EQ(label->GetAbsolutePosition(), sf::Vector2f(110.f, 70.f));
  EXPECT_EQ(fixed->GetRequisition(), sf::Vector2f(200.f, 100.f));
}

TEST_F(LayoutTest, WindowIsAsLargeAsItsContentAsks) {
  // This theme gives windows padding 3 and border 2, so each side adds 5. Box and Image keep
  // padding 0 so that only the window adds space.
  gui::Theme::Get().LoadFromString("Window { padding: 3; border-width: 2 } Box, Image { padding: 0 }", "t", "");
  auto window = gui::Window::Create(gui::Window::TOPLEVEL);
  window->SetPosition(sf::Vector2f(-20.f, 7.f));
  auto content = Block(100, 60);
  window->Add(content);
  const float title = window->GetTitleBarRect().height - 2.f;  // the title bar lies inside the top border
  EXPECT_GT(title, LineHeight() - 1.f);
  // 100 + 2 * 5 by 60 + 2 * 5 plus the title bar height, and the allocation keeps the window's own
  // position.
  EXPECT_EQ(window->GetRequisition(), sf::Vector2f(110.f, 70.f + title));
  EXPECT_EQ(window->GetAllocation(), sf::FloatRect(-20.f, 7.f, 110.f, 70.f + title));
  // The content starts 5 pixels inside on the left (-20 + 5) and 5 pixels plus the title bar below
  // the top (7 + 5).
  EXPECT_EQ(content->GetAbsolutePosition(), sf::Vector2f(-15.f, 12.f + title));

  // A long title widens the window; SetRequisition is a minimum.
  window->SetTitle(std::string(40, 'T'));
  EXPECT_GE(window->GetRequisition().x, 40.f * Advance());
  window->SetRequisition(sf::Vector2f(500.f, 400.f));
  EXPECT_EQ(window->GetRequisition(), sf::Vector2f(500.f, 400.f));
  // The content gets all the space of the larger window, less 10 each way and the title bar.
  EXPECT_EQ(size(content->GetAllocation()), sf::Vector2f(490.f, 390.f - title));

  auto plain = gui::Window::Create(gui::Window::BACKGROUND);  // no title bar
  plain->Add(Block(100, 60));
  EXPECT_EQ(plain->GetRequisition(), sf::Vector2f(110.f, 70.f));
  EXPECT_EQ(plain->GetTitleBarRect().height, 0.f);
}

// Each query right after SetText or SetLabel must already reflect the new text, without a layout
// pass in between.
TEST_F(LayoutTest, RequisitionFollowsTextRightAfterAChange) {
  auto label = gui::Label::Create("ab");
  auto button = gui::Button::Create("ab");
  auto box = Box::Create(Box::Orientation::VERTICAL);
  box->Pack(label);
  box->Pack(button);
  const sf::Vector2f before = box->GetRequisition();
  EXPECT_EQ(label->GetRequisition(), sf::Vector2f(2.f * Advance(), LineHeight()));

  label->SetText("abcd\nef");
  EXPECT_EQ(label->GetRequisition(), sf::Vector2f(4.f * Advance(), 2.f * LineHeight()));
  button->SetLabel("abcdefgh");
  EXPECT_EQ(button->GetRequisition().x, 8.f * Advance());
  // The box is as wide as its widest child. It grows by one line because the label went from one
  // line to two.
  EXPECT_EQ(box->GetRequisition(), sf::Vector2f(8.f * Advance(), before.y + LineHeight()));
  EXPECT_EQ(label->GetText(), sf::String("abcd\nef"));

  // A blank button keeps the height of a line; a space is as wide as any other character.
  button->SetLabel("");
  // An empty label still asks for a line of height, rounded up to whole pixels, and no width.
  EXPECT_EQ(button->GetRequisition(), sf::Vector2f(0.f, std::ceil(LineHeight())));
  EXPECT_EQ(gui::Button::Create(" ")->GetRequisition(), gui::Button::Create("#")->GetRequisition());
  // Trailing spaces count towards the width: three characters, not one.
  EXPECT_EQ(gui::Label::Create("a  ")->GetRequisition().x, 3.f * Advance());

  // Looks that change sizes apply as soon as the class is set.
  gui::Theme::Get().LoadFromString("Label.big { font-size: 24; padding: 0 }", "t", "");
  label->SetText("ab");
  const float small = label->GetRequisition().x;
  label->SetClass("big");
  EXPECT_GT(label->GetRequisition().x, 1.5f * small);
}

TEST_F(LayoutTest, WrappedLabelGrowsInHeightWithItsLines) {
  // Words of four letters and a space: at 512 pixels, 14 words fit on a line (73 characters).
  ASSERT_EQ(Advance(), 7.f) << "the expected line breaks below assume 7 pixel characters";
  auto label = gui::Label::Create();
  label->SetRequisition(sf::Vector2f(512.f, 256.f));
  label->SetLineWrap(true);
  std::string text;
  for (int i = 0; i < 200; ++i) text += "word ";
  // 14 words of five characters make 70 characters; a fifteenth would pass 73. So 200 words need
  // 15 lines, and 256 as the set height is the larger value.
  label->SetText(text);  // 15 lines: still less than the minimum height
  EXPECT_EQ(label->GetRequisition(), sf::Vector2f(512.f, 256.f));
  for (int i = 0; i < 200; ++i) text += "word ";
  label->SetText(text);  // 400 words: 29 lines
  EXPECT_EQ(label->GetRequisition(), sf::Vector2f(512.f, 29.f * LineHeight()));
  // The 200 letters are appended with no space, so they form one word that must be split across
  // lines. That brings the count to 32.
  text += std::string(200, 'x');  // a word longer than a line is broken: 73 + 73 + 54 characters
  label->SetText(text);
  EXPECT_EQ(label->GetRequisition().y, 32.f * LineHeight());

  // Without a set width the label wraps at the width it is given.
  auto window = gui::Window::Create(gui::Window::BACKGROUND);
  // A zero height lets the window take the label's height. The width of 70 fits "aaaa bbbb" (9
  // characters) but not a third word.
  window->SetRequisition(sf::Vector2f(70.f, 0.f));  // ten characters
  auto free = gui::Label::Create("aaaa bbbb cccc dddd");
  free->SetLineWrap(true);
  window->Add(free);
  // Before layout the wrapped label knows no width, so it asks for its widest word on one line.
  // Querying the window's allocation lays it out at 70 pixels, which gives two lines.
  EXPECT_EQ(free->GetRequisition(), sf::Vector2f(4.f * Advance(), LineHeight()));  // before any layout
  EXPECT_EQ(window->GetAllocation().height, 2.f * LineHeight());
  EXPECT_EQ(free->GetRequisition(), sf::Vector2f(4.f * Advance(), 2.f * LineHeight()));
}

TEST_F(LayoutTest, TextThatGrowsLaysOutAsIfNew) {
  // Text growing a few characters at a time (as the mash window's does) is laid out from its
  // last line on; the result must equal a layout from scratch.
  const std::string source = "int main() {\n  return step(world, 42);\n}\n"
                             "averyveryveryverylongidentifierthatmustbreakacrosslines = 1; x y z\t";
  // Each seed gives a different sequence of chunk sizes, but the text always cycles through the
  // same source. The tab, the newlines and the unbreakable identifier all reach the line breaking
  // at width 150.
  const gui::Font* font = &gui::Theme::Get().GetDefaultFont();
  for (unsigned seed = 1; seed <= 5; ++seed) {
    std::srand(seed);
    gui::TextLayout growing;
    growing.SetFormat(font, 12, 150.f);
    std::string text;
    for (int step = 0; step < 200; ++step) {
      const int count = 3 + std::rand() % 5;
      for (int k = 0; k < count; ++k) text += source[text.size() % source.size()];
      growing.SetText(text);
      // Skipping the check on every third step lets several SetText calls build up before the next
      // comparison.
      if (step % 3 == 0) continue;  // sometimes several additions before the next layout
      gui::TextLayout fresh;
      fresh.SetFormat(font, 12, 150.f);
      fresh.SetText(text);
      // Size, line count and every glyph's x and baseline must match the layout made from scratch.
      ASSERT_EQ(growing.GetSize(), fresh.GetSize()) << "seed " << seed << " step " << step;
      ASSERT_EQ(growing.GetLines().size(), fresh.GetLines().size());
      ASSERT_EQ(growing.GetGlyphs().size(), fresh.GetGlyphs().size());
      for (std::size_t g = 0; g < fresh.GetGlyphs().size(); ++g) {
        ASSERT_EQ(growing.GetGlyphs()[g].x, fresh.GetGlyphs()[g].x) << "glyph " << g;
        ASSERT_EQ(growing.GetGlyphs()[g].baseline, fresh.GetGlyphs()[g].baseline) << "glyph " << g;
      }
    }
  }
}

TEST_F(LayoutTest, ViewportScrollsItsChildWithinWhatCanBeScrolled) {
  struct Case {
    // The adjustment value that is set, the child's height, and the scroll offset the viewport
    // should end up with.
    float value;
    unsigned childHeight;
    float expectedOffset;
  };
  const Case cases[] = {
      {0.f, 200, 0.f}, {80.f, 200, 80.f}, {1000.f, 200, 150.f},  // at most child height - viewport height
      {30.f, 20, 0.f},                                            // a child smaller than the viewport stays
  };
  for (const Case& c : cases) {
    auto window = gui::Window::Create(gui::Window::BACKGROUND);
    window->SetPosition(sf::Vector2f(10.f, 10.f));
    auto viewport = gui::Viewport::Create();
    viewport->SetRequisition(sf::Vector2f(100.f, 50.f));
    auto child = Block(100, c.childHeight);
    viewport->Add(child);
    window->Add(viewport);
    // Raising the upper bound stops the adjustment from clamping the value itself, so any limit
    // seen comes from the viewport: at most 200 - 50 = 150, or 0 for a 20-pixel child.
    viewport->GetVerticalAdjustment()->SetUpper(1e8f);
    viewport->GetVerticalAdjustment()->SetValue(c.value);
    EXPECT_EQ(viewport->GetRequisition(), sf::Vector2f(100.f, 50.f)) << "does not grow with its child";
    // The child moves up by the offset from the viewport's top at y = 10.
    EXPECT_EQ(child->GetAbsolutePosition().y, 10.f - c.expectedOffset) << "value " << c.value;
    EXPECT_EQ(viewport->GetScrollOffset().y, c.expectedOffset);
  }
}

TEST_F(LayoutTest, AdjustmentKeepsItsValueWithinBounds) {
  auto adjustment = gui::Adjustment::Create();
  adjustment->SetLower(0.f);
  adjustment->SetUpper(1e8f);
  // Values below the lower bound or above the upper bound are clamped to that bound.
  adjustment->SetValue(-5.f);
  EXPECT_EQ(adjustment->GetValue(), 0.f);
  adjustment->SetValue(2e8f);
  EXPECT_EQ(adjustment->GetValue(), 1e8f);
  // Lowering the upper bound below the current value pulls the value down with it.
  adjustment->SetUpper(10.f);
  EXPECT_EQ(adjustment->GetValue(), 10.f);
}

TEST_F(LayoutTest, GlobalVisibilityNeedsEveryAncestorShown) {
  auto window = gui::Window::Create();
  auto box = Box::Create();
  auto button = gui::Button::Create("x");
  box->Pack(button);
  window->Add(box);
  EXPECT_TRUE(button->IsGloballyVisible());
  box->Show(false);
  // The local flag stays true; global visibility needs every ancestor shown as well.
  EXPECT_TRUE(button->IsLocallyVisible());
  EXPECT_FALSE(button->IsGloballyVisible());
  box->Show();
  window->Show(false);
  EXPECT_FALSE(button->IsGloballyVisible());
  EXPECT_FALSE(window->IsGloballyVisible());
  window->Show(true);
  EXPECT_TRUE(button->IsGloballyVisible());
  box->Remove(button);  // a widget outside any container is top-level: its own flag decides
  EXPECT_TRUE(button->IsGloballyVisible());
  EXPECT_EQ(button->GetParent(), nullptr);
}

TEST_F(LayoutTest, ContainersRefuseCyclesAndForgetRemovedChildren) {
  auto outer = Box::Create();
  auto inner = Box::Create();
  outer->Pack(inner);
  // Adding an ancestor, or the container itself, is ignored. Afterwards neither box has gained a
  // child or a parent.
  inner->Add(outer);  // would make a cycle
  inner->Add(inner);
  EXPECT_TRUE(inner->GetChildren().empty());
  EXPECT_EQ(outer->GetParent(), nullptr);

  auto a = Block(10, 10);
  inner->Pack(a);
  // Packing into another container takes the child out of its old one first.
  outer->Pack(a);  // moves: a widget has one parent
  EXPECT_TRUE(inner->GetChildren().empty());
  EXPECT_EQ(a->GetParent(), outer.get());
  EXPECT_EQ(outer->GetRequisition(), sf::Vector2f(10.f, 10.f));
  outer->RemoveAll();
  EXPECT_EQ(a->GetParent(), nullptr);
  // RemoveAll clears each child's parent, and the requisition falls back to zero.
  EXPECT_EQ(outer->GetRequisition(), sf::Vector2f(0.f, 0.f));
}

TEST_F(LayoutTest, AChangeLaysOutOnlyItsOwnWindow) {
  gui::Desktop desktop;
  auto first = gui::Window::Create();
  auto second = gui::Window::Create();
  auto label = gui::Label::Create("a");
  first->Add(label);
  second->Add(gui::Label::Create("b"));
  desktop.Add(first);
  desktop.Add(second);
  // The first Update lays out both windows, so neither needs layout afterwards.
  desktop.Update(0.f);
  EXPECT_FALSE(first->NeedsLayout());
  EXPECT_FALSE(second->NeedsLayout());
  // Only the window that holds the changed label is marked. The next Update gives the label
  // exactly its new requisition.
  label->SetText("changed");
  EXPECT_TRUE(first->NeedsLayout());
  EXPECT_FALSE(second->NeedsLayout());
  desktop.Update(0.f);
  EXPECT_FALSE(first->NeedsLayout());
  EXPECT_EQ(size(label->GetAllocation()), label->GetRequisition());
  // Moving a top-level window needs no layout at all.
  first->SetPosition(sf::Vector2f(300.f, 200.f));
  EXPECT_FALSE(first->NeedsLayout());
  EXPECT_EQ(position(first->GetAllocation()), sf::Vector2f(300.f, 200.f));
}
