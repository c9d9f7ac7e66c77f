#pragma once
// Buttons that change the scene: to a named scene (after the host's native
// advert, and with a loading object shown for 3 seconds when one is set),
// or to the selected level's or theme's scene by a name format.

#include "presentation/ui/buttons/components/abstract_classes/on_button_click.h"

#include <optional>
#include <string>

namespace Keelwork::UI::Buttons::Components {

class OnButtonClickLoadScene : public AbstractClasses::OnButtonClick {
    ZS_COMPONENT(OnButtonClickLoadScene)
public:
    static constexpr float LoadingSeconds = 3;

    std::string SceneName;
    Engine::Ref<Engine::GameObject> loadingGo;

    void Fields(Engine::FieldVisitor& v) override;
    void Operations(Engine::OperationList& operations) override;  // "LoadScene"
    void OnClick() override;
    void LoadScene();
};

// "Level{0}" with the selected level's number.
class OnButtonClickLoadSelectedLevel : public AbstractClasses::OnButtonClick {
    ZS_COMPONENT(OnButtonClickLoadSelectedLevel)
public:
    std::string LevelName;

    void Fields(Engine::FieldVisitor& v) override;
    void OnClick() override;
};

// "Menu{0}" with the selected theme's (world's) number.
class OnButtonClickLoadSelectedTheme : public AbstractClasses::OnButtonClick {
    ZS_COMPONENT(OnButtonClickLoadSelectedTheme)
public:
    std::string ThemeName;

    void Fields(Engine::FieldVisitor& v) override;
    void OnClick() override;
};

}  // namespace Keelwork::UI::Buttons::Components
