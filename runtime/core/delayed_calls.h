#pragma once
// Calls by name after a delay, and destroys after a delay, on scaled time.

namespace Engine {
struct WorldState;
namespace Delayed {
void RunDue(WorldState& world);
}
}  // namespace Engine
