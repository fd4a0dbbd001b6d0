#include "platform/value.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace pq {

namespace {
const Value kNull;
const std::string kEmpty;
const Value::Items kNoItems;
const Value::Entries kNoEntries;
constexpr size_t kIndexFrom = 12;  // records this big keep a hash index
}  // namespace

struct RecordData {
  Value::Entries entries;
  std::unordered_map<std::string, size_t> index;
  bool frozen = false;

  const Value* find(const std::string& key) const {
    if (entries.size() >= kIndexFrom) {
      auto it = index.find(key);
      return it == index.end() ? nullptr : &entries[it->second].second;
    }
    for (auto& e : entries)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  Value* find(const std::string& key) {
    return const_cast<Value*>(static_cast<const RecordData*>(this)->find(key));
  }
  Value& add(const std::string& key, Value v) {
    entries.emplace_back(key, std::move(v));
    if (entries.size() == kIndexFrom) {
      for (size_t i = 0; i < entries.size(); ++i) index[entries[i].first] = i;
    } else if (entries.size() > kIndexFrom) {
      index[key] = entries.size() - 1;
    }
    return entries.back().second;
  }
  void erase(const std::string& key) {
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].first == key) {
        entries.erase(entries.begin() + static_cast<long>(i));
        index.clear();
        if (entries.size() >= kIndexFrom)
          for (size_t j = 0; j < entries.size(); ++j) index[entries[j].first] = j;
        return;
      }
    }
  }
};

struct ListData {
  Value::Items items;
  RecordData named;  // named members beside the numbered entries
};

Linkable::Linkable() : token_(std::make_shared<Linkable*>(this)) {}
Linkable::Linkable(const Linkable&) : token_(std::make_shared<Linkable*>(this)) {}
Linkable::~Linkable() { *token_ = nullptr; }

int32_t toInt32(double v) {
  if (!std::isfinite(v)) return 0;
  double t = std::trunc(v);
  double m = std::fmod(t, 4294967296.0);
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
  o.type_ = Type::Null;
  o.num_ = 0;
  o.y_ = 0;
}

// The source may be owned by this value's own record or list (v = v[0]):
// take it out first, then let go of the old content.
Value& Value::operator=(Value&& o) noexcept {
  if (this == &o) return *this;
  Value keep(std::move(o));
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
  if (this != &o) *this = Value(o);
  return *this;
}

Value::Value(const char* s) : type_(Type::Text), text_(std::make_shared<const std::string>(s)) {}
Value::Value(std::string s)
    : type_(Type::Text), text_(std::make_shared<const std::string>(std::move(s))) {}

Value Value::point(double x, double y) {
  Value v;
  v.type_ = Type::Point;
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
  for (auto& e : entries) v[e.first] = e.second;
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

bool Value::isNull() const {
  if (type_ == Type::Null) return true;
  if (type_ == Type::Link) return linked() == nullptr;
  return false;
}

double Value::num() const {
  if (type_ == Type::Number || type_ == Type::Flag) return num_;
  return 0;
}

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
  if (type_ != Type::Link) return nullptr;
  auto t = link_.lock();
  return t ? *t : nullptr;
}

RecordData& Value::recordData(bool create) {
  if (type_ == Type::Null && create) {
    type_ = Type::Record;
    rec_ = std::make_shared<RecordData>();
  }
  if (type_ == Type::Record) return *rec_;
  if (type_ == Type::List) return list_->named;
  throw ValueError("value is not a record");
}

const RecordData* Value::recordDataConst() const {
  if (type_ == Type::Record) return rec_.get();
  if (type_ == Type::List) return &list_->named;
  return nullptr;
}

Value& Value::operator[](const std::string& key) {
  RecordData& r = recordData(true);
  if (Value* v = r.find(key)) return *v;
  if (r.frozen) throw ValueError("unknown key \"" + key + "\"");
  return r.add(key, Value());
}

const Value& Value::operator[](const std::string& key) const {
  const RecordData* r = recordDataConst();
  if (!r) {
    if (type_ == Type::Null) return kNull;
    throw ValueError("value is not a record (key \"" + key + "\")");
  }
  if (const Value* v = r->find(key)) return *v;
  if (r->frozen) throw ValueError("unknown key \"" + key + "\"");
  return kNull;
}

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

Value& Value::operator[](int index) {
  if (type_ == Type::Null) *this = list();
  if (type_ != Type::List) notList();
  if (index < 0) throw ValueError("negative list index");
  auto& items = list_->items;
  if (static_cast<size_t>(index) >= items.size()) {
    if (list_->named.frozen) throw ValueError("list index out of range");
    items.resize(static_cast<size_t>(index) + 1);
  }
  return items[static_cast<size_t>(index)];
}

const Value& Value::operator[](int index) const {
  if (type_ == Type::Null) return kNull;
  if (type_ != Type::List) notList();
  if (index < 0 || static_cast<size_t>(index) >= list_->items.size()) {
    if (list_->named.frozen) throw ValueError("list index " + std::to_string(index) + " out of range");
    return kNull;
  }
  return list_->items[static_cast<size_t>(index)];
}

size_t Value::size() const {
  if (type_ == Type::List) return list_->items.size();
  if (type_ == Type::Record) return rec_->entries.size();
  return 0;
}

namespace {
Value::Items& mutableItems(Value& v, const std::shared_ptr<ListData>& data, bool frozenCheck) {
  (void)v;
  if (frozenCheck && data->named.frozen) throw ValueError("write into a frozen value");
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
    mutableItems(*this, list_, true).clear();
  } else if (type_ == Type::Record) {
    if (rec_->frozen) throw ValueError("write into a frozen value");
    rec_->entries.clear();
    rec_->index.clear();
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
  if (type_ != Type::List) return noItems().begin();
  return list_->items.begin();
}
Value::Items::iterator Value::end() {
  if (type_ != Type::List) return noItems().end();
  return list_->items.end();
}
Value::Items::const_iterator Value::begin() const { return items().begin(); }
Value::Items::const_iterator Value::end() const { return items().end(); }

int Value::indexOf(const Value& v) const {
  const auto& it = items();
  for (size_t i = 0; i < it.size(); ++i)
    if (it[i] == v) return static_cast<int>(i);
  return -1;
}

namespace {
void cloneRecord(const RecordData& from, RecordData& to) {
  for (auto& e : from.entries) to.add(e.first, e.second.clone());
}
}  // namespace

Value Value::clone() const {
  if (type_ == Type::Record) {
    Value v = record();
    cloneRecord(*rec_, *v.rec_);
    return v;
  }
  if (type_ == Type::List) {
    Value v = list();
    for (auto& item : list_->items) v.list_->items.push_back(item.clone());
    cloneRecord(list_->named, v.list_->named);
    return v;
  }
  return *this;
}

void Value::freeze() {
  if (type_ == Type::Record) {
    rec_->frozen = true;
    for (auto& e : rec_->entries) e.second.freeze();
  } else if (type_ == Type::List) {
    list_->named.frozen = true;
    for (auto& item : list_->items) item.freeze();
    for (auto& e : list_->named.entries) e.second.freeze();
  }
}

bool Value::frozen() const {
  if (type_ == Type::Record) return rec_->frozen;
  if (type_ == Type::List) return list_->named.frozen;
  return false;
}

bool Value::operator==(const Value& o) const {
  if (type_ != o.type_) {
    return isNull() && o.isNull();
  }
  switch (type_) {
    case Type::Null: return true;
    case Type::Flag:
    case Type::Number: return num_ == o.num_;
    case Type::Text: return *text_ == *o.text_;
    case Type::Point: return num_ == o.num_ && y_ == o.y_;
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
    if (a.entries[i].first != b.entries[i].first) return false;
    if (!a.entries[i].second.deepEquals(b.entries[i].second)) return false;
  }
  return true;
}
}  // namespace

bool Value::deepEquals(const Value& o) const {
  if (type_ != o.type_) return false;
  if (type_ == Type::Record) return recordsEqual(*rec_, *o.rec_);
  if (type_ == Type::List) {
    if (list_->items.size() != o.list_->items.size()) return false;
    for (size_t i = 0; i < list_->items.size(); ++i)
      if (!list_->items[i].deepEquals(o.list_->items[i])) return false;
    return recordsEqual(list_->named, o.list_->named);
  }
  if (type_ == Type::Number) return num_ == o.num_ || (std::isnan(num_) && std::isnan(o.num_));
  return *this == o;
}

const void* Value::identity() const {
  if (type_ == Type::Record) return rec_.get();
  if (type_ == Type::List) return list_.get();
  return nullptr;
}

// JSON form: records are objects, lists are arrays (or {"#list": [...],
// "#named": {...}} when they carry named members), points are
// {"#point": [x, y]}, non-finite numbers are {"#num": "nan"}. A record key
// that starts with '#' is written with one more '#' in front.
struct ValueCodec {
  using json = nlohmann::ordered_json;

  static std::string escapeKey(const std::string& k) { return (!k.empty() && k[0] == '#') ? "#" + k : k; }

  static json writeRecord(const RecordData& r) {
    json j = json::object();
    for (auto& e : r.entries) j[escapeKey(e.first)] = write(e.second);
    return j;
  }

  static json write(const Value& v) {
    switch (v.type_) {
      case Value::Type::Null: return nullptr;
      case Value::Type::Flag: return v.num_ != 0;
      case Value::Type::Number:
        if (std::isnan(v.num_)) return json{{"#num", "nan"}};
        if (std::isinf(v.num_)) return json{{"#num", v.num_ > 0 ? "inf" : "-inf"}};
        if (v.num_ == std::trunc(v.num_) && std::fabs(v.num_) < 9e15)
          return static_cast<int64_t>(v.num_);
        return v.num_;
      case Value::Type::Text: return *v.text_;
      case Value::Type::Point:  // coordinates written like numbers, so non-finite ones survive
        return json{{"#point", json::array({write(Value(v.num_)), write(Value(v.y_))})}};
      case Value::Type::Record: return writeRecord(*v.rec_);
      case Value::Type::List: {
        json arr = json::array();
        for (auto& item : v.list_->items) arr.push_back(write(item));
        if (v.list_->named.entries.empty()) return arr;
        return json{{"#list", std::move(arr)}, {"#named", writeRecord(v.list_->named)}};
      }
      case Value::Type::Link:
        if (v.linked() == nullptr) return nullptr;
        throw ValueError("a live object link cannot be serialised");
    }
    return nullptr;
  }

  [[noreturn]] static void bad(const std::string& why) { throw ValueError("not a saved value: " + why); }

  static double readNumber(const json& j) {
    if (!j.is_string()) bad("bad #num");
    const std::string& s = j.get_ref<const std::string&>();
    if (s == "nan") return std::nan("");
    if (s == "inf") return INFINITY;
    if (s == "-inf") return -INFINITY;
    bad("bad #num");
  }

  static double readCoord(const json& c) {
    if (c.is_number()) return c.get<double>();
    if (c.is_object() && c.size() == 1 && c.contains("#num")) return readNumber(c["#num"]);
    bad("bad #point");
  }

  static void readRecordInto(const json& j, RecordData& r, int depth) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      std::string key = it.key();
      if (!key.empty() && key[0] == '#') {
        if (key.size() < 2 || key[1] != '#') bad("unknown tag " + key);
        key.erase(0, 1);
      }
      if (r.find(key)) bad("duplicate key " + key);
      r.add(key, read(it.value(), depth + 1));
    }
  }

  static Value read(const json& j, int depth) {
    if (depth > 200) bad("nested too deeply");
    switch (j.type()) {
      case json::value_t::null: return Value();
      case json::value_t::boolean: return Value(j.get<bool>());
      case json::value_t::number_integer: return Value(static_cast<double>(j.get<int64_t>()));
      case json::value_t::number_unsigned: return Value(static_cast<double>(j.get<uint64_t>()));
      case json::value_t::number_float: return Value(j.get<double>());
      case json::value_t::string: return Value(j.get<std::string>());
      case json::value_t::array: {
        Value v = Value::list();
        for (auto& item : j) v.list_->items.push_back(read(item, depth + 1));
        return v;
      }
      case json::value_t::object: {
        if (j.size() == 1 && j.contains("#num")) return Value(readNumber(j["#num"]));
        if (j.size() == 1 && j.contains("#point")) {
          const json& p = j["#point"];
          if (!p.is_array() || p.size() != 2) bad("bad #point");
          return Value::point(readCoord(p[0]), readCoord(p[1]));
        }
        if (j.contains("#list")) {
          const json& items = j["#list"];
          if (!items.is_array() || j.size() > 2 || (j.size() == 2 && !j.contains("#named"))) bad("bad #list");
          Value v = read(items, depth);
          if (j.contains("#named")) {
            if (!j["#named"].is_object()) bad("bad #named");
            readRecordInto(j["#named"], v.list_->named, depth);
          }
          return v;
        }
        Value v = Value::record();
        readRecordInto(j, *v.rec_, depth);
        return v;
      }
      default: bad("unsupported JSON value");
    }
  }
};

std::string Value::toJson(bool pretty) const {
  return ValueCodec::write(*this).dump(pretty ? 1 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Value Value::fromJson(std::string_view text) {
  ValueCodec::json j;
  try {
    j = ValueCodec::json::parse(text.begin(), text.end());
  } catch (const std::exception& e) {
    throw ValueError(std::string("not valid JSON: ") + e.what());
  }
  return ValueCodec::read(j, 0);
}

}  // namespace pq
