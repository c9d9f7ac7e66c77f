#pragma once
// Reads the fields of a configuration asset's JSON object, one field at a
// time, into the values an item already holds. A field that is absent keeps
// its value; one of the wrong shape is an error naming the file and the
// field, and marks the whole asset as failed so the caller can set it aside.
// Fields nobody asks for are warned about (a misspelt name is a silent
// default otherwise).
//
//   ConfigurationReader reader(node, "Level/Level_3.json");
//   reader.Read("StartUnlocked", _startUnlocked);
//   reader.ForEachEntry("LocalisableSprites", [&](ConfigurationReader& entry) { ... });

#include "presentation/localisation/object_model/localisable_text.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace Keelwork::GameStructure::GameItems::ObjectModel {

class ConfigurationReader {
public:
    // `node` must outlive the reader.
    ConfigurationReader(const nlohmann::json& node, std::string source);

    void Read(std::string_view field, bool& out);
    void Read(std::string_view field, int& out);
    // A whole number kept within min..max: one outside is logged and clamped.
    void ReadClamped(std::string_view field, int& out, int min, int max);
    void Read(std::string_view field, float& out);
    void Read(std::string_view field, std::string& out);
    // An object {"IsLocalised": bool, "Data": text}, or a plain text (a literal).
    void Read(std::string_view field, Localisation::ObjectModel::LocalisableText& out);
    // An enumeration, by its number or by one of `names` (indexed by value).
    template <class Enum>
    void ReadEnum(std::string_view field, Enum& out, std::span<const std::string_view> names) {
        int value = static_cast<int>(out);
        if (ReadEnumValue(field, value, names)) out = static_cast<Enum>(value);
    }

    // The field's JSON, or none; marks the field as known.
    const nlohmann::json* Find(std::string_view field);
    // Reads a nested object with a reader of its own.
    void Object(std::string_view field, const std::function<void(ConfigurationReader&)>& read);
    // Reads each object of a list with a reader of its own.
    void ForEachEntry(std::string_view field, const std::function<void(ConfigurationReader&)>& read);

    // Logs "<file>: <where><field> should be <expected>" and marks the asset failed.
    void Fail(std::string_view field, std::string_view expected);
    bool Failed() const { return *_failed; }
    const std::string& Source() const { return _source; }
    // Warns about every field of this object nobody asked for.
    void ReportUnknownFields() const;

private:
    ConfigurationReader(const nlohmann::json& node, std::string source, std::string where,
                        std::shared_ptr<bool> failed);
    bool ReadEnumValue(std::string_view field, int& value, std::span<const std::string_view> names);
    template <class T, class Check>
    void ReadPlain(std::string_view field, T& out, Check&& check, std::string_view expected);

    const nlohmann::json& _node;
    std::string _source;
    std::string _where;  // the path of a nested object: "LocalisableSprites[0]."
    std::shared_ptr<bool> _failed;
    std::set<std::string, std::less<>> _known;
};

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel
