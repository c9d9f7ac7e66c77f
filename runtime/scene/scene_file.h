#pragma once
// Scene and template files: JSON object trees with their components.
//
//   { "objects": [ { "name": "Floor", "id": "floor", "tag": "Untagged", "layer": 10,
//                    "active": true, "keepAcrossLoads": false,
//                    "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//                    "components": [ { "type": "BoxCollider", "Size": [50, 1, 50] } ],
//                    "children": [ ... ] },
//                  { "template": "Zombies/Walker", "name": "Zombie 1", "position": [3, 0, 4] } ] }
//
// A template file holds one object (the document itself). References in
// settings name another object's "id" in the same file.

#include <nlohmann/json_fwd.hpp>

#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

namespace SceneFile {

// Makes the described objects as staged roots (nothing wakes yet).
std::vector<GameObject*> BuildObjects(const nlohmann::json& objects, std::string_view source);

}  // namespace SceneFile
}  // namespace Engine
