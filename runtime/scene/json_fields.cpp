/*
 * Carries settings between JSON and anything that lists its fields to a FieldVisitor. When
 * reading, JsonReader follows the visit with a stack of scopes: Next finds the JSON value for the
 * current field, the Visit overload checks its shape, and an absent or misshapen value leaves the
 * field as it was. When writing, JsonWriter keeps a similar stack of pointers into the tree it
 * grows. Begin and End calls must pair up, because each pair pushes and pops one scope.
 */
#include "runtime/scene/json_fields.h"

#include "platform/engine/game_object.h"
#include "platform/log.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace Engine {
namespace {

using nlohmann::json;

// A number a float can hold: larger ones would come out as infinity.
bool IsFloat(const json& value) {
    if (!value.is_number()) return false;
    // The check is made in double, where a value such as 1e39 is still finite although it exceeds
    // the float maximum of about 3.4e38.
    double number = value.get<double>();
    return std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max();
}

// A zero or overflowing quaternion has no direction to normalise to.
bool CanNormalise(const Quat& q) {
    // Components around 1e30 overflow when squared, so the length becomes infinite and dividing by
    // it would give no rotation.
    float length = glm::length(q);
    return std::isfinite(length) && length > 1e-6f;
}

bool ReadColor(const json& value, Color& out) {
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        // Seven characters are '#' and six hex digits; nine add two digits for alpha.
        if (text.size() != 7 && text.size() != 9) return false;
        if (text[0] != '#') return false;
        unsigned long bits = 0;
        auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16);
        // from_chars stops quietly at the first character that is not a hex digit, so "#12345G" is
        // caught only by checking that it reached the end.
        if (error != std::errc() || end != text.data() + text.size()) return false;
        // Makes room for an opaque alpha, so both forms unpack alike: "#FF8000" is 0xFF8000 and
        // becomes 0xFF8000FF, which gives 1, 128/255, 0 and 1.
        if (text.size() == 7) bits = (bits << 8) | 0xff;
        out = {((bits >> 24) & 0xff) / 255.0f, ((bits >> 16) & 0xff) / 255.0f, ((bits >> 8) & 0xff) / 255.0f,
               (bits & 0xff) / 255.0f};
        return true;
    }
    float rgba[4] = {1, 1, 1, 1};
    // Three numbers mean an opaque colour; otherwise exactly four are required below.
    if (value.is_array() && value.size() == 3 && ReadFloats(value, rgba, 3)) {
        out = {rgba[0], rgba[1], rgba[2], 1};
        return true;
    }
    if (!ReadFloats(value, rgba, 4)) return false;
    out = {rgba[0], rgba[1], rgba[2], rgba[3]};
    return true;
}

// Walks a JSON object alongside a component's settings.
class JsonReader final : public FieldVisitor {
public:
    JsonReader(const json& root, const RefResolver& resolve, std::string_view source, std::string_view type)
        : _resolve(resolve), _source(source), _type(type) {
        // The root scope points into the caller's JSON, which must stay alive and unchanged while
        // the reader is in use.
        _scopes.push_back({&root, 0, {}});
    }

    // Unknown names can be told only after the visit has asked for all its fields, so the root
    // scope is checked on destruction. Nested objects are checked in EndObject.
    ~JsonReader() override { ReportUnknown(_scopes.back()); }

    void Visit(std::string_view name, bool& v) override { Read(name, v, [](const json& j) { return j.is_boolean(); }); }
    void Visit(std::string_view name, int& v) override {
        // Whole numbers and booleans are accepted, with true read as 1; 2.5 is rejected instead of
        // being truncated.
        Read(name, v, [](const json& j) { return j.is_number_integer() || j.is_boolean(); });
    }
    void Visit(std::string_view name, float& v) override { Read(name, v, IsFloat); }
    void Visit(std::string_view name, double& v) override { Read(name, v, [](const json& j) { return j.is_number(); }); }
    void Visit(std::string_view name, std::string& v) override {
        Read(name, v, [](const json& j) { return j.is_string(); });
    }
    // The vector overloads pass the address of x and write onwards from it, so the components must
    // lie next to each other in x, y, z, w order.
    void Visit(std::string_view name, Vec2& v) override { ReadVector(name, &v.x, 2); }
    void Visit(std::string_view name, Vec3& v) override { ReadVector(name, &v.x, 3); }
    void Visit(std::string_view name, Vec4& v) override { ReadVector(name, &v.x, 4); }
    void Visit(std::string_view name, Quat& v) override {
        const json* value = Next(name);
        if (!value) return;
        float f[4];
        // Three numbers are Euler angles. Four are a quaternion with w last in the file, while the
        // Quat constructor takes w first, hence f[3] in front: [0, 0, 0, 1] gives the identity.
        // Four numbers are normalised, so they need not have unit length.
        if (value->size() == 3 && ReadFloats(*value, f, 3)) {
            v = Math::FromEuler({f[0], f[1], f[2]});
        } else if (ReadFloats(*value, f, 4) && CanNormalise(Quat(f[3], f[0], f[1], f[2]))) {
            v = glm::normalize(Quat(f[3], f[0], f[1], f[2]));
        } else {
            Bad(name, "a rotation ([x, y, z] degrees or [x, y, z, w])");
        }
    }
    void Visit(std::string_view name, Color& v) override {
        const json* value = Next(name);
        if (value && !ReadColor(*value, v)) Bad(name, "a colour ([r, g, b, a] or \"#RRGGBB\")");
    }
    void Visit(std::string_view name, RefBase& v) override {
        const json* value = Next(name);
        if (!value) return;
        // An explicit null clears the reference, whereas a missing name leaves it alone.
        if (value->is_null()) {
            v.Reset();
            return;
        }
        if (!value->is_string()) return Bad(name, "an object id");
        // Without a resolver every id counts as not found, and the error below is logged.
        GameObject* target = _resolve ? _resolve(value->get<std::string>()) : nullptr;
        if (!target || !v.AssignFrom(target))
            Log::Error("{}: {}.{} names '{}', which is not in the file or lacks that component", _source, _type,
                       std::string(name), value->get<std::string>());
    }
    void Visit(std::string_view name, AssetRefBase& v) override {
        const json* value = Next(name);
        if (!value) return;
        if (!value->is_string()) return Bad(name, "an asset path");
        v.SetPath(value->get<std::string>());
    }
    void BeginObject(std::string_view name) override {
        const json* value = Next(name);
        if (value && !value->is_object()) {
            Bad(name, "an object");
            value = nullptr;
        }
        _scopes.push_back({value ? value : &Empty(), 0, {}});
    }
    void EndObject() override {
        ReportUnknown(_scopes.back());
        _scopes.pop_back();
    }
    std::size_t BeginArray(std::string_view name, std::size_t size) override {
        const json* value = Next(name);
        if (value && !value->is_array()) {
            Bad(name, "a list");
            value = nullptr;
        }
        // A null node marks a list that is missing or of the wrong type: Next then yields nothing
        // for its elements, and the current size is returned so that the list keeps its length. A
        // list in the file returns its own length instead.
        _scopes.push_back({value ? value : nullptr, 0, {}});
        return value ? value->size() : size;
    }
    // List elements have no names, so there is nothing unknown to report.
    void EndArray() override { _scopes.pop_back(); }

private:
    // One level of the walk. index counts the elements used and matters for lists; seen gathers
    // the names asked for and matters for objects.
    struct Scope {
        const json* node;  // null: a list the file leaves alone
        std::size_t index;
        std::set<std::string, std::less<>> seen;
    };

    static const json& Empty() {
        // Static because scopes hold pointers to it.
        static const json empty = json::object();
        return empty;
    }

    // The value for `name` in the current scope (an element when in a list).
    const json* Next(std::string_view name) {
        Scope& scope = _scopes.back();
        if (!scope.node) return nullptr;
        // Each visit inside a list uses up one element whatever its name, and visits past the end
        // get null.
        if (scope.node->is_array()) return scope.index < scope.node->size() ? &(*scope.node)[scope.index++] : nullptr;
        // The name is recorded whether or not the file has it; otherwise ReportUnknown would call
        // a valid setting unknown.
        scope.seen.emplace(name);
        auto found = scope.node->find(std::string(name));
        return found == scope.node->end() ? nullptr : &*found;
    }

    template <class T, class Check>
    void Read(std::string_view name, T& out, Check&& check) {
        const json* value = Next(name);
        if (!value) return;
        if (!check(*value)) return Bad(name, "a value of another type");
        out = value->get<T>();
    }

    void ReadVector(std::string_view name, float* out, std::size_t count) {
        const json* value = Next(name);
        // ReadFloats can fail after writing some numbers, so it fills a temporary and the field
        // changes only when all of them are good. The buffer limits count to 4.
        float parsed[4];
        if (!value) return;
        if (!ReadFloats(*value, parsed, count)) return Bad(name, "a list of numbers");
        std::copy(parsed, parsed + count, out);
    }

    void Bad(std::string_view name, const char* expected) {
        Log::Error("{}: {}.{} should be {}; default kept", _source, _type, std::string(name), expected);
    }

    void ReportUnknown(const Scope& scope) {
        if (!scope.node || !scope.node->is_object()) return;
        // "type" and "enabled" are exempt because the scene loader reads them from the same JSON
        // entry as the settings.
        for (const auto& [key, value] : scope.node->items())
            if (key != "type" && key != "enabled" && !scope.seen.contains(key))
                Log::Warning("{}: {} has no setting '{}'; ignored", _source, _type, key);
    }

    // Held by reference, so the resolver must outlive the reader.
    const RefResolver& _resolve;
    std::string _source;
    std::string _type;
    std::vector<Scope> _scopes;
};

// Builds JSON from a component's settings (for printing).
class JsonWriter final : public FieldVisitor {
public:
    json root = json::object();

    // The stack holds the address of this object's own root, so a copied or moved writer would
    // still point at the old one.
    JsonWriter() { _stack.push_back(&root); }

    void Visit(std::string_view n, bool& v) override { Put(n, v); }
    void Visit(std::string_view n, int& v) override { Put(n, v); }
    void Visit(std::string_view n, float& v) override { Put(n, v); }
    void Visit(std::string_view n, double& v) override { Put(n, v); }
    void Visit(std::string_view n, std::string& v) override { Put(n, v); }
    // A secret's text is kept out of the output, which shows only whether one is set.
    void VisitSecret(std::string_view n, std::string& v) override { Put(n, v.empty() ? "" : "(hidden)"); }
    void Visit(std::string_view n, Vec2& v) override { Put(n, json{v.x, v.y}); }
    void Visit(std::string_view n, Vec3& v) override { Put(n, json{v.x, v.y, v.z}); }
    void Visit(std::string_view n, Vec4& v) override { Put(n, json{v.x, v.y, v.z, v.w}); }
    void Visit(std::string_view n, Quat& v) override {
        // Written as three angles, one of the two forms the reader accepts.
        Vec3 e = Math::ToEuler(v);
        Put(n, json{e.x, e.y, e.z});
    }
    void Visit(std::string_view n, Color& v) override { Put(n, json{v.r, v.g, v.b, v.a}); }
    void Visit(std::string_view n, RefBase& v) override {
        GameObject* target = v.TargetGameObject();
        // The name is written here, while the reader looks references up by id, so this output is
        // not meant to be loaded back.
        Put(n, target ? json(target->Name()) : json(nullptr));
    }
    void Visit(std::string_view n, AssetRefBase& v) override { Put(n, v.Path()); }
    // The pointer stays valid because nothing is added to the parent until the matching End call
    // pops it; appending to a parent array earlier could move its elements.
    void BeginObject(std::string_view n) override { _stack.push_back(&Put(n, json::object())); }
    void EndObject() override { _stack.pop_back(); }
    std::size_t BeginArray(std::string_view n, std::size_t size) override {
        _stack.push_back(&Put(n, json::array()));
        return size;
    }
    void EndArray() override { _stack.pop_back(); }

private:
    // Stores the value in the innermost open container and returns a reference to the stored copy,
    // which the Begin methods push. Arrays ignore the name; in an object, a repeated name
    // overwrites the earlier value.
    json& Put(std::string_view name, json value) {
        json& top = *_stack.back();
        if (top.is_array()) {
            top.push_back(std::move(value));
            return top.back();
        }
        return top[std::string(name)] = std::move(value);
    }

    std::vector<json*> _stack;
};

}  // namespace

bool ReadFloats(const json& value, float* out, std::size_t count) {
    // The length must match exactly: four numbers are refused when three are asked for.
    if (!value.is_array() || value.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!IsFloat(value[i])) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

void ReadFields(Component& component, const json& settings, const RefResolver& resolve, std::string_view source) {
    JsonReader reader(settings, resolve, source, component.TypeName());
    // Unknown settings are logged when reader goes out of scope, just after this visit.
    component.Fields(reader);
}

json WriteFields(Component& component) {
    return WriteRecordFields([&](FieldVisitor& v) { component.Fields(v); });
}

void ReadRecordFields(const FieldsOf& fields, const json& settings, std::string_view source, std::string_view type) {
    // A named local because the reader keeps a reference to it. Being empty, it resolves no ids,
    // so a record can clear an object reference but cannot set one by id.
    const RefResolver noObjects;
    JsonReader reader(settings, noObjects, source, type);
    fields(reader);
}

json WriteRecordFields(const FieldsOf& fields) {
    JsonWriter writer;
    fields(writer);
    return writer.root;
}

}  // namespace Engine
