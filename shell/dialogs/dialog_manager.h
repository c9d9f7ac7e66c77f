#pragma once
// Makes dialogs from templates by name, one manager per scene. Templates come
// from the scene's overrides, else the resources under "Dialog/".
//
//   DialogManager::Current().Show("GeneralMessage", {.titleKey = "…", .textKey = "…",
//                                 .dialogButtons = DialogInstance::DialogButtonsType::YesNo,
//                                 .doneCallback = [](DialogInstance& d) { … }});

#include "core/game_objects/components/singleton.h"
#include "platform/camera.h"
#include "presentation/localisation/object_model/prefab_ref.h"
#include "shell/dialogs/dialog_instance.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class AnimatorController;
}

namespace Keelwork::UI::Dialogs {

class DialogManager : public GameObjects::Components::Singleton<DialogManager> {
    ZS_COMPONENT(DialogManager)
public:
    using ShowOptions = DialogInstance::ShowOptions;
    using DoneCallbackType = DialogInstance::DoneCallbackType;

    static constexpr std::string_view kStandardDialog = "GeneralMessage";

    struct DialogPrefabOverride {
        std::string Path;  // the template's name
        Localisation::ObjectModel::PrefabRef Prefab;
        void Fields(Engine::FieldVisitor& v) {
            ZS_FIELD(v, Path);
            ZS_FIELD(v, Prefab);
        }
    };

    // Settings.
    Engine::Ref<Engine::Camera> UiCamera;
    std::vector<DialogPrefabOverride> DialogPrefabOverrides{{"GeneralMessage", {}}, {"GameFeedbackDialog", {}}};

    // State.
    int Count = 0;  // dialogs showing

    void Fields(Engine::FieldVisitor& v) override;

    // The scene's manager, made when the scene has none.
    static DialogManager& Current();

    // The template of that name: an override, else "Dialog/NAME" from the resources.
    Engine::GameObject* LoadPrefab(std::string_view name) const;

    // A dialog copied from the named template (the standard one for an empty
    // name); none, with an error naming it, when there is no such template
    // or it has no dialog component.
    DialogInstance* Create(std::string_view prefabName);
    // A copy of the given template, or of the standard one when none is given.
    DialogInstance* Create(const Engine::GameObject* dialogPrefab);
    // A dialog with extra content under its "Content" part, from `contentPrefab`
    // or the template "Content/NAME".
    DialogInstance* Create(const Engine::GameObject* prefab, std::string_view prefabName,
                           const Engine::GameObject* contentPrefab, std::string_view contentPrefabName,
                           int contentSiblingIndex = -1,
                           std::shared_ptr<const Engine::AnimatorController> runtimeAnimatorController = nullptr);

    // Creates and shows a dialog that destroys itself when done. When it
    // cannot be made, the callback hears Cancel at once and none is answered.
    DialogInstance* Show(std::string_view prefabName, ShowOptions options);
    // Shows only the first time for `dialogKey` ("GeneralMessage.KEY" remembers it).
    DialogInstance* ShowOnce(std::string_view dialogKey, std::string_view prefabName, ShowOptions options);
    // The standard dialog with an Ok button and the error or info title.
    DialogInstance* ShowError(ShowOptions options);
    DialogInstance* ShowInfo(ShowOptions options);

    // Tells `callback` Cancel, for a dialog that could not be made.
    static void AnswerCancel(const DoneCallbackType& callback);

private:
    DialogInstance* Place(const Engine::GameObject& prefab);
};

}  // namespace Keelwork::UI::Dialogs
