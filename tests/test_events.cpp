#include <gtest/gtest.h>

#include <string>

#include "platform/events.h"

using namespace pq;

namespace {
int A, B, C, D;  // owners
}

TEST(EventBus, CallsInRegistrationOrderAndReplacesPerOwner) {
  EventBus bus;
  std::string log;
  bus.on("tick", &A, [&] { log += "a"; });
  bus.on("tick", &B, [&] { log += "b"; });
  bus.on("other", &A, [&] { log += "x"; });
  bus.on("tick", &A, [&] { log += "A"; });  // replaced in place
  bus.dispatch("tick");
  bus.dispatch("nobody listens");
  EXPECT_EQ(log, "Ab");
  EXPECT_EQ(bus.count("tick"), 2u);
  EXPECT_TRUE(bus.has("other", &A));

  bus.offAll(&A);
  EXPECT_FALSE(bus.has("other", &A));
  EXPECT_EQ(bus.count("tick"), 1u);
  log.clear();
  bus.dispatch("tick");
  bus.dispatch("other");
  EXPECT_EQ(log, "b");
  bus.clear();
  EXPECT_EQ(bus.count("tick"), 0u);
}

TEST(EventBus, ChangesDuringADispatch) {
  EventBus bus;
  std::string log;
  bus.on("e", &A, [&] {
    log += "a";
    bus.off("e", &A);                          // itself
    bus.off("e", &C);                          // one later in the list
    bus.on("e", &D, [&] { log += "d"; });  // new: from the next dispatch
  });
  bus.on("e", &B, [&] { log += "b"; });
  bus.on("e", &C, [&] { log += "c"; });
  bus.dispatch("e");
  EXPECT_EQ(log, "ab");
  log.clear();
  bus.dispatch("e");
  EXPECT_EQ(log, "bd");

  // Removed and added again during a dispatch: called next time, once.
  log.clear();
  bus.on("f", &A, [&] {
    log += "a";
    bus.off("f", &B);
    bus.on("f", &B, [&] { log += "B"; });
  });
  bus.on("f", &B, [&] { log += "b"; });
  bus.dispatch("f");
  EXPECT_EQ(log, "a");
  EXPECT_EQ(bus.count("f"), 2u);
}

TEST(EventBus, NestedDispatchAndClearInsideAHandler) {
  EventBus bus;
  std::string log;
  int depth = 0;
  bus.on("outer", &A, [&] {
    log += "(";
    if (depth++ < 2) bus.dispatch("outer");  // re-entrant
    bus.dispatch("inner");
    log += ")";
  });
  bus.on("outer", &B, [&] { log += "b"; });
  bus.on("inner", &A, [&] { log += "i"; });
  bus.dispatch("outer");
  EXPECT_EQ(log, "(((i)bi)bi)b");

  log.clear();
  bus.on("inner", &B, [&] {
    log += "clear";
    bus.clear();
  });
  bus.on("inner", &C, [&] { log += "never"; });
  bus.dispatch("inner");
  EXPECT_EQ(log, "iclear");
  EXPECT_EQ(bus.count("inner"), 0u);
  EXPECT_EQ(bus.count("outer"), 0u);
}
