#include "runtime/common/live_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LiveList, AnItemSwitchedOffAndOnDuringAWalkIsVisitedOnce) {
    Engine::LiveList<int> list;
    int a = 1, b = 2, c = 3;
    list.Add(&a);
    list.Add(&b);
    std::vector<int> visited;
    list.ForEach([&](int& item) {
        visited.push_back(item);
        if (item == 1) {
            list.Remove(&b);  // b goes and comes back before the walk reaches it
            list.Add(&b);
            list.Remove(&a);  // a, already visited, comes back too
            list.Add(&a);
            list.Add(&c);     // new items are visited in the same walk
        }
    });
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.Size(), 3u);
}

TEST(LiveList, RemovalDuringAWalkSkipsTheItem) {
    Engine::LiveList<int> list;
    int a = 1, b = 2;
    list.Add(&a);
    list.Add(&b);
    std::vector<int> visited;
    list.ForEach([&](int& item) {
        visited.push_back(item);
        list.Remove(&b);
    });
    EXPECT_EQ(visited, (std::vector<int>{1}));
    EXPECT_EQ(list.Size(), 1u);
}

}  // namespace
