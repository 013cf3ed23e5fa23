/*
 * Checks that gui::Signal runs handlers, member and function alike, in connection order, stops
 * running a disconnected one, and lets a handler disconnect itself and connect another during an
 * emission.
 */
#include <gtest/gtest.h>

#include <string>

#include "gui/Signal.h"

namespace {
struct Counter {
  int hits = 0;
  void hit() { ++hits; }
};
}  // namespace

TEST(SignalTest, CallsMemberAndFunctionHandlersInConnectionOrder) {
  gui::Signal signal;
  EXPECT_FALSE(signal.IsConnected());
  signal.Emit();  // nothing connected: nothing happens

  Counter counter;
  std::string order;
  signal.Connect(&Counter::hit, &counter);
  const unsigned second = signal.Connect([&order] { order += "b"; });
  signal.Connect([&order] { order += "c"; });
  EXPECT_TRUE(signal.IsConnected());
  signal.Emit();
  signal.Emit();
  EXPECT_EQ(counter.hits, 2);
  // The counter's handler writes nothing to order, so each emission adds only "bc".
  EXPECT_EQ(order, "bcbc");

  signal.Disconnect(second);
  signal.Emit();
  EXPECT_EQ(order, "bcbcc");
}

TEST(SignalTest, HandlersMayChangeTheSignalWhileItIsEmitted) {
  gui::Signal signal;
  int late = 0;
  unsigned self = 0;
  // self is captured by reference, so the handler disconnects its own id.
  self = signal.Connect([&] {
    signal.Disconnect(self);
    signal.Connect([&late] { ++late; });
  });
  signal.Emit();  // the handler connected now runs from the next emission on
  EXPECT_EQ(late, 0);
  signal.Emit();
  EXPECT_EQ(late, 1);
}
