// The game's one dynamic value type: everything in the state record, the saved
// game and the catalogue is a Value.
//
// Records and lists have reference semantics, like the objects of a scripting
// language: copying a Value copies a reference, so an object can keep its
// record and write into it while the record also sits in a list of the state
// record. clone() makes a deep copy that shares nothing.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/stable_vector.h"

namespace pq {

// Raised for programming errors on values: an unknown key of a frozen record
// (the catalogue), a write into a frozen value, an index out of range, a live
// link asked to be serialised, or text that is not a valid saved value.
class ValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A live object that a record may point at (its back-reference `ob`).
// The link is weak: once the object is destroyed the link reads as null.
class Linkable {
 public:
  Linkable();
  Linkable(const Linkable&);
  Linkable& operator=(const Linkable&) { return *this; }
  virtual ~Linkable();
  const std::shared_ptr<Linkable*>& linkToken() const { return token_; }

 private:
  std::shared_ptr<Linkable*> token_;
};

// Cuts a real to a 32-bit whole number the way a typed field stores it:
// fraction dropped, value wrapped modulo 2^32.
int32_t toInt32(double v);
uint32_t toUint32(double v);

struct RecordData;
struct ListData;

class Value {
 public:
  enum class Type { Null, Flag, Number, Text, Point, Record, List, Link };

  Value() = default;
  Value(const Value&) = default;
  Value(Value&& o) noexcept;  // leaves o null
  // Safe when the source lives inside this value (v = v[0]).
  Value& operator=(const Value& o);
  Value& operator=(Value&& o) noexcept;
  ~Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : type_(Type::Flag), num_(b ? 1 : 0) {}
  Value(int v) : type_(Type::Number), num_(v) {}
  Value(unsigned v) : type_(Type::Number), num_(v) {}
  Value(long v) : type_(Type::Number), num_(static_cast<double>(v)) {}
  Value(long long v) : type_(Type::Number), num_(static_cast<double>(v)) {}
  Value(unsigned long v) : type_(Type::Number), num_(static_cast<double>(v)) {}
  Value(double v) : type_(Type::Number), num_(v) {}
  Value(const char* s);
  Value(std::string s);
  Value(std::string_view s) : Value(std::string(s)) {}

  using Entry = std::pair<std::string, Value>;
  // Appending never moves existing entries, so a reference to one survives
  // adding others (rec.set("new", rec["old"]) and list.set(100, list[0])
  // are safe); an empty record or list allocates nothing.
  using Items = StableVector<Value>;
  using Entries = StableVector<Entry>;

  static Value point(double x, double y);
  static Value record();
  static Value record(std::initializer_list<Entry> entries);
  static Value list();
  static Value list(std::initializer_list<Value> items);
  static Value link(const Linkable* obj);

  Type type() const { return type_; }
  bool isNull() const;  // null, or a link whose object is gone
  bool isFlag() const { return type_ == Type::Flag; }
  bool isNumber() const { return type_ == Type::Number; }
  bool isText() const { return type_ == Type::Text; }
  bool isPoint() const { return type_ == Type::Point; }
  bool isRecord() const { return type_ == Type::Record; }
  bool isList() const { return type_ == Type::List; }
  bool isLink() const { return type_ == Type::Link; }
  bool isContainer() const { return isRecord() || isList(); }

  // Scalars. num() reads numbers and flags (null and others read 0);
  // i32()/u32() store it into a typed whole-number field.
  double num() const;
  int32_t i32() const { return toInt32(num()); }
  uint32_t u32() const { return toUint32(num()); }
  int i() const { return static_cast<int>(i32()); }
  bool flag() const;    // truthiness: false for null, 0, NaN, "" and dead links
  const std::string& text() const;  // "" for non-text
  std::string str() const;          // any scalar shown as text
  double x() const;     // point x (0 for non-points)
  double y() const;
  Linkable* linked() const;  // live object, or nullptr
  template <class T>
  T* as() const { return dynamic_cast<T*>(linked()); }

  // Records (string keys, insertion order kept) and the named members of
  // lists share this access. Indexing only reads, on a const value or not:
  // a missing entry reads as null and is never added. On a frozen value an
  // unknown key throws ValueError.
  const Value& operator[](const std::string& key) const;
  const Value& operator[](const char* key) const { return (*this)[std::string(key)]; }
  // Like the const read, but an unknown key is always an error.
  const Value& at(const std::string& key) const;
  // Writes. set() stores a value under a key (a null value becomes a record
  // first) and returns the stored entry; slot() is the entry itself, created
  // as null when missing, for writes in place (nested sets, push, +=).
  Value& set(const std::string& key, Value v);
  Value& slot(const std::string& key);
  // The same for list entries; a list grows to hold the index.
  Value& set(int index, Value v);
  Value& slot(int index);
  bool has(const std::string& key) const;
  void erase(const std::string& key);
  std::vector<std::string> keys() const;
  // Record entries (or a list's named members) in insertion order.
  const Entries& entries() const;

  // Lists (numbered entries from 0).
  const Value& operator[](int index) const;
  template <class I>
    requires(std::integral<I> && !std::same_as<I, bool> && !std::same_as<I, int>)
  const Value& operator[](I index) const {
    return (*this)[static_cast<int>(index)];
  }
  size_t size() const;  // list length, or record entry count
  bool empty() const { return size() == 0; }
  void push(Value v);
  Value pop();
  Value shift();
  void unshift(Value v);
  void insert(int index, Value v);
  void removeAt(int index);
  void clear();
  void resize(size_t n);
  const Items& items() const;
  Items::iterator begin();
  Items::iterator end();
  Items::const_iterator begin() const;
  Items::const_iterator end() const;
  int indexOf(const Value& v) const;  // by ==, or -1

  // Deep copy: nothing shared with the source, named members kept.
  // Links are copied as the same link.
  Value clone() const;
  // Marks this value and everything in it read-only and strict.
  void freeze();
  bool frozen() const;

  // Same scalar value, or the very same record or list.
  bool operator==(const Value& o) const;
  bool operator!=(const Value& o) const { return !(*this == o); }
  // Structural equality, named members included.
  bool deepEquals(const Value& o) const;

  // Serialisation. toJson throws ValueError on a live link (records must
  // have dropped their links before they are written), on nesting deeper
  // than fromJson reads (200 levels; a container that holds itself) and on
  // two keys of a record that are the same once bad UTF-8 is replaced.
  std::string toJson(bool pretty = false) const;
  static Value fromJson(std::string_view text);  // throws ValueError

  // Identity of a record or list (for caches keyed by container).
  const void* identity() const;

 private:
  friend struct ValueCodec;
  Type type_ = Type::Null;
  double num_ = 0;
  double y_ = 0;
  std::shared_ptr<const std::string> text_;
  std::shared_ptr<RecordData> rec_;
  std::shared_ptr<ListData> list_;
  std::weak_ptr<Linkable*> link_;

  RecordData& recordData(bool create);
  const RecordData* recordDataConst() const;
};

}  // namespace pq
