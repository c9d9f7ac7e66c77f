#pragma once
// Component settings to and from JSON, through each component's Fields().

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Component;
class FieldVisitor;
class GameObject;

// Reads a list of exactly `count` numbers that fit a float; false when the
// value has another shape (`out` may then be partly written).
bool ReadFloats(const nlohmann::json& value, float* out, std::size_t count);

// Finds the object a reference names ("id" of an object in the same file).
using RefResolver = std::function<GameObject*(const std::string& id)>;

// Applies the settings in `settings` (a JSON object keyed by field name);
// fields it does not name keep their defaults. Unknown names and values of
// the wrong shape are logged with `source` and skipped.
void ReadFields(Component& component, const nlohmann::json& settings, const RefResolver& resolve,
                std::string_view source);

// The component's settings as JSON (references by object name), for debugging.
nlohmann::json WriteFields(Component& component);

// The same two for any record that lists its settings (a state behaviour
// inside an asset); `type` names it in the log.
using FieldsOf = std::function<void(FieldVisitor&)>;
void ReadRecordFields(const FieldsOf& fields, const nlohmann::json& settings, std::string_view source,
                      std::string_view type);
nlohmann::json WriteRecordFields(const FieldsOf& fields);

}  // namespace Engine
