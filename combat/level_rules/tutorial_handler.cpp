/*
 * Runs the tutorial from one saved flag. Awake hides the help, Start shows the message unless the
 * flag is set, and the message's callback brings the help in through ShowInfo. HideInfo and
 * OnFinishTutorial are left for callers to invoke.
 */
#include "combat/level_rules/tutorial_handler.h"

#include "platform/engine/registry.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "shell/dialogs/dialog_manager.h"

ZS_REGISTER_COMPONENT(TutorialHandler);

TutorialHandler* TutorialHandler::instance = nullptr;

void TutorialHandler::Awake() {
    instance = this;
    if (GetGameObject().ChildCount() > 0) {
        Content = GetGameObject().Children().front();
        Content->SetActive(false);
    }
}

void TutorialHandler::OnDestroy() {
    // A later handler's Awake may have taken over the pointer, so it is cleared only while it
    // still points here.
    if (instance == this) instance = nullptr;
}

void TutorialHandler::Start() {
    isTutorialDone = Engine::Prefs::GetInt(DoneKey, 0) == 1;
    if (isTutorialDone) return;
    Keelwork::UI::Dialogs::DialogManager::Current().Show(
        "GeneralMessage", {.title = "Tutorial",
                           .text = "击退敌人并跟随白色箭头到达检查点",
                           .doneCallback = [this](auto& dialog) { ShowInfo(dialog); },
                           .dialogButtons = Keelwork::UI::Dialogs::DialogInstance::DialogButtonsType::Ok});
}

void TutorialHandler::ShowInfo(Keelwork::UI::Dialogs::DialogInstance&) {
    if (Engine::GameObject* help = Content.Get()) {
        help->SetActive(true);
        Engine::TweenAnimation::RestartById(*help, "In");
    }
}

void TutorialHandler::HideInfo() {
    if (Engine::GameObject* help = Content.Get()) Engine::TweenAnimation::RestartById(*help, "Out");
}

// The flag is written only here, so a player who leaves before this call gets the first message
// again at the next Start.
void TutorialHandler::OnFinishTutorial(Keelwork::UI::Dialogs::DialogInstance&) {
    isTutorialDone = true;
    Engine::Prefs::SetInt(DoneKey, 1);
}
