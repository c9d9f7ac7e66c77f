#pragma once
// Copies one component's settings onto another of the same type, pointing
// references into a copied tree through a map from originals to copies.

#include <map>

namespace Engine {

class Object;
class Component;

using ObjectRemap = std::map<const Object*, Object*>;

void CopyFields(Component& from, Component& to, const ObjectRemap& remap);

}  // namespace Engine
