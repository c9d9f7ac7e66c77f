/*
 * Makes dialogs from templates and shows them. A request goes through Create, which finds the
 * template with LoadPrefab, and Place, which copies it under the manager's object; Show then hands
 * the options to the new DialogInstance. A template that cannot be found is logged, and Show
 * answers the callback with Cancel so that a waiting caller still hears back. Count is shared
 * state: the dialog instances raise and lower it, and the hook below reads it to hide the kit's
 * HUD.
 */
#include "shell/dialogs/dialog_manager.h"

#include "core/game_objects/game_object_helper.h"
#include "core/preferences/preferences_factory.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/engine/objects.h"
#include "platform/engine/registry.h"
#include "platform/kit/kit_hud.h"
#include "platform/log.h"
#include "platform/ui/canvas.h"
#include "structure/game_manager/game_manager.h"
#include "structure/levels/level_manager.h"

#include <string>

namespace Keelwork::UI::Dialogs {

using Preferences::PreferencesFactory;

ZS_REGISTER_COMPONENT(DialogManager);

namespace {

// The kit's HUD and wave text give way while a dialog shows (the pause and
// settings windows, the game-over screen) and once the level is over.
const bool kHudHookInstalled = [] {
    // The constant exists so that this call runs during static initialisation. The inner function
    // is asked later, and uses Instance so that asking does not create a manager.
    Kit::KitHud::SetHiddenWhen([] {
        const DialogManager* manager = DialogManager::Instance();
        const auto* level = GameStructure::Levels::LevelManager::Instance();
        return (manager && manager->Count > 0) || (level && level->IsLevelFinished);
    });
    return true;
}();

}  // namespace

void DialogManager::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, UiCamera);
    ZS_FIELD(v, DialogPrefabOverrides);
}

DialogManager& DialogManager::Current() {
    if (!Instance()) Engine::GameObject::Create("DialogManager")->AddComponent<DialogManager>();
    // Dereferenced unchecked, so a new component must have registered itself as the instance by
    // the time AddComponent returns.
    return *Instance();
}

Engine::GameObject* DialogManager::LoadPrefab(std::string_view name) const {
    // An entry without a template is passed over, so the two default entries, whose Prefab is
    // empty, still load "Dialog/GeneralMessage" and "Dialog/GameFeedbackDialog".
    for (const DialogPrefabOverride& entry : DialogPrefabOverrides)
        if (entry.Path == name && entry.Prefab) return entry.Prefab.Get();
    const std::string path = "Dialog/" + std::string(name);
    return GameStructure::GameManager::LoadResourceWith(path, true, [](std::string_view candidate) {
        return Engine::LoadTemplate(candidate);
    });
}

DialogInstance* DialogManager::Create(std::string_view prefabName) {
    // The typed null selects the overload that takes a template, which falls back to the standard
    // dialog.
    if (prefabName.empty()) return Create(static_cast<const Engine::GameObject*>(nullptr));
    const Engine::GameObject* prefab = LoadPrefab(prefabName);
    if (!prefab) {
        Engine::Log::Error("DialogManager: no dialog template \"{}\" (looked under Dialog/)", prefabName);
        return nullptr;
    }
    return Place(*prefab);
}

DialogInstance* DialogManager::Create(const Engine::GameObject* dialogPrefab) {
    if (!dialogPrefab) dialogPrefab = LoadPrefab(kStandardDialog);
    if (!dialogPrefab) {
        Engine::Log::Error("DialogManager: the standard dialog template \"{}\" is missing", kStandardDialog);
        return nullptr;
    }
    return Place(*dialogPrefab);
}

DialogInstance* DialogManager::Place(const Engine::GameObject& prefab) {
    Engine::GameObject* copy = Engine::Instantiate(prefab, &GetGameObject());
    copy->GetTransform().SetLocalPosition(Engine::Vec3(0));
    copy->SetActive(true);  // the target part inside stays hidden until shown
    auto* dialog = copy->GetComponent<DialogInstance>();
    if (!dialog) {
        Engine::Log::Error("DialogManager: the template \"{}\" has no DialogInstance", prefab.Name());
        Engine::Destroy(copy);
        return nullptr;
    }
    if (UiCamera)
        if (auto* canvas = copy->GetComponentInChildren<Engine::Canvas>(true)) canvas->WorldCamera = UiCamera.Get();
    return dialog;
}

DialogInstance* DialogManager::Create(const Engine::GameObject* prefab, std::string_view prefabName,
                                      const Engine::GameObject* contentPrefab, std::string_view contentPrefabName,
                                      int contentSiblingIndex,
                                      std::shared_ptr<const Engine::AnimatorController> runtimeAnimatorController) {
    // A given template wins over a name, here and for the content below; with neither, the
    // standard dialog is used.
    DialogInstance* dialog = prefab ? Create(prefab) : Create(prefabName);
    if (!dialog) return nullptr;
    if (!contentPrefab && !contentPrefabName.empty())
        contentPrefab = Engine::LoadTemplate("Content/" + std::string(contentPrefabName));
    if (contentPrefab && dialog->Content()) {
        Engine::GameObject* content = Engine::Instantiate(*contentPrefab, dialog->Content());
        content->SetName(contentPrefab->Name());
        content->GetTransform().SetLocalPosition(Engine::Vec3(0));
        if (contentSiblingIndex != -1) content->SetSiblingIndex(contentSiblingIndex);
        dialog->CustomContentItem = content;
    }
    if (runtimeAnimatorController && dialog->ContentAnimator)
        dialog->ContentAnimator->SetController(Engine::AssetRef<Engine::AnimatorController>(runtimeAnimatorController));
    return dialog;
}

// ---- showing ----

void DialogManager::AnswerCancel(const DoneCallbackType& callback) {
    if (!callback) return;
    // A stand-in that never wakes: it only carries the answer.
    Engine::GameObject* standIn = Engine::GameObject::Create("Dialog not shown");
    // Must come before AddComponent, since a component added to an active object would wake.
    standIn->SetActive(false);
    auto* dialog = standIn->AddComponent<DialogInstance>();
    dialog->DialogResult = DialogInstance::DialogResultType::Cancel;
    callback(*dialog);
    Engine::Destroy(standIn);
}

DialogInstance* DialogManager::Show(std::string_view prefabName, ShowOptions options) {
    DialogInstance* dialog = Create(prefabName);
    if (!dialog) {
        AnswerCancel(options.doneCallback);
        return nullptr;
    }
    options.destroyOnClose = true;
    dialog->Show(std::move(options));
    // A dialog lacking parts has already answered Cancel inside its own Show, so it is reported as
    // null without a second answer.
    return dialog->IsShown ? dialog : nullptr;
}

DialogInstance* DialogManager::ShowOnce(std::string_view dialogKey, std::string_view prefabName, ShowOptions options) {
    const std::string key = "GeneralMessage." + std::string(dialogKey);
    // When the flag is already set the callback is not called, so a caller cannot rely on it to
    // continue.
    if (PreferencesFactory::GetInt(key, 0) != 0) return nullptr;
    // Saved before showing, so a dialog that then fails to appear still counts as shown.
    PreferencesFactory::SetInt(key, 1);
    PreferencesFactory::Save();
    return Show(prefabName, std::move(options));
}

DialogInstance* DialogManager::ShowError(ShowOptions options) {
    // A key wins over literal text, so a title passed by the caller is ignored. The empty name
    // below picks the standard dialog.
    options.titleKey = "GeneralMessage.Error.Title";
    options.dialogButtons = DialogInstance::DialogButtonsType::Ok;
    return Show({}, std::move(options));
}

DialogInstance* DialogManager::ShowInfo(ShowOptions options) {
    options.titleKey = "GeneralMessage.Info.Title";
    options.dialogButtons = DialogInstance::DialogButtonsType::Ok;
    return Show({}, std::move(options));
}

}  // namespace Keelwork::UI::Dialogs
