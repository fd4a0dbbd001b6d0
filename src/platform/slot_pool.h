// Small objects of one size side by side: slots carved from 64 KiB blocks,
// handed back to a free list. For objects read together every frame, such
// as the map's depth entries, so that they share cache lines and pages
// instead of lying between larger allocations. One thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace pq {

class SlotPool {
 public:
  explicit SlotPool(size_t size) : size_((size + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1)) {}
  SlotPool(const SlotPool&) = delete;
  SlotPool& operator=(const SlotPool&) = delete;

  void* take() {
    if (free_) {
      void* p = free_;
      free_ = *static_cast<void**>(p);
      return p;
    }
    if (left_ == 0) {
      blocks_.push_back(std::make_unique<std::byte[]>(kBlock));
      next_ = blocks_.back().get();
      left_ = kBlock / size_;
    }
    --left_;
    void* p = next_;
    next_ += size_;
    return p;
  }
  void give(void* p) {
    *static_cast<void**>(p) = free_;
    free_ = p;
  }

 private:
  static constexpr size_t kBlock = 64 * 1024;
  size_t size_;
  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::byte* next_ = nullptr;
  size_t left_ = 0;
  void* free_ = nullptr;
};

// An allocator of single objects from a pool of their size, for
// std::allocate_shared; arrays go to the ordinary heap.
template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) {}

  T* allocate(size_t n) {
    static_assert(alignof(T) <= alignof(std::max_align_t));
    if (n != 1) return std::allocator<T>().allocate(n);
    return static_cast<T*>(pool().take());
  }
  void deallocate(T* p, size_t n) {
    if (n != 1) return std::allocator<T>().deallocate(p, n);
    pool().give(p);
  }
  // Never destroyed: objects may be released while statics are torn down.
  static SlotPool& pool() {
    static SlotPool* p = new SlotPool(sizeof(T));
    return *p;
  }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const {
    return true;
  }
};

}  // namespace pq
