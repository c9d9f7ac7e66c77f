#pragma once
// Copies an object tree without waking it: the copy's root is staged
// (inactive in the hierarchy) until the caller places and releases it.

namespace Engine {

class GameObject;

GameObject* CopyTreeStaged(const GameObject& original);
// Ends staging: the tree wakes (Awake, OnEnable) if it is active.
void ReleaseStaged(GameObject& root);

}  // namespace Engine
