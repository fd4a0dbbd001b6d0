// A growable array whose elements never move when others are appended.
//
// The elements sit in segments of 8, 16, 32, ... slots, each allocated when
// the one before is full, so n elements take O(log n) allocations, an empty
// array takes none, and element i is found by bit arithmetic. A reference to
// an element survives push_back/emplace_back/resize-up; insert() and erase()
// shift the elements after the position (references there then see other
// elements), as with a deque.
#pragma once

#include <algorithm>
#include <bit>
#include <compare>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace pq {

// Elements are addressed by index alone: locate() turns an index into a segment and an offset, and
// slot() follows the pointer in seg_. Growth goes through emplace_back(), which adds a segment
// when the index at size_ falls in one not yet allocated. Shrinking goes through destroyFrom(),
// which ends lifetimes but keeps memory; freeSegment() returns memory and needs the segment's
// elements destroyed first. Iterators hold the array's address and an index, so they reach
// elements through the array's present state.
template <class T>
class StableVector {
  static constexpr unsigned kFirstLog = 3;
  static constexpr size_t kFirst = size_t{1} << kFirstLog;  // slots of segment 0
  static constexpr unsigned kMaxSegments = 30;               // 8 * (2^30 - 1) slots in all

 public:
  using value_type = T;
  using size_type = size_t;
  using difference_type = std::ptrdiff_t;
  using reference = T&;
  using const_reference = const T&;
  using pointer = T*;
  using const_pointer = const T*;

  template <bool Const>
  class Iter {
    using Owner = std::conditional_t<Const, const StableVector, StableVector>;

   public:
    using iterator_category = std::random_access_iterator_tag;
    using iterator_concept = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = std::conditional_t<Const, const T*, T*>;
    using reference = std::conditional_t<Const, const T&, T&>;

    Iter() = default;
    // Allows iterator to const_iterator but not the reverse. Being a template, it is dropped
    // without an error when Const is false.
    template <bool C = Const, std::enable_if_t<C, int> = 0>
    Iter(const Iter<false>& o) : v_(o.v_), i_(o.i_) {}

    reference operator*() const { return (*v_)[i_]; }
    pointer operator->() const { return std::addressof((*v_)[i_]); }
    reference operator[](difference_type n) const { return (*v_)[i_ + static_cast<size_t>(n)]; }

    Iter& operator++() {
      ++i_;
      return *this;
    }
    Iter operator++(int) {
      Iter t = *this;
      ++i_;
      return t;
    }
    Iter& operator--() {
      --i_;
      return *this;
    }
    Iter operator--(int) {
      Iter t = *this;
      --i_;
      return t;
    }
    Iter& operator+=(difference_type n) {
      // A negative n wraps when cast, and the unsigned sum wraps back: from index 5, n = -2 gives
      // 3.
      i_ += static_cast<size_t>(n);
      return *this;
    }
    Iter& operator-=(difference_type n) {
      i_ -= static_cast<size_t>(n);
      return *this;
    }
    friend Iter operator+(Iter a, difference_type n) { return a += n; }
    friend Iter operator+(difference_type n, Iter a) { return a += n; }
    friend Iter operator-(Iter a, difference_type n) { return a -= n; }
    friend difference_type operator-(const Iter& a, const Iter& b) {
      // Both indices become signed before subtracting, so an iterator further back gives a
      // negative distance.
      return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
    }
    // Only indices are compared, so both iterators must come from the same array.
    friend bool operator==(const Iter& a, const Iter& b) { return a.i_ == b.i_; }
    friend std::strong_ordering operator<=>(const Iter& a, const Iter& b) { return a.i_ <=> b.i_; }

   private:
    friend class StableVector;
    friend class Iter<!Const>;
    Iter(Owner* v, size_t i) : v_(v), i_(i) {}
    Owner* v_ = nullptr;
    size_t i_ = 0;
  };
  using iterator = Iter<false>;
  using const_iterator = Iter<true>;

  StableVector() = default;
  StableVector(std::initializer_list<T> init) { assign(init.begin(), init.end()); }
  template <std::input_iterator It>
  StableVector(It first, It last) {
    assign(first, last);
  }
  StableVector(const StableVector& o) { assign(o.begin(), o.end()); }
  StableVector(StableVector&& o) noexcept { take(o); }
  StableVector& operator=(const StableVector& o) {
    if (this != &o) {
      // The copy is finished before anything here changes; if copying an element throws, this
      // array keeps its content.
      StableVector copy(o);
      swap(copy);
    }
    return *this;
  }
  StableVector& operator=(StableVector&& o) noexcept {
    if (this != &o) {
      // take() overwrites the segment pointers, so whatever they own must be freed first.
      release();
      take(o);
    }
    return *this;
  }
  ~StableVector() { release(); }

  // Replaces the content; on an exception the array is left empty.
  template <std::input_iterator It>
  void assign(It first, It last) {
    // The old elements go before the range is read, so the range must not lie in this array.
    clear();
    try {
      for (; first != last; ++first) emplace_back(*first);
    } catch (...) {
      // A constructor that throws here gets no destructor call, so the first segment, which
      // clear() would keep, is freed too.
      release();
      throw;
    }
  }
  void assign(std::initializer_list<T> init) { assign(init.begin(), init.end()); }

  size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  // With three segments this is 8 * (8 - 1) = 56, that is 8 + 16 + 32.
  size_t capacity() const noexcept { return kFirst * ((size_t{1} << segments_) - 1); }

  T& operator[](size_t i) { return slot(i); }
  const T& operator[](size_t i) const { return const_cast<StableVector*>(this)->slot(i); }
  T& at(size_t i) {
    if (i >= size_) throw std::out_of_range("StableVector::at");
    return slot(i);
  }
  const T& at(size_t i) const { return const_cast<StableVector*>(this)->at(i); }
  T& front() { return slot(0); }
  const T& front() const { return (*this)[0]; }
  // Needs a non-empty array: at size 0 the index would wrap.
  T& back() { return slot(size_ - 1); }
  const T& back() const { return (*this)[size_ - 1]; }

  iterator begin() noexcept { return {this, 0}; }
  iterator end() noexcept { return {this, size_}; }
  const_iterator begin() const noexcept { return {this, 0}; }
  const_iterator end() const noexcept { return {this, size_}; }
  const_iterator cbegin() const noexcept { return begin(); }
  const_iterator cend() const noexcept { return end(); }

  // The arguments may refer to an element of this array: nothing moves.
  template <class... A>
  T& emplace_back(A&&... args) {
    // At size 24, locate gives segment 2, offset 0; with two segments allocated, that is the
    // moment to add the third. After pop_back() or a shrink the segment may already be there.
    auto [k, off] = locate(size_);
    if (k == segments_) addSegment();
    T* p = ::new (static_cast<void*>(seg_[k] + off)) T(std::forward<A>(args)...);
    // Counted only once the constructor has succeeded, so a throw leaves the size as it was.
    ++size_;
    return *p;
  }
  void push_back(const T& v) { emplace_back(v); }
  void push_back(T&& v) { emplace_back(std::move(v)); }
  void pop_back() {
    --size_;
    std::destroy_at(&slot(size_));
  }

  // Destroys the elements and gives back all but the first segment.
  void clear() noexcept {
    destroyFrom(0);
    while (segments_ > 1) freeSegment();
  }
  void resize(size_t n) {
    if (n < size_) destroyFrom(n);
    while (size_ < n) emplace_back();
  }
  // v may be an element of this array: growing moves nothing, and shrinking does not read v.
  void resize(size_t n, const T& v) {
    if (n < size_) destroyFrom(n);
    while (size_ < n) emplace_back(v);
  }

  // Shifts the elements from pos one place on; returns the new element.
  // v may be an element of this array.
  iterator insert(const_iterator pos, const T& v) { return insertAt(pos.i_, T(v)); }
  iterator insert(const_iterator pos, T&& v) { return insertAt(pos.i_, T(std::move(v))); }
  iterator erase(const_iterator pos) { return erase(pos, pos + 1); }
  iterator erase(const_iterator first, const_iterator last) {
    iterator from{this, first.i_};
    // An empty range is left alone, which avoids moving elements onto themselves.
    if (first != last) {
      // Erasing [2, 5) of 10 elements moves 5..9 down to 2..6, then destroys from 7 on. Segments
      // stay allocated.
      std::move(iterator{this, last.i_}, end(), from);
      destroyFrom(size_ - static_cast<size_t>(last - first));
    }
    return from;
  }

  // Elements stay where they are in memory, so references follow them into the other array, while
  // iterators stay with the array object they were made from.
  void swap(StableVector& o) noexcept {
    std::swap(seg_, o.seg_);
    std::swap(segments_, o.segments_);
    std::swap(size_, o.size_);
  }
  friend void swap(StableVector& a, StableVector& b) noexcept { a.swap(b); }

  friend bool operator==(const StableVector& a, const StableVector& b)
    requires requires(const T& x) { x == x; }
  {
    // Sizes are compared first because this form of std::equal reads b for as many elements as a
    // has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
  }

 private:
  struct Place {
    unsigned seg;
    size_t off;
  };
  // Segment k holds 8 << k slots and starts at element 8 * (2^k - 1).
  static Place locate(size_t i) noexcept {
    // Adding 8 makes the top bit of j name the segment. For i = 20, j = 28 has bit width 5, so k =
    // 1 and the offset is 28 - 16 = 12; segment 1 starts at element 8.
    const size_t j = i + kFirst;
    const unsigned k = static_cast<unsigned>(std::bit_width(j)) - 1 - kFirstLog;
    return {k, j - (kFirst << k)};
  }
  static size_t slotsOf(unsigned k) noexcept { return kFirst << k; }
  T& slot(size_t i) noexcept {
    auto [k, off] = locate(i);
    return seg_[k][off];
  }

  void addSegment() {
    if (segments_ == kMaxSegments) throw std::length_error("StableVector is full");
    // Raw memory only, with no T constructed. The count rises after the allocation, so a throw
    // changes nothing.
    seg_[segments_] = std::allocator<T>().allocate(slotsOf(segments_));
    ++segments_;
  }
  void freeSegment() noexcept {
    --segments_;
    std::allocator<T>().deallocate(seg_[segments_], slotsOf(segments_));
    seg_[segments_] = nullptr;
  }
  // Destroys the elements from n on, a segment at a time.
  void destroyFrom(size_t n) noexcept {
    if constexpr (std::is_trivially_destructible_v<T>) {
      size_ = std::min(size_, n);
    } else {
      while (size_ > n) {
        auto [k, off] = locate(size_ - 1);
        // From size 30 down to n = 10: the first pass destroys offsets 0..5 of segment 2, leaving
        // 24; the second starts at offset 2 of segment 1, since that segment begins at element 8,
        // and leaves 10.
        const size_t from = size_ - 1 - off < n ? n - (size_ - 1 - off) : 0;
        std::destroy(seg_[k] + from, seg_[k] + off + 1);
        size_ -= off + 1 - from;
      }
    }
  }
  void release() noexcept {
    destroyFrom(0);
    while (segments_ > 0) freeSegment();
  }
  // Expects this array to own no segments; o ends up empty and can be used again.
  void take(StableVector& o) noexcept {
    std::copy(std::begin(o.seg_), std::end(o.seg_), std::begin(seg_));
    segments_ = o.segments_;
    size_ = o.size_;
    std::fill(std::begin(o.seg_), std::end(o.seg_), nullptr);
    o.segments_ = 0;
    o.size_ = 0;
  }
  iterator insertAt(size_t i, T v) {
    if (i == size_) {
      emplace_back(std::move(v));
    } else {
      // The last element is moved into a new slot, since move_backward needs constructed targets.
      // Inserting at 1 in a b c d: d goes to slot 4, b and c shift to 2 and 3, and v is assigned
      // to slot 1.
      emplace_back(std::move(back()));
      std::move_backward(iterator{this, i}, end() - 2, end() - 1);
      slot(i) = std::move(v);
    }
    return {this, i};
  }

  // The first segments_ pointers are allocated and the rest are null; exactly the elements below
  // size_ are alive.
  T* seg_[kMaxSegments] = {};
  unsigned segments_ = 0;
  size_t size_ = 0;
};

}  // namespace pq
