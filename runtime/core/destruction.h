#pragma once
// Destroying objects and components: asked for at any time, carried out at
// the end of the frame (or at once for a scene change and at shutdown).

namespace Engine {

struct WorldState;
class GameObject;
class Component;

namespace Destruction {

void Request(WorldState& world, GameObject& object);
void Request(WorldState& world, Component& component);
// Carries out every request, including those made by OnDestroy hooks.
void Flush(WorldState& world);
// Destroys a tree now: OnDisable, routines stopped, OnDestroy; freed by Purge.
void DestroyTree(GameObject& root);
void Purge(WorldState& world);
void DestroyEverything(WorldState& world);

}  // namespace Destruction
}  // namespace Engine
