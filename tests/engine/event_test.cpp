// Multicast events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Event.h"

namespace {

TEST(EventTest, ListenersRunInSubscriptionOrderAndDuplicatesAreSeparate) {
  engine::Event<int> e;
  std::vector<std::string> calls;
  auto fn = [&](int v) { calls.push_back("x" + std::to_string(v)); };
  e.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
  auto dup1 = e.Add(fn);
  e.Add(fn);
  e.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "x1", "x1"}));
  // The id picks out one of the two registrations of the same callable, so the second raise still
  // gives one "x2".
  e.Remove(dup1);
  calls.clear();
  e.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a2", "x2"}));
}

TEST(EventTest, RemovalDuringRaiseIsSafe) {
  engine::Event<> e;
  std::vector<int> calls;
  // Declared ahead of the lambdas because the first captures them by reference; `second` gets its
  // id after that lambda is added but before the raise reads it.
  engine::ListenerId second = 0, self = 0;
  self = e.Add([&] {
    calls.push_back(1);
    e.Remove(self);    // itself
    e.Remove(second);  // a later one: not called in this raise
  });
  second = e.Add([&] { calls.push_back(2); });
  e.Add([&] {
    calls.push_back(3);
    e.Add([&] { calls.push_back(4); });  // first heard on the next raise
  });
  e.Raise();
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
  calls.clear();
  e.Raise();
  // The third listener adds another on this raise too, yet only one 4 appears, since that newest
  // one has to wait its turn.
  EXPECT_EQ(calls, (std::vector<int>{3, 4}));
}

TEST(EventTest, NoListenerMeansNoRaiseAndSubscriptionsRemoveThemselves) {
  engine::Event<> e;
  EXPECT_FALSE(e.HasListeners());
  e.Raise();
  int calls = 0;
  {
    engine::Subscriptions subs;
    subs.Add(e, [&] { ++calls; });
    EXPECT_TRUE(e.HasListeners());
    e.Raise();
  }
  // Leaving the block destroyed `subs`, which took its listener off the event, so the last raise
  // leaves `calls` at 1.
  EXPECT_FALSE(e.HasListeners());
  e.Raise();
  EXPECT_EQ(calls, 1);
}

}  // namespace
