#pragma once
// The main menu's way out: the back key (or "Ask", for the quit button)
// asks whether to quit; yes leaves through the host's quit advert. While a
// dialog shows, the back key asks nothing more.

#include "platform/engine/component.h"

#include <string>

class QuitQuestion : public Engine::Behaviour {
    ZS_COMPONENT(QuitQuestion)
public:
    std::string TextKey = "Menu.QuitConfirm";

    void Fields(Engine::FieldVisitor& v) override;
    void Operations(Engine::OperationList& operations) override;
    void Update() override;
    void Ask();
};
