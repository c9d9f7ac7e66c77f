/*
 * Pairs a declared default with a live Value and the data that describes both. Configuration code
 * fills in the tag, default and persist flag; loading then sets Value from the store or from the
 * default, and game code changes Value directly. The class never touches the store itself:
 * PersistChanges is only a flag that the loading and writing code reads.
 */
#pragma once
// A named value of one type carried by a game item, declared by the item's
// configuration. Persistent ones are kept in the preference store under the
// item's per-player prefix followed by the tag.

#include "platform/engine/fields.h"
#include "platform/engine/math.h"
#include "presentation/localisation/object_model/localisable_text.h"

#include <string>

namespace Keelwork::Variables::ObjectModel {

template <class T>
class Variable {
public:
    Variable() = default;
    // Value starts equal to the default, so the variable is usable before any load; name and
    // category stay empty until set.
    Variable(std::string tag, T defaultValue, bool persistChanges = false)
        : _tag(std::move(tag)), _defaultValue(defaultValue), _persistChanges(persistChanges), Value(defaultValue) {}

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    const Localisation::ObjectModel::LocalisableText& Name() const { return _name; }
    void SetName(Localisation::ObjectModel::LocalisableText name) { _name = std::move(name); }
    const std::string& Category() const { return _category; }
    void SetCategory(std::string category) { _category = std::move(category); }
    const T& DefaultValue() const { return _defaultValue; }
    // Leaves Value alone: after changing a default from 0 to 5, Value is still 0 until it is
    // assigned or loaded.
    void SetDefaultValue(T value) { _defaultValue = std::move(value); }
    bool PersistChanges() const { return _persistChanges; }
    void SetPersistChanges(bool value) { _persistChanges = value; }

    // What configurations declare; Value is the run's own.
    void Fields(Engine::FieldVisitor& v) {
        Engine::VisitField(v, "Tag", _tag);
        Engine::VisitField(v, "Name", _name);
        Engine::VisitField(v, "Category", _category);
        Engine::VisitField(v, "DefaultValue", _defaultValue);
        Engine::VisitField(v, "PersistChanges", _persistChanges);
    }

private:
    std::string _tag;
    Localisation::ObjectModel::LocalisableText _name;
    std::string _category;
    T _defaultValue{};
    bool _persistChanges = false;

public:
    // Declared after the private fields to match the constructor's initialiser order, since
    // members are initialised in order of declaration.
    T Value{};
};

// Distinct classes rather than aliases; each inherits the constructor taking tag, default and
// persist flag.
class BoolVariable : public Variable<bool> { using Variable::Variable; };
class IntVariable : public Variable<int> { using Variable::Variable; };
class FloatVariable : public Variable<float> { using Variable::Variable; };
class StringVariable : public Variable<std::string> { using Variable::Variable; };
class Vector2Variable : public Variable<Engine::Vec2> { using Variable::Variable; };
class Vector3Variable : public Variable<Engine::Vec3> { using Variable::Variable; };

}  // namespace Keelwork::Variables::ObjectModel
