/*
 * Mouse-input tests that feed synthetic SFML events to a Desktop without drawing anything. They
 * check that clicks reach connected widgets innermost first, that a press and release must pair on
 * the same widget and button, and that only the topmost shown window is hit and a press raises it.
 * They also cover title-bar dragging, hover and press states, and viewport clipping of hits. The
 * helpers build events and write each click signal into `clicks`, so the vector's order is the
 * order of delivery.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlainTheme.h"
#include "gui/Box.h"
#include "gui/Button.h"
#include "gui/Desktop.h"
#include "gui/Label.h"
#include "gui/Viewport.h"
#include "gui/Window.h"

// Mouse input through synthetic events, without any render window.
class InputTest : public PlainTheme {
protected:
  static sf::Event MouseButton(sf::Event::EventType type, sf::Mouse::Button button, float x, float y) {
    sf::Event event;
    event.type = type;
    event.mouseButton.button = button;
    // Coordinates are truncated to int, so 2.9 becomes 2.
    event.mouseButton.x = static_cast<int>(x);
    event.mouseButton.y = static_cast<int>(y);
    return event;
  }
  void Press(float x, float y, sf::Mouse::Button button = sf::Mouse::Left) {
    desktop.HandleEvent(MouseButton(sf::Event::MouseButtonPressed, button, x, y));
  }
  void Release(float x, float y, sf::Mouse::Button button = sf::Mouse::Left) {
    desktop.HandleEvent(MouseButton(sf::Event::MouseButtonReleased, button, x, y));
  }
  void Move(float x, float y) {
    sf::Event event;
    event.type = sf::Event::MouseMoved;
    event.mouseMove.x = static_cast<int>(x);
    event.mouseMove.y = static_cast<int>(y);
    desktop.HandleEvent(event);
  }
  // A click is a press followed at once by a release at the same point with the same button.
  void Click(float x, float y, sf::Mouse::Button button = sf::Mouse::Left) {
    Press(x, y, button);
    Release(x, y, button);
  }
  // Records "<name> left" / "<name> right" for every click signal of the widget.
  void Record(const gui::Widget::Ptr& widget, const std::string& name) {
    // The name is captured by value, so each label outlives the caller's string.
    widget->GetSignal(gui::Widget::OnLeftClick).Connect([this, name] { clicks.push_back(name + " left"); });
    widget->GetSignal(gui::Widget::OnRightClick).Connect([this, name] { clicks.push_back(name + " right"); });
  }
  // A window of the given style at `position`, holding a 200 x 100 block.
  gui::Window::Ptr MakeWindow(const sf::Vector2f& position, int style = gui::Window::BACKGROUND) {
    auto window = gui::Window::Create(style);
    window->SetPosition(position);
    window->Add(Block(200, 100));
    desktop.Add(window);
    return window;
  }

  gui::Desktop desktop;
  std::vector<std::string> clicks;
};

TEST_F(InputTest, ClickReachesEachConnectedWidgetUnderThePointerInnermostFirst) {
  auto window = gui::Window::Create(gui::Window::BACKGROUND);
  window->SetPosition(sf::Vector2f(100.f, 100.f));
  auto box = gui::Box::Create(gui::Box::Orientation::VERTICAL);
  auto button = gui::Button::Create("button");
  auto label = gui::Label::Create("label");
  box->Pack(button);
  box->Pack(label);
  window->Add(box);
  desktop.Add(window);
  Record(window, "window");
  Record(button, "button");  // the box and the label connect nothing

  const sf::Vector2f onButton = button->GetAbsolutePosition() + sf::Vector2f(2.f, 2.f);
  const sf::Vector2f onLabel = label->GetAbsolutePosition() + sf::Vector2f(2.f, 2.f);
  // The button's signal fires before the window's. The box and label connect nothing and are
  // skipped, so a right click on the label reaches only the window.
  Click(onButton.x, onButton.y);
  EXPECT_EQ(clicks, (std::vector<std::string>{"button left", "window left"}));
  clicks.clear();
  Click(onLabel.x, onLabel.y, sf::Mouse::Right);
  EXPECT_EQ(clicks, (std::vector<std::string>{"window right"}));
  clicks.clear();
  Click(onButton.x, onButton.y, sf::Mouse::Middle);  // no signal for other buttons
  Click(50.f, 50.f);                                 // outside every window
  EXPECT_TRUE(clicks.empty());
}

TEST_F(InputTest, PressAndReleaseMustBeOnTheSameWidgetWithTheSameButton) {
  auto window = gui::Window::Create(gui::Window::BACKGROUND);
  auto box = gui::Box::Create(gui::Box::Orientation::HORIZONTAL);
  auto a = gui::Button::Create("a");
  auto b = gui::Button::Create("b");
  box->Pack(a);
  box->Pack(b);
  window->Add(box);
  desktop.Add(window);
  Record(window, "window");
  Record(a, "a");
  Record(b, "b");
  const sf::Vector2f onA = a->GetAbsolutePosition() + sf::Vector2f(1.f, 1.f);
  const sf::Vector2f onB = b->GetAbsolutePosition() + sf::Vector2f(1.f, 1.f);

  // A press on a with a release on b makes no click. Neither does a left press with a right
  // release, nor a right release that has no press.
  Press(onA.x, onA.y);
  Release(onB.x, onB.y);
  Press(onA.x, onA.y, sf::Mouse::Left);
  Release(onA.x, onA.y, sf::Mouse::Right);
  Release(onA.x, onA.y, sf::Mouse::Right);  // a release without its press
  EXPECT_TRUE(clicks.empty());
  // The left press on a survived the mismatched releases, so this left release completes the
  // click.
  Release(onA.x, onA.y, sf::Mouse::Left);  // the left press above is still pending
  EXPECT_EQ(clicks, (std::vector<std::string>{"a left", "window left"}));
}

TEST_F(InputTest, OnlyTheTopmostShownWindowUnderThePointerIsHit) {
  auto back = MakeWindow(sf::Vector2f(0.f, 0.f));
  auto front = MakeWindow(sf::Vector2f(100.f, 50.f));  // added last: in front
  Record(back, "back");
  Record(front, "front");

  // The point (150, 75) lies in both windows' areas, and (10, 10) lies only in the back one.
  Click(150.f, 75.f);  // where both lie
  Click(10.f, 10.f);   // the back one only
  EXPECT_EQ(clicks, (std::vector<std::string>{"front left", "back left"}));
  clicks.clear();

  desktop.BringToFront(back);
  EXPECT_EQ(desktop.GetWidgets().back(), back);
  Click(150.f, 75.f);
  front->Show(false);
  // Being moved to the end of the list does not make a hidden window hittable.
  desktop.BringToFront(front);  // hidden: neither drawn nor hit, wherever it stands
  Click(150.f, 75.f);
  Click(250.f, 125.f);  // only the hidden window is there
  EXPECT_EQ(clicks, (std::vector<std::string>{"back left", "back left"}));
}

TEST_F(InputTest, APressRaisesTheWindow) {
  auto back = MakeWindow(sf::Vector2f(0.f, 0.f));
  auto front = MakeWindow(sf::Vector2f(100.f, 50.f));
  // A right press raises the window too. After it, the list ends with back, the front-most window.
  Press(10.f, 10.f, sf::Mouse::Right);
  EXPECT_EQ(desktop.GetWidgets(), (std::vector<gui::Widget::Ptr>{front, back}));
  Release(10.f, 10.f, sf::Mouse::Right);
  Press(250.f, 140.f);
  EXPECT_EQ(desktop.GetWidgets(), (std::vector<gui::Widget::Ptr>{back, front}));
}

TEST_F(InputTest, AWindowThatHidesItselfOnAClickLetsLaterClicksThrough) {
  auto below = MakeWindow(sf::Vector2f(0.f, 0.f));
  auto note = MakeWindow(sf::Vector2f(0.f, 0.f));
  gui::Window* raw = note.get();
  // This captures a raw pointer, which stays valid while the test holds `note`.
  note->GetSignal(gui::Widget::OnLeftClick).Connect([raw] { raw->Show(false); });
  Record(below, "below");
  // The note covers the same area and is in front, so the first click reaches it and hides it. The
  // second click falls through to the window below.
  Click(20.f, 20.f);
  EXPECT_FALSE(note->IsGloballyVisible());
  EXPECT_TRUE(clicks.empty());
  Click(20.f, 20.f);
  EXPECT_EQ(clicks, (std::vector<std::string>{"below left"}));
}

TEST_F(InputTest, DraggingTheTitleBarMovesTheWindowAlsoOffScreen) {
  auto window = MakeWindow(sf::Vector2f(100.f, 100.f), gui::Window::TOPLEVEL);
  Record(window, "window");
  const sf::FloatRect title = window->GetTitleBarRect();
  ASSERT_GT(title.height, 0.f);
  // The grab point lies halfway down the title bar.
  const sf::Vector2f grab(150.f, 100.f + title.height / 2.f);

  Press(grab.x, grab.y);
  // The window follows the pointer's offset from the press, not the sum of the moves. The last
  // offset, -160 and -150, moves it from (100, 100) to (-60, -50).
  Move(grab.x - 200.f, grab.y - 130.f);
  Move(grab.x - 160.f, grab.y - 150.f);
  Release(grab.x - 160.f, grab.y - 150.f);
  EXPECT_EQ(window->GetAbsolutePosition(), sf::Vector2f(-60.f, -50.f));
  EXPECT_TRUE(clicks.empty()) << "a drag is no click";
  Move(0.f, 0.f);  // released: no longer dragged
  EXPECT_EQ(window->GetAbsolutePosition(), sf::Vector2f(-60.f, -50.f));

  // Pressed and released at one spot without moving, the title bar gives a click, not a drag.
  Click(grab.x - 160.f, grab.y - 150.f);  // pressed and released without moving: a click
  EXPECT_EQ(clicks, (std::vector<std::string>{"window left"}));
}

TEST_F(InputTest, OnlyATitleBarDrags) {
  auto plain = MakeWindow(sf::Vector2f(100.f, 100.f), gui::Window::BACKGROUND);
  // A window without a title bar does not move when pressed near its top edge.
  Press(110.f, 102.f);
  Move(10.f, 10.f);
  Release(10.f, 10.f);
  EXPECT_EQ(plain->GetAbsolutePosition(), sf::Vector2f(100.f, 100.f));

  auto titled = MakeWindow(sf::Vector2f(400.f, 100.f), gui::Window::TOPLEVEL);
  const float below = 100.f + titled->GetTitleBarRect().height + 20.f;  // in the content
  // Pressing a titled window 20 px below its title bar does not drag it either.
  Press(450.f, below);
  Move(500.f, below + 50.f);
  Release(500.f, below + 50.f);
  EXPECT_EQ(titled->GetAbsolutePosition(), sf::Vector2f(400.f, 100.f));
}

TEST_F(InputTest, HoverAndPressShowInTheWidgetState) {
  auto window = gui::Window::Create(gui::Window::BACKGROUND);
  auto button = gui::Button::Create("button");
  window->Add(button);
  desktop.Add(window);
  const sf::Vector2f on = button->GetAbsolutePosition() + sf::Vector2f(2.f, 2.f);
  // The state moves from NORMAL to PRELIGHT on hover and to ACTIVE on press. It goes back to
  // PRELIGHT on release while the pointer is still over the button, and to NORMAL once the pointer
  // leaves.
  EXPECT_EQ(button->GetState(), gui::Widget::State::NORMAL);
  Move(on.x, on.y);
  EXPECT_EQ(button->GetState(), gui::Widget::State::PRELIGHT);
  Press(on.x, on.y);
  EXPECT_EQ(button->GetState(), gui::Widget::State::ACTIVE);
  Release(on.x, on.y);
  EXPECT_EQ(button->GetState(), gui::Widget::State::PRELIGHT);
  Move(500.f, 500.f);
  EXPECT_EQ(button->GetState(), gui::Widget::State::NORMAL);
}

TEST_F(InputTest, ViewportHitsOnlyWhatShowsOfItsChild) {
  auto window = gui::Window::Create(gui::Window::BACKGROUND);
  auto viewport = gui::Viewport::Create();
  viewport->SetRequisition(sf::Vector2f(100.f, 50.f));
  auto box = gui::Box::Create(gui::Box::Orientation::VERTICAL);
  auto top = gui::Button::Create("top");
  top->SetRequisition(sf::Vector2f(100.f, 50.f));
  auto bottom = gui::Button::Create("bottom");
  bottom->SetRequisition(sf::Vector2f(100.f, 50.f));
  box->Pack(top);
  box->Pack(bottom);
  viewport->Add(box);
  window->Add(viewport);
  desktop.Add(window);
  Record(top, "top");
  Record(bottom, "bottom");
  Click(10.f, 10.f);
  // The point (10, 60) lies below the 50 px viewport, so the bottom button is clipped and gets no
  // click.
  Click(10.f, 60.f);  // the bottom button lies here, but clipped away
  viewport->GetVerticalAdjustment()->SetUpper(100.f);
  // Scrolled by 50, the point (10, 10) now shows the bottom button, so it gets the click.
  viewport->GetVerticalAdjustment()->SetValue(50.f);
  Click(10.f, 10.f);
  EXPECT_EQ(clicks, (std::vector<std::string>{"top left", "bottom left"}));
}
