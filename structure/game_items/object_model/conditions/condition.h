#pragma once
// A test on a game item that conditional display components combine (can it
// be unlocked with coins, is it selected, ...). Designers author conditions
// as configuration assets: a JSON resource naming a registered kind in
// "Type", with that kind's own settings beside it:
//
//   {"Type": "CustomConditionExample", "CustomValue": 3}
//
// A new kind derives from Condition and registers itself in its .cpp:
//
//   static const ConditionRegistration<MyCondition> kMyCondition{"MyCondition"};

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Keelwork::GameStructure::GameItems::ObjectModel {
class ConfigurationReader;
class GameItem;
}  // namespace Keelwork::GameStructure::GameItems::ObjectModel

namespace Keelwork::GameStructure::GameItems::ObjectModel::Conditions {

class Condition {
public:
    using Factory = std::shared_ptr<Condition> (*)();

    virtual ~Condition() = default;

    virtual bool EvaluateCondition(GameItem* gameItem) = 0;
    virtual bool CanProcessGameItem(GameItem* gameItem);
    // The names of the messages after which the condition may have changed.
    virtual std::vector<std::string_view> GetTriggerMessages() const;
    virtual bool IsBuiltIn() const { return false; }

    // The condition asset at a resource path; none, with an error naming the
    // file, when it is missing, names no registered kind or has a malformed
    // setting. Each call makes a condition of its own.
    static std::shared_ptr<Condition> LoadResource(std::string_view path);
    // Where it was loaded from; empty for one made in code.
    const std::string& Path() const { return _path; }

    static void RegisterKind(std::string_view type, Factory factory);

protected:
    // The kind's own settings, read when the asset is loaded.
    virtual void ReadConfiguration(ConfigurationReader& /*reader*/) {}

private:
    std::string _path;
};

template <class T>
struct ConditionRegistration {
    explicit ConditionRegistration(std::string_view type) {
        Condition::RegisterKind(type, [] { return std::shared_ptr<Condition>(std::make_shared<T>()); });
    }
};

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel::Conditions
