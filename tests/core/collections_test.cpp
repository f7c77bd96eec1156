/*
 * Pins down how the fixed-capacity list, queue and dictionary, the read-only views and the list
 * helpers behave at their edges: full, empty, out of range or changed during a walk. Several tests
 * compare the exact text of an exception, so rewording a message breaks them.
 */
#include "core/collections/list_extensions.h"
#include "core/collections/performant_dictionary.h"
#include "core/collections/performant_queue.h"
#include "core/collections/read_only_hash_set.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

using PrintExtension::Print;
using testing::ElementsAre;
using testing::ThrowsMessage;

TEST(PerformantList, RefusesWhatDoesNotFit) {
  PerformantList<int> list(5);
  list.AddRange(std::array{1, 2, 3});
  // The list is its own source here. Its length is known beforehand, and 3 + 3 is above 5, so it
  // is refused before anything is added.
  EXPECT_THAT([&] { list.AddRange(list); },
              ThrowsMessage<OutOfMemoryError>("Cannot add elements as it is above the capacity (=5)"));
  EXPECT_EQ(list.Count(), 3);

  // An endless range has no length to check, so its elements go in one at a time. 4 and 5 fit and
  // stay in the list, and the next one throws.
  auto ofUnknownLength = std::views::iota(4);
  EXPECT_THAT([&] { list.AddRange(ofUnknownLength); },
              ThrowsMessage<InsufficientMemoryError>("List at capacity(5), cannot add more items!"));
  EXPECT_EQ(Print(list), "[1,2,3,4,5]");
}

TEST(PerformantList, RemovesByPositionAndChecksIt) {
  PerformantList<int> list(5);
  list.AddRange(std::array{1, 2, 3, 4, 5});
  // The slow removal keeps the order and leaves 2,3,4,5. The fast one then moves the last element
  // into the gap, which gives 5,3,4.
  list.RemoveSlow(0);
  list.ReorderFastRemove(0);
  EXPECT_EQ(Print(list), "[5,3,4]");
  EXPECT_THAT([&] { list[3]; }, ThrowsMessage<std::out_of_range>("Index was out of bound"));
  EXPECT_THAT([&] { list.RemoveSlow(3); }, ThrowsMessage<std::out_of_range>("Index (=3) is out of range"));
  EXPECT_THROW(list.ReorderFastRemove(-1), std::out_of_range);
  EXPECT_FALSE(list.Contains(2));

  list.Clear();
  EXPECT_THROW(list.RemoveLast(), std::out_of_range);
  EXPECT_EQ(list.Count(), 0);
}

TEST(PerformantList, AWalkFollowsChanges) {
  PerformantList<int> list(4);
  list.Add(1);
  std::vector<int> seen;
  for (const int element : list) {
    seen.push_back(element);
    // The list grows and is cleared while the loop runs, so the end must be checked against the
    // current count at each step. An end taken at the start would stop after the 1.
    if (element < 3) list.Add(element + 1);
    if (element == 3) list.Clear();
  }
  EXPECT_THAT(seen, ElementsAre(1, 2, 3));
}

TEST(PerformantList, TheUtilityListChecksOnlyItsStorage) {
  Helper::PerformantList<int> list(4);
  list.Add(7);
  // Place 2 was never filled but lies within the storage of 4, so it reads as 0. Contains looks
  // only at what was added and does not find that 0.
  EXPECT_EQ(list[2], 0);
  EXPECT_FALSE(list.Contains(0));
  EXPECT_THROW(list[4], std::out_of_range);
  list.AddRange(std::array{1, 2, 3});
  EXPECT_THAT([&] { list.Add(4); }, ThrowsMessage<OutOfMemoryError>("PerformantList already at max capacity (= 4)"));
}

TEST(PerformantQueue, GivesTheNewestFirstAndItsViewFollows) {
  PerformantQueue<Vector2Int> path(3);
  const ReadonlyPerformantQueue view(path);
  EXPECT_THAT([&] { view.Peek(); }, ThrowsMessage<std::runtime_error>("Queue is empty!"));
  for (int x = 0; x < 3; ++x) path.Enqueue({x, 0});
  // Peek counts from 1 at the newest element, so with three elements Peek(3) is the oldest, which
  // the index operator has at 0.
  EXPECT_EQ(view.Peek(3), view[0]);
  EXPECT_THROW(view.Peek(0), std::out_of_range);
  EXPECT_THROW(view.Peek(4), std::out_of_range);
  EXPECT_EQ(path.Dequeue(), Vector2Int(2, 0));
  EXPECT_EQ(Print(view), "[(0, 0),(1, 0)]");
}

TEST(PerformantDictionary, KeepsKeysAndValuesInStep) {
  PerformantDictionary<char, int> map(3);
  map.Add('a', 1);
  EXPECT_THAT([&] { map.Add('a', 7); },
              ThrowsMessage<std::invalid_argument>("An item with the same key 'a' has already been added."));
  map.Set('b', 2);
  map.Set('c', 3);
  // Overwriting a key that is there works even when the dictionary is full.
  map.Set('b', 9);
  // The key exists and the dictionary is full. The expected type shows that the capacity is
  // checked before the key.
  EXPECT_THROW(map.Add('a', 5), InsufficientMemoryError);

  map.Remove('a');
  // The last pair moves into the gap that 'a' left, so the order becomes c, b.
  EXPECT_THAT(std::vector(map.begin(), map.end()), ElementsAre(std::pair('c', 3), std::pair('b', 9)));
  EXPECT_THAT([&] { map['a']; }, ThrowsMessage<KeyNotFoundError>("Key 'a' not found."));
  int value = 4;
  EXPECT_FALSE(map.TryGetValue('a', value));
  // A failed lookup does not leave the 4 in place but resets the value.
  EXPECT_EQ(value, 0);
}

TEST(ReadOnlyHashSet, FollowsItsSet) {
  std::unordered_set<int> set;
  // The view is taken before the insertion, so it must refer to the set and not copy it.
  const auto view = AsReadOnly(set);
  set.insert(4);
  EXPECT_TRUE(view.Contains(4));
  EXPECT_EQ(Print(view), "[4]");
}

TEST(ListExtensions, RotateRemoveAndShuffleWithinBounds) {
  std::vector list{1, 2, 3, 4};
  // The steps give 2,3,4,1, then 2,1,4 as the last element fills the gap, then 4,2,1.
  ListExtensions::ShiftLeft(list);
  ListExtensions::OptimizedRemoveAt(list, 1);
  ListExtensions::ShiftRight(list);
  EXPECT_THAT(list, ElementsAre(4, 2, 1));
  EXPECT_THROW(ListExtensions::OptimizedRemoveAt(list, 3), std::out_of_range);

  list = {0, 1, 2, 3, 4, 5};
  SeededRandom random(42);
  ListExtensions::Shuffle(list, 2, 4, random);
  EXPECT_THAT(list, ElementsAre(0, 1, 3, 2, 4, 5));
  list.clear();
  // Shuffling an empty list is allowed, whereas shifting one throws.
  ListExtensions::Shuffle(list, random);
  EXPECT_THROW(ListExtensions::ShiftLeft(list), std::out_of_range);
}

}  // namespace

}  // namespace tavrin
