#pragma once
// Each component lists its settings once, in Fields(FieldVisitor&). The same
// list loads scene and template files, copies templates (remapping the
// references inside them) and prints objects for debugging.

#include "platform/engine/math.h"
#include "platform/engine/object.h"

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

// A reference to a loadable asset (clip, sprite, texture, ...) kept by path.
class AssetRefBase {
public:
    virtual ~AssetRefBase() = default;
    const std::string& Path() const { return _path; }
    // Sets the path and (re)loads the asset; an empty path clears it.
    virtual void SetPath(std::string path) = 0;

protected:
    std::string _path;
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Visit(std::string_view name, bool& value) = 0;
    virtual void Visit(std::string_view name, int& value) = 0;
    virtual void Visit(std::string_view name, float& value) = 0;
    virtual void Visit(std::string_view name, double& value) = 0;
    virtual void Visit(std::string_view name, std::string& value) = 0;
    virtual void Visit(std::string_view name, Vec2& value) = 0;
    virtual void Visit(std::string_view name, Vec3& value) = 0;
    virtual void Visit(std::string_view name, Vec4& value) = 0;
    virtual void Visit(std::string_view name, Quat& value) = 0;
    virtual void Visit(std::string_view name, Color& value) = 0;
    virtual void Visit(std::string_view name, RefBase& value) = 0;
    virtual void Visit(std::string_view name, AssetRefBase& value) = 0;
    // A text that must never be shown (a pass phrase): read and copied like
    // any text, hidden by visitors that print.
    virtual void VisitSecret(std::string_view name, std::string& value) { Visit(name, value); }

    // Nested records and lists. BeginArray answers the size the list must
    // have (a reader's stored size, or `size` for visitors that only read).
    virtual void BeginObject(std::string_view name) = 0;
    virtual void EndObject() = 0;
    virtual std::size_t BeginArray(std::string_view name, std::size_t size) = 0;
    virtual void EndArray() = 0;
};

// Records with their own Fields() nest; enumerations travel as ints.
template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) { t.Fields(v); };

template <class T>
void VisitField(FieldVisitor& visitor, std::string_view name, T& value);

template <class T>
void VisitField(FieldVisitor& visitor, std::string_view name, std::vector<T>& values) {
    std::size_t size = visitor.BeginArray(name, values.size());
    values.resize(size);
    for (T& element : values) VisitField(visitor, "", element);
    visitor.EndArray();
}

template <class T>
void VisitField(FieldVisitor& visitor, std::string_view name, T& value) {
    if constexpr (std::is_enum_v<T>) {
        int raw = static_cast<int>(value);
        visitor.Visit(name, raw);
        value = static_cast<T>(raw);
    } else if constexpr (std::derived_from<T, RefBase> || std::derived_from<T, AssetRefBase>) {
        visitor.Visit(name, static_cast<std::conditional_t<std::derived_from<T, RefBase>, RefBase&, AssetRefBase&>>(value));
    } else if constexpr (HasFields<T>) {
        visitor.BeginObject(name);
        value.Fields(visitor);
        visitor.EndObject();
    } else {
        visitor.Visit(name, value);
    }
}

}  // namespace Engine

// Inside a Fields(FieldVisitor& v) method: ZS_FIELD(v, AutoStart);
#define ZS_FIELD(visitor, member) ::Engine::VisitField(visitor, #member, member)
// For a std::string setting that must never be printed: ZS_SECRET_FIELD(v, PassPhrase);
#define ZS_SECRET_FIELD(visitor, member) (visitor).VisitSecret(#member, member)
