/*
 * Holds Value, the tree of nulls, scalars, points, links, records and lists behind a saved game,
 * to its rules for JSON text, sharing, freezing and indexing. The JSON tests lean on toJson,
 * fromJson and deepEquals; since a writer and a reader wrong in the same way would agree, exact
 * texts and a second reader built on a JSON library back them up. Plain copies share their content
 * while clone does not, and several tests depend on the difference. A refusal is a ValueError from
 * reader and writer alike, and random tests use fixed seeds so that a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "json_library_reader.h"
#include "platform/value.h"
#include "saved_game_fixture.h"

using pq::Value;
using pq::ValueError;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// NaN is not equal to itself, so tests holding it rely on deepEquals, which must take two NaNs as
// the same.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

Value roundTrip(const Value& v, bool pretty = false) { return Value::fromJson(v.toJson(pretty)); }

// Parses or refuses with ValueError; anything else (another exception, a
// crash) fails the test.
bool parsesOrRefuses(const std::string& text) {
  try {
    Value::fromJson(text);
    return true;
  } catch (const ValueError&) {
    return false;
  }
}

}  // namespace

TEST(ValueJson, ScalarsRoundTrip) {
  // The text #num must come back as text, since a tag is recognised as a key and not as a value.
  // -4.9e-324 is the negative double closest to zero and would be lost by a reader or writer that
  // rounds tiny numbers to zero.
  const std::vector<Value> cases = {Value(),       Value(true),         Value(false),      Value(0),
                                    Value(-1.5),   Value(1e300),        Value(-4.9e-324),  Value(123456789012.0),
                                    Value(kInf),   Value(-kInf),        Value(kNaN),       Value(""),
                                    Value("#num"), Value("é \"q\" \n"), Value::point(1.5, -2),
                                    Value::point(kInf, 0), Value::point(kNaN, -kInf)};
  for (const Value& v : cases) {
    SCOPED_TRACE(v.toJson());
    Value back = roundTrip(v);
    EXPECT_EQ(back.type(), v.type());
    EXPECT_TRUE(back.deepEquals(v));
  }
}

TEST(ValueJson, PointsStayPointsAndNumbersKeepFractions) {
  // 0.1 has no exact double, so the writer must give enough digits to find the same one again. The
  // big literal, 2^53 + 1, is already 9007199254740992 as a double, so the comparison below is
  // between equal doubles.
  Value rec = Value::record({{"cell", Value::point(3, 4)}, {"money", 0.1}, {"big", 9007199254740993.0}});
  Value back = roundTrip(rec);
  ASSERT_TRUE(back["cell"].isPoint());
  EXPECT_EQ(back["cell"].x(), 3);
  EXPECT_EQ(back["cell"].y(), 4);
  EXPECT_EQ(back["money"].num(), 0.1);
  EXPECT_EQ(back["big"].num(), 9007199254740993.0);
}

TEST(ValueJson, NestedRecordsAndListsWithNamedMembers) {
  Value plants = Value::list({Value::record({{"sub", 4}, {"cell", Value::point(1, 2)}}),
                              Value::record({{"sub", 6}, {"tags", Value::list({"a", "b"})}})});
  // On a list, set with a text key adds a named member beside the items, so the size stays 2.
  plants.set("Sum", 2);
  plants.set("Sub_Pop", Value::record({{"PLANT_4", 1}, {"PLANT_6", 1}}));
  // No items but one named member: it must come back as a list with size 0, not as a record.
  Value onlyNamed = Value::list();
  onlyNamed.set("enter", 3);
  Value state = Value::record({{"Scenery", plants},
                               {"visitors", onlyNamed},
                               {"empty", Value::list()},
                               {"deep", Value::record({{"a", Value::record({{"b", Value::list({Value::list({1})})}})}})}});

  for (bool pretty : {false, true}) {
    Value back = roundTrip(state, pretty);
    EXPECT_TRUE(back.deepEquals(state));
    ASSERT_TRUE(back["Scenery"].isList());
    EXPECT_EQ(back["Scenery"].size(), 2u);
    EXPECT_EQ(back["Scenery"]["Sum"].num(), 2);
    EXPECT_EQ(back["Scenery"]["Sub_Pop"]["PLANT_6"].num(), 1);
    ASSERT_TRUE(back["visitors"].isList());
    EXPECT_EQ(back["visitors"].size(), 0u);
    EXPECT_EQ(back["visitors"]["enter"].num(), 3);
    EXPECT_TRUE(back["empty"].isList());
    EXPECT_EQ(back["deep"]["a"]["b"][0][0].num(), 1);
    EXPECT_EQ(back.keys(), state.keys());  // insertion order kept
  }
}

TEST(ValueJson, KeysStartingWithHashAreNotTags) {
  // Each of these would read as a tag if it were written as it stands.
  Value rec = Value::record({{"#point", Value::list({1, 2})},
                             {"#num", "nan"},
                             {"#list", Value::list()},
                             {"#named", Value::record()},
                             {"#", 1},
                             {"##x", 2}});
  // The writer puts one more # before each such key and the reader takes one off: #point is stored
  // as ##point and ##x as ###x.
  Value back = roundTrip(rec);
  EXPECT_TRUE(back.deepEquals(rec));
  EXPECT_EQ(back.keys(), rec.keys());

  // On its own this record has exactly the shape of a written point, {"#point":[1,2]}, with no
  // other key to tell them apart.
  Value lone = Value::record({{"#point", Value::list({1, 2})}});
  Value loneBack = roundTrip(lone);
  ASSERT_TRUE(loneBack.isRecord());
  EXPECT_TRUE(loneBack["#point"].isList());

  // Named members of a list follow the same rule, here with a key and text that together look like
  // a number tag.
  Value named = Value::list({1});
  named.set("#num", "inf");
  EXPECT_TRUE(roundTrip(named).deepEquals(named));
}

TEST(ValueJson, LargeRecordsKeepLookupsAfterEdits) {
  // Records past a dozen entries are indexed; lookups must survive erase and clone.
  Value rec = Value::record();
  for (int i = 0; i < 40; ++i) rec.set("k" + std::to_string(i), i);
  rec.erase("k3");
  rec.erase("k20");
  Value back = roundTrip(rec.clone());
  EXPECT_EQ(back.size(), 38u);
  EXPECT_FALSE(back.has("k3"));
  EXPECT_EQ(back["k39"].num(), 39);
  EXPECT_EQ(back["k4"].num(), 4);
  // k3 and k20 are already gone, so erasing them again must do nothing; k30 to k39 remain, which
  // makes 10.
  for (int i = 0; i < 30; ++i) back.erase("k" + std::to_string(i));
  EXPECT_EQ(back.size(), 10u);
  EXPECT_EQ(back["k35"].num(), 35);
}

// Lookups in records of every size agree with a plain list of entries
// through additions, overwrites, erasures, clones and clearing.
TEST(ValueRecordIndex, AgreesWithAPlainListThroughEdits) {
  // The fixed seed gives the same edits on each run with the same standard library. With 300
  // possible keys, some are set again and some erased while absent.
  std::mt19937 gen(7);
  std::uniform_int_distribution<int> keyOf(0, 299), op(0, 99);
  Value rec = Value::record();
  std::vector<std::pair<std::string, int>> model;
  auto at = [&](const std::string& k) {
    return std::find_if(model.begin(), model.end(), [&](auto& e) { return e.first == k; });
  };
  for (int step = 0; step < 4000; ++step) {
    const std::string k = "key" + std::to_string(keyOf(gen));
    const int o = op(gen);
    // Out of 100 rolls about 70 set, 25 erase, 4 clone and 1 clears, so the record can grow past
    // the dozen entries where indexing starts and now and then begins again from nothing.
    if (o < 70) {
      rec.set(k, step);
      // An overwrite keeps the entry's place and a new key goes to the end; the stored step number
      // tells a stale value from the latest one.
      if (auto it = at(k); it != model.end())
        it->second = step;
      else
        model.emplace_back(k, step);
    } else if (o < 95) {
      rec.erase(k);
      if (auto it = at(k); it != model.end()) model.erase(it);
    } else if (o < 99) {
      // before shares its content with rec until rec becomes a clone; the write to before must
      // then stay out of rec, which the check below confirms.
      Value before = rec;
      rec = rec.clone();
      before.set("only-in-the-old", 1);  // the copy keeps its own lookups
    } else {
      rec.clear();
      model.clear();
    }
    ASSERT_EQ(rec.size(), model.size());
    // The full comparison, order of keys included, runs every 50 steps and whenever the size is 12
    // or 33; the size itself is compared at each step.
    if (step % 50 == 0 || model.size() == 12 || model.size() == 33) {
      for (auto& [key, v] : model) ASSERT_EQ(rec[key].num(), v) << key;
      // Keys are drawn from 0 to 299, so 300 to 309 are never present.
      for (int miss = 300; miss < 310; ++miss) ASSERT_FALSE(rec.has("key" + std::to_string(miss)));
      ASSERT_FALSE(rec.has("only-in-the-old"));
      std::vector<std::string> keys;
      for (auto& e : model) keys.push_back(e.first);
      ASSERT_EQ(rec.keys(), keys);
    }
  }
}

TEST(ValueLink, LiveLinkRefusesToBeWrittenDeadLinkIsNull) {
  Value rec = Value::record({{"id", 7}});
  {
    // The block ends the object's life while rec still links to it; from then on the entry must
    // read as null without rec being touched.
    pq::Linkable obj;
    rec.set("ob", Value::link(&obj));
    Value nested = Value::list({Value::record({{"inner", rec}})});
    EXPECT_THROW(rec.toJson(), ValueError);
    EXPECT_THROW(nested.toJson(), ValueError);
    EXPECT_EQ(rec["ob"].linked(), &obj);
    EXPECT_FALSE(rec["ob"].isNull());
  }
  EXPECT_TRUE(rec["ob"].isNull());
  EXPECT_EQ(rec["ob"].linked(), nullptr);
  EXPECT_EQ(rec.toJson(), R"({"id":7,"ob":null})");
  EXPECT_TRUE(Value::fromJson(rec.toJson())["ob"].isNull());
  EXPECT_TRUE(Value::link(nullptr).isNull());
}

TEST(ValueClone, SharesNothingAndKeepsNamedMembers) {
  Value src = Value::list({Value::record({{"x", 1}, {"tags", Value::list({"a"})}}), Value::point(1, 2)});
  src.set("Sum", Value::record({{"n", 1}}));
  // A plain copy is another handle to the same content, so its identity equals the source's; clone
  // builds new content.
  Value alias = src;
  Value copy = src.clone();
  EXPECT_TRUE(copy.deepEquals(src));
  EXPECT_NE(copy.identity(), src.identity());
  EXPECT_EQ(alias.identity(), src.identity());

  // Each write goes to a different kind of part: a nested record, the list in it, a point item, a
  // named member, a new named member and a new item. A part still shared would show the change in
  // src.
  copy.slot(0).set("x", 99);
  copy.slot(0).slot("tags").push("b");
  copy.set(1, Value::point(5, 5));
  copy.slot("Sum").set("n", 2);
  copy.set("extra", true);
  copy.push(3);

  EXPECT_EQ(src.size(), 2u);
  EXPECT_EQ(src[0]["x"].num(), 1);
  EXPECT_EQ(src[0]["tags"].size(), 1u);
  EXPECT_EQ(src[1].x(), 1);
  EXPECT_EQ(src["Sum"]["n"].num(), 1);
  EXPECT_FALSE(src.has("extra"));
}

TEST(ValueClone, CopyOfAFrozenValueIsWritable) {
  Value frozen = Value::record({{"list", Value::list({1, 2})}});
  frozen.freeze();
  // Freezing reaches nested values, and clone drops it at each level; otherwise the push into the
  // inner list would throw.
  Value copy = frozen.clone();
  EXPECT_FALSE(copy.frozen());
  copy.slot("list").push(3);
  copy.set("new", 1);
  EXPECT_EQ(frozen["list"].size(), 2u);
}

TEST(ValueFreeze, UnknownKeysAndWritesThrow) {
  Value cat = Value::record({{"price", Value::list({100, 200})}, {"name", "Cottage"}, {"sub", Value::record({{"a", 1}})}});
  Value named = Value::list({1});
  named.set("Sum", 1);
  cat.set("named", named);
  cat.freeze();
  // Reads are tried through this const reference and through cat itself; both must refuse.
  const Value& ccat = cat;

  EXPECT_EQ(ccat["name"].text(), "Cottage");
  EXPECT_EQ(cat["price"][1].num(), 200);
  EXPECT_TRUE(cat.frozen());
  EXPECT_TRUE(cat["sub"].frozen());

  // A frozen value refuses even reads of what is not there, where an ordinary one gives null, so a
  // misspelt key is caught at once. Calls wrapped in functions let one loop run them all.
  const std::vector<std::pair<const char*, std::function<void()>>> refused = {
      {"const unknown key", [&] { (void)ccat["missing"]; }},
      {"slot of an unknown key", [&] { (void)cat.slot("missing"); }},
      {"at unknown key", [&] { (void)ccat.at("missing"); }},
      {"nested unknown key", [&] { (void)ccat["sub"]["b"]; }},
      {"list index past the end", [&] { (void)ccat["price"][2]; }},
      {"slot past the end", [&] { (void)cat.slot("price").slot(5); }},
      {"negative index", [&] { (void)ccat["price"][-1]; }},
      {"push", [&] { cat.slot("price").push(1); }},
      {"pop", [&] { cat.slot("price").pop(); }},
      {"shift", [&] { cat.slot("price").shift(); }},
      {"insert", [&] { cat.slot("price").insert(0, 1); }},
      {"removeAt", [&] { cat.slot("price").removeAt(0); }},
      {"resize", [&] { cat.slot("price").resize(1); }},
      {"clear list", [&] { cat.slot("price").clear(); }},
      {"clear record", [&] { cat.slot("sub").clear(); }},
      {"erase", [&] { cat.erase("name"); }},
      {"new named member", [&] { cat.slot("named").set("Other", 1); }},
      {"named member of a list without any", [&] { (void)cat["price"]["Sum"]; }},
      {"const named member of a list without any", [&] { (void)ccat["price"]["Sum"]; }},
      {"erase named member", [&] { cat.slot("named").erase("Sum"); }},
  };
  for (auto& [what, op] : refused) {
    SCOPED_TRACE(what);
    EXPECT_THROW(op(), ValueError);
  }
  EXPECT_EQ(ccat["price"].size(), 2u);
  EXPECT_EQ(ccat.size(), 4u);
  EXPECT_EQ(ccat["named"]["Sum"].num(), 1);
}

TEST(ValueAssign, FromAPartOfItself) {
  // The old content owns the source: it must not be released before the copy.
  Value v = Value::list({Value::list({Value::record({{"name", "inner"}})})});
  // Each assignment peels off one list: [[{name}]] becomes [{name}], then {name}.
  v = v[0];
  v = v[0];
  EXPECT_EQ(v["name"].text(), "inner");

  Value rec = Value::record({{"child", Value::record({{"child", Value::point(1, 2)}})}});
  // The same by move: the child is taken out of the record that holds it, leaving {child: point},
  // and the next line copies the point out of that.
  rec = std::move(rec.slot("child"));
  rec = rec["child"];
  EXPECT_TRUE(rec.isPoint());
  EXPECT_EQ(rec.y(), 2);

  Value self = Value::list({1});
  Value& alias = self;
  // Assigning a value to itself, by copy or by move, must keep the content, although a move
  // otherwise leaves its source null.
  self = alias;
  self = std::move(alias);
  EXPECT_EQ(self.size(), 1u);
}

TEST(ValueAssign, MovedFromValueIsNull) {
  const Value sources[] = {Value("text"), Value::record({{"a", 1}}), Value::list({1}), Value::point(1, 2)};
  for (const Value& src : sources) {
    // from shares its content with src, so emptying it must detach that one handle and leave src
    // whole for the comparison.
    Value from = src;
    Value to = std::move(from);
    EXPECT_TRUE(to.deepEquals(src));
    EXPECT_TRUE(from.isNull());
    EXPECT_EQ(from.toJson(), "null");
    EXPECT_EQ(from.size(), 0u);
    from.push(1);  // usable again
    EXPECT_EQ(from.size(), 1u);

    Value assigned;
    Value again = src;
    assigned = std::move(again);
    EXPECT_TRUE(assigned.deepEquals(src));
    EXPECT_TRUE(again.isNull());
  }
}

TEST(ValueNumbers, Int32AndUint32CutFractionsAndWrap) {
  // The fraction is cut toward zero, then the whole number wraps modulo 2^32; int32 reads the
  // upper half as negative. So 4294967301.7 becomes 4294967301 - 4294967296 = 5, and -1.9 becomes
  // -1, or 4294967295 unsigned. Infinities and NaN give 0. A plain C++ cast of such out-of-range
  // values would be undefined.
  struct Case {
    double in;
    int32_t i32;
    uint32_t u32;
  };
  const Case cases[] = {
      {0, 0, 0},
      {1.9, 1, 1},
      {-1.9, -1, 4294967295u},
      {-0.5, 0, 0},
      {2147483647, 2147483647, 2147483647u},
      {2147483648.0, -2147483647 - 1, 2147483648u},
      {4294967295.0, -1, 4294967295u},
      {4294967296.0, 0, 0},
      {4294967301.7, 5, 5},
      {-2147483649.0, 2147483647, 2147483647u},
      {-4294967296.0, 0, 0},
      {1e20, 1661992960, 1661992960u},
      {kInf, 0, 0},
      {-kInf, 0, 0},
      {kNaN, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(pq::toInt32(c.in), c.i32);
    EXPECT_EQ(pq::toUint32(c.in), c.u32);
    EXPECT_EQ(Value(c.in).i32(), c.i32);
    EXPECT_EQ(Value(c.in).u32(), c.u32);
  }
}

TEST(ValueJson, DamagedInputsThrowValueError) {
  // A number outside the range of a double is refused at both ends: 1e999 does not become
  // infinity, nor 1e-400 zero. The texts of 100000 brackets must meet the depth limit, not exhaust
  // the stack.
  const std::vector<std::string> damaged = {
      "",
      "   ",
      "{",
      "[1, 2",
      R"({"a": })",
      R"({"a": 1,})",
      "nul",
      "\xff\xfe\x00\x01",
      std::string("{\"a\":\0}", 7),
      "[1] [2]",
      "1e999",
      R"("\ud800")",
      "\"\xc3\x28\"",
      R"({"#point": 3})",
      R"({"#point": [1]})",
      R"({"#point": [1, 2, 3]})",
      R"({"#point": [1, "a"]})",
      R"({"#point": {"x": 1, "y": 2}})",
      R"({"#num": "zero"})",
      R"({"#num": 1})",
      R"({"#num": "nan", "x": 1})",
      R"({"#list": 5})",
      R"({"#list": [], "x": 1})",
      R"({"#list": [], "#named": 3})",
      R"({"#named": {}})",
      R"({"#foo": 1})",
      R"({"ok": {"#point": null}})",
      R"([{"#list": [{"#num": []}]}])",
      std::string(100000, '['),
      std::string(100000, '[') + std::string(100000, ']'),
      std::string(300, '[') + std::string(300, ']'),
      // Strictness: trailing text, bad literals, numbers and escapes.
      std::string("1\0", 2),
      "{} x",
      "/*c*/ 1",
      "[1,]",
      "{,}",
      R"({"a" 1})",
      "{'a': 1}",
      "tru",
      "nulls",
      "NaN",
      "Infinity",
      "01",
      "1.",
      ".5",
      "+1",
      "-",
      "1e",
      "1e+",
      "--1",
      "0x10",
      "-1e999",
      "1e-400",
      R"("\x")",
      R"("\u12")",
      R"("\u12g4")",
      R"("\udc00")",
      R"("\ud800\u0041")",
      R"("\ud800x")",
      "\"a\tb\"",
      "\"\xed\xa0\x80\"",
      "\"\xc0\xaf\"",
      "\"\xf4\x90\x80\x80\"",
      "\"\xe2\x82\"",
      // Duplicate keys, tags in the wrong place or shape.
      R"({"a": 1, "a": 2})",
      R"({"##a": 1, "##a": 2})",
      R"({"a": 1, "#list": []})",
      R"({"#list": [], "#list": []})",
      R"({"#list": [1], "#named": {"#x": 1}})",
      R"({"#list": [1], "#named": {"a": 1, "a": 2}})",
      R"({"#point": {"#list": [1, 2]}})",
      R"({"#point": [true, 1]})",
      R"({"#point": [{"#num": "nan", "x": 1}, 1]})",
      R"({"#point": [{"#num": "5"}, 1]})",
      R"({"#num": "nan", "#num": "nan"})",
      R"({"#num": {"#num": "nan"}})",
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text.substr(0, 40));
    EXPECT_THROW(Value::fromJson(text), ValueError);
  }
}

TEST(ValueJson, ModestNestingIsFine) {
  std::string text = std::string(150, '[') + "1" + std::string(150, ']');
  Value v = Value::fromJson(text);
  for (int i = 0; i < 150; ++i) v = v[0];
  EXPECT_EQ(v.num(), 1);
}

TEST(ValueJson, NestingStopsPastTwoHundredLevels) {
  // n containers around a 1, each kind of container counting one level.
  const std::vector<std::pair<const char*, std::function<std::string(int)>>> shapes = {
      {"lists", [](int n) { return std::string(n, '[') + "1" + std::string(n, ']'); }},
      {"records",
       [](int n) {
         std::string s;
         for (int i = 0; i < n; ++i) s += R"({"a":)";
         return s + "1" + std::string(n, '}');
       }},
      {"lists with named members",
       [](int n) {
         // A list with named members takes two brackets in the text, an object and the array in
         // it, yet counts as one level: n = 200 has 400 nested brackets.
         std::string s;
         for (int i = 0; i < n; ++i) s += R"({"#named":{"a":1},"#list":[)";
         s += "1";
         for (int i = 0; i < n; ++i) s += "]}";
         return s;
       }},
  };
  for (auto& [what, nest] : shapes) {
    SCOPED_TRACE(what);
    // The count is of containers around a value: 200 around the 1 pass and 201 do not.
    EXPECT_NO_THROW(Value::fromJson(nest(200)));
    EXPECT_THROW(Value::fromJson(nest(201)), ValueError);
  }
  // The writer keeps to the same limit, so what it writes reads back.
  for (int n : {200, 201}) {
    Value v = 1;
    // Builds the nesting from the inside out; at 201 the writer must throw instead of giving a
    // text the reader would refuse.
    for (int i = 0; i < n; ++i) v = Value::list({v});
    if (n <= 200)
      EXPECT_TRUE(Value::fromJson(v.toJson()).deepEquals(v));
    else
      EXPECT_THROW(v.toJson(), ValueError);
  }
  Value self = Value::record({{"a", 1}});
  // The record shares its content with the entry me, so following it never ends; the depth limit
  // is what stops the writer, and erasing me breaks the ring.
  self.set("me", self);  // holds itself: refused, not written forever
  EXPECT_THROW(self.toJson(), ValueError);
  self.erase("me");

  // shapes[2] is the list with named members. Walking down checks that each of the 200 levels kept
  // both its item and its member a.
  Value deep = Value::fromJson(shapes[2].second(200));
  for (int i = 0; i < 200; ++i) {
    ASSERT_TRUE(deep.isList());
    EXPECT_EQ(deep["a"].num(), 1);
    deep = deep[0];
  }
  EXPECT_EQ(deep.num(), 1);
}

TEST(ValueJson, WrittenTextHasTheSavedForm) {
  Value named = Value::list({1, Value::list()});
  named.set("n", Value::record());
  Value hashKeys = Value::record({{"#a", 1}, {"b", Value::list({1, 2})}, {"#", true}});
  // Fixes the stored form, which a round trip alone would not: whole numbers have no decimal
  // point, -0.0 loses its sign, and a list becomes an object with #list and #named just when it
  // has named members. In text, control characters below a space are escaped while /, byte 7f and
  // é stand as they are.
  const std::vector<std::pair<Value, std::string>> cases = {
      {Value(), "null"},
      {Value(true), "true"},
      {Value(-0.0), "0"},
      {Value(-42), "-42"},
      {Value(8999999999999998.0), "8999999999999998"},
      {Value(-1.5), "-1.5"},
      {Value(0.1), "0.1"},
      {Value(1e20), "1e+20"},
      {Value(5e-324), "5e-324"},
      {Value(kNaN), R"({"#num":"nan"})"},
      {Value(-kInf), R"({"#num":"-inf"})"},
      {Value::point(1.5, -2), R"({"#point":[1.5,-2]})"},
      {Value::point(kNaN, kInf), R"({"#point":[{"#num":"nan"},{"#num":"inf"}]})"},
      {Value::record(), "{}"},
      {Value::list(), "[]"},
      {named, R"({"#list":[1,[]],"#named":{"n":{}}})"},
      {hashKeys, R"({"##a":1,"b":[1,2],"##":true})"},
      {Value("q\"b\\s/\n\t\r\b\f\x01\x1f\x7f é"), "\"q\\\"b\\\\s/\\n\\t\\r\\b\\f\\u0001\\u001f\x7f é\""},
      {Value(std::string("nul\0in", 6)), R"("nul\u0000in")"},
  };
  for (auto& [v, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(v.toJson(), text);
    // deepEquals must take 0 and -0.0 as equal here, since the sign is not written.
    EXPECT_TRUE(Value::fromJson(text).deepEquals(v));
  }
  Value rec = Value::record({{"a", 1}, {"b", Value::list()}, {"c", Value::list({1, Value::point(2, 3)})}});
  EXPECT_EQ(rec.toJson(true),
            "{\n \"a\": 1,\n \"b\": [],\n \"c\": [\n  1,\n  {\n   \"#point\": [\n    2,\n    3\n   ]\n  }\n ]\n}");
}

TEST(ValueJson, BytesThatAreNotUtf8AreReplacedWhenWritten) {
  const std::string bad = "\xEF\xBF\xBD";  // U+FFFD
  // A sequence that is right so far but cut short gives one replacement, while bytes that can
  // never form valid text give one each: c0 af gives two, the surrogate three. The first literal
  // is split because b would otherwise be read as a third hex digit.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a\xff" "b", "a" + bad + "b"},
      {"\xe2\x82", bad},                 // cut short: one replacement
      {"\xe2\x82\xac\xe2", "\xe2\x82\xac" + bad},
      {"\xc0\xaf", bad + bad},           // overlong
      {"\xed\xa0\x80", bad + bad + bad},  // an encoded surrogate
      {"\xf4\x90\x80\x80", bad + bad + bad + bad},
      {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
  };
  for (auto& [in, out] : cases) {
    SCOPED_TRACE(out);
    EXPECT_EQ(Value::fromJson(Value(in).toJson()).text(), out);
    Value rec = Value::record({{in, 1}});
    EXPECT_EQ(Value::fromJson(rec.toJson()).keys(), std::vector<std::string>{out});
  }
  // Two keys that would come out the same cannot be written.
  Value twins = Value::record({{"k\xff", 1}, {"k\xfe", 2}});
  // Writing both as k followed by U+FFFD would give a text that the reader refuses for its
  // duplicate key.
  EXPECT_THROW(twins.toJson(), ValueError);
  Value named = Value::list();
  named.set("k\xff", 1);
  named.set("k" + bad, 2);
  EXPECT_THROW(named.toJson(), ValueError);
}

TEST(ValueJson, ReadsEscapesNumbersAndTagsInAnyOrder) {
  // Whole numbers too long for a double go to the nearest one: 9007199254740993 lies halfway
  // between two doubles and goes to the even one, 9007199254740992.
  const std::vector<std::pair<std::string, Value>> cases = {
      {R"("\u00e9\/\b\"\\")", Value("é/\b\"\\")},
      {R"("\ud83d\ude00 \u20AC")", Value("\xf0\x9f\x98\x80 \xe2\x82\xac")},
      {R"("\u0000")", Value(std::string(1, '\0'))},
      {" \t\r\n 7 \n", Value(7)},
      {"-0", Value(0)},
      {"1E2", Value(100)},
      {"-2.5e-1", Value(-0.25)},
      {"5e-324", Value(5e-324)},
      {"123456789012345678901234567890", Value(1.2345678901234568e29)},
      {"9007199254740993", Value(9007199254740992.0)},
      {R"({"#point": [1, {"#num": "-inf"}]})", Value::point(1, -kInf)},
      {R"({"##": 1, "###a": 2})", Value::record({{"#", 1}, {"##a", 2}})},
  };
  for (auto& [text, v] : cases) {
    SCOPED_TRACE(text);
    Value back = Value::fromJson(text);
    EXPECT_EQ(back.type(), v.type());
    EXPECT_TRUE(back.deepEquals(v));
  }
  // Either tag may come first, so the reader cannot rely on the items being read before the named
  // members; the keys inside #named lose one # too.
  Value a = Value::fromJson(R"({"#list": [1, 2], "#named": {"Sum": 3, "##x": 4}})");
  Value b = Value::fromJson(R"({ "#named" : {"Sum": 3, "##x": 4} , "#list" : [1, 2] })");
  ASSERT_TRUE(a.isList());
  EXPECT_TRUE(a.deepEquals(b));
  EXPECT_EQ(a.size(), 2u);
  EXPECT_EQ(a["Sum"].num(), 3);
  EXPECT_EQ(a["#x"].num(), 4);
  // The writer gives [] for this list, but the tagged form without #named is read as well.
  EXPECT_TRUE(Value::fromJson(R"({"#list": []})").isList());
}

TEST(ValueJson, RefusalsSayWhatIsWrong) {
  // Byte positions count from 0: in [1] x the stray x is byte 4. The 300 open brackets must be
  // refused for their depth, which is reached before the missing end is.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"[1, 2", "unexpected end"},
      {"[1] x", "unexpected text after the value at byte 4"},
      {"[1 2]", "expected , or ] at byte 3"},
      {"01", "at byte 1"},
      {R"("\q")", "bad escape"},
      {R"("\ud800")", "unpaired surrogate"},
      {"\"\xff\"", "UTF-8"},
      {"1e999", "out of range"},
      {R"({"a": 1, "a": 2})", "duplicate key a"},
      {R"({"#foo": 1})", "unknown tag #foo"},
      {R"({"#point": [1]})", "bad #point"},
      {std::string(300, '['), "nested too deeply"},
  };
  for (auto& [text, words] : cases) {
    SCOPED_TRACE(text.substr(0, 40));
    try {
      Value::fromJson(text);
      ADD_FAILURE() << "accepted";
    } catch (const ValueError& e) {
      EXPECT_NE(std::string(e.what()).find(words), std::string::npos) << e.what();
    }
  }
}

TEST(ValueJson, FuzzRandomBytesAndTruncatedSaves) {
  std::mt19937 gen(20240601);
  std::uniform_int_distribution<int> byte(0, 255), len(0, 80);
  const std::string alphabet = "{}[]\":,#0123456789.eE-+ntrufalsxyz\\ \n";
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  for (int i = 0; i < 3000; ++i) {
    std::string s(static_cast<size_t>(len(gen)), '\0');
    bool jsonish = i % 2 == 0;  // half from JSON's own characters, to get past the first byte
    for (char& c : s) c = jsonish ? alphabet[pick(gen)] : static_cast<char>(byte(gen));
    parsesOrRefuses(s);
  }

  const std::string save = pq::fixture::makeSavedGame(40, 6, 4).toJson();
  ASSERT_TRUE(Value::fromJson(save).isRecord());
  // Every strict prefix of a record's text is refused.
  size_t step = std::max<size_t>(1, save.size() / 2500);
  // Each of the first 300 lengths is tried, then at most about 2500 more spread over the rest; a
  // save of 250000 bytes would give steps of 100.
  for (size_t n = 0; n < save.size(); n += (n < 300 ? 1 : step)) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(parsesOrRefuses(save.substr(0, n)));
  }
  // Damaged copies: a few bytes overwritten.
  std::uniform_int_distribution<size_t> at(0, save.size() - 1);
  for (int i = 0; i < 1000; ++i) {
    std::string s = save;
    // The places may coincide and the new byte may equal the old, so a damaged copy can still be
    // valid and either outcome is accepted.
    for (int k = 0; k < 3; ++k) s[at(gen)] = static_cast<char>(byte(gen));
    parsesOrRefuses(s);
  }
}

// The edges where a reader is easiest to get wrong, read by ours and by the
// JSON library's: both must give the expected value, or both refuse.
TEST(ValueJson, EdgesOfTheGrammarReadAsTheLibraryReadsThem) {
  // An empty optional in the table means that both readers must throw.
  const std::optional<Value> refused;
  auto inLists = [](int n, const std::string& inner) { return std::string(n, '[') + inner + std::string(n, ']'); };
  auto wrapped = [](int n, Value v) {
    for (int i = 0; i < n; ++i) v = Value::list({v});
    return v;
  };
  Value named = Value::list();
  named.set("a", 1);
  constexpr double kMax = std::numeric_limits<double>::max();
  struct Case {
    const char* what;
    std::string text;
    std::optional<Value> value;
  };
  // A value may have up to 200 containers around it. A point, a non-finite number or an empty
  // record inside 200 lists therefore passes, but a named member has its own list around it as
  // well and fits within 199. The 64-bit limits matter because a reader may take whole numbers as
  // integers first; 9223372036854775807 must still become the double 2^63.
  const std::vector<Case> cases = {
      // Surrogate pairs, in values and keys.
      {"pair, upper-case hex", R"("\uD83D\uDE00")", Value("\xf0\x9f\x98\x80")},
      {"first pair", R"("\ud800\udc00")", Value("\xf0\x90\x80\x80")},
      {"last pair", R"("\udbff\udfff")", Value("\xf4\x8f\xbf\xbf")},
      {"either side of the surrogates", R"("\ud7ff\ue000")", Value("\xed\x9f\xbf\xee\x80\x80")},
      {"pair in a key", R"({"\ud83d\ude00": 1})", Value::record({{"\xf0\x9f\x98\x80", 1}})},
      {"low half after a pair", R"("\ud83d\ude00\ude00")", refused},
      {"two high halves", R"("\ud800\ud800")", refused},
      {"high half then a bare \\u", R"("\ud83d\u")", refused},
      {"high half then an escaped backslash", R"("\ud83d\\ude00")", refused},
      {"lone low half in a key", R"({"\udc00": 1})", refused},
      // UTF-8 as it stands in the text.
      {"lone continuation byte", "\"\x80\"", refused},
      {"lead byte past U+10FFFF", "\"\xf5\x80\x80\x80\"", refused},
      {"overlong two bytes", "\"\xc1\xbf\"", refused},
      {"overlong three bytes", "\"\xe0\x9f\xbf\"", refused},
      {"overlong four bytes", "\"\xf0\x8f\xbf\xbf\"", refused},
      {"cut short before the quote", "\"\xf0\x9f\x98\"", refused},
      {"bad byte in a key", "{\"\xff\": 1}", refused},
      {"letters outside a string", "\xc3\xa9", refused},
      {"U+FFFF and U+10FFFF", "\"\xef\xbf\xbf\xf4\x8f\xbf\xbf\"", Value("\xef\xbf\xbf\xf4\x8f\xbf\xbf")},
      // Numbers at the limits of a double and of 64-bit whole numbers.
      {"largest double", "1.7976931348623157e308", Value(kMax)},
      {"largest negative double", "-1.7976931348623157e308", Value(-kMax)},
      {"past the largest", "1.8e308", refused},
      {"past the largest in digits", "1" + std::string(400, '0'), refused},
      {"smallest normal", "2.2250738585072014e-308", Value(std::numeric_limits<double>::min())},
      {"smallest subnormal", "4.9406564584124654e-324", Value(std::numeric_limits<double>::denorm_min())},
      {"below the smallest", "1e-400", refused},
      {"below the smallest, negative", "-1e-400", refused},
      {"below the smallest in digits", "0." + std::string(399, '0') + "1", refused},
      {"small in many digits", "0." + std::string(300, '0') + "1", Value(1e-301)},
      {"largest int64", "9223372036854775807", Value(9223372036854775807.0)},
      {"smallest int64", "-9223372036854775808", Value(-9223372036854775808.0)},
      {"below int64", "-9223372036854775809", Value(-9223372036854775808.0)},
      {"largest uint64", "18446744073709551615", Value(18446744073709551615.0)},
      {"past uint64", "18446744073709551616", Value(18446744073709551616.0)},
      {"fraction and exponent", "0.1e1", Value(1)},
      // Depth exactly at the limit, for the tagged forms too.
      {"point at the limit", inLists(200, R"({"#point": [1, 2]})"), wrapped(200, Value::point(1, 2))},
      {"point past the limit", inLists(201, R"({"#point": [1, 2]})"), refused},
      {"non-finite number at the limit", inLists(200, R"({"#num": "inf"})"), wrapped(200, Value(kInf))},
      {"non-finite number past the limit", inLists(201, R"({"#num": "inf"})"), refused},
      {"empty record at the limit", inLists(200, "{}"), wrapped(200, Value::record())},
      {"empty record past the limit", inLists(201, "{}"), refused},
      {"named member at the limit", inLists(199, R"({"#list": [], "#named": {"a": 1}})"), wrapped(199, named)},
      {"named member past the limit", inLists(200, R"({"#list": [], "#named": {"a": 1}})"), refused},
      // Bytes the library reads its own way: a byte order mark, a byte 0.
      {"byte order mark", "\xEF\xBB\xBF{}", refused},
      {"byte 0 after the value", std::string("{}\0", 3), refused},
      {"byte 0 between items", std::string("[1,\0 2]", 7), refused},
      {"byte 0 in a string", std::string("\"a\0b\"", 5), refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const bool library : {false, true}) {
      SCOPED_TRACE(library ? "library reader" : "game reader");
      auto read = [&] { return library ? pq::fixture::fromJsonByLibrary(c.text) : Value::fromJson(c.text); };
      if (!c.value) {
        EXPECT_THROW(read(), ValueError);
        continue;
      }
      Value back;
      ASSERT_NO_THROW(back = read());
      EXPECT_TRUE(back.deepEquals(*c.value)) << back.toJson().substr(0, 80);
    }
  }
}

// Random and damaged texts: both readers accept the same ones, read them to
// the same values, and refuse the rest.
TEST(ValueJson, AgreesWithTheLibraryOnRandomAndDamagedTexts) {
  int accepted = 0;
  // Compares the verdicts before the values; the messages are kept so that a disagreement shows
  // why either side refused. An ASSERT in a lambda leaves the lambda alone, so the caller goes on
  // with the next text.
  auto compare = [&accepted](const std::string& text) {
    std::optional<Value> ours, theirs;
    std::string oursWhy, theirsWhy;
    try {
      ours = Value::fromJson(text);
    } catch (const ValueError& e) {
      oursWhy = e.what();
    }
    try {
      theirs = pq::fixture::fromJsonByLibrary(text);
    } catch (const ValueError& e) {
      theirsWhy = e.what();
    }
    ASSERT_EQ(ours.has_value(), theirs.has_value()) << "ours: " << oursWhy << "; library: " << theirsWhy;
    if (ours) {
      ++accepted;
      EXPECT_TRUE(ours->deepEquals(*theirs));
    }
  };
  std::mt19937 gen(20261229);
  // Gives 0 to n - 1; n must be above zero, which the callers see to.
  auto roll = [&gen](int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); };
  const std::vector<std::string> scalars = {"1", "-0.5e3", "1e-400", "18446744073709551616", "true", "null",
                                            "\"a\"", "\"\\ud83d\\ude00\"", "\"\xc3\xa9\"", "\"\\u00e9\"",
                                            "\"nan\"", "\"\\ud800\""};
  // The order matters: roll(3) picks from the first three, which are plain or escaped keys, and 3
  // + roll(5) from the five that begin with a single #.
  const std::vector<std::string> keys = {"\"a\"", "\"b\"", "\"##k\"", "\"#list\"", "\"#named\"", "\"#num\"",
                                         "\"#point\"", "\"#x\""};
  // Texts grown from the grammar, the tagged forms among them, often right
  // and sometimes wrong in one place.
  std::function<std::string(int)> grow = [&](int depth) -> std::string {
    // Past depth 3 just scalars are grown, so the recursion ends.
    const int kind = depth > 3 ? 0 : roll(6);
    // Joins 0 to 3 parts with commas; the parts may repeat a key, which both readers must refuse.
    auto several = [&](auto one) {
      std::string out;
      for (int n = roll(4), k = 0; k < n; ++k) out += (k ? "," : "") + one();
      return out;
    };
    switch (kind) {
      case 0: return scalars[static_cast<size_t>(roll(static_cast<int>(scalars.size())))];
      case 1: return "[" + several([&] { return grow(depth + 1); }) + "]";
      case 2:
        return "{" + several([&] { return keys[static_cast<size_t>(roll(3))] + ":" + grow(depth + 1); }) + "}";
      // Depth 3 lets a coordinate be a container as well as a scalar, so these points can be
      // malformed.
      case 3: return R"({"#point":[)" + grow(3) + "," + grow(3) + "]}";
      case 4: return R"({"#num":)" + std::string(roll(2) ? R"("-inf")" : R"("nan")") + "}";
      default: {
        // One or two tag keys with anything as their value: #list beside #named may be right,
        // while #x is an unknown tag and #num beside #list is a wrong pair.
        std::string out = "{";
        for (int n = 1 + roll(2), k = 0; k < n; ++k)
          out += (k ? "," : "") + keys[static_cast<size_t>(3 + roll(5))] + ":" + grow(depth + 1);
        return out + "}";
      }
    }
  };
  const std::string noise = "{}[],:\"#\\ 0e-";
  for (int i = 0; i < 4000; ++i) {
    std::string s = grow(0);
    if (i % 3 == 0 && !s.empty()) {
      const size_t at = static_cast<size_t>(roll(static_cast<int>(s.size())));
      if (roll(2))
        s[at] = noise[static_cast<size_t>(roll(static_cast<int>(noise.size())))];
      else
        s.erase(at, 1);
    }
    SCOPED_TRACE(s);
    compare(s);
  }
  std::uniform_int_distribution<int> byte(0, 255);
  // Without this the test could pass with both readers refusing everything. The saves are compared
  // later and are not in the count.
  EXPECT_GT(accepted, 1000) << "the grown texts should often be valid";
  const std::string save = pq::fixture::makeSavedGame(40, 6, 4).toJson();
  compare(save);
  std::uniform_int_distribution<size_t> at(0, save.size() - 1);
  for (int i = 0; i < 500; ++i) {
    std::string s = save;
    for (int k = 0; k < 2; ++k) s[at(gen)] = static_cast<char>(byte(gen));
    SCOPED_TRACE(i);
    compare(s);
  }
}

TEST(ValueJson, FullSavedGameRoundTrips) {
  Value game = pq::fixture::makeSavedGame();
  Value back = Value::fromJson(game.toJson());
  EXPECT_TRUE(back.deepEquals(game));
  EXPECT_EQ(back["tiles"].size(), 2500u);
  EXPECT_EQ(back["tiles"]["Sum"]["Path"].num(), 2500 / 7);
  EXPECT_EQ(back["MISC"]["#tagged"].text(), "kept");
  EXPECT_TRUE(back.clone().deepEquals(game));
}

// Adding an entry must not invalidate a reference into the same container.
TEST(ValueReferences, CopyIntoNewEntryOfSameContainer) {
  pq::Value rec = pq::Value::record();
  for (int i = 0; i < 40; ++i) rec.set("k" + std::to_string(i), pq::Value::list({i, "text"}));
  // The argument refers into rec itself; if the new entry made the storage move before the
  // argument was copied, the reference would dangle.
  rec.set("copy", rec["k0"]);
  EXPECT_EQ(rec["copy"], rec["k0"]);
  pq::Value list = pq::Value::list({pq::Value("first")});
  // Grows the list from 1 entry to 101 while the source is its first entry.
  list.set(100, list[0]);
  EXPECT_EQ(list[100].text(), "first");
}

// ---- Writes say so; reads never change the value --------------------------------

// Indexing a value that is not const still gives the read-only entry.
static_assert(std::is_same_v<decltype(std::declval<Value&>()["key"]), const Value&>);
// Assigning through [] therefore does not compile, and writes have to go through set, slot, push
// and the like. Text and number keys are checked apart, as each may choose its own overload.
static_assert(std::is_same_v<decltype(std::declval<Value&>()[std::string("key")]), const Value&>);
static_assert(std::is_same_v<decltype(std::declval<Value&>()[0]), const Value&>);
static_assert(std::is_same_v<decltype(std::declval<Value&>()[size_t{0}]), const Value&>);

TEST(ValueWrites, SetStoresAndSlotReachesTheEntry) {
  Value rec = Value::record({{"a", 1}, {"b", 2}});
  // set returns the stored entry itself, so a write through the reference, as with 11 below,
  // changes the record.
  Value& stored = rec.set("a", 10);  // replaced in place, order kept
  EXPECT_EQ(&stored, &rec["a"]);
  EXPECT_EQ(rec.keys(), (std::vector<std::string>{"a", "b"}));
  stored = 11;
  EXPECT_EQ(rec["a"].num(), 11);

  Value& fresh = rec.slot("c");  // created as null
  EXPECT_TRUE(rec.has("c"));
  EXPECT_TRUE(fresh.isNull());
  EXPECT_EQ(&rec.slot("b"), &rec["b"]);  // an existing entry is the same one
  // Takes the record past the size where an index is built; references handed out earlier, such as
  // fresh, must still point at their entries.
  for (int i = 0; i < 100; ++i) rec.set("k" + std::to_string(i), i);
  fresh.push(1);  // the entry survived the growth
  EXPECT_EQ(rec["c"].size(), 1u);

  // Nested writes make the records and lists they go through.
  Value game;
  // game starts as null: slot makes it a record and creates the entry as null, and set then turns
  // that entry into a record. push makes a list in the same way.
  game.slot("UNLOCKED_new").set("Icecream", true);
  game.slot("tiles").push(Value::record({{"jenis", 3}}));
  game.slot("tiles").slot(0).set("fr", 2);
  EXPECT_TRUE(game.isRecord());
  EXPECT_TRUE(game["UNLOCKED_new"]["Icecream"].flag());
  EXPECT_EQ(game["tiles"][0]["fr"].num(), 2);

  Value list;
  list.set(2, "third");  // a null value becomes a list, grown with nulls
  EXPECT_EQ(list.size(), 3u);
  EXPECT_TRUE(list[0].isNull());
  // slot past the end grows the list too, here from 3 to 5 with a null at index 3.
  list.slot(4) = 5;
  EXPECT_EQ(list.size(), 5u);
  list.set("Sum", 7);  // a named member of the list
  EXPECT_EQ(list.size(), 5u);
  EXPECT_EQ(list["Sum"].num(), 7);
}

TEST(ValueWrites, RefusedWritesChangeNothing) {
  Value cat = Value::record({{"price", Value::list({100})}});
  cat.freeze();
  Value number = 4;
  Value rec = Value::record({{"a", 1}});
  // Each call must throw before it changes anything; the set past the end, for one, may not first
  // fill the gap with nulls.
  const std::vector<std::pair<const char*, std::function<void()>>> refused = {
      {"set a known key of a frozen record", [&] { cat.set("price", 1); }},
      {"slot an unknown key of a frozen record", [&] { cat.slot("other"); }},
      {"set past the end of a frozen list", [&] { cat.slot("price").set(3, 1); }},
      {"set a key of a number", [&] { number.set("k", 1); }},
      {"set an index of a record", [&] { rec.set(0, 1); }},
      {"set a negative index", [&] { Value().set(-1, 1); }},
  };
  for (auto& [what, op] : refused) {
    SCOPED_TRACE(what);
    EXPECT_THROW(op(), ValueError);
  }
  EXPECT_EQ(cat.toJson(), R"({"price":[100]})");
  EXPECT_EQ(number.num(), 4);
  EXPECT_EQ(rec.toJson(), R"({"a":1})");
}

struct ReadCase {
  const char* name;
  Value start;
  std::function<void(Value&)> read;  // reads through a value that is not const
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ValueReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ValueReads, NeverChangeTheValue) {
  const ReadCase& c = GetParam();
  // Cloned because a plain copy would share its content with the table's own value, and a read
  // that changed it would change the table too.
  Value v = c.start.clone();
  const std::string before = v.toJson();
  const Value::Type type = v.type();
  c.read(v);
  EXPECT_EQ(v.type(), type);
  EXPECT_EQ(v.toJson(), before);
}

// A missing entry of an ordinary value reads as null, null reads as 0 and false, and indexing null
// gives null again, so a chain like objects, Scenery, 0, ob needs no check at each step.
INSTANTIATE_TEST_SUITE_P(
    Table, ValueReads,
    ::testing::Values(
        ReadCase{"missing_key", Value::record({{"a", 1}}), [](Value& v) { EXPECT_TRUE(v["b"].isNull()); }},
        ReadCase{"flag_of_a_missing_record", Value::record({{"UNLOCKED", Value::record()}}),
                 [](Value& v) { EXPECT_FALSE(v["UNLOCKED_new"]["Icecream"].flag()); }},
        ReadCase{"missing_key_of_a_present_record", Value::record({{"UNLOCKED_new", Value::record({{"Gym", true}})}}),
                 [](Value& v) { EXPECT_FALSE(v["UNLOCKED_new"]["Icecream"].flag()); }},
        ReadCase{"key_of_null", Value(), [](Value& v) { EXPECT_EQ(v["Expand"].num(), 0); }},
        ReadCase{"index_of_null", Value(), [](Value& v) { EXPECT_TRUE(v[3].isNull()); }},
        ReadCase{"index_past_the_end", Value::list({1}), [](Value& v) { EXPECT_TRUE(v[size_t{5}].isNull()); }},
        ReadCase{"missing_named_member", Value::list({1}), [](Value& v) { EXPECT_TRUE(v["Sum"].isNull()); }},
        ReadCase{"deep_chain", Value::record({{"objects", Value::record()}}),
                 [](Value& v) { EXPECT_TRUE(v["objects"]["Scenery"][0]["ob"].isNull()); }},
        ReadCase{"has_and_keys", Value::record({{"a", 1}}),
                 [](Value& v) {
                   EXPECT_FALSE(v.has("b"));
                   EXPECT_EQ(v.keys().size(), 1u);
                 }}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });
