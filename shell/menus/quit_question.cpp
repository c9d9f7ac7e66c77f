/*
 * Asks the player to confirm before leaving the game. The back key and the "Ask" operation both
 * lead to Ask, which opens a yes/no dialog, and its callback does the leaving.
 */
#include "shell/menus/quit_question.h"

#include "platform/engine/application.h"
#include "platform/engine/operations.h"
#include "platform/engine/registry.h"
#include "platform/input.h"
#include "shell/advertising/ad_empty.h"
#include "shell/dialogs/dialog_manager.h"

ZS_REGISTER_COMPONENT(QuitQuestion);

using Keelwork::UI::Dialogs::DialogInstance;
using Keelwork::UI::Dialogs::DialogManager;

void QuitQuestion::Fields(Engine::FieldVisitor& v) { ZS_FIELD(v, TextKey); }

void QuitQuestion::Operations(Engine::OperationList& operations) {
    operations.Add("Ask", [this] { Ask(); });
}

void QuitQuestion::Update() {
    if (Engine::Input::GetKeyDown(Engine::BackKey)) Ask();
}

void QuitQuestion::Ask() {
    DialogManager& dialogs = DialogManager::Current();
    // Count covers more than this question: an open RateUsScript panel raises it too. This also
    // stops a second press from stacking another question.
    if (dialogs.Count > 0) return;
    dialogs.Show(DialogManager::kStandardDialog,
                 {.titleKey = "GeneralMessage.Info.Title",
                  .textKey = TextKey,
                  .doneCallback =
                      [](DialogInstance& dialog) {
                          // The callback captures nothing, so it does not depend on this component
                          // still existing when the answer comes.
                          if (dialog.DialogResult != DialogInstance::DialogResultType::Yes) return;
                          // With no AdEmpty instance there is no quit advert to go through, so the
                          // application is closed directly.
                          if (AdEmpty* advert = AdEmpty::Instance())
                              advert->ADShowQuit();
                          else
                              Engine::Application::Quit();
                      },
                  .dialogButtons = DialogInstance::DialogButtonsType::YesNo});
}
