/*
 * Copies checked values out of a JSON object into variables the caller already holds. The typed
 * reads go through Find, which notes the field as asked for, and write only once the JSON has the
 * right shape; otherwise Fail logs it and reading goes on, so one pass can report several
 * mistakes. Nested objects and list entries get readers of their own that share one failed flag
 * with the outer reader. ReportUnknownFields must come after the reads, since it compares the
 * object with the names noted so far.
 */
#include "structure/game_items/object_model/configuration_reader.h"

#include "platform/log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Keelwork::GameStructure::GameItems::ObjectModel {

using nlohmann::json;

// The flag made here is handed to the nested readers, so a mistake at any depth shows in the
// outermost Failed().
ConfigurationReader::ConfigurationReader(const json& node, std::string source)
    : ConfigurationReader(node, std::move(source), {}, std::make_shared<bool>(false)) {}

ConfigurationReader::ConfigurationReader(const json& node, std::string source, std::string where,
                                         std::shared_ptr<bool> failed)
    : _node(node), _source(std::move(source)), _where(std::move(where)), _failed(std::move(failed)) {}

const json* ConfigurationReader::Find(std::string_view field) {
    // Noted before the lookup, so a field counts as known even when it is absent or turns out to
    // be malformed.
    _known.emplace(field);
    if (!_node.is_object()) return nullptr;
    auto found = _node.find(field);
    return found == _node.end() ? nullptr : &*found;
}

void ConfigurationReader::Fail(std::string_view field, std::string_view expected) {
    Engine::Log::Error("{}: {}{} should be {}", _source, _where, field, expected);
    *_failed = true;
}

// The check has to accept only what get<T> can convert. A JSON null is present, not absent, so it
// fails the check instead of keeping the default.
template <class T, class Check>
void ConfigurationReader::ReadPlain(std::string_view field, T& out, Check&& check, std::string_view expected) {
    const json* value = Find(field);
    if (!value) return;
    if (check(*value))
        out = value->get<T>();
    else
        Fail(field, expected);
}

void ConfigurationReader::Read(std::string_view field, bool& out) {
    ReadPlain(field, out, [](const json& j) { return j.is_boolean(); }, "true or false");
}

void ConfigurationReader::Read(std::string_view field, int& out) {
    ReadPlain(field, out, [](const json& j) {
        constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
        // Tested as 64 bits before narrowing, so 3000000000 is refused rather than wrapped. The
        // parser stores non-negative whole numbers as unsigned and negative ones as signed, hence
        // two branches; 3.0 is a float and is refused.
        if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= kMax;
        if (!j.is_number_integer()) return false;
        const auto value = j.get<std::int64_t>();
        return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    }, "a whole number");
}

void ConfigurationReader::ReadClamped(std::string_view field, int& out, int min, int max) {
    Read(field, out);
    // Also applies to the value already held when the field is absent or malformed. With 0..10, a
    // 12 becomes 10 with a warning, and the asset does not fail for it. min must not exceed max.
    const int clamped = std::clamp(out, min, max);
    if (clamped == out) return;
    Engine::Log::Warning("{}: {}{} {} is out of range {}..{}; using {}", _source, _where, field, out, min, max, clamped);
    out = clamped;
}

void ConfigurationReader::Read(std::string_view field, float& out) {
    // Finite as a float: a larger number would read as infinity.
    ReadPlain(field, out, [](const json& j) {
        return j.is_number() && std::abs(j.get<double>()) <= std::numeric_limits<float>::max();
    }, "a number");
}

void ConfigurationReader::Read(std::string_view field, std::string& out) {
    ReadPlain(field, out, [](const json& j) { return j.is_string(); }, "a text");
}

void ConfigurationReader::Read(std::string_view field, Localisation::ObjectModel::LocalisableText& out) {
    const json* value = Find(field);
    if (!value) return;
    if (value->is_string()) {
        out = Localisation::ObjectModel::LocalisableText::CreateNonLocalised(value->get<std::string>());
        return;
    }
    if (!value->is_object()) return Fail(field, "a text or an object with IsLocalised and Data");
    Object(field, [&](ConfigurationReader& text) {
        // Starts from the current text, so an object giving only "Data" keeps the present
        // IsLocalised.
        bool isLocalised = out.IsLocalised();
        std::string data = out.Data();
        text.Read("IsLocalised", isLocalised);
        text.Read("Data", data);
        out = {isLocalised, std::move(data)};
    });
}

bool ConfigurationReader::ReadEnumValue(std::string_view field, int& value, std::span<const std::string_view> names) {
    const json* node = Find(field);
    if (!node) return false;
    // True for unsigned numbers too. With three names, 0 to 2 are accepted; 3 or -1 falls through
    // to the error below, as does an unknown name.
    if (node->is_number_integer()) {
        const auto number = node->get<std::int64_t>();
        if (number >= 0 && number < static_cast<std::int64_t>(names.size())) {
            value = static_cast<int>(number);
            return true;
        }
    } else if (node->is_string()) {
        // Names must match exactly, including case; the position found is the enum value.
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == node->get<std::string>()) {
                value = static_cast<int>(i);
                return true;
            }
    }
    // Lists the choices with their numbers, for names A and B: "one of A (0) B (1)".
    std::string expected = "one of";
    for (std::size_t i = 0; i < names.size(); ++i) expected += fmt::format(" {} ({})", names[i], i);
    Fail(field, expected);
    return false;
}

void ConfigurationReader::Object(std::string_view field, const std::function<void(ConfigurationReader&)>& read) {
    const json* value = Find(field);
    if (!value) return;
    if (!value->is_object()) return Fail(field, "an object");
    // Extends the path for messages: "Data" inside the field "Title" is reported as "Title.Data".
    ConfigurationReader inner(*value, _source, _where + std::string(field) + ".", _failed);
    read(inner);
    // Only after the callback is it known which fields were asked for.
    inner.ReportUnknownFields();
}

void ConfigurationReader::ForEachEntry(std::string_view field, const std::function<void(ConfigurationReader&)>& read) {
    const json* list = Find(field);
    if (!list) return;
    if (!list->is_array()) return Fail(field, "a list");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string entryName = fmt::format("{}[{}]", field, i);
        // A bad entry fails the asset but doesn't stop the loop, so later entries are still read
        // and checked.
        if (!(*list)[i].is_object()) {
            Fail(entryName, "an object");
            continue;
        }
        ConfigurationReader entry((*list)[i], _source, _where + entryName + ".", _failed);
        read(entry);
        entry.ReportUnknownFields();
    }
}

void ConfigurationReader::ReportUnknownFields() const {
    // Iterating a JSON array would yield its indexes as names and warn about each as an unknown
    // field.
    if (!_node.is_object()) return;
    for (const auto& [name, value] : _node.items())
        if (!_known.contains(name)) Engine::Log::Warning("{}: unknown field {}{} ignored", _source, _where, name);
}

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel
