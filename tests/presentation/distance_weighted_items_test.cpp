/*
 * Draws items at random by weights that change with distance, and checks the items and totals that
 * result. Items go in with their distances and weights, PrepareForUse works out the totals for
 * each distance, and GetItemForDistance then draws for the distance asked. The tests that count
 * draws seed the generator first, so their results repeat.
 */
#include "presentation/weighting/distance_weighted_items.h"

#include "platform/engine/random.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using Keelwork::Weighting::DistanceWeightedItems;
using Keelwork::Weighting::DistanceWeightValue;
using Keelwork::Weighting::GetIndexFromWeights;

namespace {

std::map<std::string, int> Draws(DistanceWeightedItems<std::string>& items, int distance, int count) {
    std::map<std::string, int> seen;
    for (int i = 0; i < count; ++i) ++seen[items.GetItemForDistance(distance)];
    return seen;
}

}  // namespace

TEST(DistanceWeightedItemsTest, EachWeightHoldsFromItsDistanceUntilTheNext) {
    Engine::Random::Seed(7);
    DistanceWeightedItems<std::string> items;
    EXPECT_TRUE(items.AddItem("A", {{0, 10}}));
    EXPECT_TRUE(items.AddItem("B", {{100, 10}}));
    // An item without any weights is refused, so the count below stays at 2.
    EXPECT_FALSE(items.AddItem("never", {}));
    EXPECT_EQ(items.ItemCount(), 2);
    items.PrepareForUse();
    EXPECT_EQ(items.GetDistances(), (std::vector<int>{0, 100}));
    EXPECT_EQ(Draws(items, 50, 200), (std::map<std::string, int>{{"A", 200}}));  // B weighs 0 below 100
    EXPECT_EQ(items.GetDistanceTotalWeight(100), 20);
    // Totals are found only for a distance that was listed; 50 gives -1 although items can be
    // drawn there.
    EXPECT_EQ(items.GetDistanceTotalWeight(50), -1);
    EXPECT_EQ(items.GetAssociatedDistance(-5).Distance, 0);  // below every distance: the smallest
    EXPECT_EQ(items.ToString(), "Distance: 0, Total: 10, Values:10, 0, \nDistance: 100, Total: 20, Values:10, 10, \n");
}

TEST(DistanceWeightedItemsTest, DrawsFollowTheWeightsAndAllZeroGivesTheFirstItem) {
    Engine::Random::Seed(11);
    DistanceWeightedItems<std::string> items;
    items.AddItem("rare", {{0, 1}, {10, 0}});
    items.AddItem("common", {{0, 3}, {10, 0}});
    items.PrepareForUse();
    items.PrepareForUse();  // again: the weights are worked out afresh, not doubled
    EXPECT_EQ(items.GetDistanceTotalWeight(0), 4);
    const auto seen = Draws(items, 0, 8000);
    // The weights 1 and 3 give "rare" a quarter of the draws, about 2000 of 8000. The margin of
    // 0.02 allows 160 either way.
    EXPECT_NEAR(seen.at("rare") / 8000.0, 0.25, 0.02);
    EXPECT_EQ(items.GetItemForDistance(10), "rare");
}

TEST(DistanceWeightedItemsTest, AnEmptyOrUnpreparedChooserStillAnswers) {
    DistanceWeightedItems<int> empty;
    EXPECT_EQ(empty.GetItemForDistance(3), 0);
    DistanceWeightedItems<int> unprepared;
    unprepared.AddItem(42, {{0, 5}});
    EXPECT_EQ(unprepared.GetItemForDistance(3), 42);
    // The weights add up to 0, 2 and 5 in turn, so 4 falls to the third item, index 2. A number
    // beyond the total of 5, such as 99, falls back to index 0.
    EXPECT_EQ(GetIndexFromWeights({0, 2, 3}, 4), 2);
    EXPECT_EQ(GetIndexFromWeights({0, 2, 3}, 99), 0);
}
