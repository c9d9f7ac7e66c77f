/*
 * Connects scene objects to the dialog system, the level pause and the sound switch. Fields binds
 * the names and references set in the scene, and the Start or click handlers then pass them on to
 * DialogManager, Settings, LevelManager or GameManager. The handlers look up their target at the
 * moment of use, and those for settings, pause and volume do nothing when it is missing.
 */
#include "shell/dialogs/components/dialog_components.h"

#include "core/game_objects/game_object_helper.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/settings.h"
#include "structure/game_manager/game_manager.h"
#include "structure/levels/level_manager.h"

namespace Keelwork::UI::Dialogs::Components {

using GameObjects::GameObjectHelper;
using GameStructure::GameManager;

ZS_REGISTER_COMPONENT(ShowDialogOnce);
ZS_REGISTER_COMPONENT(OnButtonClickSwapDialogInstance);
ZS_REGISTER_COMPONENT(OnMouseClickOrTapSwapDialogInstance);
ZS_REGISTER_COMPONENT(DialogCallbackShowButtons);
ZS_REGISTER_COMPONENT(OnButtonClickShowSettings);
ZS_REGISTER_COMPONENT(OnButtonClickPauseLevel);
ZS_REGISTER_COMPONENT(OnButtonClickChangeVolume);

void ShowDialogOnce::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, DialogKey);
    ZS_FIELD(v, PrefabName);
    ZS_FIELD(v, TitleKey);
    ZS_FIELD(v, TextKey);
    ZS_FIELD(v, Text2Key);
    ZS_FIELD(v, Sprite);
}

void ShowDialogOnce::Start() {
    // Designated initialisers must keep the order in which the members are declared, or the code
    // does not compile. Members not named here keep their defaults.
    DialogManager::Current().ShowOnce(DialogKey, PrefabName,
                                      {.titleKey = TitleKey, .textKey = TextKey, .text2Key = Text2Key,
                                       .sprite = Sprite.Shared(), .dialogButtons = DialogInstance::DialogButtonsType::Ok});
}

void SwapIfShowing(DialogInstance* source, DialogInstance* target) {
    // A swap can only start from a dialog that is on screen; a null or hidden source leaves both
    // dialogs as they are.
    if (source && source->IsShown) source->SwapTo(target);
}

void OnButtonClickSwapDialogInstance::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, Source);
    ZS_FIELD(v, Target);
}

void OnMouseClickOrTapSwapDialogInstance::Fields(Engine::FieldVisitor& v) {
    // This override replaces the base version, so the base fields must be visited explicitly or
    // they would be left out.
    OnMouseClickOrTap::Fields(v);
    ZS_FIELD(v, Source);
    ZS_FIELD(v, Target);
}

void DialogCallbackShowButtons::Fields(Engine::FieldVisitor& v) { ZS_FIELD(v, Buttons); }

void DialogCallbackShowButtons::Operations(Engine::OperationList& operations) {
    operations.Add("ShowDialogButtons", [this] { ShowDialogButtons(); });
}

void DialogCallbackShowButtons::ShowDialogButtons() {
    // Both objects are found by name, so renaming "Panel" or "OkButton" in the scene breaks the
    // link. The button is looked up under the panel and not in the whole scene, which keeps other
    // dialogs' buttons out of it.
    Engine::GameObject* panel = GameObjectHelper::GetParentNamedGameObject(&GetGameObject(), "Panel");
    GameObjectHelper::SafeSetActive(panel ? GameObjectHelper::GetChildNamedGameObject(panel, "OkButton", true) : nullptr,
                                    true);
}

void OnButtonClickShowSettings::OnClick() {
    if (Settings* settings = Settings::InScene()) settings->Show();
}

void OnButtonClickPauseLevel::Fields(Engine::FieldVisitor& v) { ZS_FIELD(v, TimeScale); }

void OnButtonClickPauseLevel::Start() {
    // The base Start would not run without this call, as the override hides it. The log line below
    // means "Pause" appears once at start as well as at each click.
    OnButtonClick::Start();
    Engine::Log::Info("Pause");
}

void OnButtonClickPauseLevel::OnClick() {
    Engine::Log::Info("Pause");
    // Outside a level there may be no LevelManager, and the click then only logs.
    if (auto* level = GameStructure::Levels::LevelManager::Instance()) level->PauseLevel(true, TimeScale);
}

void OnButtonClickChangeVolume::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, TexSoundOn);
    ZS_FIELD(v, TexSoundOff);
    ZS_FIELD(v, BtnChangeVolume);
}

void OnButtonClickChangeVolume::OnClick() {
    Engine::Log::Info("ChangeVolume");
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    // Each source flips its own flag: if all are sounding, one click mutes them all and the next
    // restores them. The music source is optional, but entries in EffectAudioSources must not be
    // null, as they are used directly.
    if (manager->BackGroundAudioSource) manager->BackGroundAudioSource->Mute = !manager->BackGroundAudioSource->Mute;
    for (Engine::AudioSource* source : manager->EffectAudioSources) source->Mute = !source->Mute;
    Engine::Image* image = BtnChangeVolume ? BtnChangeVolume->GetImage() : nullptr;
    // The sound has already been switched by now, so a missing button or image only skips the icon
    // change.
    if (!image) return;
    // Read after the flip, so the icon shows the new state: Mute going from false to true selects
    // TexSoundOff. Only the music source decides; without one the icon is TexSoundOn.
    const bool muted = manager->BackGroundAudioSource && manager->BackGroundAudioSource->Mute;
    image->Sprite = muted ? TexSoundOff : TexSoundOn;
}

}  // namespace Keelwork::UI::Dialogs::Components
