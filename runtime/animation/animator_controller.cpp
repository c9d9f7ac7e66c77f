/*
 * Turns the JSON text of an animator controller into parameters, states and transitions that refer
 * to each other by index. LoadResource registers a loader for .json files and asks the resources
 * for a path; the loader reads the text and FromJson parses it and runs ControllerParser over the
 * result. The parser fills the controller in a fixed order, because conditions look up parameters
 * and transitions look up states read before them. Faults in single entries are logged and the
 * entry is skipped or given a fallback, while bad JSON, a document that is not an object or a lack
 * of usable states gives a null controller.
 */
#include "platform/animation/animator_controller.h"

#include "platform/log.h"
#include "platform/resources.h"
#include "platform/resources_json.h"
#include "runtime/resources/resource_lookup.h"
#include "runtime/scene/json_fields.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

namespace Engine {
namespace {

using nlohmann::json;

// The spellings accepted in a parameter's "Type". Lookup compares them exactly, so "float" is not
// "Float".
constexpr std::array<std::pair<std::string_view, AnimatorParameterType>, 4> ParameterTypes{{
    {"Float", AnimatorParameterType::Float},
    {"Int", AnimatorParameterType::Int},
    {"Bool", AnimatorParameterType::Bool},
    {"Trigger", AnimatorParameterType::Trigger},
}};

// The spellings accepted in a condition's "Mode". ModeFits decides which of them a parameter's
// type allows.
constexpr std::array<std::pair<std::string_view, AnimatorConditionMode>, 6> ConditionModes{{
    {"If", AnimatorConditionMode::If},
    {"IfNot", AnimatorConditionMode::IfNot},
    {"Greater", AnimatorConditionMode::Greater},
    {"Less", AnimatorConditionMode::Less},
    {"Equals", AnimatorConditionMode::Equals},
    {"NotEqual", AnimatorConditionMode::NotEqual},
}};

// Linear search by exact, case-sensitive name. An unknown name gives nullopt, which callers must
// test before using the value.
template <class T, std::size_t N>
std::optional<T> Lookup(const std::array<std::pair<std::string_view, T>, N>& table, std::string_view name) {
    for (const auto& [key, value] : table)
        if (key == name) return value;
    return std::nullopt;
}

// Says whether a condition's mode makes sense for its parameter's type. Equals and NotEqual land
// in the default case and take Int alone, so a Float can be compared with Greater or Less but not
// for equality.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        default:
            return type == AnimatorParameterType::Int;
    }
}

// Reads one controller file, logging each fault with the file's name and
// leaving out the part it spoils.
class ControllerParser {
public:
    // The parser copies the source name but keeps a reference to the controller, which must
    // outlive it.
    ControllerParser(std::string_view source, AnimatorController& out) : _source(source), _out(out) {}

    // Returns false only for faults that leave no usable controller; the caller must then discard
    // what was filled in so far. Lesser faults are logged and still give true.
    bool Parse(const json& document) {
        if (!document.is_object()) return Fail("is not a JSON object");
        WarnUnknown(document, {"Parameters", "DefaultState", "States", "Transitions"}, "the controller");
        for (const json& entry : List(document, "Parameters")) ReadParameter(entry);
        // Parameters and states must both be complete before the transitions, which store their
        // indexes.
        for (const json& entry : List(document, "States")) ReadState(entry);
        // Counts the states that were accepted, so a list whose entries were all skipped fails
        // too. ReadDefaultState relies on this check when it takes the first state.
        if (_out.States.empty()) return Fail("has no states");
        ReadDefaultState(document);
        for (const json& entry : List(document, "Transitions")) ReadTransition(entry);
        // Moves transitions from any state to the front and keeps file order within both groups.
        // Idle -> Run, Any -> Die, Run -> Idle becomes Any -> Die, Idle -> Run, Run -> Idle.
        // Nothing may hold a transition's index before this step.
        std::stable_partition(_out.Transitions.begin(), _out.Transitions.end(),
                              [](const AnimatorTransition& t) { return t.From == AnimatorTransition::AnyState; });
        return true;
    }

private:
    // For faults that end the whole parse: the false it returns is passed straight on by Parse.
    // Fault below logs and lets reading go on.
    bool Fail(std::string_view what) {
        Log::Error("Animator controller {} {}", _source, std::string(what));
        return false;
    }
    void Fault(const std::string& what) { Log::Error("Animator controller {}: {}", _source, what); }

    // Returns a reference that callers can loop over directly. A missing key counts as an empty
    // list without a message; a value of another kind is logged and then treated as empty.
    const json& List(const json& object, const char* key) {
        // Static because a reference to it is returned and must stay valid after the call.
        static const json empty = json::array();
        auto found = object.find(key);
        if (found == object.end()) return empty;
        if (found->is_array()) return *found;
        Fault(fmt::format("'{}' should be a list", key));
        return empty;
    }

    // Catches misspelt settings. It only warns, and the entry is still read, so a setting added to
    // a reader must also be added to its list of known names.
    void WarnUnknown(const json& object, std::initializer_list<std::string_view> known, const std::string& where) {
        for (const auto& [key, value] : object.items())
            if (std::find(known.begin(), known.end(), key) == known.end())
                Log::Warning("Animator controller {}: {} has no setting '{}'; ignored", _source, where, key);
    }

    // A member of the wanted kind, else `fallback` (logged when present but wrong).
    template <class T>
    T Get(const json& object, const char* key, T fallback, const std::string& where) {
        auto found = object.find(key);
        if (found == object.end()) return fallback;
        // Whole numbers pass as numbers, so "Length": 2 is good for a float. A JSON boolean is not
        // a number and would be refused for one.
        bool fits = std::is_same_v<T, std::string> ? found->is_string()
                    : std::is_same_v<T, bool>      ? found->is_boolean()
                                                   : found->is_number();
        if (fits) return found->get<T>();
        Fault(fmt::format("{}: '{}' has the wrong type; {} kept", where, key, fmt::format("{}", fallback)));
        return fallback;
    }

    bool IsEntry(const json& entry, const char* kind) {
        if (entry.is_object()) return true;
        Fault(fmt::format("a {} entry is not an object; skipped", kind));
        return false;
    }

    // Adds one parameter, or logs and adds nothing. A missing "Type" means Bool, while a string
    // that is not in the table rejects the parameter.
    void ReadParameter(const json& entry) {
        if (!IsEntry(entry, "parameter")) return;
        AnimatorParameterInfo info;
        info.Name = Get<std::string>(entry, "Name", "", "a parameter");
        std::string where = fmt::format("parameter '{}'", info.Name);
        WarnUnknown(entry, {"Name", "Type", "Default"}, where);
        auto type = Lookup(ParameterTypes, Get<std::string>(entry, "Type", "Bool", where));
        // Names must be unique because conditions find parameters by name. The first of two
        // entries with the same name wins.
        if (info.Name.empty() || !type || _out.ParameterIndex(info.Name) >= 0)
            return Fault(where + " is unnamed, named twice or of an unknown type; skipped");
        info.Type = *type;
        // The default is held as a float for every type, so true is stored as 1 and false as 0.
        // Booleans are handled here because Get<float> would log them as the wrong type.
        info.Default = entry.contains("Default") && entry["Default"].is_boolean()
                           ? (entry["Default"].get<bool>() ? 1.0f : 0.0f)
                           : Get<float>(entry, "Default", 0, where);
        _out.Parameters.push_back(std::move(info));
    }

    // Adds one state, or logs and adds nothing if its name is empty or taken. Faults in its other
    // settings do not cost the state itself.
    void ReadState(const json& entry) {
        if (!IsEntry(entry, "state")) return;
        AnimatorStateInfo state;
        state.Name = Get<std::string>(entry, "Name", "", "a state");
        std::string where = fmt::format("state '{}'", state.Name);
        WarnUnknown(entry, {"Name", "Length", "Speed", "Loop", "Events", "Behaviours"}, where);
        if (state.Name.empty() || _out.StateIndex(state.Name) >= 0) return Fault(where + " is unnamed or named twice; skipped");
        state.Length = Get<float>(entry, "Length", 1, where);
        // A length of 0 or below is replaced after being logged, so states leave the parser with a
        // positive length.
        if (state.Length <= 0) {
            Fault(where + " has a length that is not positive; 1 used");
            state.Length = 1;
        }
        state.Speed = Get<float>(entry, "Speed", 1, where);
        state.Loop = Get<bool>(entry, "Loop", false, where);
        for (const json& event : List(entry, "Events")) ReadEvent(event, state, where);
        // Puts events in time order whatever their order in the file. The sort is stable, so
        // events at 0.5, 0.2 and 0.5 end as 0.2 followed by the two at 0.5 in file order.
        std::stable_sort(state.Events.begin(), state.Events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.Time < b.Time; });
        for (const json& behaviour : List(entry, "Behaviours")) ReadBehaviour(behaviour, state, where);
        _out.States.push_back(std::move(state));
    }

    // Appends to the state still being built, in file order; ReadState sorts afterwards. A missing
    // time means 0, but an event without a function is dropped.
    void ReadEvent(const json& entry, AnimatorStateInfo& state, const std::string& where) {
        if (!IsEntry(entry, "event")) return;
        WarnUnknown(entry, {"Time", "Function", "Parameter"}, "an event of " + where);
        AnimationEvent event;
        event.Time = Get<float>(entry, "Time", 0, where);
        event.Function = Get<std::string>(entry, "Function", "", where);
        event.Parameter = Get<std::string>(entry, "Parameter", "", where);
        if (event.Function.empty()) return Fault("an event of " + where + " names no function; skipped");
        state.Events.push_back(std::move(event));
    }

    // A behaviour's settings are checked once here; each animator's copy is
    // then read from the checked values, so a fault is logged only once.
    void ReadBehaviour(const json& entry, AnimatorStateInfo& state, const std::string& where) {
        if (!IsEntry(entry, "behaviour")) return;
        std::string type = Get<std::string>(entry, "type", "", where);
        // The probe exists just to check the type name and settings, and is gone when this method
        // returns.
        auto probe = StateBehaviourRegistry::Create(type);
        if (!probe) return Fault(fmt::format("{} names an unknown behaviour '{}'; skipped", where, type));
        ReadRecordFields([&](FieldVisitor& v) { probe->Fields(v); }, entry, _source, type);
        // Writing the probe back out captures its fields after reading, including those the entry
        // did not set.
        json checked = WriteRecordFields([&](FieldVisitor& v) { probe->Fields(v); });
        std::string source = _source;
        // The factory captures copies, since it is called after the parser and the document may be
        // gone. Each call makes a separate behaviour, so animators sharing the controller do not
        // share behaviour state.
        state.Behaviours.push_back([type, checked, source] {
            auto behaviour = StateBehaviourRegistry::Create(type);
            ReadRecordFields([&](FieldVisitor& v) { behaviour->Fields(v); }, checked, source, type);
            return behaviour;
        });
    }

    // Needs at least one state. With no "DefaultState" the first state's name is looked up and
    // gives index 0.
    void ReadDefaultState(const json& document) {
        std::string name = Get<std::string>(document, "DefaultState", _out.States.front().Name, "the controller");
        int index = _out.StateIndex(name);
        if (index < 0) Fault(fmt::format("the default state '{}' is not a state; '{}' used", name, _out.States.front().Name));
        // An unknown name gives -1, which is raised to 0, the first state.
        _out.DefaultState = std::max(index, 0);
    }

    // Resolves both state names to indexes, then reads the conditions. The transition is added
    // only at the end, so a rejected one leaves nothing behind.
    void ReadTransition(const json& entry) {
        if (!IsEntry(entry, "transition")) return;
        std::string from = Get<std::string>(entry, "From", "", "a transition");
        std::string to = Get<std::string>(entry, "To", "", "a transition");
        std::string where = fmt::format("transition {} -> {}", from, to);
        WarnUnknown(entry, {"From", "To", "ExitTime", "Conditions"}, where);
        AnimatorTransition transition;
        // "Any" is tested before the state names, so as a source it means any state. It has no
        // such meaning in "To", which must name a state.
        transition.From = from == "Any" ? AnimatorTransition::AnyState : _out.StateIndex(from);
        transition.To = _out.StateIndex(to);
        if ((transition.From < 0 && from != "Any") || transition.To < 0)
            return Fault(where + " names a state that does not exist; skipped");
        // A negative exit time stands for having none, as the check further down shows; 0 is a
        // real exit time.
        transition.ExitTime = Get<float>(entry, "ExitTime", -1, where);
        // One bad condition drops the whole transition, rather than leaving it to work with fewer
        // conditions than were written.
        for (const json& condition : List(entry, "Conditions"))
            if (!ReadCondition(condition, transition, where)) return Fault(where + " skipped");
        // Only a warning: the transition is kept as written.
        if (transition.Conditions.empty() && transition.ExitTime < 0)
            Log::Warning("Animator controller {}: {} has neither conditions nor an exit time; it fires at once", _source,
                         where);
        _out.Transitions.push_back(std::move(transition));
    }

    // Appends one condition, or logs the reason and returns false so that ReadTransition gives up
    // the transition. A missing "Mode" means If.
    bool ReadCondition(const json& entry, AnimatorTransition& transition, const std::string& where) {
        if (!IsEntry(entry, "condition")) return false;
        WarnUnknown(entry, {"Parameter", "Mode", "Threshold"}, "a condition of " + where);
        std::string name = Get<std::string>(entry, "Parameter", "", where);
        std::string modeName = Get<std::string>(entry, "Mode", "If", where);
        int parameter = _out.ParameterIndex(name);
        auto mode = Lookup(ConditionModes, modeName);
        // The order of these tests matters: the index and the mode must be known to be valid
        // before ModeFits uses them.
        if (parameter < 0 || !mode || !ModeFits(*mode, _out.Parameters[parameter].Type)) {
            Fault(fmt::format("{}: condition '{} {}' names an unknown parameter or a mode that does not fit its type",
                              where, name, modeName));
            return false;
        }
        transition.Conditions.push_back({parameter, *mode, Get<float>(entry, "Threshold", 0, where)});
        return true;
    }

    std::string _source;
    AnimatorController& _out;
};

}  // namespace

// Exact match by linear search, or -1 when there is none. The parser also uses this to detect
// repeated names while the list is still growing.
int AnimatorController::StateIndex(std::string_view name) const {
    auto found = std::find_if(States.begin(), States.end(), [&](const AnimatorStateInfo& s) { return s.Name == name; });
    return found == States.end() ? -1 : static_cast<int>(found - States.begin());
}

// Works like StateIndex; the index stays right as long as parameters are only appended.
int AnimatorController::ParameterIndex(std::string_view name) const {
    auto found = std::find_if(Parameters.begin(), Parameters.end(),
                              [&](const AnimatorParameterInfo& p) { return p.Name == name; });
    return found == Parameters.end() ? -1 : static_cast<int>(found - Parameters.begin());
}

// Returns null after logging when the text is not JSON or the parser rejects the document. The
// source serves as the controller's name and appears in messages.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text, std::string_view source) {
    std::string error;
    std::optional<json> document = ParseJson(text, error);
    if (!document) {
        Log::Error("Animator controller {} is not valid JSON: {}", std::string(source), error);
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->Name = std::string(source);
    // A controller that failed may be half filled; returning null here releases it.
    if (!ControllerParser(source, *controller).Parse(*document)) return nullptr;
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::LoadResource(std::string_view path) {
    // A static initialiser runs once, so the loader is registered on the first call, ahead of the
    // load below. The comma expression only supplies a value for the constant.
    [[maybe_unused]] static const bool registered = (Resources::RegisterLoader<AnimatorController>(
                                                         [](const std::filesystem::path& file) {
                                                             auto text = ResourceLookup::ReadText(file);
                                                             return text ? FromJson(*text, file.string()) : nullptr;
                                                         },
                                                         {".json"}),
                                                     true);
    auto controller = Resources::Load<AnimatorController>(path);
    if (!controller)
        Log::Error("Animator controller '{}' is missing from the resources or unusable", std::string(path));
    return controller;
}

}  // namespace Engine
