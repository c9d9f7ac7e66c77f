#pragma once
// A setting naming a template object by resource path ("Guns/Pistol");
// the template is loaded when the path is set.

#include "platform/engine/fields.h"
#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"

namespace Keelwork::Localisation::ObjectModel {

class PrefabRef final : public Engine::AssetRefBase {
public:
    void SetPath(std::string path) override {
        _path = std::move(path);
        _template = _path.empty() ? nullptr : Engine::LoadTemplate(_path);
    }
    Engine::GameObject* Get() const { return _template.Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    Engine::Ref<Engine::GameObject> _template;
};

}  // namespace Keelwork::Localisation::ObjectModel
