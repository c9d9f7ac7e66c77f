#pragma once
// A weighted random chooser whose weights change with a distance (how far
// the player has come, how deep a level is). Each item lists weights at
// some distances; its weight is 0 below the first and each listed weight
// holds until the next. Fill with AddItem, call PrepareForUse, then draw.

#include "platform/engine/fields.h"
#include "platform/engine/random.h"
#include "platform/log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Keelwork::Weighting {

struct DistanceWeightValue {
    int Distance = 0;
    int Weight = 0;

    DistanceWeightValue() = default;
    DistanceWeightValue(int distance, int weight) : Distance(distance), Weight(weight) {}

    void Fields(Engine::FieldVisitor& v) {
        ZS_FIELD(v, Distance);
        ZS_FIELD(v, Weight);
    }
};

struct DistanceWithWeights {
    int Distance = 0;
    int Total = 0;
    std::vector<int> ItemWeights;  // one per item, in the order added
};

// The index of the first non-zero weight at which the running sum reaches
// targetWeight; 0 when none does.
int GetIndexFromWeights(const std::vector<int>& itemWeights, int targetWeight);

template <class T>
class DistanceWeightedItems {
public:
    // False, and nothing added, when the item lists no weights.
    bool AddItem(T item, std::vector<DistanceWeightValue> distanceWeights) {
        if (distanceWeights.empty()) return false;
        for (const DistanceWeightValue& value : distanceWeights) {
            const bool known = std::any_of(_distancesWithWeights.begin(), _distancesWithWeights.end(),
                                           [&](const DistanceWithWeights& e) { return e.Distance == value.Distance; });
            if (!known) _distancesWithWeights.push_back({value.Distance, 0, {}});
        }
        _items.push_back({std::move(item), std::move(distanceWeights)});
        _isPreparedForUse = false;
        return true;
    }

    // Works out every item's weight at every listed distance. Safe to call
    // again after more items are added: it starts over.
    void PrepareForUse() {
        std::stable_sort(_distancesWithWeights.begin(), _distancesWithWeights.end(),
                         [](const DistanceWithWeights& a, const DistanceWithWeights& b) { return a.Distance < b.Distance; });
        for (DistanceWithWeights& entry : _distancesWithWeights) {
            entry.Total = 0;
            entry.ItemWeights.clear();
        }
        for (const DistanceWeightedItem& item : _items) {
            int weight = 0;
            for (DistanceWithWeights& entry : _distancesWithWeights) {
                auto listed = std::find_if(item.DistanceWeights.begin(), item.DistanceWeights.end(),
                                           [&](const DistanceWeightValue& v) { return v.Distance == entry.Distance; });
                if (listed != item.DistanceWeights.end()) weight = listed->Weight;
                entry.ItemWeights.push_back(weight);
                entry.Total += weight;
            }
        }
        _isPreparedForUse = true;
    }

    // An item drawn with probability weight / total at the distance; the
    // first item added when every weight there is 0. A chooser with no items
    // gives T{} with a warning; one not yet prepared is prepared first.
    T GetItemForDistance(int distance) {
        if (_items.empty()) {
            Engine::Log::Warning("DistanceWeightedItems: a draw with no items");
            return T{};
        }
        if (!_isPreparedForUse) PrepareForUse();
        const DistanceWithWeights& entry = GetAssociatedDistance(distance);
        // 1..Total, so every item wins in proportion to its weight alone.
        const int target = entry.Total > 0 ? Engine::Random::Range(1, entry.Total + 1) : 0;
        return _items[static_cast<std::size_t>(GetIndexFromWeights(entry.ItemWeights, target))].Item;
    }

    // The entry of the largest distance at or below `distance`; the smallest
    // entry when `distance` is below them all.
    const DistanceWithWeights& GetAssociatedDistance(int distance) const {
        const DistanceWithWeights* found = &_distancesWithWeights.front();
        for (const DistanceWithWeights& entry : _distancesWithWeights)
            if (entry.Distance <= distance) found = &entry;
        return *found;
    }

    std::vector<int> GetDistances() const {
        std::vector<int> distances;
        for (const DistanceWithWeights& entry : _distancesWithWeights) distances.push_back(entry.Distance);
        return distances;
    }

    // -1 when no item lists exactly this distance.
    int GetDistanceTotalWeight(int distance) const {
        for (const DistanceWithWeights& entry : _distancesWithWeights)
            if (entry.Distance == distance) return entry.Total;
        return -1;
    }

    int ItemCount() const { return static_cast<int>(_items.size()); }

    std::string ToString() const {
        std::string text;
        for (const DistanceWithWeights& entry : _distancesWithWeights) {
            text += "Distance: " + std::to_string(entry.Distance) + ", Total: " + std::to_string(entry.Total) + ", Values:";
            for (int weight : entry.ItemWeights) text += std::to_string(weight) + ", ";
            text += "\n";
        }
        return text;
    }

private:
    struct DistanceWeightedItem {
        T Item;
        std::vector<DistanceWeightValue> DistanceWeights;
    };

    std::vector<DistanceWeightedItem> _items;
    std::vector<DistanceWithWeights> _distancesWithWeights;
    bool _isPreparedForUse = false;
};

}  // namespace Keelwork::Weighting
