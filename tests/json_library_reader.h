// The saved-game reader built on the JSON library's event (SAX) interface,
// with the game's strictness, depth limit, tags and messages. The game keeps
// its own reader, which is more than twice as fast; this one is the
// yardstick: the benchmark compares the two and the tests check that both
// accept and refuse the same texts and read the same values.
#pragma once

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/value.h"

namespace pq::fixture {

// Strict JSON (no trailing text, comments or commas, strings of valid UTF-8,
// paired surrogates only, no duplicate keys), at most kMaxDepth levels deep,
// with the saved form's tags ("#list"/"#named", "#point", "#num", "##" for a
// key that starts with '#'). The events build the values in place; each open
// object, list or tagged form is a frame on a stack.
struct LibraryReader {
  using number_integer_t = std::int64_t;
  using number_unsigned_t = std::uint64_t;
  using number_float_t = double;
  using string_t = std::string;
  using binary_t = nlohmann::json::binary_t;

  enum class Kind : uint8_t {
    Object,    // an object before its first key: a record or a tagged form
    Record,
    List,
    Tagged,    // {"#list": ..., "#named": ...}; key is the tag whose value comes next
    Items,     // the array of "#list"
    Named,     // the object of "#named"
    Num,       // {"#num": ...}
    Point,     // {"#point": ...}
    Coords,    // the array of "#point"
    CoordNum,  // a non-finite coordinate, {"#num": ...}
  };
  struct Frame {
    Kind kind = Kind::Object;
    int depth = 0;  // the level of the value; entries sit one deeper
    Value v;        // the record or list being filled
    std::string key;
    int count = 0;  // coordinates read, or "#num" texts read
    double xy[2] = {0, 0};
    bool haveItems = false, haveNamed = false;
  };

  static constexpr int kMaxDepth = 200;

  std::string_view text;
  std::vector<Frame> stack;
  Value root;

  Value parse() {
    // The library takes a byte 0 for the end and skips a byte order mark;
    // both are refused here as they were before.
    const size_t nul = text.find('\0');
    const std::string_view body = text.substr(0, nul);
    if (body.starts_with("\xEF\xBB\xBF")) syntax("expected a value", 0);
    stack.reserve(16);
    try {
      if (!nlohmann::json::sax_parse(body.begin(), body.end(), this)) syntax("expected a value", 0);
    } catch (const ValueError&) {
      if (nul != std::string_view::npos && stack.size() > 0) syntax("a byte 0", nul);
      throw;
    }
    if (nul != std::string_view::npos) syntax("unexpected text after the value", nul);
    return std::move(root);
  }

  [[noreturn]] void syntax(const std::string& what, size_t at) const {
    if (at >= text.size()) throw ValueError("not valid JSON: unexpected end of text");
    throw ValueError("not valid JSON: " + what + " at byte " + std::to_string(at));
  }
  [[noreturn]] static void bad(const std::string& why) { throw ValueError("not a saved value: " + why); }

  // The library's refusal, told in the game's words. pos counts the bytes
  // read, the one that gave it away included.
  [[noreturn]] bool parse_error(size_t pos, const std::string& token, const nlohmann::detail::exception& ex) {
    const std::string_view what = ex.what();
    auto says = [&](std::string_view w) { return what.find(w) != std::string_view::npos; };
    const size_t tokenStart = token.size() < pos ? pos - token.size() : 0;
    size_t at = pos > 0 ? pos - 1 : 0;
    if (says("unexpected end of input")) at = text.size();
    if (ex.id == 406) syntax("number out of range", tokenStart);
    if (says("ill-formed UTF-8")) syntax("invalid UTF-8 in a string", at);
    if (says("control character")) syntax("control character in a string", at);
    if (says("after backslash")) syntax("bad escape in a string", at);
    if (says("4 hex digits")) syntax("bad \\u escape in a string", at);
    if (says("surrogate")) syntax("unpaired surrogate in a string", at);
    if (says("missing closing quote")) syntax("unterminated string", at);
    if (says("invalid number")) syntax("bad number", at);
    if (says("unexpected number literal") || says("unexpected string literal")) at = tokenStart;
    if (says("expected end of input")) syntax("unexpected text after the value", at);
    if (says("expected ']'")) syntax("expected , or ]", at);
    if (says("expected '}'")) syntax("expected , or }", at);
    if (says("expected ':'")) syntax("expected :", at);
    if (says("expected string literal")) syntax("expected a key", at);
    syntax("expected a value", at);
  }

  // A finished value into the entry, item or root it belongs to.
  void deliver(Value&& v) {
    if (stack.empty()) {
      root = std::move(v);
      return;
    }
    Frame& f = stack.back();
    if (f.kind == Kind::Record || f.kind == Kind::Named)
      f.v.set(f.key, std::move(v));  // a list's set() is a named member
    else
      f.v.push(std::move(v));
  }

  void open(Kind kind, int depth, Value v) {
    Frame& f = stack.emplace_back();
    f.kind = kind;
    f.depth = depth;
    f.v = std::move(v);
  }

  // The level of a value of a record or list, which must be no deeper
  // than the limit.
  static int childDepth(const Frame& f) {
    if (f.depth + 1 > kMaxDepth) bad("nested too deeply");
    return f.depth + 1;
  }
  static bool holdsValues(Kind k) {
    return k == Kind::Record || k == Kind::Named || k == Kind::List || k == Kind::Items;
  }

  static double nonFinite(const Value& v) {
    const std::string& s = v.text();
    if (v.isText()) {
      if (s == "nan") return std::nan("");
      if (s == "inf") return INFINITY;
      if (s == "-inf") return -INFINITY;
    }
    bad("bad #num");
  }

  bool scalar(Value&& v) {
    if (stack.empty() || holdsValues(stack.back().kind)) {
      if (!stack.empty()) childDepth(stack.back());
      deliver(std::move(v));
      return true;
    }
    Frame& f = stack.back();
    switch (f.kind) {
      case Kind::Tagged: bad("bad " + f.key);
      case Kind::Num:
      case Kind::CoordNum:
        f.xy[0] = nonFinite(v);
        ++f.count;
        return true;
      case Kind::Coords:
        if (!v.isNumber() || f.count == 2) bad("bad #point");
        f.xy[f.count++] = v.num();
        return true;
      default: bad("bad #point");
    }
  }

  bool null() { return scalar(Value()); }
  bool boolean(bool b) { return scalar(Value(b)); }
  bool number_integer(number_integer_t n) { return scalar(Value(static_cast<double>(n))); }
  bool number_unsigned(number_unsigned_t n) { return scalar(Value(static_cast<double>(n))); }
  // Read again from its text, so a number a double cannot hold (too small
  // as well as too large) is refused.
  bool number_float(number_float_t, const string_t& s) {
    double d = 0;
    const std::from_chars_result r = std::from_chars(s.data(), s.data() + s.size(), d);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
      throw ValueError("not valid JSON: number out of range: " + s);
    return scalar(Value(d));
  }
  bool string(string_t& s) { return scalar(Value(std::move(s))); }
  bool binary(binary_t&) { bad("binary data"); }

  bool start_object(size_t) {
    if (stack.empty()) {
      open(Kind::Object, 0, Value());
      return true;
    }
    Frame& f = stack.back();
    if (holdsValues(f.kind)) {
      const int depth = childDepth(f);
      open(Kind::Object, depth, Value());
      return true;
    }
    switch (f.kind) {
      case Kind::Tagged:
        if (f.key != "#named") bad("bad " + f.key);
        f.haveNamed = true;
        open(Kind::Named, f.depth, f.v);
        return true;
      case Kind::Coords:
        if (f.count == 2) bad("bad #point");
        open(Kind::CoordNum, f.depth, Value());
        return true;
      case Kind::Num:
      case Kind::CoordNum: bad("bad #num");
      default: bad("bad #point");
    }
  }

  bool start_array(size_t) {
    if (stack.empty()) {
      open(Kind::List, 0, Value::list());
      return true;
    }
    Frame& f = stack.back();
    if (holdsValues(f.kind)) {
      const int depth = childDepth(f);
      open(Kind::List, depth, Value::list());
      return true;
    }
    switch (f.kind) {
      case Kind::Tagged:
        if (f.key != "#list") bad("bad " + f.key);
        f.haveItems = true;
        open(Kind::Items, f.depth, f.v);
        return true;
      case Kind::Point: open(Kind::Coords, f.depth, Value()); return true;
      case Kind::Num:
      case Kind::CoordNum: bad("bad #num");
      default: bad("bad #point");
    }
  }

  bool key(string_t& k) {
    Frame& f = stack.back();
    const bool tag = !k.empty() && k[0] == '#' && (k.size() < 2 || k[1] != '#');
    switch (f.kind) {
      case Kind::Object:
        if (tag) {
          if (k == "#list" || k == "#named") {
            f.kind = Kind::Tagged;
            f.v = Value::list();
            return key(k);
          }
          if (k == "#num")
            f.kind = Kind::Num;
          else if (k == "#point")
            f.kind = Kind::Point;
          else
            bad("unknown tag " + k);
          return true;
        }
        f.kind = Kind::Record;
        f.v = Value::record();
        [[fallthrough]];
      case Kind::Record:
      case Kind::Named: {
        if (tag) bad("unknown tag " + k);
        if (!k.empty() && k[0] == '#') k.erase(0, 1);
        if (f.v.has(k)) bad("duplicate key " + k);
        f.key = std::move(k);
        return true;
      }
      case Kind::Tagged:
        if (!((k == "#list" && !f.haveItems) || (k == "#named" && !f.haveNamed))) bad("bad #list");
        f.key = std::move(k);
        return true;
      case Kind::Num: bad("bad #num");
      case Kind::CoordNum:
        if (k != "#num" || f.count > 0) bad("bad #point");
        return true;
      default: bad("bad #point");
    }
  }

  // Closes the top frame and hands its value on.
  void close(Value v) {
    stack.pop_back();
    deliver(std::move(v));
  }

  bool end_object() {
    Frame& f = stack.back();
    switch (f.kind) {
      case Kind::Object: close(Value::record()); break;
      case Kind::Record: close(std::move(f.v)); break;
      case Kind::Tagged:
        if (!f.haveItems) bad("unknown tag #named");
        close(std::move(f.v));
        break;
      case Kind::Num: close(Value(f.xy[0])); break;
      case Kind::Point: close(Value::point(f.xy[0], f.xy[1])); break;
      case Kind::CoordNum: {
        if (f.count == 0) bad("bad #point");
        const double d = f.xy[0];
        stack.pop_back();
        Frame& coords = stack.back();
        coords.xy[coords.count++] = d;
        break;
      }
      default: stack.pop_back();  // the named members are in their list already
    }
    return true;
  }

  bool end_array() {
    Frame& f = stack.back();
    if (f.kind == Kind::List) {
      close(std::move(f.v));
    } else if (f.kind == Kind::Coords) {
      if (f.count != 2) bad("bad #point");
      const double x = f.xy[0], y = f.xy[1];
      stack.pop_back();
      Frame& point = stack.back();
      point.xy[0] = x;
      point.xy[1] = y;
    } else {
      stack.pop_back();
    }
    return true;
  }
};

inline Value fromJsonByLibrary(std::string_view text) {
  LibraryReader reader{text, {}, {}};
  return reader.parse();
}

}  // namespace pq::fixture
