#pragma once
// A fresh world and preference file per test, with helpers to make a game
// manager configured before it wakes, to read what has reached the disk and
// to record bus messages.

#include "platform/engine.h"
#include "platform/prefs.h"
#include "structure/game_manager/game_manager.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameManagerFixture : public ::testing::Test {
protected:
    using GameManager = Keelwork::GameStructure::GameManager;

    GameManagerFixture() { Engine::Prefs::Open(PrefsFile()); }
    ~GameManagerFixture() override {
        _world.reset();
        Engine::Prefs::Close();
    }

    // Settings are made before Awake, as a scene file makes them.
    GameManager* MakeManager(const std::function<void(GameManager&)>& configure = {}) {
        Engine::GameObject* object = Engine::GameObject::Create("GameManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<GameManager>();
        manager->DisplayChangeCheckDelay = 0;
        if (configure) configure(*manager);
        object->SetActive(true);
        return manager;
    }

    // A new run of the application on the same data; the old one ends as the
    // world ends (the manager's destruction saves).
    void Restart() {
        _world.reset();
        Engine::Prefs::Open(PrefsFile());
        _world = std::make_unique<Engine::World>();
    }
    // What a new run would read: the file as it is now.
    std::unique_ptr<Engine::PreferenceStore> Disk() const {
        return std::make_unique<Engine::PreferenceStore>(PrefsFile());
    }

    void Step(int frames = 1, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) _world->Step(dt);
    }

    std::filesystem::path PrefsFile() const { return _dir / "prefs.db"; }

private:
    TempDir _dir;
    std::unique_ptr<Engine::World> _world = std::make_unique<Engine::World>();
};

// Records the text form of every message of the classes it listens to.
struct MessageRecorder {
    std::vector<std::string> texts;
    bool Record(Keelwork::Messaging::BaseMessage& message) {
        texts.push_back(std::string(message.Name()) + ": " + message.ToString());
        return false;
    }
    template <class T>
    void Listen() {
        Keelwork::GameStructure::GameManager::SafeAddListener<T>(
            Keelwork::Messaging::Listener(this, &MessageRecorder::Record));
    }
    std::vector<std::string> Take() { return std::exchange(texts, {}); }
};
