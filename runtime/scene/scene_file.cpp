/*
 * Builds trees of game objects from a JSON list in two passes. The first creates objects, attaches
 * components, applies common properties and descends into children, while noting ids and each
 * component's settings. The second applies those settings once all the objects exist, so a
 * reference may name an object that appears later in the list. The JSON must stay alive and
 * unchanged until the second pass ends, because the notes point into it.
 */
#include "runtime/scene/scene_file.h"

#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "runtime/core/component_access.h"
#include "runtime/scene/json_fields.h"
#include "runtime/scene/tree_copy.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace Engine::SceneFile {
namespace {

using nlohmann::json;

// Pairs a component with its JSON entry for the second pass. It owns neither.
struct PendingSettings {
    Component* component;
    const json* settings;
};

class Builder {
public:
    explicit Builder(std::string_view source) : _source(source) {}

    GameObject* Build(const json& description, GameObject* parent) {
        if (!description.is_object()) {
            Log::Error("{}: an object entry is not a JSON object; skipped", _source);
            return nullptr;
        }
        // An entry with "template" starts as a copy of that template, and its "components" list is
        // not read.
        GameObject* object = description.contains("template") ? FromTemplate(description) : Fresh(description);
        // A failed entry takes its children with it, since they are visited only further down.
        if (!object) return nullptr;
        if (parent) {
            // The pose is not preserved in world space; ApplyCommon then sets position, rotation
            // and scale relative to this parent.
            object->SetParent(parent, false);
            // Fresh marks each object it makes as a template root; the mark is removed here once
            // the object hangs below another.
            ComponentAccess::SetTemplateRoot(*object, false);
        }
        ApplyCommon(*object, description);
        // For a template copy, these children are added to the ones it brought along.
        if (auto children = description.find("children"); children != description.end() && children->is_array())
            for (const json& child : *children) Build(child, object);
        return object;
    }

    void ApplySettings() {
        // Ids come from the entries given to this Builder, so a reference cannot reach an object
        // in another file, nor one inside a template by the id used there.
        RefResolver resolve = [this](const std::string& id) -> GameObject* {
            auto found = _ids.find(id);
            return found == _ids.end() ? nullptr : found->second;
        };
        for (const PendingSettings& pending : _pending) ReadFields(*pending.component, *pending.settings, resolve, _source);
    }

private:
    GameObject* Fresh(const json& description) {
        GameObject* object = GameObject::Create(Text(description, "name", "GameObject"));
        // Marked before any component is attached, so components join an object that already
        // counts as a template.
        ComponentAccess::SetTemplateRoot(*object, true);
        if (auto components = description.find("components"); components != description.end() && components->is_array())
            for (const json& entry : *components) AddComponent(*object, entry);
        return object;
    }

    GameObject* FromTemplate(const json& description) {
        std::string path = Text(description, "template", "");
        GameObject* original = LoadTemplate(path);
        if (!original) {
            Log::Error("{}: template '{}' is missing; object skipped", _source, path);
            return nullptr;
        }
        GameObject* object = CopyTreeStaged(*original);
        // Without a "name" the copy keeps the name it came with, and a name that is not text falls
        // back to the same one.
        if (description.contains("name")) object->SetName(Text(description, "name", object->Name()));
        return object;
    }

    void AddComponent(GameObject& object, const json& entry) {
        std::string type = entry.is_object() ? Text(entry, "type", "") : std::string();
        std::unique_ptr<Component> made = ComponentRegistry::Create(type);
        if (!made) {
            Log::Error("{}: unknown component type '{}' on '{}'; skipped", _source, type, object.Name());
            return;
        }
        // Ownership passes to the object; the returned raw pointer is what the remaining steps
        // use.
        Component* added = object.AddComponent(std::move(made));
        ApplyEnabled(*added, entry);
        // Settings wait because the ids they mention may not be known yet, whereas "enabled"
        // depends on no other object and is applied at once.
        _pending.push_back({added, &entry});
    }

    // "enabled": false makes a component that starts switched off (a body
    // remover waiting for its zombie's death).
    void ApplyEnabled(Component& component, const json& entry) {
        auto enabled = entry.find("enabled");
        if (enabled == entry.end()) return;
        // Only a Behaviour can be switched on and off; for other components the cast gives null
        // and the entry is logged and ignored.
        auto* behaviour = dynamic_cast<Behaviour*>(&component);
        if (!enabled->is_boolean() || !behaviour) {
            Log::Error("{}: 'enabled' of {} on '{}' should be true or false on a component that can be switched; ignored",
                       _source, component.TypeName(), component.GetGameObject().Name());
            return;
        }
        behaviour->SetEnabled(enabled->get<bool>());
    }

    void ApplyCommon(GameObject& object, const json& d) {
        // If two entries share an id, the later one replaces the earlier and references go to it.
        if (auto id = d.find("id"); id != d.end() && id->is_string()) _ids[id->get<std::string>()] = &object;
        if (d.contains("tag") && d["tag"].is_string()) object.SetTag(d["tag"].get<std::string>());
        if (d.contains("layer") && d["layer"].is_number_integer()) object.SetLayer(d["layer"].get<int>());
        if (d.contains("active") && d["active"].is_boolean()) ComponentAccess::SetActiveSelfSilently(object, d["active"].get<bool>());
        // Acts only on true, so an absent or false flag leaves a template copy's own setting
        // unchanged.
        if (Flag(d, "keepAcrossLoads")) object.SetKeepAcrossLoads(true);
        Transform& transform = object.GetTransform();
        // Reused for all three reads, because ReadVec3 writes it only on success. A missing or
        // malformed key leaves that part of the transform as it was, for example as the template
        // had it.
        Vec3 value;
        if (ReadVec3(d, "position", value)) transform.SetLocalPosition(value);
        if (ReadVec3(d, "rotation", value)) transform.SetLocalEulerAngles(value);
        if (ReadVec3(d, "scale", value)) transform.SetLocalScale(value);
    }

    bool ReadVec3(const json& d, const char* key, Vec3& out) {
        auto found = d.find(key);
        if (found == d.end()) return false;
        float xyz[3];
        if (!ReadFloats(*found, xyz, 3)) {
            Log::Error("{}: '{}' of '{}' should be [x, y, z]; ignored", _source, key, Text(d, "name", "?"));
            return false;
        }
        out = {xyz[0], xyz[1], xyz[2]};
        return true;
    }

    // Entries of the wrong JSON type are logged and read as the fallback.
    std::string Text(const json& d, const char* key, const std::string& fallback) {
        auto found = d.find(key);
        if (found == d.end()) return fallback;
        if (found->is_string()) return found->get<std::string>();
        Log::Error("{}: '{}' should be text; '{}' used", _source, key, fallback);
        return fallback;
    }

    bool Flag(const json& d, const char* key) {
        auto found = d.find(key);
        if (found == d.end()) return false;
        if (found->is_boolean()) return found->get<bool>();
        Log::Error("{}: '{}' should be true or false; false used", _source, key);
        return false;
    }

    std::string _source;
    // Where an object came from does not matter here: fresh objects and template copies are
    // entered alike, at any depth.
    std::map<std::string, GameObject*> _ids;
    std::vector<PendingSettings> _pending;
};

}  // namespace

std::vector<GameObject*> BuildObjects(const json& objects, std::string_view source) {
    std::vector<GameObject*> roots;
    if (!objects.is_array()) {
        Log::Error("{}: 'objects' should be a list; nothing loaded", source);
        return roots;
    }
    Builder builder(source);
    // Failed entries are left out, so the result can be shorter than the list, and positions in
    // the two need not match.
    for (const json& description : objects)
        if (GameObject* root = builder.Build(description, nullptr)) roots.push_back(root);
    // Must follow the whole loop; run per object, it would fail to resolve references to later
    // ones.
    builder.ApplySettings();
    return roots;
}

}  // namespace Engine::SceneFile
