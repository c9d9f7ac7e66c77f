#pragma once
// An inclusive range of whole numbers, such as the level numbers of a world.

#include "platform/engine/fields.h"

namespace Keelwork::GameObjects {

struct MinMax {
    int Min = 0;
    int Max = 0;

    void Fields(Engine::FieldVisitor& v) {
        ZS_FIELD(v, Min);
        ZS_FIELD(v, Max);
    }
};

}  // namespace Keelwork::GameObjects
