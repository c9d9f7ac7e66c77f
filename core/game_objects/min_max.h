#pragma once
// Closed value ranges: the level numbers of a world, a spread of delays.

#include "platform/engine/fields.h"

namespace Keelwork::GameObjects {

struct MinMax {
    int Min = 0;
    int Max = 0;

    int Difference() const { return Max - Min; }
    bool IsWithinRange(int value) const { return Min <= value && value <= Max; }
    // The two ranges share at least one value.
    bool Overlaps(const MinMax& other) const { return Min <= other.Max && other.Min <= Max; }
    // A whole number from Min to Max, both included.
    float RandomValue() const;

    void Fields(Engine::FieldVisitor& v) {
        ZS_FIELD(v, Min);
        ZS_FIELD(v, Max);
    }
    bool operator==(const MinMax&) const = default;
};

struct MinMaxf {
    float Min = 0;
    float Max = 0;

    float Difference() const { return Max - Min; }
    bool IsWithinRange(float value) const { return Min <= value && value <= Max; }
    bool Overlaps(const MinMaxf& other) const { return Min <= other.Max && other.Min <= Max; }
    // A value from Min to Max, both included.
    float RandomValue() const;

    void Fields(Engine::FieldVisitor& v) {
        ZS_FIELD(v, Min);
        ZS_FIELD(v, Max);
    }
    bool operator==(const MinMaxf&) const = default;
};

}  // namespace Keelwork::GameObjects
