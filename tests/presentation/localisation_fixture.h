#pragma once
// A world with a game manager (so the bus pumps each frame), an empty
// preference store and a content folder of its own for localisation files.

#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "presentation/localisation/localise_text.h"
#include "presentation/localisation/messages/localisation_changed_message.h"
#include "structure/game_manager/game_manager.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

class LocalisationFixture : public ::testing::Test {
protected:
    using LocaliseText = Keelwork::Localisation::LocaliseText;
    using ChangedMessage = Keelwork::Localisation::Messages::LocalisationChangedMessage;

    LocalisationFixture() {
        Engine::Prefs::Close();
        Engine::Resources::SetContentDir(content.Path());
        Engine::Application::SetSystemLanguage("Unknown");
        LocaliseText::ClearDictionaries();
        LocaliseText::SetAllowedLanguages({});
    }
    ~LocalisationFixture() override {
        LocaliseText::ClearDictionaries();
        LocaliseText::SetAllowedLanguages({});
        Engine::Resources::SetContentDir({});
        Engine::Prefs::Close();
    }

    // Writes content/Resources/<path>.csv.
    void WriteFile(const std::string& path, const std::string& bytes) {
        const auto file = content / ("Resources/" + path + ".csv");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // A game manager, as in the first scene, and a listener recording every language change.
    void StartGame() {
        auto* object = Engine::GameObject::Create("GameConfig");
        object->AddComponent<Keelwork::GameStructure::GameManager>()->DisplayChangeCheckDelay = 0;
        Keelwork::GameStructure::GameManager::SafeAddListener<ChangedMessage>(
            Keelwork::Messaging::Listener(this, &LocalisationFixture::OnChanged));
    }
    void Pump() { world.Step(0.02f); }

    bool OnChanged(ChangedMessage& message) {
        changes.push_back(message.OldLocalisation + ">" + message.NewLocalisation);
        return true;
    }

    TempDir content;
    Engine::World world;
    std::vector<std::string> changes;
};
