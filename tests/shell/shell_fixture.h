#pragma once
// A fresh world with a game manager and one player, a scripted host that
// records the calls, and the advert component's process-wide flag cleared.

#include "platform/engine/time.h"
#include "platform/host.h"
#include "shell/advertising/ad_empty.h"
#include "structure/players/object_model/player.h"

#include "../support/game_manager_fixture.h"

#include <string>
#include <vector>

class ShellFixture : public GameManagerFixture {
protected:
    ShellFixture() {
        AdEmpty::AdTag = false;
        Engine::HostBridge::Install(&host);
        manager = MakeManager();
    }
    ~ShellFixture() override {
        Engine::HostBridge::Install(nullptr);
        AdEmpty::AdTag = false;
        Engine::Time::SetTimeScale(1);
    }

    // The host methods called so far, with their argument after a space.
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const auto& call : host.Calls()) calls.push_back(call.method + (call.argument ? " " + *call.argument : ""));
        return calls;
    }
    int Coins() const { return manager->Player()->Coins(); }

    Engine::ScriptedHost host;
    GameManager* manager = nullptr;
};
