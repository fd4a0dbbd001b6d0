#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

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

// ---- A table of registrations, removals and changes made by handlers ---------
//
// Owners are letters; a listener logs its letter when called. Operations:
// "+x" / "-x" add / remove x on "e", "F+x" / "F-x" the same on "f", "*x" removes
// x everywhere, "d" dispatches "e" (from a handler: nested), "D" dispatches "f",
// "C" clears the bus. Each case runs its set-up, then dispatches "e" twice; a
// handler runs its own operations on its first call only.

namespace {

struct BusCase {
  const char* name;
  std::vector<std::string> setup;
  std::map<char, std::vector<std::string>> during;  // owner -> what its first call does
  std::string log;                                  // both dispatches, split by '|'
  size_t countE, countF;                            // listeners left
};

void PrintTo(const BusCase& c, std::ostream* os) { *os << c.name; }

class BusTable : public ::testing::TestWithParam<BusCase> {
 protected:
  EventBus bus;
  std::string log;
  std::map<char, int> calls;
  char owners[26] = {};

  const void* owner(char x) { return &owners[x - 'a']; }
  EventBus::Handler handler(char x, const std::string& on) {
    return [this, x, on] {
      log += on == "e" ? x : char(x - 'a' + 'A');
      if (calls[x]++ > 0) return;
      auto it = GetParam().during.find(x);
      if (it != GetParam().during.end())
        for (const auto& op : it->second) run(op);
    };
  }
  void run(const std::string& op) {
    if (op == "d") return bus.dispatch("e");
    if (op == "D") return bus.dispatch("f");
    if (op == "C") return bus.clear();
    const bool f = op[0] == 'F';
    const std::string name = f ? "f" : "e";
    const char sign = op[f ? 1 : 0], x = op[f ? 2 : 1];
    if (sign == '+') bus.on(name, owner(x), handler(x, name));
    if (sign == '-') bus.off(name, owner(x));
    if (sign == '*') bus.offAll(owner(x));
  }
};

TEST_P(BusTable, KeepsOrderAndRemovalRules) {
  const BusCase& c = GetParam();
  for (const auto& op : c.setup) run(op);
  bus.dispatch("e");
  log += '|';
  bus.dispatch("e");
  EXPECT_EQ(log, c.log);
  EXPECT_EQ(bus.count("e"), c.countE);
  EXPECT_EQ(bus.count("f"), c.countF);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BusTable,
    ::testing::Values(
        BusCase{"InOrder", {"+a", "+b", "+c"}, {}, "abc|abc", 3, 0},
        BusCase{"AddAgainKeepsThePlace", {"+a", "+b", "+a"}, {}, "ab|ab", 2, 0},
        BusCase{"RemovedAndAddedGoesLast", {"+a", "+b", "+c", "-a", "+a"}, {}, "bca|bca", 3, 0},
        BusCase{"RemoveUnknownIsHarmless", {"+a", "-b", "F-a", "*c"}, {}, "a|a", 1, 0},
        BusCase{"OffAllLeavesOthers", {"+a", "F+a", "+b", "F+b", "*a"}, {}, "b|b", 1, 1},
        BusCase{"ManyRemovedKeepOrder", {"+a", "+b", "+c", "+d", "+e", "-a", "-c", "-d", "+c", "+a"}, {},
                "beca|beca", 4, 0},
        BusCase{"HandlerRemovesItself", {"+a", "+b"}, {{'a', {"-a"}}}, "ab|b", 1, 0},
        BusCase{"HandlerRemovesALaterOne", {"+a", "+b", "+c"}, {{'a', {"-b"}}}, "ac|ac", 2, 0},
        BusCase{"HandlerRemovesAnEarlierOne", {"+a", "+b", "+c"}, {{'b', {"-a"}}}, "abc|bc", 2, 0},
        BusCase{"AddedDuringIsCalledNextTime", {"+a", "+b"}, {{'a', {"+c"}}}, "ab|abc", 3, 0},
        BusCase{"RemovedAndAddedDuringRunsOnceNextTime", {"+a", "+b"}, {{'a', {"-b", "+b"}}}, "a|ab", 2, 0},
        BusCase{"ReplacedDuringKeepsItsPlace", {"+a", "+b", "+c"}, {{'a', {"+b"}}}, "abc|abc", 3, 0},
        BusCase{"NestedDispatchSeesTheRemoval", {"+a", "+b", "+c"}, {{'a', {"-c", "d"}}, {'b', {"-b"}}},
                "aab|a", 1, 0},
        BusCase{"NestedDispatchOfAnotherName", {"+a", "F+b", "+c"}, {{'a', {"D", "F-b", "D"}}}, "aBc|ac", 2, 0},
        BusCase{"OffAllDuringADispatch", {"+a", "+b", "F+b", "+c"}, {{'a', {"*b", "D"}}}, "ac|ac", 2, 0},
        BusCase{"ClearDuringADispatch", {"+a", "+b", "F+c"}, {{'a', {"C", "+d"}}}, "a|d", 1, 0}),
    [](const ::testing::TestParamInfo<BusCase>& i) { return std::string(i.param.name); });

}  // namespace

// Thousands of owners: the gaps left by removals are dropped without
// changing the order of the rest or what each owner can still remove.
TEST(EventBus, ManyOwnersKeepOrderThroughRemovals) {
  EventBus bus;
  std::vector<int> owners(3000), called;
  for (size_t i = 0; i < owners.size(); ++i) {
    bus.on("e", &owners[i], [&called, i] { called.push_back(int(i)); });
    bus.on(i % 2 ? "odd" : "even", &owners[i], [] {});
  }
  for (size_t i = 0; i < owners.size(); ++i)
    if (i % 3 != 0) bus.offAll(&owners[i]);
  for (size_t i = 0; i < owners.size(); i += 6) bus.off("e", &owners[i]);
  bus.dispatch("e");
  std::vector<int> expected;
  for (int i = 3; i < int(owners.size()); i += 6) expected.push_back(i);
  EXPECT_EQ(called, expected);
  EXPECT_EQ(bus.count("even"), 500u);
  EXPECT_EQ(bus.count("odd"), 500u);
  for (size_t i = 0; i < owners.size(); i += 3) EXPECT_EQ(bus.has("e", &owners[i]), i % 6 == 3) << i;
}
