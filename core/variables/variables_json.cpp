// Typed variables from a configuration's JSON:
//
//   "IntVariables": [{"Tag": "HeadShots", "DefaultValue": 0, "PersistChanges": false,
//                     "Name": {"IsLocalised": true, "Data": "Variable.HeadShots"}, "Category": "Level"}]

#include "core/variables/variables.h"

#include "platform/log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace Keelwork::Variables::ObjectModel {
namespace {

using nlohmann::json;

// The comma operator assigns and then yields true. A number such as 1 is not a boolean, so it is
// refused and `out` keeps its value.
bool ReadValue(const json& j, bool& out) { return j.is_boolean() && (out = j.get<bool>(), true); }
bool ReadValue(const json& j, int& out) {
    // Unsigned first: a value above the signed 64-bit range would wrap when read signed.
    if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
    // Refuses fractions and also 2.0, which the JSON library holds as a floating-point number.
    if (!j.is_number_integer()) return false;
    const auto value = j.get<std::int64_t>();
    // Catches values below the int range: -3000000000 fits in 64 bits but is refused here, while
    // 3000000000 was already turned away by the unsigned test.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
}
// A number beyond the float range would read as infinity.
bool ReadValue(const json& j, float& out) {
    // Written as a negated <= so that NaN, for which each comparison is false, is refused too.
    if (!j.is_number() || !(std::abs(j.get<double>()) <= std::numeric_limits<float>::max())) return false;
    out = j.get<float>();
    return true;
}
bool ReadValue(const json& j, std::string& out) { return j.is_string() && (out = j.get<std::string>(), true); }

template <int N, class Vec>
bool ReadVector(const json& j, Vec& out) {
    if (!j.is_array() || j.size() != N) return false;
    // Parsed into a local first, so [1, "x"] fails on its second element without leaving `out`
    // half changed.
    Vec parsed(0);
    for (int i = 0; i < N; ++i) {
        if (!ReadValue(j[i], parsed[i])) return false;
    }
    out = parsed;
    return true;
}
bool ReadValue(const json& j, Engine::Vec2& out) { return ReadVector<2>(j, out); }
bool ReadValue(const json& j, Engine::Vec3& out) { return ReadVector<3>(j, out); }

// Reads lists and fields for one source and logs what it cannot use. A bad field costs only that
// field, a bad entry only that entry.
class Reader {
public:
    explicit Reader(std::string_view source) : _source(source) {}

    template <class T>
    void Field(const json& node, const char* name, T& out, std::string_view list) {
        auto found = node.find(name);
        // A missing field is not an error: `out` keeps the default the caller put there, and
        // nothing is logged.
        if (found == node.end()) return;
        if (!ReadValue(*found, out)) Log(list, name);
    }

    template <class V>
    void List(const json& node, const char* name, std::vector<V>& list) {
        auto found = node.find(name);
        if (found == node.end()) return;
        if (!found->is_array()) return Log(name, "the list");
        // Reached only for a real array, so a missing or malformed list keeps its earlier
        // contents, while an empty array empties it. Pointers obtained from the Get methods for
        // this list are invalid from here on.
        list.clear();
        for (const json& entry : *found) {
            if (!entry.is_object()) {
                Log(name, "an entry");
                continue;
            }
            list.push_back(MakeVariable(entry, name, list));
        }
    }

private:
    // The unnamed vector parameter is there only to let the compiler deduce V, which the return
    // type alone cannot do.
    template <class V>
    V MakeVariable(const json& entry, std::string_view list, const std::vector<V>&) {
        V variable;
        std::string tag, category;
        bool persist = false;
        Field(entry, "Tag", tag, list);
        Field(entry, "Category", category, list);
        Field(entry, "PersistChanges", persist, list);
        // Starts from the type's own default, so an entry with a missing or bad DefaultValue still
        // yields a variable.
        auto value = variable.DefaultValue();
        Field(entry, "DefaultValue", value, list);
        variable.SetTag(std::move(tag));
        variable.SetCategory(std::move(category));
        variable.SetPersistChanges(persist);
        variable.SetDefaultValue(value);
        // Set separately because SetDefaultValue does not change Value; without it, a default of 3
        // would leave Value at 0 until a load.
        variable.Value = value;
        variable.SetName(Name(entry, list));
        return variable;
    }

    // A missing name quietly gives an empty one, while a name that is not an object is logged
    // first. With only "Data" present, the text counts as not localised.
    Localisation::ObjectModel::LocalisableText Name(const json& entry, std::string_view list) {
        auto found = entry.find("Name");
        if (found == entry.end()) return {};
        if (!found->is_object()) {
            Log(list, "Name");
            return {};
        }
        bool isLocalised = false;
        std::string data;
        Field(*found, "IsLocalised", isLocalised, list);
        Field(*found, "Data", data, list);
        return {isLocalised, std::move(data)};
    }

    // For source "Level 1", a bad default reads "Level 1: IntVariables has a bad DefaultValue;
    // skipped".
    void Log(std::string_view list, std::string_view what) {
        Engine::Log::Error("{}: {} has a bad {}; skipped", _source, list, what);
    }

    std::string _source;
};

}  // namespace

// Values end up at their defaults; persistent ones get their stored values only from a later Load.
// Lists not named in `node` stay as they are.
void Variables::ReadJson(const json& node, std::string_view source) {
    if (!node.is_object()) {
        Engine::Log::Error("{}: the variables should be an object; none read", source);
        return;
    }
    Reader reader(source);
    reader.List(node, "BoolVariables", _boolVariables);
    reader.List(node, "IntVariables", _intVariables);
    reader.List(node, "FloatVariables", _floatVariables);
    reader.List(node, "StringVariables", _stringVariables);
    reader.List(node, "Vector2Variables", _Vector2Variables);
    reader.List(node, "Vector3Variables", _Vector3Variables);
}

}  // namespace Keelwork::Variables::ObjectModel
