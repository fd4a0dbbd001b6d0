/*
 * Checks that StableVector behaves like a std::vector while appends leave the existing elements at
 * their addresses, which a std::vector does not promise. The tests aim at the sizes where storage
 * passes from one segment to the next, 8, 24 and 56, and compare contents with a plain vector put
 * through the same edits. Reference counts show that dropped elements are destroyed. The last test
 * goes through Value, whose entries are copied from one another while the write makes the
 * container grow.
 */
#include "platform/stable_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/value.h"

namespace pq {
namespace {

static_assert(std::random_access_iterator<StableVector<int>::iterator>);
static_assert(std::random_access_iterator<StableVector<int>::const_iterator>);
static_assert(std::is_convertible_v<StableVector<int>::iterator, StableVector<int>::const_iterator>);
static_assert(!std::is_convertible_v<StableVector<int>::const_iterator, StableVector<int>::iterator>);

// Long enough to live on the heap, so a read of a freed element shows.
std::string item(int i) { return "element number " + std::to_string(i) + " of the array"; }

using Model = std::vector<std::string>;

void expectSame(const StableVector<std::string>& v, const Model& m) {
  // The fatal size check comes first, since the loop would index v past its end if v were shorter.
  // Elements are then read both by index and by iterator, so both ways through the segments are
  // covered.
  ASSERT_EQ(v.size(), m.size());
  for (size_t i = 0; i < m.size(); ++i) EXPECT_EQ(v[i], m[i]) << "at " << i;
  EXPECT_TRUE(std::equal(v.begin(), v.end(), m.begin(), m.end()));
}

TEST(StableVector, AppendsKeepEveryElementInPlace) {
  StableVector<std::string> v;
  std::vector<const std::string*> where;
  for (int i = 0; i < 300; ++i) {
    where.push_back(&v.emplace_back(item(i)));
    for (int j = 0; j <= i; j += 37) ASSERT_EQ(&v[static_cast<size_t>(j)], where[static_cast<size_t>(j)]);
  }
  for (size_t i = 0; i < where.size(); ++i) {
    EXPECT_EQ(&v[i], where[i]);
    EXPECT_EQ(*where[i], item(static_cast<int>(i)));
  }
  // Growing by resize keeps them too.
  v.resize(1000);
  for (size_t i = 0; i < where.size(); ++i) EXPECT_EQ(&v[i], where[i]);
  EXPECT_EQ(v[999], "");
}

TEST(StableVector, AppendingACopyOfAnElementAcrossASegmentEnd) {
  // Sizes 8, 24 and 56 fill a segment: the next append opens a new one.
  for (size_t n : {7u, 8u, 23u, 24u, 56u}) {
    StableVector<std::string> v;
    for (size_t i = 0; i < n; ++i) v.push_back(item(static_cast<int>(i)));
    // The argument refers into the container that is growing, so the old element must stay
    // readable until the new one is built. With n = 8 this append opens the segment, with n = 7
    // the next one does.
    v.push_back(v[0]);
    v.push_back(std::move(v[1]));
    v.emplace_back(v.back());
    EXPECT_EQ(v[n], item(0)) << n;
    EXPECT_EQ(v[n + 1], item(1)) << n;
    EXPECT_EQ(v[n + 2], item(1)) << n;
    EXPECT_EQ(v.size(), n + 3);
  }
}

TEST(StableVector, InsertAndEraseMatchAVectorAtSegmentEdges) {
  for (size_t n : {0u, 1u, 7u, 8u, 9u, 23u, 24u, 25u, 56u, 100u}) {
    for (size_t at : {size_t{0}, size_t{7}, size_t{8}, size_t{23}, size_t{24}, n / 2, n}) {
      if (at > n) continue;
      StableVector<std::string> v;
      Model m;
      for (size_t i = 0; i < n; ++i) {
        v.push_back(item(static_cast<int>(i)));
        m.push_back(item(static_cast<int>(i)));
      }
      auto it = v.insert(v.begin() + static_cast<long>(at), "new");
      m.insert(m.begin() + static_cast<long>(at), "new");
      EXPECT_EQ(it - v.begin(), static_cast<long>(at));
      EXPECT_EQ(*it, "new");
      expectSame(v, m);

      // Inserting a copy of an element of the array itself.
      v.insert(v.begin() + static_cast<long>(at), v.back());
      m.insert(m.begin() + static_cast<long>(at), std::string(m.back()));
      expectSame(v, m);

      it = v.erase(v.begin() + static_cast<long>(at));
      m.erase(m.begin() + static_cast<long>(at));
      EXPECT_EQ(it - v.begin(), static_cast<long>(at));
      expectSame(v, m);

      if (at < m.size()) {
        // With n = 24 and at = 23 the arrays hold 25 elements here, so the range is cut to 23..25
        // and crosses the edge at 24.
        size_t to = std::min(m.size(), at + 5);
        v.erase(v.begin() + static_cast<long>(at), v.begin() + static_cast<long>(to));
        m.erase(m.begin() + static_cast<long>(at), m.begin() + static_cast<long>(to));
        expectSame(v, m);
      }
    }
  }
}

TEST(StableVector, ResizeClearAndPopDestroyWhatTheyDrop) {
  auto token = std::make_shared<int>(7);
  StableVector<std::shared_ptr<int>> v;
  v.resize(40, token);
  // Forty elements and token itself make 41; the counts that follow are the elements still holding
  // it plus one.
  EXPECT_EQ(token.use_count(), 41);
  v.resize(24);  // shrink to a segment edge
  EXPECT_EQ(token.use_count(), 25);
  v.resize(3);
  EXPECT_EQ(token.use_count(), 4);
  v.resize(20);  // regrow into segments already there
  EXPECT_EQ(token.use_count(), 4);
  EXPECT_EQ(v[19], nullptr);
  v.pop_back();
  EXPECT_EQ(v.size(), 19u);
  v.clear();
  EXPECT_TRUE(v.empty());
  EXPECT_EQ(token.use_count(), 1);
  v.push_back(token);
  EXPECT_EQ(v.front(), token);
  {
    StableVector<std::shared_ptr<int>> w(v);
    EXPECT_EQ(token.use_count(), 3);
    StableVector<std::shared_ptr<int>> moved(std::move(w));
    EXPECT_TRUE(w.empty());
    EXPECT_EQ(token.use_count(), 3);
    w = moved;
    // Before this line there are four owners: token, v, w and moved. The move assignment drops v's
    // old element and takes over the one in moved, leaving three.
    v = std::move(moved);
    EXPECT_EQ(token.use_count(), 3);
  }
  EXPECT_EQ(token.use_count(), 2);
}

TEST(StableVector, IteratorsAreRandomAccess) {
  StableVector<int> v;
  for (int i = 0; i < 50; ++i) v.push_back(49 - i);
  auto b = v.begin();
  EXPECT_EQ(v.end() - b, 50);
  EXPECT_EQ(*(b + 8), 41);   // first element of the second segment
  EXPECT_EQ(*(24 + b), 25);  // of the third
  EXPECT_EQ(b[23], 26);
  EXPECT_EQ(*(v.end() - 1), 0);
  auto it = b + 20;
  it -= 8;
  // The iterator stands at 20 - 8 = 12, holding 49 - 12 = 37; the post-decrement returns that and
  // steps to 11, holding 38.
  EXPECT_EQ(*it--, 37);
  EXPECT_EQ(*it, 38);
  EXPECT_TRUE(b < it && it <= it && v.end() > it);
  StableVector<int>::const_iterator c = it;
  EXPECT_TRUE(c == it);
  EXPECT_EQ(c - v.cbegin(), 11);

  std::sort(v.begin(), v.end());
  for (int i = 0; i < 50; ++i) EXPECT_EQ(v[static_cast<size_t>(i)], i);
  std::vector<int> copy(v.begin() + 3, v.end() - 3);
  EXPECT_EQ(copy.size(), 44u);
  EXPECT_EQ(copy.front(), 3);
  std::vector<int> back(std::make_reverse_iterator(v.end()), std::make_reverse_iterator(v.begin()));
  EXPECT_EQ(back.front(), 49);
  int sum = 0;
  for (int x : std::as_const(v)) sum += x;
  EXPECT_EQ(sum, 49 * 50 / 2);
  EXPECT_EQ(v, StableVector<int>(v));
}

// The guarantee the value type is built on: writing one entry from another
// while the write adds entries.
TEST(StableVector, ValueEntriesSurviveGrowth) {
  Value rec;
  rec.set("old", "kept text that lives on the heap");
  // The source is an entry of the record being written; were entries to move on growth, the text
  // could be read from freed memory.
  for (int i = 0; i < 40; ++i) rec.set("k" + std::to_string(i), rec["old"]);
  EXPECT_EQ(rec["k39"].text(), "kept text that lives on the heap");
  Value list;
  list.set(0, Value::record({{"a", 1}}));
  // The write stretches the list from 1 to 101 entries while its source is entry 0 of that same
  // list.
  list.set(100, list[0]);
  EXPECT_EQ(list[100]["a"].i(), 1);
  EXPECT_EQ(list.size(), 101u);
  for (int i = 0; i < 30; ++i) list.push(list[i * 3]);
  EXPECT_EQ(list.size(), 131u);
}

}  // namespace
}  // namespace pq
