/*
 * Holds values that are null, a flag, a number, text, a point, a record, a list or a link to a
 * live object, and turns them into JSON and back. Records and lists sit behind shared pointers: ==
 * compares them by identity, deepEquals() by content, and clone() builds separate ones. A list can
 * carry named members in a record of its own, so the key methods work on both. Freezing a
 * container makes its edits throw, and also reads of keys or indexes it lacks. JsonWriter and
 * ValueCodec share the tags, the depth limit and the UTF-8 check, so each has to change with the
 * other.
 */
#include "platform/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <system_error>
#include <vector>

namespace pq {

namespace {
// Reads that find nothing return references to these, so they have to outlive any call.
const Value kNull;
const std::string kEmpty;
const Value::Items kNoItems;
const Value::Entries kNoEntries;
constexpr size_t kIndexFrom = 12;  // records this big keep a hash index
}  // namespace

// A record's entries in insertion order. Records past a dozen entries also
// keep an open-addressing table of entry positions (position + 1, 0 = free),
// at most half full, so lookups stay quick without a node per key.
struct RecordData {
  Value::Entries entries;
  std::vector<uint32_t> slots;
  bool frozen = false;

  static size_t hashOf(std::string_view key) { return std::hash<std::string_view>{}(key); }

  const Value* find(const std::string& key) const {
    // Without a table the entries are scanned in order, which is the case for small records.
    if (slots.empty()) {
      for (auto& e : entries)
        if (e.first == key) return &e.second;
      return nullptr;
    }
    const size_t mask = slots.size() - 1;
    // The mask works because the table size is a power of two. A missing key ends at the first
    // free slot, and there is always one because the table is at most half full.
    for (size_t i = hashOf(key) & mask; slots[i] != 0; i = (i + 1) & mask) {
      auto& e = entries[slots[i] - 1];
      if (e.first == key) return &e.second;
    }
    return nullptr;
  }
  Value* find(const std::string& key) {
    return const_cast<Value*>(static_cast<const RecordData*>(this)->find(key));
  }
  // The key must not be in the record yet: nothing here looks for it, and find() would go on
  // returning only one of the two. Callers run find() first.
  Value& add(std::string key, Value v) {
    entries.emplace_back(std::move(key), std::move(v));
    // With no table this holds on each add, but one is built only at the 12th entry, with 64
    // slots. Entries up to the 32nd are then placed singly; the 33rd makes 66 > 64 and rebuilds
    // with 256.
    if (entries.size() * 2 > slots.size()) {
      if (entries.size() >= kIndexFrom) reindex();
    } else {
      place(entries.size() - 1);
    }
    return entries.back().second;
  }
  void erase(const std::string& key) {
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].first == key) {
        entries.erase(entries.begin() + static_cast<long>(i));
        // Every entry behind the erased one has moved down by one, so the stored positions are
        // stale and the table is made anew, or dropped below a dozen entries.
        reindex();
        return;
      }
    }
  }
  // Rebuilds the table for the current entries (none below a dozen).
  void reindex() {
    slots.clear();
    if (entries.size() < kIndexFrom) return;
    size_t n = 32;
    while (n < entries.size() * 4) n *= 2;  // room to grow to twice the size
    slots.assign(n, 0);
    for (size_t i = 0; i < entries.size(); ++i) place(i);
  }
  // Needs a table with at least one free slot, or the probing would not end; add() and reindex()
  // make sure of that before they call it.
  void place(size_t pos) {
    const size_t mask = slots.size() - 1;
    size_t i = hashOf(entries[pos].first) & mask;
    while (slots[i] != 0) i = (i + 1) & mask;
    slots[i] = static_cast<uint32_t>(pos + 1);
  }
};

namespace {
// Stand for the named members of a list that has none. The frozen one makes operator[] throw on an
// unknown key, the other makes it return null.
const RecordData kNoNamed;
const RecordData kNoNamedFrozen{{}, {}, true};
}  // namespace

struct ListData {
  Value::Items items;
  // Named members beside the numbered entries, made when the first one is
  // added: most lists have none.
  std::unique_ptr<RecordData> named;
  bool frozen = false;

  RecordData& namedData() {
    if (!named) {
      named = std::make_unique<RecordData>();
      // A frozen list must refuse new named members too, so a record made this late takes over the
      // flag.
      named->frozen = frozen;
    }
    return *named;
  }
  const RecordData& namedView() const { return named ? *named : frozen ? kNoNamedFrozen : kNoNamed; }
};

Linkable::Linkable() : token_(std::make_shared<Linkable*>(this)) {}
// A copy is another object and gets a token of its own; links to the source stay with the source.
Linkable::Linkable(const Linkable&) : token_(std::make_shared<Linkable*>(this)) {}
// Whoever still holds the token after this reads null from it, not the address of a dead object.
Linkable::~Linkable() { *token_ = nullptr; }

// Wraps modulo 2^32 after dropping the fraction, and gives 0 for NaN and infinities. 4294967295
// becomes -1, and 2147483648 becomes -2147483648.
int32_t toInt32(double v) {
  if (!std::isfinite(v)) return 0;
  double t = std::trunc(v);
  double m = std::fmod(t, 4294967296.0);
  // fmod keeps the sign of its input, so -1 is moved up to 4294967295 here; casting a negative
  // double to an unsigned type would be undefined.
  if (m < 0) m += 4294967296.0;
  uint32_t u = static_cast<uint32_t>(m);
  return static_cast<int32_t>(u);
}

uint32_t toUint32(double v) { return static_cast<uint32_t>(toInt32(v)); }

Value::Value(Value&& o) noexcept
    : type_(o.type_),
      num_(o.num_),
      y_(o.y_),
      text_(std::move(o.text_)),
      rec_(std::move(o.rec_)),
      list_(std::move(o.list_)),
      link_(std::move(o.link_)) {
  // The pointers have been moved out, so the source has to become Null: left as a Record, its next
  // access would go through an empty rec_.
  o.type_ = Type::Null;
  o.num_ = 0;
  o.y_ = 0;
}

// The source may be owned by this value's own record or list (v = v[0]):
// take it out first, then let go of the old content.
Value& Value::operator=(Value&& o) noexcept {
  if (this == &o) return *this;
  Value keep(std::move(o));
  // After the swaps keep owns the old content and releases it on return, when this value is
  // already complete.
  std::swap(type_, keep.type_);
  std::swap(num_, keep.num_);
  std::swap(y_, keep.y_);
  text_.swap(keep.text_);
  rec_.swap(keep.rec_);
  list_.swap(keep.list_);
  link_.swap(keep.link_);
  return *this;
}

Value& Value::operator=(const Value& o) {
  // The copy is finished before anything old is released, so assigning a value its own item works
  // here as well.
  if (this != &o) *this = Value(o);
  return *this;
}

// s must not be null, since a std::string is built from it directly.
Value::Value(const char* s) : type_(Type::Text), text_(std::make_shared<const std::string>(s)) {}
Value::Value(std::string s)
    : type_(Type::Text), text_(std::make_shared<const std::string>(std::move(s))) {}

Value Value::point(double x, double y) {
  Value v;
  v.type_ = Type::Point;
  // A point shares num_ with numbers and flags and keeps its x there, which is why num() checks
  // the type before it reads.
  v.num_ = x;
  v.y_ = y;
  return v;
}

Value Value::record() {
  Value v;
  v.type_ = Type::Record;
  v.rec_ = std::make_shared<RecordData>();
  return v;
}

Value Value::record(std::initializer_list<Entry> entries) {
  Value v = record();
  // A key given twice keeps its first position and takes the later value.
  for (auto& e : entries) v.set(e.first, e.second);
  return v;
}

Value Value::list() {
  Value v;
  v.type_ = Type::List;
  v.list_ = std::make_shared<ListData>();
  return v;
}

Value Value::list(std::initializer_list<Value> items) {
  Value v = list();
  v.list_->items.assign(items.begin(), items.end());
  return v;
}

Value Value::link(const Linkable* obj) {
  Value v;
  if (!obj) return v;
  v.type_ = Type::Link;
  v.link_ = obj->linkToken();
  return v;
}

// A link whose object is gone counts as null, but its type stays Link, so indexing it throws where
// a real Null would give null.
bool Value::isNull() const {
  if (type_ == Type::Null) return true;
  if (type_ == Type::Link) return linked() == nullptr;
  return false;
}

double Value::num() const {
  if (type_ == Type::Number || type_ == Type::Flag) return num_;
  return 0;
}

// NaN and empty text are false. Points, records and lists are true even when they hold nothing.
bool Value::flag() const {
  switch (type_) {
    case Type::Null: return false;
    case Type::Flag: return num_ != 0;
    case Type::Number: return num_ != 0 && !std::isnan(num_);
    case Type::Text: return !text_->empty();
    case Type::Link: return linked() != nullptr;
    default: return true;
  }
}

const std::string& Value::text() const { return type_ == Type::Text ? *text_ : kEmpty; }

std::string Value::str() const {
  switch (type_) {
    case Type::Text: return *text_;
    case Type::Flag: return num_ != 0 ? "true" : "false";
    case Type::Number: {
      if (std::isnan(num_)) return "NaN";
      if (std::isinf(num_)) return num_ > 0 ? "Infinity" : "-Infinity";
      // Below 1e15 whole numbers print as integers, and 1e15 itself comes out as 1e+15. The 15
      // digits used otherwise hide rounding noise, so 0.1 + 0.2 prints as 0.3; number() in
      // JsonWriter keeps the exact value instead.
      if (num_ == std::trunc(num_) && std::fabs(num_) < 1e15) {
        return std::to_string(static_cast<long long>(num_));
      }
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.15g", num_);
      return buf;
    }
    case Type::Null: return "null";
    case Type::Point: return "(x=" + Value(num_).str() + ", y=" + Value(y_).str() + ")";
    default: return "[object]";
  }
}

double Value::x() const { return type_ == Type::Point ? num_ : 0; }
double Value::y() const { return type_ == Type::Point ? y_ : 0; }

Linkable* Value::linked() const {
  // The token can be alive while the object is not, so there are two ways to end up with null: a
  // failed lock, or a token already cleared by the destructor.
  if (type_ != Type::Link) return nullptr;
  auto t = link_.lock();
  return t ? *t : nullptr;
}

// The way to the writable entries: a Null turns into a record if create is set, a list answers
// with its named members, and other types throw.
RecordData& Value::recordData(bool create) {
  if (type_ == Type::Null && create) {
    type_ = Type::Record;
    rec_ = std::make_shared<RecordData>();
  }
  if (type_ == Type::Record) return *rec_;
  if (type_ == Type::List) return list_->namedData();
  throw ValueError("value is not a record");
}

const RecordData* Value::recordDataConst() const {
  if (type_ == Type::Record) return rec_.get();
  if (type_ == Type::List) return &list_->namedView();
  return nullptr;
}

const Value& Value::operator[](const std::string& key) const {
  const RecordData* r = recordDataConst();
  if (!r) {
    // Null reads as null under any key, so a chain such as v["a"]["b"] gives null when "a" is
    // missing from an unfrozen record.
    if (type_ == Type::Null) return kNull;
    throw ValueError("value is not a record (key \"" + key + "\")");
  }
  if (const Value* v = r->find(key)) return *v;
  if (r->frozen) throw ValueError("unknown key \"" + key + "\"");
  return kNull;
}

Value& Value::slot(const std::string& key) {
  RecordData& r = recordData(true);
  if (Value* v = r.find(key)) return *v;
  if (r.frozen) throw ValueError("unknown key \"" + key + "\"");
  return r.add(key, Value());
}

// v is taken by value, so an entry of this same record can be passed even if adding the key moves
// the entries.
Value& Value::set(const std::string& key, Value v) {
  Value& e = slot(key);
  // slot() turns away only new keys of a frozen container; replacing the value of an existing key
  // is refused here.
  if (frozen()) throw ValueError("write into a frozen value");
  e = std::move(v);
  return e;
}

// The strict read: a missing key throws whether or not the container is frozen, and so does a Null
// value.
const Value& Value::at(const std::string& key) const {
  const RecordData* r = recordDataConst();
  if (!r) throw ValueError("value is not a record (key \"" + key + "\")");
  if (const Value* v = r->find(key)) return *v;
  throw ValueError("unknown key \"" + key + "\"");
}

bool Value::has(const std::string& key) const {
  const RecordData* r = recordDataConst();
  return r && r->find(key) != nullptr;
}

// Does nothing for plain values and missing keys. On a list it removes a named member; items go
// through removeAt().
void Value::erase(const std::string& key) {
  if (!isContainer()) return;
  RecordData& r = recordData(false);
  if (r.frozen) throw ValueError("write into a frozen value");
  r.erase(key);
}

std::vector<std::string> Value::keys() const {
  std::vector<std::string> out;
  if (const RecordData* r = recordDataConst())
    for (auto& e : r->entries) out.push_back(e.first);
  return out;
}

const Value::Entries& Value::entries() const {
  const RecordData* r = recordDataConst();
  return r ? r->entries : kNoEntries;
}

namespace {
[[noreturn]] void notList() { throw ValueError("value is not a list"); }
}  // namespace

// Writing past the end fills the gap with nulls: index 5 in a list of two makes it six long. A
// Null becomes a list first.
Value& Value::slot(int index) {
  if (type_ == Type::Null) *this = list();
  if (type_ != Type::List) notList();
  if (index < 0) throw ValueError("negative list index");
  auto& items = list_->items;
  if (static_cast<size_t>(index) >= items.size()) {
    if (list_->frozen) throw ValueError("list index out of range");
    items.resize(static_cast<size_t>(index) + 1);
  }
  return items[static_cast<size_t>(index)];
}

Value& Value::set(int index, Value v) {
  Value& e = slot(index);
  if (frozen()) throw ValueError("write into a frozen value");
  e = std::move(v);
  return e;
}

const Value& Value::operator[](int index) const {
  if (type_ == Type::Null) return kNull;
  if (type_ != Type::List) notList();
  // A negative index reads as null here when the list is not frozen, while slot() throws for it.
  if (index < 0 || static_cast<size_t>(index) >= list_->items.size()) {
    if (list_->frozen) throw ValueError("list index " + std::to_string(index) + " out of range");
    return kNull;
  }
  return list_->items[static_cast<size_t>(index)];
}

// Counts only the items of a list; its named members show up in keys() and entries().
size_t Value::size() const {
  if (type_ == Type::List) return list_->items.size();
  if (type_ == Type::Record) return rec_->entries.size();
  return 0;
}

namespace {
Value::Items& mutableItems(Value& v, const std::shared_ptr<ListData>& data, bool frozenCheck) {
  (void)v;
  // push(), pop(), insert() and the other list edits fetch their items here, so a frozen list
  // throws before it has changed.
  if (frozenCheck && data->frozen) throw ValueError("write into a frozen value");
  return data->items;
}
}  // namespace

void Value::push(Value v) {
  if (type_ == Type::Null) *this = list();
  if (type_ != Type::List) notList();
  mutableItems(*this, list_, true).push_back(std::move(v));
}

Value Value::pop() {
  if (type_ != Type::List) notList();
  auto& items = mutableItems(*this, list_, true);
  // Taking from an empty list gives null and is not an error; shift() does the same.
  if (items.empty()) return Value();
  Value v = std::move(items.back());
  items.pop_back();
  return v;
}

Value Value::shift() {
  if (type_ != Type::List) notList();
  auto& items = mutableItems(*this, list_, true);
  if (items.empty()) return Value();
  Value v = std::move(items.front());
  items.erase(items.begin());
  return v;
}

void Value::unshift(Value v) { insert(0, std::move(v)); }

void Value::insert(int index, Value v) {
  if (type_ == Type::Null) *this = list();
  if (type_ != Type::List) notList();
  auto& items = mutableItems(*this, list_, true);
  // Out-of-range positions are pulled in: in a list of four, -3 inserts at the front and 10
  // appends. removeAt() ignores such an index instead.
  size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), items.size());
  items.insert(items.begin() + static_cast<long>(at), std::move(v));
}

void Value::removeAt(int index) {
  if (type_ != Type::List) notList();
  auto& items = mutableItems(*this, list_, true);
  if (index < 0 || static_cast<size_t>(index) >= items.size()) return;
  items.erase(items.begin() + index);
}

void Value::clear() {
  if (type_ == Type::List) {
    // Empties the items only; named members of the list stay.
    mutableItems(*this, list_, true).clear();
  } else if (type_ == Type::Record) {
    if (rec_->frozen) throw ValueError("write into a frozen value");
    rec_->entries.clear();
    // The table has to go with the entries, or find() would follow its positions into an empty
    // container.
    rec_->slots.clear();
  }
}

void Value::resize(size_t n) {
  if (type_ == Type::Null) *this = list();
  if (type_ != Type::List) notList();
  mutableItems(*this, list_, true).resize(n);
}

const Value::Items& Value::items() const { return type_ == Type::List ? list_->items : kNoItems; }

namespace {
Value::Items& noItems() {
  static Value::Items none;  // stays empty: nothing can be added through an end iterator
  return none;
}
}  // namespace

Value::Items::iterator Value::begin() {
  // begin() and end() must come from the same container, so both use noItems() for a value that is
  // not a list.
  if (type_ != Type::List) return noItems().begin();
  return list_->items.begin();
}
Value::Items::iterator Value::end() {
  if (type_ != Type::List) return noItems().end();
  return list_->items.end();
}
Value::Items::const_iterator Value::begin() const { return items().begin(); }
Value::Items::const_iterator Value::end() const { return items().end(); }

// Compares with ==, so a record or list is found only if it is the same one, and NaN is not found.
// Gives -1 for values that are not lists.
int Value::indexOf(const Value& v) const {
  const auto& it = items();
  for (size_t i = 0; i < it.size(); ++i)
    if (it[i] == v) return static_cast<int>(i);
  return -1;
}

namespace {
// The entries sit at the same positions, so the table is copied as it is.
void cloneRecord(const RecordData& from, RecordData& to) {
  for (auto& e : from.entries) to.entries.emplace_back(e.first, e.second.clone());
  to.slots = from.slots;
}
}  // namespace

// The copy can be written to even when the source is frozen. A link still refers to the same
// object, and a container that appears twice in the tree becomes two. The recursion has no depth
// limit, so a container must not hold itself.
Value Value::clone() const {
  if (type_ == Type::Record) {
    Value v = record();
    cloneRecord(*rec_, *v.rec_);
    return v;
  }
  if (type_ == Type::List) {
    Value v = list();
    for (auto& item : list_->items) v.list_->items.push_back(item.clone());
    if (list_->named && !list_->named->entries.empty()) cloneRecord(*list_->named, v.list_->namedData());
    return v;
  }
  return *this;
}

// Goes through the whole tree and sets the flag on the shared data, so other values that hold the
// same containers see them frozen too.
void Value::freeze() {
  if (type_ == Type::Record) {
    rec_->frozen = true;
    for (auto& e : rec_->entries) e.second.freeze();
  } else if (type_ == Type::List) {
    list_->frozen = true;
    for (auto& item : list_->items) item.freeze();
    if (list_->named) {
      list_->named->frozen = true;
      for (auto& e : list_->named->entries) e.second.freeze();
    }
  }
}

bool Value::frozen() const {
  if (type_ == Type::Record) return rec_->frozen;
  if (type_ == Type::List) return list_->frozen;
  return false;
}

bool Value::operator==(const Value& o) const {
  if (type_ != o.type_) {
    // Different types are equal only when both count as null, such as a Null and a link to a dead
    // object. A true flag and the number 1 differ.
    return isNull() && o.isNull();
  }
  switch (type_) {
    case Type::Null: return true;
    case Type::Flag:
    case Type::Number: return num_ == o.num_;
    case Type::Text: return *text_ == *o.text_;
    case Type::Point: return num_ == o.num_ && y_ == o.y_;
    // Containers are equal only when they are the same one; use deepEquals() to compare what they
    // hold.
    case Type::Record: return rec_ == o.rec_;
    case Type::List: return list_ == o.list_;
    case Type::Link: return linked() == o.linked();
  }
  return false;
}

namespace {
bool recordsEqual(const RecordData& a, const RecordData& b) {
  if (a.entries.size() != b.entries.size()) return false;
  for (size_t i = 0; i < a.entries.size(); ++i) {
    // Order matters: the same keys and values added in a different order are not equal.
    if (a.entries[i].first != b.entries[i].first) return false;
    if (!a.entries[i].second.deepEquals(b.entries[i].second)) return false;
  }
  return true;
}
}  // namespace

bool Value::deepEquals(const Value& o) const {
  // Stricter than == on types: a dead link and a Null differ here.
  if (type_ != o.type_) return false;
  if (type_ == Type::Record) return recordsEqual(*rec_, *o.rec_);
  if (type_ == Type::List) {
    if (list_->items.size() != o.list_->items.size()) return false;
    for (size_t i = 0; i < list_->items.size(); ++i)
      if (!list_->items[i].deepEquals(o.list_->items[i])) return false;
    return recordsEqual(list_->namedView(), o.list_->namedView());
  }
  // NaN matches NaN, unlike in ==, so a value containing one can equal its own clone.
  auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
  if (type_ == Type::Number) return same(num_, o.num_);
  if (type_ == Type::Point) return same(num_, o.num_) && same(y_, o.y_);
  return *this == o;
}

// Tells whether two values share one container; null for types that have none.
const void* Value::identity() const {
  if (type_ == Type::Record) return rec_.get();
  if (type_ == Type::List) return list_.get();
  return nullptr;
}

// ---- JSON -------------------------------------------------------------------
//
// Records are objects in insertion order; lists are arrays, or
// {"#list": [...], "#named": {...}} when they carry named members; points are
// {"#point": [x, y]}; non-finite numbers (point coordinates too) are
// {"#num": "nan" | "inf" | "-inf"}. A record key that starts with '#' is
// written with one more '#' in front, so only a tag starts with a single '#'.

namespace {

// The outermost value is at depth 0, so depth 200 is still accepted and 201 throws, in writing as
// in reading.
constexpr int kMaxDepth = 200;

// The well-formed UTF-8 sequence that starts at p (ok), or the ill-formed
// bytes there that one U+FFFD stands for (not ok).
struct Utf8Step {
  size_t len;
  bool ok;
};

// Needs p < end. The lead byte sets how many bytes follow and narrows the range of the second one;
// C0, C1 and anything from F5 up cannot start a sequence.
Utf8Step utf8Step(const unsigned char* p, const unsigned char* end) {
  const unsigned c = p[0];
  if (c < 0x80) return {1, true};
  size_t need;
  unsigned lo = 0x80, hi = 0xBF;  // the range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    need = 1;
  } else if (c == 0xE0) {
    need = 2;
    lo = 0xA0;  // no overlong forms
  } else if (c == 0xED) {
    need = 2;
    hi = 0x9F;  // no surrogates
  } else if (c >= 0xE1 && c <= 0xEF) {
    need = 2;
  } else if (c == 0xF0) {
    need = 3;
    // A lower second byte would be an overlong form of a code point below U+10000.
    lo = 0x90;
  } else if (c >= 0xF1 && c <= 0xF3) {
    need = 3;
  } else if (c == 0xF4) {
    need = 3;
    hi = 0x8F;  // nothing past U+10FFFF
  } else {
    return {1, false};
  }
  const size_t left = static_cast<size_t>(end - p);
  for (size_t i = 1; i <= need; ++i) {
    // On failure the length covers the bytes that were still fitting, so one replacement stands
    // for them together. E2 82 41 gives length 2, and the 41 is then read on its own.
    if (i >= left || p[i] < lo || p[i] > hi) return {i, false};
    // Only the second byte has a special range; the rest take any continuation byte.
    lo = 0x80;
    hi = 0xBF;
  }
  return {need + 1, true};
}

// Bytes a string can hold as they are.
inline bool plainByte(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// cp must not be a surrogate, which escape() sees to. U+20AC takes the three-byte branch and
// becomes E2 82 AC.
void appendUtf8(std::string& s, uint32_t cp) {
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Writes a value tree as JSON text, compact or indented by one space a level.
class JsonWriter {
 public:
  explicit JsonWriter(bool pretty) : pretty_(pretty) { out_.resize(1024); }
  // Ends the writer: out_ is longer than the text while writing, so it is cut to len_ and moved
  // out.
  std::string take() {
    out_.resize(len_);
    return std::move(out_);
  }

  // Levels are counted as the reader counts them: deeper than it reads is
  // refused here, and so is a container that holds itself.
  void value(const Value& v, int depth = 0) {
    if (depth > kMaxDepth) throw ValueError("a value nested too deeply cannot be serialised");
    switch (v.type()) {
      case Value::Type::Null: put("null"); return;
      case Value::Type::Flag: put(v.flag() ? "true" : "false"); return;
      case Value::Type::Number: number(v.num()); return;
      case Value::Type::Text: text(v.text()); return;
      case Value::Type::Point:
        open('{');
        member(true, "#point");
        open('[');
        item(true);
        number(v.x());
        item(false);
        number(v.y());
        close(']', false);
        close('}', false);
        return;
      case Value::Type::Record: record(v.entries(), depth); return;
      case Value::Type::List:
        if (v.entries().empty()) {
          list(v.items(), depth);
          return;
        }
        open('{');
        member(true, "#list");
        // The wrapping object does not count as a level, here or in listWithNamed(), so a list may
        // sit equally deep with named members and without.
        list(v.items(), depth);
        member(false, "#named");
        record(v.entries(), depth);
        close('}', false);
        return;
      case Value::Type::Link:
        // Only a link to a living object is refused; a dead one is written as null and reads back
        // as a plain Null.
        if (v.linked()) throw ValueError("a live object link cannot be serialised");
        put("null");
        return;
    }
  }

 private:
  void newline() {
    const size_t n = static_cast<size_t>(level_);
    char* at = room(n + 1);
    at[0] = '\n';
    std::memset(at + 1, ' ', n);
  }
  void open(char c) {
    put(c);
    ++level_;
  }
  void close(char c, bool empty) {
    // The level drops before the line break, so the bracket lines up with the line that opened it.
    // Empty containers stay on one line.
    --level_;
    if (pretty_ && !empty) newline();
    put(c);
  }
  // Starts an item of an open array or object.
  void item(bool first) {
    if (!first) put(',');
    if (pretty_) newline();
  }
  // Starts a member of an open object: its key and the colon. True when
  // bytes of the key had to be replaced.
  bool member(bool first, std::string_view key, bool extraHash = false) {
    item(first);
    bool replaced = text(key, extraHash);
    put(pretty_ ? ": " : ":");
    return replaced;
  }

  void record(const Value::Entries& entries, int depth) {
    open('{');
    bool first = true;
    for (const auto& [key, v] : entries) {
      // A key "#num" goes out as "##num", so the reader takes it for a record key and not for a
      // tag. The search for a twin walks all entries, so it runs only for keys that had bytes
      // replaced.
      if (member(first, key, !key.empty() && key[0] == '#')) refuseTwin(entries, key);
      value(v, depth + 1);
      first = false;
    }
    close('}', entries.empty());
  }

  // A key whose bad bytes were replaced must not come out the same as
  // another key of the record: the text would not read back.
  static void refuseTwin(const Value::Entries& entries, const std::string& key) {
    const std::string written = repaired(key);
    for (const auto& e : entries)
      if (e.first != key && repaired(e.first) == written)
        throw ValueError("two keys of a record are the same once their bytes that are not UTF-8 are replaced");
  }
  static std::string repaired(std::string_view s) {
    std::string out;
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p < end) {
      Utf8Step step = utf8Step(p, end);
      if (step.ok)
        out.append(reinterpret_cast<const char*>(p), step.len);
      else
        out += "\xEF\xBF\xBD";
      p += step.len;
    }
    return out;
  }

  void list(const Value::Items& items, int depth) {
    open('[');
    bool first = true;
    for (const Value& v : items) {
      item(first);
      value(v, depth + 1);
      first = false;
    }
    close(']', items.empty());
  }

  // Whole numbers short of 9e15 as integers, others in the shortest form
  // that reads back as the same double.
  void number(double d) {
    if (!std::isfinite(d)) {
      open('{');
      member(true, "#num");
      put(std::isnan(d) ? "\"nan\"" : d > 0 ? "\"inf\"" : "\"-inf\"");
      close('}', false);
      return;
    }
    char buf[32];
    // Whole doubles below 9e15 lie under 2^53, so the cast to int64_t loses nothing. The longest
    // double in shortest form has 24 characters and fits buf.
    std::to_chars_result r = (d == std::trunc(d) && std::fabs(d) < 9e15)
                                 ? std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(d))
                                 : std::to_chars(buf, buf + sizeof buf, d);
    put(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
  }

  // A JSON string; bytes that are not UTF-8 become U+FFFD (and it says so).
  bool text(std::string_view s, bool extraHash = false) {
    bool replaced = false;
    static const char kHex[] = "0123456789abcdef";
    put('"');
    if (extraHash) put('#');
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p < end) {
      // Runs of plain bytes are copied in one go; the code below handles the single byte or
      // sequence that stopped the run.
      const auto* run = p;
      while (p < end && plainByte(*p)) ++p;
      put(std::string_view(reinterpret_cast<const char*>(run), static_cast<size_t>(p - run)));
      if (p == end) break;
      const unsigned char c = *p;
      if (c >= 0x80) {
        Utf8Step step = utf8Step(p, end);
        if (step.ok) {
          put(std::string_view(reinterpret_cast<const char*>(p), step.len));
        } else {
          put("\xEF\xBF\xBD");
          replaced = true;
        }
        p += step.len;
        continue;
      }
      ++p;
      switch (c) {
        case '"': put("\\\""); break;
        case '\\': put("\\\\"); break;
        case '\b': put("\\b"); break;
        case '\f': put("\\f"); break;
        case '\n': put("\\n"); break;
        case '\r': put("\\r"); break;
        case '\t': put("\\t"); break;
        default:
          put("\\u00");
          put(kHex[c >> 4]);
          put(kHex[c & 0xF]);
      }
    }
    put('"');
    return replaced;
  }

  // Room for n more bytes at the end of the text.
  char* room(size_t n) {
    if (len_ + n > out_.size()) grow(n);
    char* at = out_.data() + len_;
    len_ += n;
    return at;
  }
  // Doubling keeps the copying down over many small appends; the other bound covers one append
  // larger than that.
  [[gnu::noinline]] void grow(size_t n) { out_.resize(std::max(out_.size() * 2, len_ + n)); }
  void put(char c) { *room(1) = c; }
  void put(std::string_view s) { std::memcpy(room(s.size()), s.data(), s.size()); }

  std::string out_;  // the text so far is its first len_ bytes
  size_t len_ = 0;
  bool pretty_;
  int level_ = 0;
};

}  // namespace

// Reads JSON text straight into values: strict JSON (no trailing text,
// comments or commas, strings of valid UTF-8, paired surrogates only, no
// duplicate keys), at most kMaxDepth levels deep, with the tags above.
struct ValueCodec {
  const char* begin;
  const char* p;
  const char* end;

  Value parse() {
    Value v = value(0);
    skipSpace();
    if (p != end) syntax("unexpected text after the value");
    return v;
  }

  [[noreturn]] void syntax(const std::string& what) const {
    // Errors are reported at p, so callers leave it on the offending byte; at the end of the input
    // the message says that instead of what was expected.
    if (p >= end) throw ValueError("not valid JSON: unexpected end of text");
    throw ValueError("not valid JSON: " + what + " at byte " + std::to_string(p - begin));
  }
  // For text that may be well-formed JSON but breaks the rules of saved values: tags, duplicate
  // keys and depth.
  [[noreturn]] static void bad(const std::string& why) { throw ValueError("not a saved value: " + why); }

  void skipSpace() {
    while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
  }
  // The next character after white space, or 0 at the end.
  char peek() {
    skipSpace();
    return p < end ? *p : '\0';
  }
  void expect(char c, const char* what) {
    if (peek() != c) syntax(std::string("expected ") + what);
    ++p;
  }

  Value value(int depth) {
    if (depth > kMaxDepth) bad("nested too deeply");
    switch (peek()) {
      case '{': ++p; return object(depth);
      case '[': {
        ++p;
        Value v = Value::list();
        items(v.list_->items, depth);
        return v;
      }
      case '"': return Value(string());
      case 't': literal("true"); return Value(true);
      case 'f': literal("false"); return Value(false);
      case 'n': literal("null"); return Value();
      default:
        if (p < end && (*p == '-' || isDigit(*p))) return Value(number());
        syntax("expected a value");
    }
  }

  void literal(std::string_view word) {
    // The length is checked first so the comparison stays inside the text. A word like "truex"
    // passes and then fails at the x, where a comma, a bracket or the end is due.
    if (static_cast<size_t>(end - p) < word.size() || std::string_view(p, word.size()) != word)
      syntax("expected a value");
    p += word.size();
  }

  // The items of a list after its '['.
  void items(Value::Items& out, int depth) {
    // Only an empty list may close here. After a comma a value must follow, so "[1,]" fails in
    // value() at the bracket.
    if (peek() == ']') {
      ++p;
      return;
    }
    for (;;) {
      out.push_back(value(depth + 1));
      char c = peek();
      if (c == ']') break;
      if (c != ',') syntax("expected , or ]");
      ++p;
    }
    ++p;
  }

  // An object after its '{': a record, or one of the tagged forms, which a
  // tag as the first key announces.
  Value object(int depth) {
    if (peek() == '}') {
      ++p;
      return Value::record();
    }
    std::string first = key();
    // One leading '#' means a tag, two mean an escaped record key. Tags are looked for only in
    // this first key; entry() refuses a single '#' in later ones.
    if (!first.empty() && first[0] == '#' && (first.size() < 2 || first[1] != '#')) return tagged(first, depth);
    Value v = Value::record();
    entry(*v.rec_, std::move(first), depth);
    moreEntries(*v.rec_, depth);
    return v;
  }

  // A whole object read as a record (the named members of a list).
  void recordInto(RecordData& r, int depth) {
    expect('{', "{");
    if (peek() == '}') {
      ++p;
      return;
    }
    entry(r, key(), depth);
    moreEntries(r, depth);
  }

  // The members after the first, up to and with the closing brace.
  void moreEntries(RecordData& r, int depth) {
    for (;;) {
      char c = peek();
      if (c == '}') break;
      if (c != ',') syntax("expected , or }");
      ++p;
      entry(r, key(), depth);
    }
    ++p;
  }

  // A record member after its key: the key unescaped, then its value.
  void entry(RecordData& r, std::string k, int depth) {
    if (!k.empty() && k[0] == '#') {
      if (k.size() < 2 || k[1] != '#') bad("unknown tag " + k);
      k.erase(0, 1);
    }
    // Compared after the extra '#' is gone, so against the keys as they are stored. add() relies
    // on this check.
    if (r.find(k)) bad("duplicate key " + k);
    Value v = value(depth + 1);
    r.add(std::move(k), std::move(v));
  }

  // An object key and its colon.
  std::string key() {
    if (peek() != '"') syntax("expected a key");
    std::string k = string();
    expect(':', ":");
    return k;
  }

  // The rest of an object whose first key is a tag; p is past the colon.
  Value tagged(const std::string& tag, int depth) {
    if (tag == "#list" || tag == "#named") return listWithNamed(tag, depth);
    Value v;
    if (tag == "#num")
      v = Value(nonFinite());
    else if (tag == "#point")
      v = point();
    else
      bad("unknown tag " + tag);
    char c = peek();
    // These tags stand alone: a further member after "#num" or "#point" makes the object invalid.
    if (c == ',') bad("bad " + tag);
    if (c != '}') syntax("expected }");
    ++p;
    return v;
  }

  // The text of a "#num" tag.
  double nonFinite() {
    if (peek() != '"') bad("bad #num");
    const std::string s = string();
    if (s == "nan") return std::nan("");
    if (s == "inf") return INFINITY;
    if (s == "-inf") return -INFINITY;
    bad("bad #num");
  }

  Value point() {
    if (peek() != '[') bad("bad #point");
    ++p;
    const double x = coord();
    if (peek() != ',') bad("bad #point");
    ++p;
    const double y = coord();
    if (peek() != ']') bad("bad #point");
    ++p;
    return Value::point(x, y);
  }

  // A point coordinate: a number, or {"#num": ...} for a non-finite one.
  double coord() {
    const char c = peek();
    // Only numbers and the "#num" form get through, so a point cannot hold null or text.
    if (c == '-' || isDigit(c)) return number();
    if (c != '{') bad("bad #point");
    ++p;
    if (peek() != '"' || key() != "#num") bad("bad #point");
    const double d = nonFinite();
    if (peek() != '}') bad("bad #point");
    ++p;
    return d;
  }

  // {"#list": [...]} with an optional "#named": {...}, in either order.
  Value listWithNamed(std::string tag, int depth) {
    Value v = Value::list();
    bool haveItems = false, haveNamed = false;
    // Each round reads the content for the tag already in hand, the first one having been read by
    // object(). The two flags refuse a repeated tag.
    for (;;) {
      if (tag == "#list" && !haveItems) {
        if (peek() != '[') bad("bad #list");
        ++p;
        items(v.list_->items, depth);
        haveItems = true;
      } else if (tag == "#named" && !haveNamed) {
        if (peek() != '{') bad("bad #named");
        // An empty object here leaves a named record without entries, which is compared and
        // written as if there were none.
        recordInto(v.list_->namedData(), depth);
        haveNamed = true;
      } else {
        bad("bad #list");
      }
      const char c = peek();
      if (c == '}') break;
      if (c != ',') syntax("expected , or }");
      ++p;
      tag = key();
    }
    ++p;
    // Named members need the items beside them, even if the array is empty.
    if (!haveItems) bad("unknown tag #named");
    return v;
  }

  // A string token; p is on its opening quote.
  std::string string() {
    ++p;
    std::string s;
    for (;;) {
      const char* run = p;
      while (p < end && plainByte(static_cast<unsigned char>(*p))) ++p;
      s.append(run, p);
      if (p == end) syntax("unterminated string");
      const unsigned char c = static_cast<unsigned char>(*p);
      if (c == '"') {
        ++p;
        return s;
      }
      if (c == '\\') {
        escape(s);
      } else if (c < 0x20) {
        // Line breaks and tabs inside a string have to be escaped, as the writer does.
        syntax("control character in a string");
      } else {
        const auto* u = reinterpret_cast<const unsigned char*>(p);
        Utf8Step step = utf8Step(u, reinterpret_cast<const unsigned char*>(end));
        if (!step.ok) syntax("invalid UTF-8 in a string");
        s.append(p, step.len);
        p += step.len;
      }
    }
  }

  // An escape in a string; p is on its backslash.
  void escape(std::string& s) {
    ++p;
    if (p == end) syntax("unterminated string");
    switch (*p++) {
      case '"': s += '"'; return;
      case '\\': s += '\\'; return;
      case '/': s += '/'; return;
      case 'b': s += '\b'; return;
      case 'f': s += '\f'; return;
      case 'n': s += '\n'; return;
      case 'r': s += '\r'; return;
      case 't': s += '\t'; return;
      case 'u': break;
      // p has already passed the character, so it steps back for the error to name the right byte.
      default: --p; syntax("bad escape in a string");
    }
    uint32_t cp = hex4();
    // A low surrogate is valid only after a high one, and that pair is read together below.
    if (cp >= 0xDC00 && cp <= 0xDFFF) syntax("unpaired surrogate in a string");
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      if (end - p < 2 || p[0] != '\\' || p[1] != 'u') syntax("unpaired surrogate in a string");
      p += 2;
      const uint32_t low = hex4();
      if (low < 0xDC00 || low > 0xDFFF) syntax("unpaired surrogate in a string");
      // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    }
    appendUtf8(s, cp);
  }

  uint32_t hex4() {
    if (end - p < 4) syntax("bad \\u escape in a string");
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = p[i];
      uint32_t d;
      if (isDigit(c))
        d = static_cast<uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f')
        d = static_cast<uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        d = static_cast<uint32_t>(c - 'A' + 10);
      else
        syntax("bad \\u escape in a string");
      v = v * 16 + d;
    }
    // Moves on only when all four digits are good, so an error points at the first of them.
    p += 4;
    return v;
  }

  // A number in JSON's own grammar; one a double cannot hold is refused.
  double number() {
    const char* start = p;
    auto digits = [&] {
      if (p == end || !isDigit(*p)) syntax("bad number");
      while (p < end && isDigit(*p)) ++p;
    };
    if (*p == '-') ++p;
    // Nothing may follow a leading zero but a fraction or exponent, so "012" ends after the 0 and
    // the caller fails at the 1.
    if (p < end && *p == '0')
      ++p;
    else
      digits();
    if (p < end && *p == '.') {
      ++p;
      digits();
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
      ++p;
      if (p < end && (*p == '+' || *p == '-')) ++p;
      digits();
    }
    double d = 0;
    const std::from_chars_result r = std::from_chars(start, p, d);
    if (r.ec != std::errc() || r.ptr != p) {
      // Back to the first character, so that a number such as 1e999 is reported where it begins.
      p = start;
      syntax(r.ec == std::errc::result_out_of_range ? "number out of range" : "bad number");
    }
    return d;
  }
};

std::string Value::toJson(bool pretty) const {
  JsonWriter w(pretty);
  w.value(*this);
  return w.take();
}

// The text is needed only during the call: the strings in the result are copies.
Value Value::fromJson(std::string_view text) {
  ValueCodec reader{text.data(), text.data(), text.data() + text.size()};
  return reader.parse();
}

}  // namespace pq
