/*
 * Finds a game item's variables by tag and moves their values to and from the preference store.
 * Load and UpdatePlayerPrefs run one shared template over each of the six lists, handing it a
 * small lambda that picks the PreferencesFactory call for that type and carries the secure
 * override along. Both must be given the same prefix, or values written under one key are looked
 * for under another.
 */
#include "core/variables/variables.h"

#include "core/preferences/preferences_factory.h"

#include <string>

namespace Keelwork::Variables::ObjectModel {
namespace {

using Preferences::PreferencesFactory;

// A linear search with an exact, case-sensitive match; with duplicate tags the earliest entry
// wins. The pointer aims into the vector, so adding to, clearing or re-reading the list can leave
// it dangling.
template <class V>
V* FindByTag(std::vector<V>& list, std::string_view tag) {
    for (V& variable : list)
        if (variable.Tag() == tag) return &variable;
    return nullptr;
}

// No separator is added: prefix "P1." and tag "HeadShots" give "P1.HeadShots". The value type is
// not part of the key either, so persistent variables of different types need different tags to
// have separate keys.
std::string KeyOf(std::string_view prefix, const std::string& tag) { return std::string(prefix) + tag; }

// `read(key, default)` answers the stored value; non-persistent variables take their default.
template <class V, class Read>
void LoadAll(std::vector<V>& list, std::string_view prefix, Read&& read) {
    // Value is overwritten in both cases, so changes not yet written to the store are lost on a
    // load.
    for (V& variable : list)
        variable.Value = variable.PersistChanges() ? read(KeyOf(prefix, variable.Tag()), variable.DefaultValue())
                                                   : variable.DefaultValue();
}

// Non-persistent variables are passed over, which leaves whatever the store holds under their keys
// as it was.
template <class V, class Write>
void WriteAll(const std::vector<V>& list, std::string_view prefix, Write&& write) {
    for (const V& variable : list)
        if (variable.PersistChanges()) write(KeyOf(prefix, variable.Tag()), variable.Value);
}

}  // namespace

BoolVariable* Variables::GetBool(std::string_view tag) { return FindByTag(_boolVariables, tag); }
IntVariable* Variables::GetInt(std::string_view tag) { return FindByTag(_intVariables, tag); }
FloatVariable* Variables::GetFloat(std::string_view tag) { return FindByTag(_floatVariables, tag); }
StringVariable* Variables::GetString(std::string_view tag) { return FindByTag(_stringVariables, tag); }
Vector2Variable* Variables::GetVector2(std::string_view tag) { return FindByTag(_Vector2Variables, tag); }
Vector3Variable* Variables::GetVector3(std::string_view tag) { return FindByTag(_Vector3Variables, tag); }

// Needs the lists to be filled already, since it walks the declared variables and not the store: a
// stored key without a matching variable is ignored.
void Variables::Load(std::string_view prefix, std::optional<bool> secure) {
    LoadAll(_boolVariables, prefix,
            [&](const std::string& key, bool fallback) { return PreferencesFactory::GetBool(key, fallback, secure); });
    LoadAll(_floatVariables, prefix, [&](const std::string& key, float fallback) {
        return PreferencesFactory::GetFloat(key, fallback, secure);
    });
    LoadAll(_intVariables, prefix,
            [&](const std::string& key, int fallback) { return PreferencesFactory::GetInt(key, fallback, secure); });
    LoadAll(_stringVariables, prefix, [&](const std::string& key, const std::string& fallback) {
        return PreferencesFactory::GetString(key, fallback, secure);
    });
    // Vectors pass their default as a present value; an absent answer is the zero vector.
    LoadAll(_Vector2Variables, prefix, [&](const std::string& key, Engine::Vec2 fallback) {
        return PreferencesFactory::GetVector2(key, fallback, secure).value_or(Engine::Vec2(0));
    });
    LoadAll(_Vector3Variables, prefix, [&](const std::string& key, Engine::Vec3 fallback) {
        return PreferencesFactory::GetVector3(key, fallback, secure).value_or(Engine::Vec3(0));
    });
}

// Only hands values to the backend; the caller has to call PreferencesFactory::Save afterwards,
// which lets several items share one save.
void Variables::UpdatePlayerPrefs(std::string_view prefix, std::optional<bool> secure) const {
    WriteAll(_boolVariables, prefix,
             [&](const std::string& key, bool value) { PreferencesFactory::SetBool(key, value, secure); });
    WriteAll(_floatVariables, prefix,
             [&](const std::string& key, float value) { PreferencesFactory::SetFloat(key, value, secure); });
    WriteAll(_intVariables, prefix,
             [&](const std::string& key, int value) { PreferencesFactory::SetInt(key, value, secure); });
    WriteAll(_stringVariables, prefix, [&](const std::string& key, const std::string& value) {
        PreferencesFactory::SetString(key, value, secure);
    });
    WriteAll(_Vector2Variables, prefix,
             [&](const std::string& key, Engine::Vec2 value) { PreferencesFactory::SetVector2(key, value, secure); });
    WriteAll(_Vector3Variables, prefix,
             [&](const std::string& key, Engine::Vec3 value) { PreferencesFactory::SetVector3(key, value, secure); });
}

// These names are also the JSON keys that ReadJson looks for, so a rename has to be made in both
// places.
void Variables::Fields(Engine::FieldVisitor& v) {
    Engine::VisitField(v, "BoolVariables", _boolVariables);
    Engine::VisitField(v, "IntVariables", _intVariables);
    Engine::VisitField(v, "FloatVariables", _floatVariables);
    Engine::VisitField(v, "StringVariables", _stringVariables);
    Engine::VisitField(v, "Vector2Variables", _Vector2Variables);
    Engine::VisitField(v, "Vector3Variables", _Vector3Variables);
}

}  // namespace Keelwork::Variables::ObjectModel
