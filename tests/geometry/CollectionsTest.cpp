/*
 * Checks the fixed-capacity containers that hand out item numbers: the plain pool, the object
 * store, the lists and sets of values built on pools, and their chained forms. Numbers are issued
 * from capacity - 1 downwards and the last one freed is issued first, so the tests can predict
 * each number exactly. Deleting from a pool moves its last entry into the hole, while the chained
 * kinds keep their order through links to parent and child. Several tests also pin what stale
 * places still hold after a deletion.
 */
#include <gtest/gtest.h>

#include <limits>
#include <tuple>
#include <vector>

#include "geometry/collections/ItemStore.h"
#include "geometry/collections/LinkedArraylisst.h"
#include "geometry/collections/LinkedUniqueLongArrayLisst.h"
#include "geometry/collections/SimpleArrayLisstWithLongValue.h"
#include "geometry/collections/Vect3LinkedArrLisst.h"
#include "platform/Failure.h"
#include "tests/support/Printing.h"

namespace blockwright {
namespace {

using Numbers = std::vector<std::int64_t>;

// Copies only the part in use, in stored order, which a deletion can change.
Numbers DenseList(const ArrayLisst& pool) {
    return {pool.Items().begin(), pool.Items().end()};
}

/// The entries from head to tail, having checked that the way back agrees.
Numbers Walk(const Chain& chain) {
    Numbers entries;
    for (std::int64_t entry = chain.FirstEntry; entry != NoItem; entry = chain.Child[entry]) {
        // The head has no parent, and each later entry must name the one visited just before it.
        EXPECT_EQ(chain.Parent[entry], entries.empty() ? NoItem : entries.back());
        entries.push_back(entry);
    }
    EXPECT_EQ(chain.LastEntry, entries.empty() ? NoItem : entries.back());
    return entries;
}

/// Every field of a pool, live parts and stale ones alike.
auto AllFields(const ArrayLisst& pool) {
    // Copies each array into a vector, so that the tuple is a snapshot compared by value and does
    // not follow later changes of the pool.
    const auto all = [](const auto& array) { return std::vector(array.begin(), array.end()); };
    return std::tuple{all(pool.ItemVal),     pool.NoOfItems,     all(pool.IsExisting),
                      all(pool.FreeItemVal), pool.NoOfFreeItems, all(pool.ItemNoLoc)};
}

TEST(Pool, CountsDownFillsHolesFromTheEndAndReissuesTheLastFreed) {
    ArrayLisst pool(3);
    for (const int expected : {2, 1, 0}) EXPECT_EQ(pool.AddNewItem(), expected);
    EXPECT_THROW(pool.AddNewItem(), Failure);

    // The pool holds 2, 1, 0. Deleting 2 moves the last number, 0, into its place and leaves 0, 1.
    // The second deletion finds 2 unused and must not move anything again.
    pool.DeleteItem(2);
    pool.DeleteItem(2);
    EXPECT_EQ(DenseList(pool), (Numbers{0, 1}));
    EXPECT_EQ(pool.ItemNoLoc[0], 0);
    EXPECT_EQ(pool.AddNewItem(), 2);
    EXPECT_EQ(DenseList(pool), (Numbers{0, 1, 2}));
    // 3 lies outside the capacity and throws, whereas an unused number within it is ignored.
    EXPECT_THROW(pool.DeleteItem(3), Failure);
}

TEST(Pool, GivingBackANumberNotInUseChangesNothing) {
    ArrayLisst pool(4);
    pool.AddNewItem();
    pool.AddNewItem();
    pool.DeleteItem(3);
    const auto before = AllFields(pool);
    // 3 was issued and given back, while 0 and 1 were never issued. Freeing any of them again
    // would put a number on the free list twice.
    for (const int free : {3, 3, 0, 1}) pool.DeleteItem(free);
    EXPECT_EQ(AllFields(pool), before);
}

TEST(ItemStore, KnowsOnlyStoredNumbersAndKeepsObjectsInPlaceAfterACopy) {
    ItemStore<int> store("A store", 3);
    store.Put(2, 20);
    // The most negative number once overflowed on its way to the check, which only the sanitizers notice.
    using Limits = std::numeric_limits<std::int64_t>;
    // 1 is within the capacity but was never stored, and 3 is the first number past the end.
    for (const std::int64_t missing :
         {std::int64_t{-1}, std::int64_t{1}, std::int64_t{3}, Limits::min(), Limits::max()})
        EXPECT_THROW(store[missing], Failure) << missing;

    ItemStore<int> copy = store;
    // Taken after the copy, so it points into the copy. Adding neighbours and replacing the value
    // at 2 must not move the object.
    const int* first = &copy[2];
    copy.Put(1, 10);
    copy.Put(0, 0);
    copy.Put(2, 21);
    EXPECT_EQ(first, &copy[2]);
    EXPECT_EQ(copy[2], 21);
    EXPECT_EQ(store[2], 20);
    EXPECT_THROW(copy.Put(-1, 0), Failure);
}

TEST(ValueList, DeletesTheLastOfRepeatedValues) {
    SimpleArrayLisstWithLongValue list(6);
    EXPECT_EQ(list.GetValueByOrderedLocation(0), 0);
    // The values get the numbers 5, 4, 3 and 2, and LocVar keeps the last of them.
    for (const int value : {7, 5, 8, 5}) list.AddNewItemWithLongValue(value);
    EXPECT_EQ(list.LocVar, 2);
    EXPECT_EQ(list.GetOrderedLocationOfLongValue(5), 3);

    // Removes the 5 at position 3 and leaves the earlier one at position 1. A value that is not in
    // the list is ignored.
    list.DeleteItemByLongValue(5);
    list.DeleteItemByLongValue(99);
    EXPECT_EQ(list.NoOfItems, 3);
    EXPECT_EQ(list.GetOrderedLocationOfLongValue(5), 1);
    EXPECT_EQ(list.GetOrderedLocationOfLongValue(99), NoItem);
}

TEST(ValueList, HoldsValuesInOrderOfAdditionAndReadsStalePositions) {
    SimpleArrayLisstWithLongValue list(4);
    for (int value = 0; value < 4; ++value) list.AddNewItemWithLongValue(value);
    for (int position = 0; position < 4; ++position) {
        EXPECT_EQ(list.GetValueByOrderedLocation(position), position);
        EXPECT_EQ(list.ItemVal[position], 3 - position);
    }
    // The numbers stand as 3, 2, 1, 0. Each deletion moves the last one to the front, so position
    // 0 holds 0, then 1, then 2, and the fourth deletion empties the list.
    for (int times = 0; times < 4; ++times) list.DeleteByOrderedLocation(0);
    EXPECT_EQ(list.NoOfItems, 0);
    // Position 0 keeps the number moved into it last, 2, and with it that number's value.
    EXPECT_EQ(list.ItemVal[0], 2);
    EXPECT_EQ(list.GetValueByOrderedLocation(0), 1);
}

TEST(ValueSet, TreatsItemNumberZeroLikeAnyOther) {
    UniqueLongArrayLisst set(4);
    // Adds the values 0 to 3 under the numbers 3 to 0, so value 3 has item number 0. Adding a
    // value again returns the number it already has.
    set.FillThisList();
    EXPECT_EQ(set.AddItem(3), 0);
    EXPECT_EQ(set.AddItem(1), 2);
    EXPECT_EQ(set.LongVar, 0);
    // Deletes from a temporary copy, so the set itself still holds 3 below.
    EXPECT_EQ(UniqueLongArrayLisst(set).DeleteItemByVal(3), 0);

    EXPECT_EQ(set.DeleteItemByVal(0), 3);
    // A value that is not in the set also gives 0, the same result as deleting the value with item
    // number 0. Contains tells the two cases apart.
    EXPECT_EQ(set.DeleteItemByVal(0), 0);
    // Value 0 had number 3 at the front. The last number, 0, moved there, and its value is 3.
    EXPECT_EQ(set.GetItemByLoc(0), 3);
    set.DeleteByLoc(0);
    EXPECT_FALSE(set.Contains(3));
    EXPECT_EQ(set.Alist.NoOfItems, 2);
    // Values must lie below the capacity, so 4 is refused although two places are free.
    EXPECT_THROW(set.AddItem(4), Failure);
}

TEST(ValueSet, RefusesACapacityBeyondThirtyTwoBitsBeforeAllocating) {
    // The largest capacity allowed, 2^31 - 1, is not tried: it would take gigabytes.
    for (const std::int64_t capacity :
         {std::int64_t{-1}, std::int64_t{1} << 31, std::numeric_limits<std::int64_t>::max()}) {
        // Expects a Failure and not an allocation error, so the check has to come before any
        // memory is asked for.
        EXPECT_THROW(UniqueLongArrayLisst{capacity}, Failure) << capacity;
    }
    UniqueLongArrayLisst small(2);
    small.FillThisList();
    EXPECT_EQ(small.Alist.NoOfItems, 2);
}

TEST(ChainedPool, KeepsTheOrderThatTheCallerBuilds) {
    SimpleLinkedArrayLisst list(4);
    EXPECT_EQ(list.InsertBefore(7), 3);
    list.AddNewItem();
    list.AddNewItem();
    // 0 has not been issued yet, and a list with entries accepts only a neighbour in use.
    EXPECT_THROW(list.InsertAfter(0), Failure);
    EXPECT_EQ(list.InsertBefore(2), 0);
    EXPECT_EQ(list.LocVar, 0);
    EXPECT_EQ(Walk(list), (Numbers{3, 0, 2, 1}));
    // The neighbour is in use, but all four numbers are taken.
    EXPECT_THROW(list.InsertAfter(1), Failure);

    // Takes away 3, so deleting 3 again does nothing. InsertAfter(2) then gets 3 back and places
    // it third, in 0, 2, 3, 1.
    list.DeleteFirstItem();
    list.DeleteItem(3);
    EXPECT_EQ(list.GetPositionOfItemInChain(3), NoItem);
    EXPECT_EQ(list.GetPositionOfItemInChain(list.InsertAfter(2)), 2);
    list.ResetIterationPointer();
    for (const int expected : {0, 2, 3, 1}) EXPECT_EQ(list.GetNextItemFromPointer(), expected);
    // Reading the fourth item moved the pointer past the end, from where it cannot go on.
    EXPECT_THROW(list.IncrPointer(), Failure);
    list.ResetIterationPointer();
    list.DeleteItem(0);
    EXPECT_EQ(list.GetItemAtPointer(), 0) << "deleting an item leaves the pointer on it";
    EXPECT_THROW(list.IncrPointer(), Failure);

    // Three items are left, so the last two calls meet an empty list and must do nothing.
    for (int times = 0; times < 5; ++times) list.DeleteFirstItem();
    EXPECT_EQ(Walk(list), Numbers{});

    SimpleLinkedArrayLisst other(2);
    EXPECT_EQ(other.InsertAfter(7), 1) << "an empty list ignores the neighbour";
    EXPECT_EQ(Walk(other), Numbers{1});
}

TEST(PointChain, OrdersPointsAlongTheLineAndMergesNearOnes) {
    // With false the list starts with both ends of the line in it, and with true it starts empty.
    Vect3LinkedArrLisst points(50, {}, AxisX, false);
    const std::int64_t middle = points.InsertAV3({0.5f, 0, 0});
    // Only 0.005 from the point before, so it is merged and that point's number comes back.
    EXPECT_EQ(points.InsertAV3({0.505f, 0, 0}), middle);
    // Points before the start or past the end of the line are kept too, and sorted by their place
    // along it.
    points.InsertAV3({-0.2f, 0, 0});
    points.InsertAV3({2, 0, 0});
    EXPECT_EQ(points.GetV3InArr(), (std::vector<Vec3>{{-0.2f, 0, 0}, {}, {0.5f, 0, 0}, AxisX, {2, 0, 0}}));
    Vect3LinkedArrLisst empty(50, {}, AxisX, true);
    EXPECT_TRUE(empty.GetV3InArr().empty());
    empty.InsertAV3({2, 0, 0});
    empty.InsertAV3(AxisX);
    EXPECT_EQ(empty.GetV3InArr(), (std::vector<Vec3>{AxisX, {2, 0, 0}}));
}

TEST(ChainedSet, SortsInsertedValuesDownwardAndAppendsAddedOnes) {
    LinkedUniqueLongArrayLisst set(10);
    for (const int value : {3, 7, 5, 0}) set.InsertItemByDescendingOrder(value);
    // 7 was the second value added and so has number 8. Inserting it again changes nothing.
    EXPECT_EQ(set.InsertItemByDescendingOrder(7), 8);
    // AddItem does not sort: 9 goes to the tail although it is the largest. The chain links the
    // values themselves, not their item numbers.
    set.AddItem(9);
    set.DeleteItemByVal(3);
    EXPECT_EQ(Walk(set), (Numbers{7, 5, 0, 9}));
    set.ResetPointer();
    for (const int expected : {7, 5}) EXPECT_EQ(set.GetLongValueAndMovePointerToNext(), expected);
    // Two reads have left the pointer on 0, the value taken out here.
    set.DeleteItemByVal(0);
    EXPECT_THROW(set.MoveNextPointer(), Failure) << "the pointer stands on a value taken out";
}

TEST(ChainedValues, StayInOrderOfAddition) {
    LinkedArraylisst list(6);
    EXPECT_EQ(Walk(list), Numbers{});
    for (const int value : {5, 0, 3}) list.AddNewItemLAL(value);
    list.DeleteItemByVal(5);
    // 4 was never added, so nothing happens, although it is the item number of the value 0.
    list.DeleteItemByVal(4);
    EXPECT_EQ(list.AddNewItemLAL(3), 3);
    EXPECT_EQ(Walk(list), (Numbers{0, 3}));
}

}  // namespace

}  // namespace blockwright
