/*
 * Copies settings by running the same Fields() visit twice: CaptureVisitor records the source's
 * values in a flat list, then RestoreVisitor plays that list back onto the copy. Values are
 * matched by position and type, not by name, so both components must visit their fields in the
 * same order. References are redirected through the remap on the way back.
 */
#include "runtime/scene/field_copy.h"

#include "platform/engine/component.h"
#include "platform/log.h"

#include <string>
#include <variant>
#include <vector>

namespace Engine {
namespace {

using FieldValue = std::variant<bool, int, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color, Object*, std::size_t>;

// Reads every setting of a component in visiting order.
class CaptureVisitor final : public FieldVisitor {
public:
    std::vector<FieldValue> values;

    void Visit(std::string_view, bool& v) override { values.emplace_back(v); }
    void Visit(std::string_view, int& v) override { values.emplace_back(v); }
    void Visit(std::string_view, float& v) override { values.emplace_back(v); }
    void Visit(std::string_view, double& v) override { values.emplace_back(v); }
    void Visit(std::string_view, std::string& v) override { values.emplace_back(v); }
    void Visit(std::string_view, Vec2& v) override { values.emplace_back(v); }
    void Visit(std::string_view, Vec3& v) override { values.emplace_back(v); }
    void Visit(std::string_view, Vec4& v) override { values.emplace_back(v); }
    void Visit(std::string_view, Quat& v) override { values.emplace_back(v); }
    void Visit(std::string_view, Color& v) override { values.emplace_back(v); }
    // A reference is stored as a plain Object pointer, a variant type of its own, so that
    // restoring can look it up in the remap.
    void Visit(std::string_view, RefBase& v) override { values.emplace_back(v.GetObject()); }
    // An asset reference is stored as its path, which shares the string type with ordinary text
    // settings.
    void Visit(std::string_view, AssetRefBase& v) override { values.emplace_back(v.Path()); }
    // Nested objects add nothing to the list: their fields follow in line, and position alone
    // identifies them.
    void BeginObject(std::string_view) override {}
    void EndObject() override {}
    std::size_t BeginArray(std::string_view, std::size_t size) override {
        // The length goes in before the elements, so the restoring visit learns how many follow
        // before it reaches them.
        values.emplace_back(size);
        return size;
    }
    void EndArray() override {}
};

// Writes them back in the same order onto the copy.
class RestoreVisitor final : public FieldVisitor {
public:
    // Both arguments are kept by reference and must outlive the visitor, as they do in CopyFields.
    RestoreVisitor(std::vector<FieldValue>& values, const ObjectRemap& remap) : _values(values), _remap(remap) {}

    void Visit(std::string_view, bool& v) override { Take(v); }
    void Visit(std::string_view, int& v) override { Take(v); }
    void Visit(std::string_view, float& v) override { Take(v); }
    void Visit(std::string_view, double& v) override { Take(v); }
    void Visit(std::string_view, std::string& v) override { Take(v); }
    void Visit(std::string_view, Vec2& v) override { Take(v); }
    void Visit(std::string_view, Vec3& v) override { Take(v); }
    void Visit(std::string_view, Vec4& v) override { Take(v); }
    void Visit(std::string_view, Quat& v) override { Take(v); }
    void Visit(std::string_view, Color& v) override { Take(v); }
    void Visit(std::string_view, RefBase& v) override {
        Object* target = nullptr;
        Take(target);
        // A reference to an object inside the copied tree moves to that object's copy. One to an
        // object outside the tree has no entry in the map and keeps its original target, so both
        // components share it.
        auto mapped = _remap.find(target);
        v.Retarget(mapped == _remap.end() ? target : mapped->second);
    }
    void Visit(std::string_view, AssetRefBase& v) override {
        std::string path;
        Take(path);
        // SetPath is skipped when the path already matches.
        if (path != v.Path()) v.SetPath(std::move(path));
    }
    void BeginObject(std::string_view) override {}
    void EndObject() override {}
    std::size_t BeginArray(std::string_view, std::size_t size) override {
        // Replaces the copy's own length with the captured one: a source list of 3 against a
        // default of 0 returns 3, so three elements are visited.
        Take(size);
        return size;
    }
    void EndArray() override {}

private:
    template <class T>
    void Take(T& out) {
        // A component whose settings depend on other state may visit a
        // different list on the copy: from there on its defaults stand.
        if (_lost || _next >= _values.size()) return;
        // get_if gives null when the stored type differs from the one asked for. With captured
        // values {int, bool}, a visit of int then float takes the first and stops at the second.
        if (const T* value = std::get_if<T>(&_values[_next])) {
            out = *value;
            ++_next;
        } else {
            // Once set, this stays set: after one mismatch, later positions can no longer be
            // trusted to line up, even if a type happens to match.
            _lost = true;
        }
    }

public:
    bool Lost() const { return _lost; }

private:

    std::vector<FieldValue>& _values;
    const ObjectRemap& _remap;
    // Index of the next captured value; it advances only when a value has been taken.
    std::size_t _next = 0;
    bool _lost = false;
};

}  // namespace

void CopyFields(Component& from, Component& to, const ObjectRemap& remap) {
    CaptureVisitor capture;
    // The source is captured completely before the copy is written to.
    from.Fields(capture);
    RestoreVisitor restore(capture.values, remap);
    to.Fields(restore);
    if (restore.Lost())
        Log::Error("Copy of {} on '{}': its settings changed shape while copied; the rest keep their defaults",
                   from.TypeName(), from.Name());
}

}  // namespace Engine
