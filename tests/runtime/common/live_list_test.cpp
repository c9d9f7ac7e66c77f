#include "runtime/common/live_list.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {

struct Item {
    int id = 0;
    std::size_t slot = Engine::LiveListNoSlot;
};

using List = Engine::LiveList<Item, &Item::slot>;

std::vector<int> Walk(List& list) {
    std::vector<int> visited;
    list.ForEach([&](Item& item) { visited.push_back(item.id); });
    return visited;
}

TEST(LiveList, AnItemSwitchedOffAndOnDuringAWalkIsVisitedOnce) {
    List list;
    Item a{1}, b{2}, c{3};
    list.Add(&a);
    list.Add(&b);
    std::vector<int> visited;
    list.ForEach([&](Item& item) {
        visited.push_back(item.id);
        if (item.id == 1) {
            list.Remove(&b);  // b goes and comes back before the walk reaches it
            list.Add(&b);
            list.Remove(&a);  // a, already visited, comes back too
            list.Add(&a);
            list.Add(&c);     // new items are visited in the same walk
            list.Add(&c);     // and only once however often they are added
        }
    });
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.Size(), 3u);
    EXPECT_EQ(Walk(list), (std::vector<int>{1, 2, 3}));
}

TEST(LiveList, RemovalDuringAWalkSkipsTheItem) {
    List list;
    Item a{1}, b{2};
    list.Add(&a);
    list.Add(&b);
    std::vector<int> visited;
    list.ForEach([&](Item& item) {
        visited.push_back(item.id);
        list.Remove(&b);
        list.Remove(&b);
    });
    EXPECT_EQ(visited, (std::vector<int>{1}));
    EXPECT_EQ(list.Size(), 1u);
}

// Many leaving at once, some during a walk, then rejoining: the blanks are
// swept, the slots stay true, and the rest keep the order they joined in.
TEST(LiveList, KeepsJoinOrderThroughSweeps) {
    List list;
    std::deque<Item> items;
    for (int i = 0; i < 200; ++i) list.Add(&items.emplace_back(Item{i}));
    for (int i = 0; i < 200; i += 2) list.Remove(&items[static_cast<std::size_t>(i)]);
    list.ForEach([&](Item& item) {
        if (item.id < 100 && item.id % 4 == 1) list.Remove(&items[static_cast<std::size_t>(item.id + 100)]);
    });
    list.Add(&items[0]);  // back after its blank was swept: at the end
    std::vector<int> expected;
    for (int i = 1; i < 200; i += 2)
        if (!(i >= 100 && (i - 100) % 4 == 1)) expected.push_back(i);
    expected.push_back(0);
    EXPECT_EQ(Walk(list), expected);
    EXPECT_EQ(list.Size(), expected.size());
    for (int i = 1; i < 200; i += 2) list.Remove(&items[static_cast<std::size_t>(i)]);
    EXPECT_EQ(Walk(list), (std::vector<int>{0}));
}

}  // namespace
