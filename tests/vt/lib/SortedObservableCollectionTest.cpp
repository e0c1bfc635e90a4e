/*
 * Checks where a sorted collection places items as they are added, moved, replaced and removed,
 * and what its observers are told at each step. A Log joins the collection and property
 * notifications into one list of strings, so a single comparison covers their content, order and
 * number. It records from its construction on, so tests that want just the effect of a later call
 * fill the collection first and attach the log afterwards. The last two tests cover the unsorted
 * base collection and a fixed one.
 */
#include "vt/lib/SortedObservableCollection.h"
#include "vt/lib/ObjectCollection.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace Vt::Lib;

// Every notification of a collection, in order: "+i", "-i", "reset", then "Count"/"Item[]".
template <typename T> struct Log
{
    // Both callbacks capture this, so a Log must stay where it was built: a copy would leave them
    // writing to the original.
    explicit Log(const ObservableCollection<T>& c)
        : changes(c.CollectionChanged().Subscribe(
              [this](const CollectionChange& ch)
              {
                  switch (ch.kind)
                  {
                  case CollectionChange::Kind::Add:
                      entries.push_back("+" + std::to_string(ch.index));
                      break;
                  case CollectionChange::Kind::Remove:
                      entries.push_back("-" + std::to_string(ch.index));
                      break;
                  case CollectionChange::Kind::Reset:
                      entries.push_back("reset");
                      break;
                  }
              })),
          props(c.PropertyChanged().Subscribe([this](std::string_view n) { entries.emplace_back(n); }))
    {
    }
    // Only the collection changes, without the property changes that follow each one.
    std::vector<std::string> Changes() const
    {
        std::vector<std::string> out;
        for (const auto& e : entries)
        {
            if (e != "Count" && e != "Item[]")
                out.push_back(e);
        }
        return out;
    }
    // Declared before the subscriptions so that it is constructed before a callback can append to
    // it.
    std::vector<std::string> entries;
    Subscription changes;
    Subscription props;
};

// An element whose order looks only at its key, so equal-ordered items stay distinguishable.
struct Keyed
{
    int key;
    char tag;
    int CompareTo(const Keyed& other) const { return key - other.key; }
    // This compares the tag too, so two items can tie in order and still be unequal.
    bool operator==(const Keyed&) const = default;
};

std::vector<int> Values(const SortedObservableCollection<int>& c)
{
    return {c.begin(), c.end()};
}

std::string Tags(const SortedObservableCollection<Keyed>& c)
{
    std::string out;
    for (const auto& k : c)
        out += k.tag;
    return out;
}

TEST(SortedObservableCollection, AddKeepsOrderAndNotifiesOncePerItem)
{
    SortedObservableCollection<int> list;
    Log<int> log(list);
    list.Add(3);
    list.Add(1);
    list.Add(2);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3}));
    // 3 lands at 0, then 1 in front of it at 0, then 2 between them at 1. The index is the place
    // the item took in the sorted order.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"+0", "Count", "Item[]", "+0", "Count", "Item[]", "+1",
                                                     "Count", "Item[]"}));
}

TEST(SortedObservableCollection, EqualItemGoesInFrontOfTheElementTheSearchStopsAt)
{
    SortedObservableCollection<Keyed> list;
    // Five equal keys: the search probes the middle one first and inserts in front of it.
    for (char tag : std::string("abcde"))
        list.Add({1, tag});
    // a; b before a; c: mid of [b,a] is b -> before b; d: mid of [c,b,a] is b -> before b; ...
    EXPECT_EQ(Tags(list), "cedba");
    list.Add({0, 'x'});
    list.Add({2, 'z'});
    EXPECT_EQ(Tags(list), "xcedbaz");
    // Index 3 of the seven items is the first one probed and has key 1. No element equals this one
    // with its tag '?', so the search goes by CompareTo and not by ==.
    EXPECT_EQ(list.Find(Keyed{1, '?'}), 3); // the probe lands inside the run
}

TEST(SortedObservableCollection, TextElementsUseTheSystemTextOrder)
{
    SortedObservableCollection<std::string> names;
    for (const char* n : {"beta2", "alpha", "Beta", "Gamma"})
        names.Add(n);
    // Plain byte order would put "Beta" and "Gamma" first, since capitals come before small
    // letters there.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()),
              (std::vector<std::string>{"alpha", "Beta", "beta2", "Gamma"}));
    EXPECT_GE(names.Find(std::string("Beta")), 0);
    EXPECT_LT(names.Find(std::string("beta")), 0); // equal only when identical
}

// The order comes from the pointed-to values, since addresses would give an arbitrary one. The
// list holds the same object that was added, not a clone of it.
TEST(SortedObservableCollection, SharedPointersOrderByPointee)
{
    SortedObservableCollection<std::shared_ptr<int>> list;
    auto five = std::make_shared<int>(5);
    list.Add(five);
    list.Add(std::make_shared<int>(2));
    EXPECT_EQ(*list[0], 2);
    EXPECT_EQ(list[1], five);
}

TEST(SortedObservableCollection, RemoveUniqueRemovesOneOrNothing)
{
    SortedObservableCollection<int> list;
    for (int v : {1, 2, 2, 3})
        list.Add(v);
    Log<int> log(list);
    EXPECT_LT(list.RemoveUnique(7), 0);
    // All four elements are below 7, so the insertion point is 4 and the call returns -5. The
    // complement keeps a miss at position 0, which is -1, apart from a hit at index 0.
    EXPECT_EQ(~list.RemoveUnique(7), 4); // complement of the insertion point
    EXPECT_TRUE(log.entries.empty());
    EXPECT_GE(list.RemoveUnique(2), 0);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(log.Changes().size(), 1u);
}

TEST(SortedObservableCollection, RemoveAllWalksFromTheLast)
{
    SortedObservableCollection<int> list;
    for (int v : {1, 2, 3})
        list.Add(v);
    Log<int> log(list);
    list.RemoveAll([](int) { return true; });
    EXPECT_TRUE(list.Empty());
    // Going backwards, a removal does not shift the elements still to be visited.
    EXPECT_EQ(log.Changes(), (std::vector<std::string>{"-2", "-1", "-0"}));
}

TEST(SortedObservableCollection, MoveResortsAnItemWhoseKeyChanged)
{
    SortedObservableCollection<std::shared_ptr<Keyed>> list;
    auto a = std::make_shared<Keyed>(Keyed{1, 'a'});
    list.Add(a);
    list.Add(std::make_shared<Keyed>(Keyed{2, 'b'}));
    list.Add(std::make_shared<Keyed>(Keyed{3, 'c'}));
    // The list cannot notice this change through the pointer. Until Move is called its keys read
    // 4, 2, 3, so a search by order cannot be relied on.
    a->key = 4; // renamed: its place is now last
    list.Move(a);
    EXPECT_EQ(list[2], a);
    EXPECT_EQ(list.Count(), 3u);
}

TEST(SortedObservableCollection, RemoveItemsRemovesByEquality)
{
    SortedObservableCollection<int> list;
    for (int v : {1, 2, 2, 3})
        list.Add(v);
    // Each listed value takes out one match at most: one of the two 2s stays, and 9, which is not
    // there, is skipped.
    list.RemoveItems(std::vector<int>{2, 9, 3});
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2}));
}

TEST(SortedObservableCollection, UpdateAtReplacesInPlaceAndRejectsABadIndex)
{
    SortedObservableCollection<int> list;
    list.Add(1);
    list.Add(5);
    Log<int> log(list);
    // The value comes first and the index second. With int elements a swapped call would still
    // compile. Observers see a replacement as a removal and an addition at the same index.
    list.UpdateAt(3, 1);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 3}));
    EXPECT_EQ(log.Changes(), (std::vector<std::string>{"-1", "+1"}));
    EXPECT_THROW(list.UpdateAt(9, 2), std::out_of_range);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 3}));
}

// Unlike the search by item, this overload returns the element itself. Both elements exceed 3 and
// the first one wins; without a match the result is an empty pointer.
TEST(SortedObservableCollection, FindByPredicateGivesTheFirstMatchOrEmpty)
{
    SortedObservableCollection<std::shared_ptr<int>> list;
    list.Add(std::make_shared<int>(4));
    list.Add(std::make_shared<int>(8));
    EXPECT_EQ(*list.Find([](const std::shared_ptr<int>& p) { return *p > 3; }), 4);
    EXPECT_EQ(list.Find([](const std::shared_ptr<int>& p) { return *p > 9; }), nullptr);
}

// The base collection keeps insertion order. Clearing two items gives one reset and no removals,
// so an observer must drop everything it holds on a reset.
TEST(ObservableCollection, ClearRaisesOneReset)
{
    ObservableCollection<int> list;
    list.Add(2);
    list.Add(1);
    Log<int> log(list);
    list.Clear();
    EXPECT_EQ(log.entries, (std::vector<std::string>{"reset", "Count", "Item[]"}));
    EXPECT_THROW(list.RemoveAt(0), std::out_of_range);
}

TEST(ObjectCollection, EnumeratesTheFixedArrayInOrder)
{
    // The order is the one given here; sorting would put "Latch" first.
    const ObjectCollection<std::string> modes{"Off", "Momentary", "Latch"};
    EXPECT_EQ(std::vector<std::string>(modes.begin(), modes.end()),
              (std::vector<std::string>{"Off", "Momentary", "Latch"}));
    EXPECT_EQ(modes.Count(), 3u);
}

} // namespace
