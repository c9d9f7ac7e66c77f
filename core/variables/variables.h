#pragma once
// The typed variables of one game item: six lists, one per value type,
// looked up by tag.
//
//   if (IntVariable* headShots = level.GetVariables().GetInt("HeadShots")) ++headShots->Value;

#include "core/variables/variable.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace Keelwork::Variables::ObjectModel {

class Variables {
public:
    // The first variable of that type with exactly this tag, or none.
    BoolVariable* GetBool(std::string_view tag);
    IntVariable* GetInt(std::string_view tag);
    FloatVariable* GetFloat(std::string_view tag);
    StringVariable* GetString(std::string_view tag);
    Vector2Variable* GetVector2(std::string_view tag);
    Vector3Variable* GetVector3(std::string_view tag);

    // Every Value from the store (persistent ones, under prefix + tag) or its
    // default, in the order bool, float, int, string, 2D, 3D vector.
    void Load(std::string_view prefix, std::optional<bool> useSecurePrefs = std::nullopt);
    // Writes every persistent Value, default or not; does not save.
    void UpdatePlayerPrefs(std::string_view prefix, std::optional<bool> useSecurePrefs = std::nullopt) const;

    std::vector<BoolVariable>& BoolVariables() { return _boolVariables; }
    std::vector<IntVariable>& IntVariables() { return _intVariables; }
    std::vector<FloatVariable>& FloatVariables() { return _floatVariables; }
    std::vector<StringVariable>& StringVariables() { return _stringVariables; }
    std::vector<Vector2Variable>& Vector2Variables() { return _Vector2Variables; }
    std::vector<Vector3Variable>& Vector3Variables() { return _Vector3Variables; }

    void Fields(Engine::FieldVisitor& v);
    // Reads the lists from a configuration's JSON object (keys as in
    // Fields); values of the wrong shape are logged with `source` and skipped.
    void ReadJson(const nlohmann::json& node, std::string_view source);

private:
    std::vector<BoolVariable> _boolVariables;
    std::vector<IntVariable> _intVariables;
    std::vector<FloatVariable> _floatVariables;
    std::vector<StringVariable> _stringVariables;
    std::vector<Vector2Variable> _Vector2Variables;
    std::vector<Vector3Variable> _Vector3Variables;
};

}  // namespace Keelwork::Variables::ObjectModel
