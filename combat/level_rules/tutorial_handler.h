#pragma once
// The first-time tutorial of the first level: a message at the start, the
// help shown on screen, and a second message at the first checkpoint;
// remembered in the preference "TutorialDone" once the second is confirmed.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace Keelwork::UI::Dialogs {
class DialogInstance;
}

class TutorialHandler : public Engine::Behaviour {
    ZS_COMPONENT(TutorialHandler)
public:
    static TutorialHandler* instance;
    bool isTutorialDone = false;
    Engine::Ref<Engine::GameObject> Content;  // the first child: the on-screen help

    static constexpr const char* DoneKey = "TutorialDone";

    void Awake() override;
    void OnDestroy() override;
    void Start() override;

    void ShowInfo(Keelwork::UI::Dialogs::DialogInstance& dialog);
    void HideInfo();
    void OnFinishTutorial(Keelwork::UI::Dialogs::DialogInstance& dialog);
};
