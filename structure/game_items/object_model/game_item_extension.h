#pragma once
// Custom data a game attaches to an item: derive from GameItemExtension,
// register the class by name, and put a JSON asset beside the item
// ("Level\Level_3_Extension") whose "Type" names it:
//
//   {"Type": "GunSounds", "Fire": "Sounds/Shot"}
//
//   static const GameItemExtension::Registration kGunSounds{"GunSounds", [] { return std::make_shared<GunSounds>(); }};
//
// An asset without "Type" makes a plain GameItemExtension.

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Keelwork::GameStructure::GameItems::ObjectModel {

class GameItemExtension {
public:
    using Factory = std::function<std::shared_ptr<GameItemExtension>()>;

    virtual ~GameItemExtension() = default;
    // Reads the class's own fields from the asset; `source` names it in logs.
    virtual void ReadJson(const nlohmann::json&, std::string_view /*source*/) {}

    static void Register(std::string type, Factory factory);
    // The extension an asset describes; none (and an error naming `source`)
    // when it names an unknown class or is not an object.
    static std::shared_ptr<GameItemExtension> Create(const nlohmann::json& node, std::string_view source);

    struct Registration {
        Registration(std::string type, Factory factory) { Register(std::move(type), std::move(factory)); }
    };
};

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel
